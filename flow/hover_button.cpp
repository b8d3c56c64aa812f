/*
 * Blends a menu button between its plain picture and its highlight, one step per call; the plain
 * picture's alpha is the only state.
 */
#include "flow/hover_button.h"

#include <algorithm>

#include "engine/renderer.h"
#include "flow/menu_tools.h"

HoverButton::~HoverButton() {
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(highlight_);
    }
}

void HoverButton::Create(const MenuButton& layout) {
    if (g_Renderer == nullptr) {
        return;
    }
    picture_.Create(layout.image, layout.position);
    picture_.SetOpacity(0);
    highlight_ = MakeMenuSprite(layout.highlight, layout.highlightPosition);
}

// Needs the plain picture faded in first: hovered at alpha 0, the highlight jumps to 255.
void HoverButton::CrossFade(bool hovered) {
    int a = picture_.GetSpriteAlpha();
    a = hovered ? std::max(a - kButtonFadeStep, 0) : std::min(a + kButtonFadeStep, 255);
    picture_.SetSpriteAlpha(a);
    SetSpriteAlpha(highlight_, 255 - a);
}
