/*
 * Writes two sixteen-bar loops into a Mix as separately timed synth notes. Each composer turns its
 * tempo into seconds per beat, lays down the accompaniment bar by bar from a chord table, then
 * passes that table to a shared tune generator. The generator picks pitches with a seeded random
 * walk and remembers the first four bars so the last four can repeat them. The tables are indexed
 * by bar, so the chords need an entry for each bar of the song.
 */
#include "music.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace art {
namespace {

using Chord = std::array<int, 4>;  // MIDI notes, root first

// A tune that moves by steps between chord tones, phrased A A' B A: the
// rhythm of each bar comes from a small motif table.
struct Melody {
    struct Hit {
        double beat, length;
    };
    // Every motif starts on beat 0, so each bar opens with an accented note. A kind outside 0 to 2
    // gets the long-note bar; the tables below use 3 for it.
    static std::vector<Hit> Motif(int kind) {
        switch (kind) {
        case 0:
            return {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1.5}};
        case 1:
            return {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2.5, 0.5}, {3, 1}};
        case 2:
            return {{0, 1.5}, {1.5, 0.5}, {2, 0.5}, {2.5, 0.5}, {3, 1}};
        default:
            return {{0, 3}, {3, 0.5}, {3.5, 0.5}};
        }
    }
};

// Tries each chord tone in six octaves and keeps the cheapest inside low..high. Going against
// `direction` costs 6 extra semitones, so it is a preference and not a ban: from 77 going up, 81
// costs 4 and beats 76, which costs 1 + 6. The result differs from `from` unless no other tone
// fits the range.
int Nearest(int from, const Chord& chord, int direction, int low, int high) {
    int best = from, bestDistance = 1000;
    for (int octave = -2; octave <= 3; ++octave)
        for (int note : chord) {
            const int n = note + 12 * octave;
            if (n < low || n > high) continue;
            const int d = (n - from) * (direction == 0 ? 1 : direction);
            const int cost = std::abs(n - from) + (direction != 0 && d <= 0 ? 6 : 0);
            if (cost < bestDistance && n != from) {
                bestDistance = cost;
                best = n;
            }
        }
    return best;
}

// A passing note must belong to the key and must not rub a semitone against
// the chord under it.
bool GoodPassingNote(int note, const Chord& chord, const std::array<bool, 12>& key) {
    // The double modulo keeps the index within 0..11 even for a negative note; entry 0 is C.
    if (!key[((note % 12) + 12) % 12]) return false;
    for (int c : chord) {
        // Distance above the chord note, folded into one octave: 1 and 11 are both semitone
        // neighbours. Note 77 over chord note 64 gives 13, folded to 1, and is refused.
        const int d = (((note - c) % 12) + 12) % 12;
        if (d == 1 || d == 11) return false;
    }
    return true;
}

void PlayTune(const std::vector<Chord>& chords, const std::array<bool, 12>& key, double beat, int low, int high,
              uint32_t seed, const std::array<int, 16>& motifs, void (*play)(Mix&, const Note&), Mix& mix,
              double velocity, double echo) {
    Random r(seed);
    int note = (low + high) / 2;
    std::vector<std::vector<int>> phraseA;  // remembered pitches so A returns
    for (int bar = 0; bar < 16; ++bar) {
        const Chord& chord = chords[bar % chords.size()];
        const auto hits = Melody::Motif(motifs[bar]);
        // The last four bars replay the stored pitches. Both motif tables use the same rhythms in
        // bars 12 to 15 as in bars 0 to 3, so the hits line up one to one; a surplus hit would get
        // a fresh note.
        const bool repeatA = bar >= 12 && bar - 12 < int(phraseA.size());
        if (bar < 4) phraseA.emplace_back();
        for (size_t h = 0; h < hits.size(); ++h) {
            if (repeatA && h < phraseA[bar - 12].size()) {
                note = phraseA[bar - 12][h];
            } else {
                const int direction = r.Below(3) - 1;
                note = Nearest(note, chord, direction, low, high);
                // The whole step is tried before the half step, and if neither passes the chord
                // tone stays. From 77 over 53 57 60 64 in F major, a step of 2 gives 79, which
                // passes; with -2, 75 is out of key and 76 rubs against 53, so 77 remains.
                if (r.Uniform() < 0.3) {  // a passing note a step away, when it sounds well
                    const int step = r.Uniform() < 0.5 ? 2 : -2;
                    for (int candidate : {note + step, note + step / 2})
                        if (candidate != note && candidate >= low && candidate <= high &&
                            GoodPassingNote(candidate, chord, key)) {
                            note = candidate;
                            break;
                        }
                }
            }
            // The last hit of the loop overrides even a repeated pitch. Nearest skips its own
            // starting note, so the menu tune ends on 69 and the game tune on 72.
            if (bar == 15 && h + 1 == hits.size()) note = Nearest(chord[0] + 12, chord, 0, low, high);
            // Stored after the passing-note step, so the repeat brings back the notes as they were
            // played.
            if (bar < 4) phraseA.back().push_back(note);
            const double start = (bar * 4 + hits[h].beat) * beat;
            const double accent = hits[h].beat == 0 ? 1.0 : 0.82;
            play(mix, {start, hits[h].length * beat * 0.95, double(note), velocity * accent, 0.15});
            if (echo > 0) {
                // The two echoes swap sides and the second has half the level of the first. Those
                // of the final hit start after bar 15 ends, so they depend on the buffer being
                // circular.
                play(mix, {start + beat * 0.75, hits[h].length * beat * 0.8, double(note), velocity * echo, -0.5});
                play(mix, {start + beat * 1.5, hits[h].length * beat * 0.7, double(note), velocity * echo * 0.5, 0.5});
            }
        }
    }
}

// Gives Bell the signature PlayTune expects and lets each note ring 0.6 seconds longer.
void BellPlay(Mix& mix, const Note& n) {
    Bell(mix, {n.start, n.length + 0.6, n.midi, n.velocity, n.pan}, 0.8);
}

}  // namespace

void ComposeMenuMusic(Mix& mix) {
    // At 100 beats a minute a beat lasts 0.6 s, a bar 2.4 s.
    const double beat = 60.0 / kMenuSong.bpm;
    // F  Dm  Bb  C | F  Am  Bb  C | Gm  C  F  Dm | Bb  C  F  F
    const std::vector<Chord> chords = {{53, 57, 60, 64}, {50, 53, 57, 60}, {46, 50, 53, 57}, {48, 52, 55, 58},
                                       {53, 57, 60, 64}, {45, 48, 52, 55}, {46, 50, 53, 57}, {48, 52, 55, 58},
                                       {43, 46, 50, 53}, {48, 52, 55, 58}, {53, 57, 60, 64}, {50, 53, 57, 60},
                                       {46, 50, 53, 57}, {48, 52, 55, 58}, {53, 57, 60, 64}, {53, 57, 60, 64}};
    for (int bar = 0; bar < kMenuSong.bars; ++bar) {
        const Chord& c = chords[bar];
        const double t0 = bar * 4 * beat;
        const bool bridge = bar >= 8 && bar < 12;
        if (bridge) {
            // The bridge breaks the chords into rising eighths and adds a bell line.
            for (int e = 0; e < 8; ++e)
                EPiano(mix, {t0 + e * beat / 2, beat * 0.45, double(c[1 + e % 3] + 12 + (e >= 6 ? 12 : 0)), 0.5,
                             (e % 3 - 1) * 0.4});
            Bell(mix, {t0, 4 * beat, double(c[2] + 24), 0.22, 0.3}, 0.5);
        } else {
            // Piano: a syncopated comp on beats 1, the "and" of 2, and 4.
            const double comp[3][2] = {{0, 1.4}, {1.5, 1.0}, {3, 0.9}};
            // k starts at 1 because the bass already has the root; the other three tones spread
            // from left to right.
            for (const auto& hit : comp)
                for (int k = 1; k < 4; ++k)
                    EPiano(mix, {t0 + hit[0] * beat, hit[1] * beat, double(c[k] + 12), 0.42, (k - 2) * 0.3});
        }
        // Plucked bass: root, fifth, octave walk.
        const int bassLine[4] = {c[0] - 12, c[0] - 5, c[0], c[0] - 5};
        for (int b = 0; b < 4; ++b)
            Pluck(mix, {t0 + b * beat, beat * 0.9, double(bassLine[b]), b == 0 ? 1.0 : 0.8, -0.1}, 100 + bar * 4 + b);
        // Soft kit, lighter in the bridge, with a fill into the top of the loop.
        Kick(mix, t0, 0.55);
        if (!bridge) Kick(mix, t0 + 2.5 * beat, 0.35);
        Snare(mix, t0 + beat, bridge ? 0.14 : 0.22, 7 + bar);
        Snare(mix, t0 + 3 * beat, bridge ? 0.16 : 0.25, 9 + bar);
        // Four sixteenths on the last beat swell from 0.12 to 0.24 and lead back to bar 0.
        if (bar == 15)
            for (int f = 0; f < 4; ++f) Snare(mix, t0 + (3 + f * 0.25) * beat, 0.12 + f * 0.04, 60 + f);
        for (int e = 0; e < 8; ++e) Shaker(mix, t0 + e * beat / 2, e % 2 ? 0.35 : 0.22, 300 + bar * 8 + e);
    }
    const std::array<int, 16> motifs = {0, 1, 0, 3, 0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 0, 3};
    constexpr std::array<bool, 12> kFMajor = {true,  false, true,  false, true, true,
                                              false, true,  false, true,  true, false};
    PlayTune(chords, kFMajor, beat, 69, 84, 11, motifs, Marimba, mix, 0.95, 0.0);
}

void ComposeGameMusic(Mix& mix) {
    const double beat = 60.0 / kGameSong.bpm;
    // Am  F  C  G | Am  F  G  E | F  G  Em  Am | F  G  E  Am
    const std::vector<Chord> chords = {{57, 60, 64, 67}, {53, 57, 60, 64}, {48, 52, 55, 60}, {55, 59, 62, 67},
                                       {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 67}, {52, 56, 59, 64},
                                       {53, 57, 60, 64}, {55, 59, 62, 67}, {52, 55, 59, 64}, {57, 60, 64, 67},
                                       {53, 57, 60, 64}, {55, 59, 62, 67}, {52, 56, 59, 64}, {57, 60, 64, 67}};
    for (int bar = 0; bar < kGameSong.bars; ++bar) {
        const Chord& c = chords[bar];
        const double t0 = bar * 4 * beat;
        const bool bridge = bar >= 8 && bar < 12;
        for (int k = 1; k < 4; ++k) Pad(mix, {t0, 4 * beat * 0.98, double(c[k]), 0.42, (k - 2) * 0.5});
        // Bass in eighths with an octave jump on the offbeats.
        for (int e = 0; e < 8; ++e) {
            // Eighths 3 and 7 jump: root 57 gives 33 33 33 45, twice a bar.
            const int note = c[0] - 24 + ((e % 4 == 3) ? 12 : 0);
            Bass(mix, {t0 + e * beat / 2, beat * 0.42, double(note), e % 2 ? 0.7 : 0.9, 0});
        }
        // The bridge adds a plucked arpeggio in sixteenths.
        if (bridge)
            for (int s = 0; s < 16; ++s) {
                // Offsets above the root, up and back down: chord 53 57 60 64 plays 69 72 76 72 on
                // each beat.
                static constexpr int kOrder[4] = {0, 1, 2, 1};
                Pluck(mix,
                      {t0 + s * beat / 4, beat * 0.22, double(c[1 + kOrder[s % 4]] + 12), s % 4 == 0 ? 0.5 : 0.35,
                       s % 2 ? 0.5 : -0.5},
                      700 + bar * 16 + s);
            }
        for (int b = 0; b < 4; ++b) Kick(mix, t0 + b * beat, b % 2 ? 0.4 : 0.55);
        Snare(mix, t0 + beat, 0.4, 17 + bar);
        Snare(mix, t0 + 3 * beat, 0.42, 19 + bar);
        // Bars 7 and 15 end with a three-hit fill. They also satisfy the bar % 4 test, so the else
        // leaves the single pickup hit to bars 3 and 11.
        if (bar % 8 == 7)
            for (int f = 0; f < 3; ++f) Snare(mix, t0 + (3.25 + f * 0.25) * beat, 0.2 + f * 0.07, 80 + bar + f);
        else if (bar % 4 == 3)
            Snare(mix, t0 + 3.75 * beat, 0.25, 23 + bar);
        for (int s = 0; s < 16; ++s)
            HiHat(mix, t0 + s * beat / 4, s % 4 == 2 ? 0.5 : (s % 2 ? 0.18 : 0.3), 500 + bar * 16 + s, s == 14);
    }
    const std::array<int, 16> motifs = {1, 0, 2, 3, 1, 0, 2, 3, 2, 2, 1, 3, 1, 0, 2, 3};
    constexpr std::array<bool, 12> kAMinor = {true,  false, true,  false, true,  true,
                                              false, true,  false, true,  false, true};
    // The echo level of 0.3 makes every lead note sound three times.
    PlayTune(chords, kAMinor, beat, 69, 88, 29, motifs, BellPlay, mix, 0.75, 0.3);
}

}  // namespace art
