/*
 * Moves group opacities and sprite alpha bytes by one clamped step each and notes whether a step
 * stayed within its bounds. The StepGroup and StepSprite variants end in Step, which alone sets
 * unfinished_, and nothing clears it, so each tick needs a new FadePass.
 */
#include "engine/widgets/fade_pass.h"

#include <cstdint>

#include "engine/renderer.h"
#include "engine/sprite_group.h"
#include "engine/widgets/menu_picture.h"
#include "engine/widgets/menu_tools.h"

int FadePass::Step(int value, int amount, int cap) {
    const int moved = value + amount;
    // From 5 a step of -25 is clamped to 0 and leaves the flag alone; from 25 it lands on 0
    // exactly and sets it, so that pass takes one more tick.
    if (moved < 0) {
        return 0;
    }
    if (moved > cap) {
        return cap;
    }
    unfinished_ = true;
    return moved;
}

void FadePass::StepGroup(MenuPicture& picture, int amount, int cap) {
    StepGroup(picture.GetGroup(), amount, cap);
}

void FadePass::StepGroup(SpriteGroup* group, int amount, int cap) {
    if (group == nullptr || g_Renderer == nullptr) {
        return;
    }
    const std::vector<SpriteHandle>& layers = group->GetLayers();
    // A picture that did not load (handle 0) counts as not shown.
    if (amount < 0 && (layers.empty() || GetSpriteAlpha(layers.front()) == 0)) {
        return;
    }
    group->SetAlpha(Step(group->GetAlpha(), amount, cap));
}

void FadePass::StepSprite(SpriteHandle sprite, int amount, int cap) {
    if (g_Renderer == nullptr || sprite == 0) {
        return;
    }
    SpriteRecord& record = g_Renderer->GetSprite(sprite);
    record.alpha = static_cast<std::uint8_t>(Step(record.alpha, amount, cap));
}

void FadePass::StepPictureSprite(const MenuPicture& picture, int amount, int cap) {
    StepSprite(picture.GetSprite(), amount, cap);
}
