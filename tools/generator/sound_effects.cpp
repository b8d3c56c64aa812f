// The game's sound effects, each a few lines of synthesis.
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "music.h"
#include "names.h"
#include "sounds.h"
#include "synth.h"

namespace art {
namespace {

// Turns the name in an asset row into a WAV file. SynthesiseSound tries the two music loops, then
// an exact match in the Effects table, then the monster voices and the countdown names. Each
// branch makes a Mix, lets a recipe add its notes and noise, and then scales and writes it, so
// Normalise has to come after the last Add and before WriteWav. A table entry pairs the length of
// its Mix in seconds with its recipe; sound added past that length is dropped, so a longer note
// needs a longer entry.
struct Effect {
    double seconds;
    std::function<void(Mix&)> play;
};

// The tone falls to 70% of its pitch in 30 ms, 1800 to 1260 Hz for instance, over a 12 ms tick of
// noise. The pitch also seeds the noise, so clicks of different pitch get different seeds.
void Click(Mix& m, double start, double hz, double velocity) {
    Glide(m, start, 0.03, hz, hz * 0.7, 0.006, velocity, 0.0005);
    NoiseSweep(m, start, 0.012, 3000, 2000, 1.5, velocity * 0.6, uint32_t(hz), 0.05);
}

void Pop(Mix& m, double from, double to, uint32_t seed) {
    Glide(m, 0, 0.12, from, to, 0.035, 0.9, 0.001);
    // A quieter layer about an octave up starts 3 ms late. With 900 and 320 it runs from 1809 to
    // 640 Hz, slightly off the exact octave at the start.
    Glide(m, 0.003, 0.08, from * 2.01, to * 2, 0.02, 0.25, 0.001);
    NoiseSweep(m, 0, 0.02, 2500, 1200, 2, 0.4, seed, 0.1);
}

void Chord(Mix& m, double start, std::initializer_list<int> notes, double length, double velocity,
           void (*play)(Mix&, const Note&)) {
    // The pointer takes exactly a Mix and a Note, so Brass and Bass fit but Bell, with its
    // brightness parameter, does not: default arguments don't carry over to function pointers. The
    // cast avoids a narrowing conversion, which braces forbid.
    for (int n : notes) play(m, {start, length, double(n), velocity, 0});
}

const std::map<std::string, Effect>& Effects() {
    static const std::map<std::string, Effect> effects = {
        {"Clic", {0.06, [](Mix& m) { Click(m, 0, 1800, 1.0); }}},
        {"Take",
         {0.06,
          [](Mix& m) {
              Click(m, 0, 2400, 0.9);
              Click(m, 0.012, 1600, 0.4);
          }}},
        {"MouseOver", {0.09, [](Mix& m) { Glide(m, 0, 0.08, 880, 1320, 0.03, 0.6, 0.004); }}},
        {"Window", {0.42, [](Mix& m) { NoiseSweep(m, 0, 0.4, 400, 2400, 2.5, 1.0, 5, 0.45); }}},
        {"Translate", {0.32, [](Mix& m) { NoiseSweep(m, 0, 0.3, 1800, 600, 3, 0.8, 6, 0.3); }}},
        {"PreBom",
         {0.55,
          [](Mix& m) {
              // An attack of 0.92 puts the noise peak at 92% of the length, about 0.51 s in, so
              // the sound swells and then breaks off.
              NoiseSweep(m, 0, 0.55, 200, 3500, 3, 1.0, 8, 0.92);
              Glide(m, 0, 0.55, 120, 480, 10, 0.2, 0.45);
          }}},
        {"Bom",
         {0.7,
          [](Mix& m) {
              Glide(m, 0, 0.7, 95, 38, 0.16, 1.0, 0.001);
              NoiseSweep(m, 0, 0.12, 900, 200, 1.2, 0.8, 9, 0.03);
          }}},
        {"Explosion",
         {1.5,
          [](Mix& m) {
              NoiseSweep(m, 0, 1.5, 1800, 90, 0.8, 1.3, 10, 0.02);
              NoiseSweep(m, 0.02, 0.9, 5000, 600, 1.0, 0.5, 11, 0.02);
              Glide(m, 0, 0.8, 70, 30, 0.25, 1.0, 0.002);
          }}},
        {"Pop1", {0.13, [](Mix& m) { Pop(m, 900, 320, 1); }}},
        {"Pop2", {0.13, [](Mix& m) { Pop(m, 1050, 380, 2); }}},
        {"Pop3", {0.13, [](Mix& m) { Pop(m, 780, 280, 3); }}},
        {"Pop4", {0.13, [](Mix& m) { Pop(m, 1200, 450, 4); }}},
        {"NewTile",
         {0.16,
          [](Mix& m) {
              Pop(m, 520, 260, 12);
              Click(m, 0, 1200, 0.3);
          }}},
        {"Stack",
         {0.12,
          [](Mix& m) {
              NoiseSweep(m, 0, 0.02, 3000, 1500, 1.5, 0.8, 13, 0.05);
              Glide(m, 0, 0.1, 720, 700, 0.025, 0.7, 0.0005);
              Glide(m, 0, 0.08, 1460, 1400, 0.015, 0.35, 0.0005);
          }}},
        {"Ting",
         {0.6,
          [](Mix& m) {
              Bell(m, {0, 0.6, 96, 0.8, 0}, 0.7);
          }}},
        {"CaptureTime",
         {1.2,
          [](Mix& m) {
              Bell(m, {0, 1.0, 84, 0.7, 0}, 1.0);
              Bell(m, {0.08, 1.0, 88, 0.7, 0}, 1.0);
              Bell(m, {0.16, 1.04, 91, 0.8, 0}, 1.0);
          }}},
        {"Gemme",
         {0.7,
          [](Mix& m) {
              // The pitches climb in steps of four semitones: the modulo gives 0, 4, 8 and starts
              // again while i / 3 adds an octave, so the notes are 84, 88, 92, 96, 100, 104.
              for (int i = 0; i < 6; ++i)
                  Bell(m, {i * 0.045, 0.5, double(84 + i * 4 % 12 + (i / 3) * 12), 0.5, 0}, 0.6);
          }}},
        {"AllGemmes",
         {1.7,
          [](Mix& m) {
              Brass(m, {0, 0.14, 72, 0.8, 0});
              Brass(m, {0.15, 0.14, 76, 0.8, 0});
              Brass(m, {0.3, 0.14, 79, 0.8, 0});
              Chord(m, 0.45, {72, 76, 79, 84}, 1.0, 0.7, Brass);
              Bell(m, {0.45, 1.2, 96, 0.5, 0}, 1.0);
          }}},
        {"Bonus",
         {0.5,
          [](Mix& m) {
              Marimba(m, {0, 0.1, 83, 0.9, 0});
              Marimba(m, {0.08, 0.4, 88, 1.0, 0});
              Bell(m, {0.08, 0.4, 100, 0.3, 0}, 0.5);
          }}},
        {"Victory",
         {2.4,
          [](Mix& m) {
              const int tune[] = {72, 76, 79, 84, 79, 84};
              const double at[] = {0, 0.14, 0.28, 0.42, 0.7, 0.84};
              for (int i = 0; i < 6; ++i) Marimba(m, {at[i], 0.3, double(tune[i]), 1.0, 0});
              // The chord, bell and kick start at 0.84 s, together with the last note of the tune;
              // if the last entry of at changes, these must follow.
              Chord(m, 0.84, {60, 64, 67, 72}, 1.3, 0.55, Brass);
              Bell(m, {0.84, 1.5, 96, 0.5, 0}, 1.0);
              Kick(m, 0.84, 0.6);
          }}},
        {"Failure",
         {1.9,
          [](Mix& m) {
              // A falling "wah wah wah wahhh" that dies away.
              const int tune[] = {67, 66, 65, 64};
              for (int i = 0; i < 4; ++i)
                  Brass(m, {i * 0.3, i == 3 ? 0.95 : 0.24, double(tune[i]) - 12, 0.85 - i * 0.08, 0});
              Chord(m, 0.9, {40, 47}, 0.9, 0.35, Bass);
              // This scales what is already in the buffer, so it has to follow the last note.
              m.FadeTail(1.0);
          }}},
        {"Bell1Low",
         {1.2,
          [](Mix& m) {
              Bell(m, {0, 1.2, 64, 0.9, 0}, 1.2);
          }}},
        {"Bell2Low",
         {1.2,
          [](Mix& m) {
              Bell(m, {0, 1.2, 67, 0.9, 0}, 1.2);
          }}},
        {"Bell1",
         {1.0,
          [](Mix& m) {
              Bell(m, {0, 1.0, 76, 0.9, 0}, 1.1);
          }}},
        {"Bell2",
         {1.0,
          [](Mix& m) {
              Bell(m, {0, 1.0, 79, 0.9, 0}, 1.1);
          }}},
        {"Goal",
         {0.9,
          [](Mix& m) {
              Marimba(m, {0, 0.2, 79, 0.9, 0});
              Marimba(m, {0.12, 0.6, 84, 1.0, 0});
              Bell(m, {0.12, 0.75, 91, 0.4, 0}, 0.8);
          }}},
        {"Bad",
         {0.3,
          [](Mix& m) {
              // Two notes a semitone apart, about 82 and 87 Hz, beat against each other roughly
              // five times a second and sound harsh.
              Brass(m, {0, 0.22, 40, 1.0, 0});
              Brass(m, {0, 0.22, 41, 0.8, 0});
          }}},
        {"Shake",
         {0.5,
          [](Mix& m) {
              const size_t n = size_t(0.5 * kRate);
              double phase = 0;
              for (size_t i = 0; i < n; ++i) {
                  const double t = double(i) / kRate;
                  // The pitch swings up to 90 Hz either side of 330, less and less. The phase is
                  // summed step by step because multiplying a changing frequency by t would
                  // distort the pitch.
                  phase += (330 + 90 * std::sin(2 * M_PI * 14 * t) * std::exp(-t / 0.2)) / kRate;
                  m.Add(i, std::sin(2 * M_PI * phase) * std::exp(-t / 0.14) * std::min(1.0, t / 0.004) * 0.8);
              }
          }}},
        {"Chime",
         {1.3,
          [](Mix& m) {
              const int notes[] = {91, 96, 88, 93, 98};
              for (int i = 0; i < 5; ++i) Bell(m, {i * 0.06, 1.0, double(notes[i]), 0.45, 0}, 0.6);
          }}},
        {"Gamme",
         {1.6,
          [](Mix& m) {
              const int scale[] = {72, 74, 76, 77, 79, 81, 83, 84, 86};
              for (int i = 0; i < 9; ++i) Marimba(m, {i * 0.1, 0.5, double(scale[i]), 0.85 + i * 0.015, 0});
          }}},
        {"Dot",
         {0.35,
          [](Mix& m) {
              Marimba(m, {0, 0.35, 81, 1.0, 0});
          }}},
        {"Dot2",
         {0.35,
          [](Mix& m) {
              Marimba(m, {0, 0.35, 83, 1.0, 0});
          }}},
        {"Dot3",
         {0.35,
          [](Mix& m) {
              Marimba(m, {0, 0.35, 84, 1.0, 0});
          }}},
        {"Dot4",
         {0.35,
          [](Mix& m) {
              Marimba(m, {0, 0.35, 86, 1.0, 0});
          }}},
    };
    return effects;
}

// n short beeps, higher as fewer tiles are left.
void CountDown(Mix& m, int count) {
    // The pitch rises two semitones for each count down: 76 for five, 84 for one.
    const double pitch = 76 + (5 - count) * 2;
    for (int i = 0; i < count; ++i) Bell(m, {i * 0.11, 0.1, pitch, 0.9, 0}, 0.3);
    // The last count gets a longer bell an octave up, at 96. SynthesiseSound adds 0.7 s to the
    // buffer, which leaves room for it.
    if (count == 1) Bell(m, {0, 0.7, pitch + 12, 0.5, 0}, 0.8);
}

// Four cartoon voices: a growl, a giggle, a "boing" and a grumble.
void MonsterVoice(Mix& m, int kind, double seconds) {
    const size_t n = size_t(seconds * kRate);
    double phase = 0, formant = 0, band = 0;
    Random r(uint32_t(40 + kind));
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate, u = t / seconds;
        double hz = 0, wobble = 0;
        // Voice 1 sinks from 110 to 80 Hz, voice 2 warbles between 300 and 540, voice 3 rises from
        // 200 to about 460 halfway and comes back, and the default sways between 110 and 190. A
        // wobble of 0 turns off the vibrato below.
        switch (kind) {
        case 1:
            hz = 110 - 30 * u;
            wobble = 8;
            break;
        case 2:
            hz = 420 + 120 * std::sin(2 * M_PI * 9 * t);
            wobble = 0;
            break;
        case 3:
            hz = 200 * std::pow(2.0, 1.2 * std::sin(M_PI * u));
            wobble = 3;
            break;
        default:
            hz = 150 + 40 * std::sin(2 * M_PI * 3 * t);
            wobble = 12;
            break;
        }
        phase += hz * (1 + 0.03 * std::sin(2 * M_PI * wobble * t)) / kRate;
        phase -= std::floor(phase);
        const double saw = 2 * phase - 1 + 0.15 * r.Signed();
        // A crude vowel: one resonant band sweeping "oh" to "ah".
        const double f = 2 * std::sin(M_PI * (500 + 500 * u) / kRate);
        // formant is the low-pass state and band the band-pass state, so both must persist between
        // samples. formant is updated first, and band then uses its new value; the 4 sets how
        // sharply the band resonates.
        formant += f * band;
        band += f * (saw - formant - band / 4);
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.12);
        // The absolute value folds a 5 Hz sine into ten pulses a second, so voice 2 gets about six
        // in 0.6 s.
        const double syllables = kind == 2 ? 0.55 + 0.45 * std::fabs(std::sin(2 * M_PI * 5 * t)) : 1.0;
        m.Add(i, (band * 0.6 + saw * 0.15) * env * syllables);
    }
}

}  // namespace

bool SynthesiseSound(const AssetRow& row, const std::string& file) {
    if (row.name == "MainMusic" || row.name == "GameMusic") {
        const Song& song = row.name == "MainMusic" ? kMenuSong : kGameSong;
        // This mix wraps, so note tails past the end ring into the start. Normalise and WriteWav
        // get the same stereo flag because the peak must be measured on the signal that will be
        // written.
        Mix mix(song.Seconds(), true);
        row.name == "MainMusic" ? ComposeMenuMusic(mix) : ComposeGameMusic(mix);
        mix.Normalise(0.85, true);
        mix.WriteWav(file, true);
        return true;
    }
    const auto& effects = Effects();
    if (auto it = effects.find(row.name); it != effects.end()) {
        Mix mix(it->second.seconds, false);
        it->second.play(mix);
        mix.Normalise(0.8, false);
        mix.WriteWav(file, false);
        return true;
    }
    if (StartsWith(row.name, "Monstre")) {
        // The last character picks the voice; anything but 1, 2 or 3 gets the default one.
        const int kind = row.name.back() - '0';
        Mix mix(0.6, false);
        MonsterVoice(mix, kind, 0.6);
        mix.Normalise(0.8, false);
        mix.WriteWav(file, false);
        return true;
    }
    // A digit and then Left: 3Left gives a count of 3 and a buffer of 0.11 * 3 + 0.7 = 1.03 s.
    if (row.name.size() == 5 && row.name.substr(1) == "Left") {
        const int count = row.name[0] - '0';
        Mix mix(0.11 * count + 0.7, false);
        CountDown(mix, count);
        mix.Normalise(0.8, false);
        mix.WriteWav(file, false);
        return true;
    }
    // No file is written on this path. A file that can't be opened makes WriteWav throw instead of
    // returning false here.
    std::fprintf(stderr, "art: no sound recipe for %s\n", row.name.c_str());
    return false;
}

}  // namespace art
