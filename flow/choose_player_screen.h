#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_group.h"
#include "engine/widgets/menu_picture.h"
#include "flow/choose_player_layout.h"
#include "flow/player_choice_overlay.h"
#include "flow/roster_text.h"

// The panel on which the player picks a profile of the roster or types the
// name of a new one on an on-screen keyboard. It works on the hub's roster
// in place: the arrows rotate it so that the player shown is always first,
// and a new player is put first. OK closes it in both modes.
class ChoosePlayerScreen : public PlayerChoiceOverlay {
public:
    // Close stages.
    enum class CloseStage {
        Open = 0,
        Requested = 1,
        FadingControls = 2,
        WaitingForPanel = 3,
        Closed = 4,
    };

    explicit ChoosePlayerScreen(Roster& roster);
    ~ChoosePlayerScreen() override;

    void Update() override;
    bool IsDone() const override { return done_; }
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    // What tests look at.
    bool IsChoosing() const { return choosing_; }
    bool IsEntering() const { return entering_; }
    const std::string& GetTypedName() const { return typedName_; }
    CloseStage GetCloseStage() const { return closeStage_; }
    const std::vector<SpriteHandle>& GetNameLetters() const { return nameLetters_; }
    SpriteGroup* GetIncomingNameGroup() const { return incomingGroup_.get(); }
    SpriteGroup* GetPanelGroup() const { return panelGroup_.get(); }
    const MenuPicture& GetOkButton() const { return ok_; }
    SpriteHandle GetOkHighlight() const { return okHighlight_; }
    const MenuPicture& GetNewNameButton() const { return newName_; }
    SpriteHandle GetKey(int letter) const { return keys_[letter]; }
    Point GetKeyPosition(int letter) const { return keyPositions_[letter]; }
    const HitRect& GetKeyRect(int letter) const { return keyRects_[letter]; }

private:
    enum Hover { kOk = 0, kUpArrow, kDownArrow, kNewName, kDelete, kSpace, kHoverCount };

    void UpdateEffects();
    void UpdateClosing();
    void UpdateOkButton();
    void UpdateArrows();
    void UpdateNewNameButton();
    void UpdateKeyboard();
    void FinishRosterStep();
    bool IsPanelMoving() const;
    bool IsOkOffered() const;
    // The name group built from a name, placed with its centre on x 512 and
    // its top at base - the height of its first letter.
    struct BuiltName {
        std::unique_ptr<SpriteGroup> group;
        std::vector<SpriteHandle> letters;
        Size size;        // row width, height of the first letter
        int tallest = 0;  // height of the tallest letter
    };
    static BuiltName BuildName(const std::string& name);
    void DeleteShownName();
    void DeleteIncomingName();
    void ShowTypedName(int base);
    void StepRoster(bool down);

    void TypeLetter(char letter);
    void TypeSpace();
    void DeleteLastCharacter();
    void PressOk();

    SpriteHandle frame_ = 0;
    SpriteHandle title_ = 0;
    SpriteHandle editBox_ = 0;
    std::unique_ptr<SpriteGroup> panelGroup_;
    MenuPicture downArrow_;
    MenuPicture upArrow_;
    MenuPicture newName_;
    SpriteHandle newNameHighlight_ = 0;
    MenuPicture ok_;
    SpriteHandle okHighlight_ = 0;
    std::array<SpriteHandle, kKeyCount> keys_{};
    std::array<HitRect, kKeyCount> keyRects_{};
    std::array<Point, kKeyCount> keyPositions_{};
    std::array<bool, kKeyCount> keyHover_{};
    SpriteHandle space_ = 0;
    SpriteHandle delete_ = 0;
    CloseStage closeStage_ = CloseStage::Open;
    bool shown_ = false;
    bool choosing_ = false;
    bool entering_ = false;
    std::array<bool, kHoverCount> hover_{};
    Roster* roster_;
    std::unique_ptr<SpriteGroup> nameGroup_;
    std::unique_ptr<SpriteGroup> incomingGroup_;
    std::vector<SpriteHandle> nameLetters_;
    std::vector<SpriteHandle> incomingLetters_;
    std::string typedName_;
    bool done_ = false;
};
