/*
 * Moves the target by an equal share of the way each tick, counted from the start position.
 */
#include "engine/effects/move_to.h"

#include "engine/safe_math.h"

MoveTo::MoveTo(int x, int y, int delay, int speed, std::string sound)
    : MoveEffect(x, y, delay, speed, std::move(sound)) {}

void MoveTo::PlaySounds(int frame) {
    // This replaces the inherited sound timing: nothing plays here until n x r reaches 100.
    if (HasCoveredTheWay(frame)) {
        PlaySound(GetSound());
    }
}

void MoveTo::Apply(Animatable& target, int frame) {
    const double rate = rate_;
    // At rate 2, frame 10 stands at 20 percent: 60 pixels along a dx of 300.
    target.SetPosition(SafeTrunc(path_.start.x + path_.dx * rate * frame * 0.01),
                       SafeTrunc(path_.start.y + path_.dy * rate * frame * 0.01));
}

std::unique_ptr<Effect> MoveTo::Clone() const {
    return std::make_unique<MoveTo>(x_, y_, GetDelay(), speed_, GetSound());
}
