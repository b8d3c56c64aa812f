#pragma once

#include <string_view>

#include "engine/geometry.h"
#include "engine/sprite_record.h"
#include "engine/widgets/hit_rect.h"
#include "engine/widgets/menu_picture.h"

// Where a button's two pictures go and where it takes clicks.
struct ButtonLayout {
    std::string_view image;
    std::string_view highlight;
    Point position;
    Point highlightPosition;
    HitRect rect;
};

// A button: its plain picture, which carries the effects, and the highlight
// drawn over it while the mouse is on it. Hovering cross-fades one into the
// other by a fixed alpha step a tick.
class HoverButton {
public:
    HoverButton() = default;
    ~HoverButton();
    HoverButton(const HoverButton&) = delete;
    HoverButton& operator=(const HoverButton&) = delete;

    // Both made hidden; nothing is made without a renderer. fadeStep is the
    // alpha the cross-fade moves each tick (the menus take 50, the pop-up 25).
    void Create(const ButtonLayout& layout, int fadeStep);

    MenuPicture& Picture() { return picture_; }
    const MenuPicture& Picture() const { return picture_; }
    SpriteHandle Highlight() const { return highlight_; }

    // One step of the cross-fade towards the highlight while hovered, back
    // to the plain picture otherwise.
    void CrossFade(bool hovered);

private:
    MenuPicture picture_;
    SpriteHandle highlight_ = 0;
    int fadeStep_ = 0;
};
