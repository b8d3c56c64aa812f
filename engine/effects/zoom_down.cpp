/*
 * Shrinks the target to scale 1 around the placement that ReadStart captures and that Apply and
 * ApplyFinal both need; the final step writes exact values, whatever rounding the frames left.
 */
#include "engine/effects/zoom_down.h"

ZoomDown::ZoomDown(int duration, float startScale, int delay, std::string firstSound, std::string secondSound)
    : TimedEffect(delay, duration, std::move(firstSound)),
      startScale_(startScale),
      secondSound_(std::move(secondSound)) {}

void ZoomDown::ReadStart(Animatable& target) {
    start_ = StartPlacement::Of(target);
}

void ZoomDown::PlaySounds(int frame) {
    TimedEffect::PlaySounds(frame);
    if (frame == GetDuration() - 2) {
        PlaySound(secondSound_);
    }
}

void ZoomDown::Apply(Animatable& target, int frame) {
    target.SetAlpha(100);
    // Linear in the frame: with start scale 3 and duration 20, frame 5 gives 15 * 2 / 20 + 1 = 2.5
    // and frame 20 gives 1.
    const double k =
        (static_cast<double>(GetDuration()) - frame) * (startScale_ - 1.0) / SafeDivisor(GetDuration()) + 1.0;
    target.SetScale(static_cast<float>(k), static_cast<float>(k));
    start_.KeepCentred(target, k);
}

void ZoomDown::ApplyFinal(Animatable& target) {
    target.SetPosition(start_.position.x, start_.position.y);
    target.SetScale(1.0f, 1.0f);
}

std::unique_ptr<Effect> ZoomDown::Clone() const {
    return std::make_unique<ZoomDown>(GetDuration(), startScale_, GetDelay(), GetSound(), secondSound_);
}
