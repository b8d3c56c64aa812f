// A small synthesiser: oscillators, envelopes, filters, instruments and a
// circular mix buffer for loops, plus the 16-bit PCM WAV writer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "random.h"

namespace art {

constexpr int kRate = 44100;

double NoteHz(double midi);

// A stereo buffer. With `loop` set, writes past the end wrap to the start, so
// the tails of the last notes ring into the first bar and the loop is seamless.
class Mix {
public:
    Mix(double seconds, bool loop);
    size_t Size() const { return left_.size(); }
    void Add(size_t index, double value, double pan = 0);  // pan -1 left .. +1 right
    double Left(size_t i) const { return left_[i]; }
    double Right(size_t i) const { return right_[i]; }
    // Fades everything after `from` seconds smoothly down to silence at the end.
    void FadeTail(double from);
    // Scales the peak of what WriteWav will write to `peak` (of full scale),
    // with short fades unless looping.
    void Normalise(double peak, bool stereo);
    // 16-bit PCM; mono writes the average of the two channels.
    void WriteWav(const std::string& file, bool stereo) const;

private:
    bool loop_;
    std::vector<double> left_, right_;
};

// Instruments write one note into the mix: start and length in seconds.
struct Note {
    double start, length, midi, velocity = 1.0, pan = 0.0;
};
void Bell(Mix& mix, const Note& n, double brightness = 1.0);  // FM bell, long ring
void Marimba(Mix& mix, const Note& n);
void EPiano(Mix& mix, const Note& n);                // soft FM electric piano
void Pluck(Mix& mix, const Note& n, uint32_t seed);  // plucked string
void Bass(Mix& mix, const Note& n);                  // round synth bass
void Pad(Mix& mix, const Note& n);                   // slow detuned pad
void Brass(Mix& mix, const Note& n);                 // bright filtered saw
void Kick(Mix& mix, double start, double velocity);
void Snare(Mix& mix, double start, double velocity, uint32_t seed);
void HiHat(Mix& mix, double start, double velocity, uint32_t seed, bool open = false);
void Shaker(Mix& mix, double start, double velocity, uint32_t seed);

// Shaped noise through a band-pass whose centre glides from f0 to f1.
void NoiseSweep(Mix& mix, double start, double length, double f0, double f1, double q, double velocity, uint32_t seed,
                double attack = 0.3);
// A sine whose pitch glides exponentially from f0 to f1, with an exponential decay.
void Glide(Mix& mix, double start, double length, double f0, double f1, double decay, double velocity,
           double attack = 0.002);

}  // namespace art
