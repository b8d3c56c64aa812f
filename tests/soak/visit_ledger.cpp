/*
 * Keeps one entry per key and holds later visits against the largest counts of the early ones.
 * Record finds or appends the entry, raises its maxima, then either widens the yardstick or tests
 * against it. Entries are never removed, and count must be 0 before the first call.
 */
#include "tests/soak/visit_ledger.h"

#include <algorithm>
#include <cstring>

std::string VisitLedger::Record(const std::string& key, int sprites, int textures, int sounds, bool checked) {
    // Cut to 55 characters before the search as well, since a longer key would never equal its
    // stored form.
    const std::string stored = key.substr(0, kKeySize - 1);
    Entry* entry = nullptr;
    for (int i = 0; i < count; ++i) {
        if (stored == entries[i].key) {
            entry = &entries[i];
            break;
        }
    }
    if (entry == nullptr) {
        // With the table full, a new key goes uncounted; known keys are still checked.
        if (count == kMaxEntries) {
            return {};
        }
        entry = &entries[count++];
        *entry = Entry{};
        std::memcpy(entry->key, stored.c_str(), stored.size() + 1);
    }
    ++entry->visits;
    entry->maxSprites = std::max(entry->maxSprites, sprites);
    entry->maxTextures = std::max(entry->maxTextures, textures);
    entry->maxSounds = std::max(entry->maxSounds, sounds);
    // Unchecked visits widen the yardstick however late they come; the sixth visit is the first
    // that can fail.
    if (!checked || entry->visits <= static_cast<std::uint32_t>(kFirstVisits)) {
        entry->firstSprites = std::max(entry->firstSprites, sprites);
        entry->firstTextures = std::max(entry->firstTextures, textures);
        entry->firstSounds = std::max(entry->firstSounds, sounds);
        return {};
    }
    const auto grown = [&](const char* what, int now, int first, int slack) {
        return std::string(what) + " at visit " + std::to_string(entry->visits) + " of " + stored + ": " +
               std::to_string(now) + ", its first visits held at most " + std::to_string(first) + " (slack " +
               std::to_string(slack) + ")";
    };
    // A yardstick of 400 sprites allows 25 more, so 426 fails; one of 160 would give 10, so 16
    // applies.
    const int spriteSlack = std::max(kSpriteSlack, entry->firstSprites / kSpriteSlackShare);
    if (sprites > entry->firstSprites + spriteSlack) {
        return grown("sprites", sprites, entry->firstSprites, spriteSlack);
    }
    if (textures > entry->firstTextures + kTextureSlack) {
        return grown("textures", textures, entry->firstTextures, kTextureSlack);
    }
    if (sounds > entry->firstSounds + kSoundSlack) {
        return grown("loaded sounds", sounds, entry->firstSounds, kSoundSlack);
    }
    return {};
}
