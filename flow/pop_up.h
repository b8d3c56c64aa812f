#pragma once

#include <array>

#include "engine/screen.h"
#include "engine/widgets/hit_rect.h"
#include "engine/widgets/hover_button.h"
#include "engine/widgets/menu_picture.h"

// The in-game menu that "Menu" opens over the paused game, and the volume
// panel that the main menu's "Options" opens over the menu. It slides in from
// above, fades its six items in and answers with command words; its
// "Options" item turns it into the volume panel, whose two cursors set the
// sound manager's master volumes while they are dragged.
class PopUp : public Screen {
public:
    enum class OpeningStage { NotStarted = 0, Sliding = 1, ItemsFadingIn = 2, Ready = 3 };
    enum class ClosingStage { Open = 0, ItemsFadingOut = 1, FadeRequested = 2, BackgroundFading = 3, Closed = 4 };
    enum class OptionsMode { Menu = 0, Requested = 1, FadingIn = 2, Shown = 3 };

    // centreX: the board's centre under a game screen, 512 over the menu.
    // optionsOnly: straight to the volume panel, the items never showing.
    PopUp(int centreX, bool optionsOnly);
    ~PopUp() override;

    void Update() override;
    // One tick of the effects of the background, the OK button, both labels
    // and both cursors; an effect that has ended is dropped.
    void UpdateEffects();
    void OpenOptions() override;
    // The hub's answer to "ResumeGame": the items fade out, then the
    // background; a second call changes nothing.
    void BeginClose() override;
    bool IsClosed() const override { return closing_ == ClosingStage::Closed; }

    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonUp(unsigned, int, int) override {}
    void OnRButtonDown(unsigned, int, int) override {}
    void OnLButtonDblClk(unsigned, int, int) override {}
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyDown(unsigned, unsigned, unsigned) override {}
    void OnMouseMove(unsigned flags, int x, int y) override;

    OpeningStage GetOpeningStage() const { return opening_; }
    ClosingStage GetClosingStage() const { return closing_; }
    OptionsMode GetOptionsMode() const { return options_; }
    int GetCentreX() const { return centreX_; }
    // Items in the order of kPopUpItems.
    SpriteHandle GetItemImage(std::size_t item) const { return items_[item].image; }
    SpriteHandle GetItemHighlight(std::size_t item) const { return items_[item].highlight; }
    HitRect GetItemRect(std::size_t item) const { return items_[item].rect; }
    const MenuPicture& GetPanel() const { return background_; }
    const HoverButton& GetOkButton() const { return ok_; }
    HitRect GetOkRect() const { return okRect_; }
    const MenuPicture& GetEffectsCursor() const { return effectsCursor_.picture; }
    const MenuPicture& GetMusicCursor() const { return musicCursor_.picture; }
    int GetEffectsCursorOffset() const { return effectsCursor_.offset; }
    int GetMusicCursorOffset() const { return musicCursor_.offset; }
    HitRect GetEffectsCursorRect() const { return effectsCursor_.rect; }
    HitRect GetMusicCursorRect() const { return musicCursor_.rect; }
    const MenuPicture& GetEffectsLabel() const { return effectsLabel_; }
    const MenuPicture& GetMusicLabel() const { return musicLabel_; }
    SpriteHandle GetEffectsRail() const { return effectsRail_; }
    SpriteHandle GetMusicRail() const { return musicRail_; }

private:
    struct Item {
        SpriteHandle image = 0;
        SpriteHandle highlight = 0;
        HitRect rect;
        bool hovered = false;
    };
    struct VolumeCursor {
        MenuPicture picture;
        int x = 0;
        int offset = 0;
        HitRect rect;
        bool dragged = false;
    };

    void StepClosing();
    void StepOpening();
    void StepOptions();
    void StepMenuItems();
    void PlaceCursor(VolumeCursor& cursor, int offset);
    void DragCursor(VolumeCursor& cursor, int pointerY, bool music);
    bool IsAnyItemHovered() const;

    int centreX_;
    OpeningStage opening_ = OpeningStage::NotStarted;
    ClosingStage closing_ = ClosingStage::Open;
    OptionsMode options_ = OptionsMode::Menu;
    MenuPicture background_;
    std::array<Item, 6> items_;
    HoverButton ok_;
    HitRect okRect_;
    bool okHovered_ = false;
    MenuPicture effectsLabel_;
    MenuPicture musicLabel_;
    SpriteHandle effectsRail_ = 0;
    SpriteHandle musicRail_ = 0;
    VolumeCursor effectsCursor_;
    VolumeCursor musicCursor_;
};
