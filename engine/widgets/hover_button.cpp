/*
 * Draws a button as two sprites and cross-fades them, with the plain picture's alpha as the only
 * stored state.
 */
#include "engine/widgets/hover_button.h"

#include <algorithm>

#include "engine/renderer.h"
#include "engine/widgets/menu_tools.h"

HoverButton::~HoverButton() {
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(highlight_);
    }
}

void HoverButton::Create(const ButtonLayout& layout, int fadeStep) {
    fadeStep_ = fadeStep;
    if (g_Renderer == nullptr) {
        return;
    }
    picture_.Create(layout.image, layout.position);
    picture_.SetOpacity(0);
    highlight_ = MakeMenuSprite(layout.highlight, layout.highlightPosition);
}

void HoverButton::CrossFade(bool hovered) {
    int a = picture_.GetSpriteAlpha();
    a = hovered ? std::max(a - fadeStep_, 0) : std::min(a + fadeStep_, 255);
    picture_.SetSpriteAlpha(a);
    // Derived rather than stepped, so the two cannot drift apart: with a step of 25, hovering
    // takes 255 and 0 to 230 and 25.
    SetSpriteAlpha(highlight_, 255 - a);
}
