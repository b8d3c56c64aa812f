#pragma once

#include <memory>
#include <string>

#include "engine/sprite_group.h"
#include "engine/sprite_record.h"

// A one-time tutorial card shown over the board, with a small hint below it
// (a left-click or a space-bar picture) telling how to close it. It fades in,
// takes a click or a Space release once it has been fully visible for 80
// ticks, then fades out. The owning screen hands it every input event while
// it is open, updates it every tick and deletes it once it is finished.
class TutoPopUp {
public:
    // The hint goes under the card, or at the card's offset spot for the
    // cards that leave room for it there.
    TutoPopUp(const std::string& imagePath, int x, int y, bool spaceBarHint, bool offsetHint);
    ~TutoPopUp();
    TutoPopUp(const TutoPopUp&) = delete;
    TutoPopUp& operator=(const TutoPopUp&) = delete;

    void Update();
    // A pop-up without its card (no renderer, or a missing image) is finished
    // from the start, so that its screen never waits for it.
    bool IsFinished() const { return closeState_ > CloseState::FadingOut; }

    void OnLButtonUp(unsigned flags, int x, int y);
    // Only a release of the Space key closes the card; key-downs never do.
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags);
    void OnLButtonDown(unsigned flags, int x, int y);
    void OnRButtonDown(unsigned flags, int x, int y);
    void OnRButtonUp(unsigned flags, int x, int y);
    void OnLButtonDblClk(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    void OnMouseMove(unsigned flags, int x, int y);

    // How long the card has been fully visible; 0 while it fades in.
    int GetShownTicks() const { return shownTicks_; }
    SpriteHandle GetCardSprite() const { return cardSprite_; }
    SpriteHandle GetHintSprite() const { return hintSprite_; }

    // Fully visible ticks before a click or Space closes the card.
    static constexpr int kTicksBeforeClose = 80;

private:
    enum class CloseState {
        Open = 0,
        Requested = 1,
        FadingOut = 2,
        Closed = 3,
    };

    void RequestClose();

    SpriteHandle cardSprite_ = 0;
    std::unique_ptr<SpriteGroup> cardGroup_;
    SpriteHandle hintSprite_ = 0;
    std::unique_ptr<SpriteGroup> hintGroup_;
    int shown_ = 0;
    CloseState closeState_ = CloseState::Open;
    int shownTicks_ = 0;
};
