/*
 * Checks the roster file on disk by reading it back with the game's own reader. All three checks
 * go through ReadWhole, which returns the first fault it finds or an empty string, and the
 * comparison then goes player by player.
 */
#include "tests/soak/roster_check.h"

#include <filesystem>

#include "flow/game.h"
#include "flow/roster_file.h"
#include "player/player.h"

namespace {

// Reads the file with the game's reader; the reason when part of it did not read back.
std::string ReadWhole(Roster& out) {
    RosterFile file;
    if (!std::filesystem::exists(file.Path())) {
        return "the roster file " + file.Path() + " is missing";
    }
    out = file.Read();
    // Asked after Read, since it tells how that reading went.
    if (file.IsBackupPending()) {
        return "the roster file " + file.Path() + " has parts that do not read back";
    }
    // The first backup's name: a soak starts in a folder without one.
    if (const std::string backup = file.Path() + ".bak"; std::filesystem::exists(backup)) {
        return "the game found a damaged roster file and kept it as " + backup;
    }
    return {};
}

}  // namespace

std::string CheckRosterFileWhole() {
    Roster read;
    return ReadWhole(read);
}

std::string CompareRosterFile(const Roster& expected) {
    Roster read;
    if (std::string fault = ReadWhole(read); !fault.empty()) {
        return fault;
    }
    // Sizes first: the loop below uses one index for both rosters.
    if (read.size() != expected.size()) {
        return "the roster file holds " + std::to_string(read.size()) + " players, the game " +
               std::to_string(expected.size());
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Dereferenced on both sides to compare the players themselves, as the two rosters hold
        // separate objects.
        if (!(*read[i] == *expected[i])) {
            return "player " + std::to_string(i) + " (\"" + expected[i]->GetName() +
                   "\") does not read back as the game holds it (read \"" + read[i]->GetName() + "\")";
        }
    }
    return {};
}

std::string CheckRosterFile(Game& game) {
    Roster asItStands;
    // Read before the save, which would otherwise replace a damaged file and hide the damage.
    if (std::string fault = ReadWhole(asItStands); !fault.empty()) {
        return fault;
    }
    if (game.SaveRoster() != 0) {
        return "the game could not save its roster";
    }
    return CompareRosterFile(game.GetRoster());
}
