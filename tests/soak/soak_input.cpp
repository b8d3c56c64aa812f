#include "tests/soak/soak_input.h"

#include <algorithm>
#include <array>
#include <vector>

#include "flow/game.h"
#include "platform/input_event.h"
#include "platform/virtual_keys.h"
#include "tests/soak/soak_spots.h"

namespace {

using Kind = SoakEvent::Kind;
namespace vk = platform::vk;

// The keys the game screens, the help screens and the tutorial cards read,
// drawn often; any other key is drawn from the whole range now and then.
constexpr std::array<unsigned, 9> kGameKeys = {vk::kLeft,   vk::kUp,    vk::kRight,     vk::kDown,  vk::kSpace,
                                               vk::kEscape, vk::kEnter, vk::kBackspace, vk::kDelete};
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// A click aimed at a spot that ends the process lands there once in this
// many times: a few times in a million ticks, so that each process of the run
// plays long enough for a leak from visit to visit to add up.
constexpr int kProcessEndOdds = 60;

}  // namespace

void SoakInput::Feed(Game& game, std::uint64_t tick, bool plan) {
    if (plan) {
        Plan(game, tick);
    }
    while (!pending_.empty() && pending_.begin()->first <= tick) {
        const SoakEvent event = pending_.begin()->second;
        pending_.erase(pending_.begin());
        Send(game, event);
    }
}

void SoakInput::Send(Game& game, const SoakEvent& event) {
    ++events_;
    const int x = event.at.x;
    const int y = event.at.y;
    switch (event.kind) {
    case Kind::Move:
        game.OnMouseMove(event.flags, x, y);
        break;
    case Kind::LeftDown:
        game.OnLButtonDown(event.flags, x, y);
        break;
    case Kind::LeftUp:
        game.OnLButtonUp(event.flags, x, y);
        break;
    case Kind::LeftDouble:
        game.OnLButtonDblClk(event.flags, x, y);
        break;
    case Kind::RightDown:
        game.OnRButtonDown(event.flags, x, y);
        break;
    case Kind::RightUp:
        game.OnRButtonUp(event.flags, x, y);
        break;
    case Kind::KeyDown:
        game.OnKeyDown(event.key, 1, event.flags);
        break;
    case Kind::KeyUp:
        game.OnKeyUp(event.key, 1, event.flags);
        break;
    }
}

Point SoakInput::AnyPoint() {
    // A few points off the screen's edges, as a window bigger than the game's
    // surface may report.
    return {random_.Between(-8, kScreenWidth + 8), random_.Between(-8, kScreenHeight + 8)};
}

Point SoakInput::Aim(const Game& game, Point at) {
    const std::vector<SoakSpot> spots = SpotsOf(game);
    const auto endsProcess = [&](Point p) {
        return std::any_of(spots.begin(), spots.end(),
                           [p](const SoakSpot& spot) { return spot.endsProcess && spot.rect.Contains(p.x, p.y); });
    };
    if (!endsProcess(at) || random_.OneIn(kProcessEndOdds)) {
        return at;
    }
    // The hand stops short of the button that would end the game.
    for (int attempt = 0; attempt < 8 && endsProcess(at); ++attempt) {
        at = AnyPoint();
    }
    return endsProcess(at) ? Point{kScreenWidth / 2, kScreenHeight / 2} : at;
}

Point SoakInput::SpotPoint(const Game& game) {
    const std::vector<SoakSpot> spots = SpotsOf(game);
    if (spots.empty()) {
        return AnyPoint();
    }
    int total = 0;
    for (const SoakSpot& spot : spots) {
        total += spot.weight;
    }
    const auto draw = [&]() -> const SoakSpot* {
        int left = random_.Below(total);
        for (const SoakSpot& spot : spots) {
            left -= spot.weight;
            if (left < 0) {
                return &spot;
            }
        }
        return &spots.back();
    };
    const SoakSpot* spot = draw();
    const HitRect& r = spot->rect;
    return {random_.Between(r.left, std::max(r.left, r.right - 1)),
            random_.Between(r.top, std::max(r.top, r.bottom - 1))};
}

void SoakInput::Plan(const Game& game, std::uint64_t tick) {
    if (tick < idleUntil_) {
        return;
    }
    if (random_.OneIn(3000)) {
        idleUntil_ = tick + static_cast<std::uint64_t>(random_.Between(200, 4000));
        return;
    }
    if (tick >= leftFreeAt_) {
        PlanLeftGesture(game, tick);
    }
    if (random_.Percent(2)) {
        PlanKey(tick);
    }
    if (random_.OneIn(4000)) {
        PlanBurst(game, tick);
    }
}

void SoakInput::PlanLeftGesture(const Game& game, std::uint64_t tick) {
    const int roll = random_.Below(1000);
    if (roll < 200) {
        // The hand wanders, sometimes far.
        if (random_.OneIn(10)) {
            pointer_ = AnyPoint();
        } else {
            pointer_ = {std::clamp(pointer_.x + random_.Between(-20, 20), 0, kScreenWidth - 1),
                        std::clamp(pointer_.y + random_.Between(-20, 20), 0, kScreenHeight - 1)};
        }
        At(tick, {Kind::Move, pointer_});
        return;
    }
    if (roll < 240) {
        // A click on something that matters, or (less often) anywhere.
        pointer_ = Aim(game, roll < 228 ? SpotPoint(game) : AnyPoint());
        const std::uint64_t up = tick + static_cast<std::uint64_t>(random_.Between(0, 4));
        At(tick, {Kind::Move, pointer_});
        At(tick, {Kind::LeftDown, pointer_, 0, platform::kMouseLeft});
        At(up, {Kind::LeftUp, pointer_});
        leftFreeAt_ = up + 1;
        return;
    }
    if (roll < 244) {
        pointer_ = Aim(game, random_.Percent(70) ? SpotPoint(game) : AnyPoint());
        At(tick, {Kind::Move, pointer_});
        At(tick, {Kind::LeftDown, pointer_, 0, platform::kMouseLeft});
        At(tick, {Kind::LeftUp, pointer_});
        At(tick + 1, {Kind::LeftDouble, pointer_, 0, platform::kMouseLeft});
        At(tick + 1, {Kind::LeftUp, pointer_});
        leftFreeAt_ = tick + 2;
        return;
    }
    if (roll < 252) {
        // A drag, from a spot or anywhere to a spot or anywhere, the button
        // held over every step.
        const Point from = Aim(game, random_.Percent(70) ? SpotPoint(game) : AnyPoint());
        const Point to = Aim(game, random_.Percent(60) ? SpotPoint(game) : AnyPoint());
        const int steps = random_.Between(2, 30);
        At(tick, {Kind::Move, from});
        At(tick, {Kind::LeftDown, from, 0, platform::kMouseLeft});
        for (int i = 1; i <= steps; ++i) {
            const Point step{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps};
            At(tick + static_cast<std::uint64_t>(i), {Kind::Move, step, 0, platform::kMouseLeft});
        }
        const std::uint64_t up = tick + static_cast<std::uint64_t>(steps + random_.Between(0, 2));
        At(up, {Kind::LeftUp, to});
        pointer_ = to;
        leftFreeAt_ = up + 1;
        return;
    }
    if (roll < 256) {
        pointer_ = Aim(game, random_.Percent(50) ? SpotPoint(game) : AnyPoint());
        const std::uint64_t up = tick + static_cast<std::uint64_t>(random_.Between(0, 4));
        At(tick, {Kind::Move, pointer_});
        At(tick, {Kind::RightDown, pointer_, 0, platform::kMouseRight});
        At(up, {Kind::RightUp, pointer_});
        leftFreeAt_ = up + 1;
    }
}

void SoakInput::PlanKey(std::uint64_t tick) {
    unsigned key = 0;
    const int roll = random_.Below(10);
    if (roll < 7) {
        key = kGameKeys[static_cast<std::size_t>(random_.Below(static_cast<int>(kGameKeys.size())))];
    } else if (roll < 9) {
        key = vk::kA + static_cast<unsigned>(random_.Below(26));
    } else {
        key = static_cast<unsigned>(random_.Between(1, 255));
    }
    // Held for a while, with the window's auto-repeat.
    const int held = random_.Percent(80) ? random_.Between(0, 3) : random_.Between(4, 40);
    At(tick, {Kind::KeyDown, {}, key, 0});
    for (int i = 2; i < held; i += 2) {
        At(tick + static_cast<std::uint64_t>(i), {Kind::KeyDown, {}, key, platform::kKeyWasDown});
    }
    At(tick + static_cast<std::uint64_t>(held), {Kind::KeyUp, {}, key, platform::kKeyWasDown | platform::kKeyReleased});
}

void SoakInput::PlanBurst(const Game& game, std::uint64_t tick) {
    // A cat on the keyboard and the mouse: every kind of call in one tick,
    // unpaired, in any order.
    const int count = random_.Between(10, 60);
    for (int i = 0; i < count; ++i) {
        SoakEvent event;
        event.kind = static_cast<Kind>(random_.Below(8));
        event.at = Aim(game, random_.Percent(50) ? SpotPoint(game) : AnyPoint());
        event.key = static_cast<unsigned>(random_.Between(0, 255));
        event.flags = random_.Next() & 0xC01Fu;
        At(tick, event);
    }
}
