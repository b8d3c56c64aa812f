// The two music loops. Each is a whole number of bars rendered into a
// circular buffer, so its end runs into its start without a click.
#pragma once

#include "synth.h"

namespace art {

struct Song {
    double bpm;
    int bars;
    double Seconds() const { return bars * 4 * 60.0 / bpm; }
};

constexpr Song kMenuSong{100, 16};  // F major: piano chords, marimba tune, plucked bass, soft kit, bell bridge
constexpr Song kGameSong{118, 16};  // A minor: pad, bell lead with echo, synth bass, drums, plucked bridge

void ComposeMenuMusic(Mix& mix);
void ComposeGameMusic(Mix& mix);

}  // namespace art
