#include "player/player.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/random.h"
#include "flow/roster_format.h"
#include "flow/roster_tokens.h"

// A player's block of the roster file. The record itself lives below the game
// screens, which read it; writing and reading its block is the roster file's
// business, so it stays here beside the roster's format and tokens.

namespace {

// The file holds flag 8 before flag 7.
constexpr std::array<int, kTutoFlagCount> kFlagFileOrder = {0,  1,  2,  3,  4,  5,  6,  8,  7,  9,  10, 11, 12,
                                                            13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};

void AppendLine(std::string& out, int value) {
    out += std::to_string(value);
    out += '\n';
}

void AppendMarker(std::string& out, const RosterMarker& marker) {
    AppendLine(out, marker.writtenFrom + RandomInt(marker.writtenSpan));
}

void AppendList(std::string& out, const std::vector<int>& scores) {
    AppendLine(out, static_cast<int>(scores.size()) + kRosterCountOffset);
    for (int score : scores) {
        for (int i = 0; i < kRosterFillerLines; ++i) {
            AppendLine(out, RandomInt(kRosterFillerBound));
        }
        AppendLine(out, score + kRosterValueOffset);
    }
}

bool MarkerAccepted(std::int64_t value, const RosterMarker& marker) {
    return value >= marker.acceptedMin && value <= marker.acceptedMax;
}

}  // namespace

void Player::Save(std::string& out) const {
    for (int flag : kFlagFileOrder) {
        out += tuto_[flag] != 0 ? "1\n" : "0\n";
    }
    for (int mode = 0; mode < kPlayerModeCount; ++mode) {
        AppendList(out, modes_[mode].scores);
        if (mode == static_cast<int>(PlayerMode::Monsters)) {
            AppendMarker(out, kRosterFirstMarker);
        }
    }
    AppendMarker(out, kRosterSecondMarker);
}

BlockStatus Player::Load(RosterTokens& in) {
    std::int64_t value = 0;
    auto read = [&in, &value] { return in.NextNumber(value) == RosterTokens::NumberStatus::Ok; };

    std::array<unsigned char, kTutoFlagCount> tuto{};
    for (int flag : kFlagFileOrder) {
        if (!read()) {
            return BlockStatus::Broken;
        }
        tuto[flag] = value == 1 ? 1 : 0;
    }

    std::array<ModeProgress, kPlayerModeCount> modes;
    bool clamped = false;
    bool markersAccepted = true;
    for (int mode = 0; mode < kPlayerModeCount; ++mode) {
        if (!read()) {
            return BlockStatus::Broken;
        }
        // A count outside the levels leaves the block's length unknown: the
        // entries are never read (nor allocated) from such a count.
        const std::int64_t level = value - kRosterValueOffset;
        if (level < 0 || level > kEndlessLevel) {
            return BlockStatus::Broken;
        }
        modes[mode].level = static_cast<int>(level);
        modes[mode].scores.clear();
        for (std::int64_t entry = 0; entry <= level; ++entry) {
            for (int i = 0; i <= kRosterFillerLines; ++i) {
                if (!read()) {
                    return BlockStatus::Broken;
                }
            }
            const std::int64_t score = value - kRosterValueOffset;
            clamped = clamped || score != ClampScore(score);
            modes[mode].scores.push_back(ClampScore(score));
        }
        if (mode == static_cast<int>(PlayerMode::Monsters) || mode == kPlayerModeCount - 1) {
            if (!read()) {
                return BlockStatus::Broken;
            }
            const RosterMarker& marker = mode == kPlayerModeCount - 1 ? kRosterSecondMarker : kRosterFirstMarker;
            // The block is read to its end whatever the first marker holds.
            markersAccepted = markersAccepted && MarkerAccepted(value, marker);
        }
    }
    if (!markersAccepted) {
        return BlockStatus::Rejected;
    }
    tuto_ = tuto;
    modes_ = std::move(modes);
    return clamped ? BlockStatus::LoadedClamped : BlockStatus::Loaded;
}
