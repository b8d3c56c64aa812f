#pragma once

#include <cstdint>
#include <string>

// What the renderer and the mixer hold each time a screen is entered, kept
// per screen (with its page or level, or the overlay and the screen under it)
// across the whole run. The
// first few visits of a screen set its yardstick; a later visit that holds
// clearly more than that is a leak from one visit to the next. A plain
// struct, so that it can live in memory shared by the run's processes.
struct VisitLedger {
    static constexpr int kMaxEntries = 160;
    static constexpr int kKeySize = 56;
    // Visits that set the yardstick.
    static constexpr int kFirstVisits = 5;
    // What a later visit may hold beyond the largest of the first ones: a
    // board's random tiles or an effect still running at the moment of entry
    // differ from one visit to the next, a leak adds up.
    // The sprite slack is a share of the yardstick, at least kSpriteSlack.
    static constexpr int kSpriteSlack = 16;
    static constexpr int kSpriteSlackShare = 16;
    static constexpr int kTextureSlack = 32;
    static constexpr int kSoundSlack = 2;

    struct Entry {
        char key[kKeySize];
        std::uint32_t visits;
        int firstSprites;
        int firstTextures;
        int firstSounds;
        int maxSprites;
        int maxTextures;
        int maxSounds;
    };

    int count;
    Entry entries[kMaxEntries];

    // Counts one visit; the reason when a checked visit holds more than its
    // yardstick allows, empty otherwise.
    std::string Record(const std::string& key, int sprites, int textures, int sounds, bool checked = true);
};
