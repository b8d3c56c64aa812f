#pragma once

#include "engine/sprite_record.h"
#include "flow/master_screen_layout.h"
#include "flow/menu_picture.h"

// A button of the main menu: its plain picture, which carries the effects,
// and the highlight drawn over it while the mouse is on it. Hovering
// cross-fades one into the other.
class HoverButton {
public:
    HoverButton() = default;
    ~HoverButton();
    HoverButton(const HoverButton&) = delete;
    HoverButton& operator=(const HoverButton&) = delete;

    // Both made hidden; nothing is made without a renderer.
    void Create(const MenuButton& layout);

    MenuPicture& Picture() { return picture_; }
    const MenuPicture& Picture() const { return picture_; }
    SpriteHandle Highlight() const { return highlight_; }

    // One step of the cross-fade towards the highlight while hovered, back
    // to the plain picture otherwise.
    void CrossFade(bool hovered);

private:
    MenuPicture picture_;
    SpriteHandle highlight_ = 0;
};
