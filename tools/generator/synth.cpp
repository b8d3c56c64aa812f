/*
 * Renders notes, drums and noise sample by sample and adds them into a Mix, which is then scaled
 * and written as a WAV. An instrument turns its start and length into sample counts with At,
 * computes a waveform and a level for each sample and passes the product to Mix::Add, so sounds
 * overlap simply by summing. Filters and phases are local to a call, which leaves the Mix as the
 * state that calls share. The sum may run well above 1 until Normalise scales it, so that step has
 * to come before WriteWav.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace art {
namespace {

constexpr double kTau = 2 * M_PI;

size_t At(double seconds) {
    return size_t(std::max(0.0, seconds) * kRate);
}

// Attack-then-exponential-decay envelope with a short release at the end.
double Envelope(double t, double length, double attack, double decay) {
    if (t < 0 || t > length) return 0;
    // decay is the time in seconds in which the level falls to about 37%, counted from the end of
    // the attack.
    double e = t < attack ? t / attack : std::exp(-(t - attack) / decay);
    // The release is a fifth of the length, at most 20 ms: 10 ms for a 50 ms note. It brings the
    // level to zero at length, so the note ends without a click.
    const double release = std::min(0.02, length * 0.2);
    if (t > length - release) e *= (length - t) / release;
    return e;
}

// A two-pole state-variable filter, used as low- or band-pass.
struct Svf {
    double low = 0, band = 0;
    double Run(double in, double hz, double q) {
        // Capping hz at a sixth of the rate, 7350 Hz, keeps f at 1 or below; a larger f could make
        // the filter unstable.
        const double f = 2 * std::sin(M_PI * std::min(hz, kRate / 6.0) / kRate);
        // low uses the previous band and band then uses the new low, so the order matters. Callers
        // get a band-pass by reading band after Run, or a high-pass by subtracting the result from
        // the input.
        low += f * band;
        const double high = in - low - band / q;
        band += f * high;
        return low;
    }
};

}  // namespace

double NoteHz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12);
}

Mix::Mix(double seconds, bool loop) : loop_(loop), left_(At(seconds) + 1), right_(At(seconds) + 1) {
    // A loop has to last exactly its own length, so it loses the spare sample that one-shot sounds
    // get. It must keep at least one sample, since Add takes the index modulo the size.
    if (loop) {
        left_.resize(At(seconds));
        right_.resize(At(seconds));
    }
}

void Mix::Add(size_t index, double value, double pan) {
    if (index >= left_.size()) {
        if (!loop_) return;
        index %= left_.size();
    }
    // Equal-power panning: the squares of the two gains add up to 1, so loudness holds as pan
    // moves, with 0.707 on each side at the centre. A pan outside -1 to 1 would take the root of a
    // negative number.
    left_[index] += value * std::sqrt(0.5 * (1 - pan));
    right_[index] += value * std::sqrt(0.5 * (1 + pan));
}

void Mix::FadeTail(double from) {
    const size_t first = std::min(At(from), left_.size());
    const double span = double(left_.size() - first);
    for (size_t i = first; i < left_.size(); ++i) {
        const double u = (i - first) / span;
        const double g = 0.5 + 0.5 * std::cos(M_PI * u);
        left_[i] *= g;
        right_[i] *= g;
    }
}

void Mix::Normalise(double peak, bool stereo) {
    // A tiny floor instead of 0 keeps the division below valid for a silent mix.
    double top = 1e-9;
    for (size_t i = 0; i < left_.size(); ++i)
        top = stereo ? std::max({top, std::fabs(left_[i]), std::fabs(right_[i])})
                     : std::max(top, std::fabs((left_[i] + right_[i]) * std::sqrt(0.5)));
    const double gain = peak / top;
    // One-shot sounds fade out over 220 samples, about 5 ms, and in over 55, so that they don't
    // click; very short ones use a quarter of their size. A loop gets no fade, as it would be
    // heard as a dip at each repeat.
    const size_t fade = loop_ ? 0 : std::min<size_t>(left_.size() / 4, kRate / 200);
    for (size_t i = 0; i < left_.size(); ++i) {
        double g = gain;
        if (fade) {
            if (i < fade / 4) g *= double(i) / (fade / 4);
            if (i + fade >= left_.size()) g *= double(left_.size() - 1 - i) / fade;
        }
        left_[i] *= g;
        right_[i] *= g;
    }
}

void Mix::WriteWav(const std::string& file, bool stereo) const {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + file);
    const uint16_t channels = stereo ? 2 : 1;
    const uint32_t dataBytes = uint32_t(left_.size() * channels * 2);
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out the first 8 bytes of the file: a 44-byte header less 8 gives the
    // 36.
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(channels);
    u32(kRate);
    u32(kRate * channels * 2);
    u16(uint16_t(channels * 2));
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
    std::vector<int16_t> pcm;
    pcm.reserve(left_.size() * channels);
    auto sample = [](double v) { return int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); };
    for (size_t i = 0; i < left_.size(); ++i) {
        if (stereo) {
            pcm.push_back(sample(left_[i]));
            pcm.push_back(sample(right_[i]));
        } else {
            // A value added at the centre sits in each side as 0.707 of itself, so the sum times
            // 0.707 gives it back unchanged.
            pcm.push_back(sample((left_[i] + right_[i]) * std::sqrt(0.5)));
        }
    }
    std::fwrite(pcm.data(), 2, pcm.size(), f);
    if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + file);
}

void Bell(Mix& mix, const Note& n, double brightness) {
    const double f = NoteHz(n.midi);
    const size_t s = At(n.start), len = At(n.length);
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        // The modulation depth starts high and decays, so the strike is bright and the ring turns
        // towards a pure tone. The modulator at 3.5 times the pitch adds partials that are not
        // multiples of it, which sounds metallic.
        const double index = brightness * 2.2 * std::exp(-t / 0.35);
        const double mod = index * std::sin(kTau * f * 3.5 * t);
        double v = std::sin(kTau * f * t + mod) * Envelope(t, n.length, 0.002, n.length * 0.35);
        v += 0.25 * std::sin(kTau * f * 2.0 * t) * Envelope(t, n.length, 0.002, n.length * 0.15);
        mix.Add(s + i, v * n.velocity * 0.5, n.pan);
    }
}

void Marimba(Mix& mix, const Note& n) {
    const double f = NoteHz(n.midi);
    const size_t s = At(n.start), len = At(std::min(n.length, 1.2));
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        double v = std::sin(kTau * f * t) * Envelope(t, len / double(kRate), 0.001, 0.28);
        v += 0.35 * std::sin(kTau * f * 3.98 * t) * std::exp(-t / 0.04);
        v += 0.12 * std::sin(kTau * f * 9.1 * t) * std::exp(-t / 0.012);
        mix.Add(s + i, v * n.velocity * 0.5, n.pan);
    }
}

void EPiano(Mix& mix, const Note& n) {
    const double f = NoteHz(n.midi);
    const double ring = n.length + 0.4;
    const size_t s = At(n.start), len = At(ring);
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        const double index = 1.2 * std::exp(-t / 0.25) + 0.15;
        const double mod = index * std::sin(kTau * f * t);
        double env = Envelope(t, ring, 0.004, 0.9);
        // length is when the key is let go; the note then fades faster during the extra 0.4 s.
        if (t > n.length) env *= std::exp(-(t - n.length) / 0.12);
        const double trem = 1 + 0.06 * std::sin(kTau * 4.5 * t);
        mix.Add(s + i, std::sin(kTau * f * t + mod) * env * trem * n.velocity * 0.35, n.pan);
    }
}

void Pluck(Mix& mix, const Note& n, uint32_t seed) {
    const double f = NoteHz(n.midi);
    // The line repeats every period samples, which sets the pitch. Whole samples make it
    // approximate: 440 Hz gives 100 samples, close to 441 Hz.
    const int period = std::max(2, int(std::lround(kRate / f)));
    std::vector<double> line(period);
    Random r(seed);
    for (auto& v : line) v = r.Signed();
    const size_t s = At(n.start), len = At(n.length + 0.3);
    double last = 0;
    for (size_t i = 0; i < len; ++i) {
        const size_t k = i % period;
        const double out = line[k];
        // Each pass averages a sample with its neighbour and loses a little level, so the high
        // partials fade first, as on a real string. out must be read before its slot is
        // overwritten.
        line[k] = 0.5 * (out + last) * 0.996;
        last = out;
        double env = Envelope(double(i) / kRate, n.length + 0.3, 0.001, 10);
        if (i > At(n.length)) env *= std::exp(-(double(i) / kRate - n.length) / 0.06);
        mix.Add(s + i, out * env * n.velocity * 0.45, n.pan);
    }
}

void Bass(Mix& mix, const Note& n) {
    const double f = NoteHz(n.midi);
    const size_t s = At(n.start), len = At(n.length + 0.05);
    Svf filter;
    double phase = 0;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        phase += f / kRate;
        phase -= std::floor(phase);
        const double saw = 2 * phase - 1;
        // The cutoff drops from 8 times the pitch towards twice the pitch, so a note starts with a
        // bright edge.
        const double cutoff = f * (2.0 + 6.0 * std::exp(-t / 0.08));
        double v = filter.Run(saw, cutoff, 0.9) * 0.6 + 0.6 * std::sin(kTau * phase);
        v *= Envelope(t, n.length + 0.05, 0.004, 0.6);
        mix.Add(s + i, v * n.velocity * 0.55, n.pan);
    }
}

void Pad(Mix& mix, const Note& n) {
    const double f = NoteHz(n.midi);
    const size_t s = At(n.start), len = At(n.length + 0.5);
    double p[3] = {0, 0.3, 0.6};
    const double detune[3] = {0.996, 1.0, 1.0045};
    Svf filter;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        double saw = 0;
        for (int k = 0; k < 3; ++k) {
            p[k] += f * detune[k] / kRate;
            p[k] -= std::floor(p[k]);
            saw += 2 * p[k] - 1;
        }
        double env = std::min(1.0, t / 0.35);
        if (t > n.length) env *= std::max(0.0, 1 - (t - n.length) / 0.5);
        const double v = filter.Run(saw / 3, 900 + 500 * std::sin(kTau * 0.2 * t), 0.8);
        mix.Add(s + i, v * env * n.velocity * 0.4, n.pan);
    }
}

void Brass(Mix& mix, const Note& n) {
    const double f = NoteHz(n.midi);
    const size_t s = At(n.start), len = At(n.length + 0.08);
    double p1 = 0, p2 = 0.5;
    Svf filter;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        const double vib = 1 + 0.004 * std::sin(kTau * 5.5 * t) * std::min(1.0, t / 0.2);
        p1 += f * vib / kRate;
        p2 += f * 1.003 * vib / kRate;
        p1 -= std::floor(p1);
        p2 -= std::floor(p2);
        const double saw = (2 * p1 - 1) + (2 * p2 - 1);
        double env = std::min(1.0, t / 0.03);
        if (t > n.length) env *= std::max(0.0, 1 - (t - n.length) / 0.08);
        // The filter opens from 1.5 to 6.5 times the pitch in 60 ms and closes a little as the
        // level falls, so the tone follows the loudness.
        const double cutoff = f * (1.5 + 5 * std::min(1.0, t / 0.06)) * (0.7 + 0.3 * env);
        mix.Add(s + i, filter.Run(saw * 0.5, cutoff, 1.2) * env * n.velocity * 0.45, n.pan);
    }
}

void Kick(Mix& mix, double start, double velocity) {
    const size_t s = At(start), len = At(0.35);
    double phase = 0;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        const double f = 45 + 110 * std::exp(-t / 0.03);
        phase += f / kRate;
        const double v = std::sin(kTau * phase) * Envelope(t, 0.35, 0.001, 0.12);
        mix.Add(s + i, v * velocity * 0.9, 0);
    }
}

void Snare(Mix& mix, double start, double velocity, uint32_t seed) {
    Random r(seed);
    const size_t s = At(start), len = At(0.22);
    Svf filter;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        const double noise = r.Signed();
        const double body = std::sin(kTau * 190 * t) * std::exp(-t / 0.05);
        const double hiss = (noise - filter.Run(noise, 1500, 0.7)) * std::exp(-t / 0.07);
        mix.Add(s + i, (0.5 * body + 0.6 * hiss) * velocity * Envelope(t, 0.22, 0.0008, 1), 0.1);
    }
}

namespace {

// High-passed noise with its own envelope: hats and shakers.
template <typename Env>
void NoiseBurst(Mix& mix, double start, double length, double cutoff, double gain, double pan, uint32_t seed,
                Env envelope) {
    Random r(seed);
    const size_t s = At(start), len = At(length);
    Svf filter;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        const double noise = r.Signed();
        mix.Add(s + i, (noise - filter.Run(noise, cutoff, 0.7)) * gain * envelope(t), pan);
    }
}

}  // namespace

void HiHat(Mix& mix, double start, double velocity, uint32_t seed, bool open) {
    const double length = open ? 0.25 : 0.05;
    NoiseBurst(mix, start, length, 7000, velocity * 0.35, 0.3, seed,
               [&](double t) { return Envelope(t, length, 0.0005, open ? 0.08 : 0.015); });
}

void Shaker(Mix& mix, double start, double velocity, uint32_t seed) {
    NoiseBurst(mix, start, 0.09, 5000, velocity * 0.3, -0.3, seed,
               [](double t) { return std::min(1.0, t / 0.02) * std::exp(-t / 0.03); });
}

void NoiseSweep(Mix& mix, double start, double length, double f0, double f1, double q, double velocity, uint32_t seed,
                double attack) {
    Random r(seed);
    const size_t s = At(start), len = At(length);
    Svf filter;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate, u = t / length;
        // The centre moves by equal ratios: from 400 to 2400 Hz it is at about 980 halfway. Both
        // ends must be above zero.
        const double hz = f0 * std::pow(f1 / f0, u);
        filter.Run(r.Signed(), hz, q);
        // Here attack is a fraction of the length, not seconds as in Glide: 0.45 of a 0.4 s sweep
        // peaks at 0.18 s.
        const double env = u < attack ? u / attack : (1 - u) / (1 - attack);
        mix.Add(s + i, filter.band * env * env * velocity, 0);
    }
}

void Glide(Mix& mix, double start, double length, double f0, double f1, double decay, double velocity, double attack) {
    const size_t s = At(start), len = At(length);
    double phase = 0;
    for (size_t i = 0; i < len; ++i) {
        const double t = double(i) / kRate;
        // Summing the phase keeps the wave continuous while its frequency changes.
        phase += f0 * std::pow(f1 / f0, t / length) / kRate;
        mix.Add(s + i, std::sin(kTau * phase) * Envelope(t, length, attack, decay) * velocity, 0);
    }
}

}  // namespace art
