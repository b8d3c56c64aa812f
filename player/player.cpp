#include "player/player.h"

#include <algorithm>
#include <utility>

Player::Player(std::string name) : name_(std::move(name)) {
    tuto_.fill(1);
}

Player::~Player() = default;

void Player::RecordScore(PlayerMode mode, int score) {
    ModeProgress& progress = Progress(mode);
    // A clamped score is never negative, so this max is the unsigned
    // comparison the game always made.
    score = ClampScore(score);
    const auto index = static_cast<std::size_t>(progress.level);
    if (index < progress.scores.size()) {
        progress.scores[index] = std::max(progress.scores[index], score);
    } else {
        progress.scores.push_back(score);
    }
    progress.level = std::min(progress.level + 1, kEndlessLevel);
    // At the endless level the last entry is the endless best, not a new level.
    if (static_cast<std::size_t>(progress.level) >= progress.scores.size()) {
        progress.scores.push_back(0);
    }
}

void Player::GetScores(PlayerMode mode, std::vector<int>& out) const {
    const std::vector<int>& scores = Progress(mode).scores;
    out.assign(scores.begin(), scores.end());
    if (!out.empty() && out.back() == 0) {
        out.pop_back();
    }
}

void Player::Reset(PlayerMode mode) {
    Progress(mode) = ModeProgress{};
}
