#pragma once

#include <memory>
#include <string>
#include <string_view>

// The one include against the folders' order: a screen owns its board through
// the abstract CGrid, an interface that needs nothing above engine/.
#include "board/grid.h"
#include "engine/renderer.h"
#include "engine/sprite_record.h"

class Player;

// What touches the board (the destructor, the board centre) is written in this
// header: the board's code is linked after the engine's, so the engine's own
// objects must not refer to it.

// Base of every full-screen page the game hub drives: the main menu, the game
// screens, their help screens and the pop-up menu. A screen never switches
// screens itself: it leaves a command word, which its owner takes once per
// tick with TakeCommand and acts on in the same tick.
class Screen {
public:
    // The name is prefixed with "Timed" for a timed screen ("TimedPuzzleScreen").
    Screen(const std::string& name, bool timed);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    // Deletes the board, then the background and loading sprites.
    virtual ~Screen() {
        board_.reset();
        if (g_Renderer != nullptr) {
            g_Renderer->DeleteSprite(background_);
            g_Renderer->DeleteSprite(loadingSprite_);
        }
    }

    virtual void Update() = 0;
    virtual void FadeOutMenu() {}
    virtual void ResetState() {}
    virtual void BeginClose() {}
    virtual bool IsClosed() const { return true; }
    virtual void ShowHelp() {}
    // Input as the main window passes it: mouse flags and client pixel, or
    // virtual-key code, repeat count and key flags.
    virtual void OnLButtonDown(unsigned flags, int x, int y) = 0;
    virtual void OnLButtonUp(unsigned flags, int x, int y) = 0;
    virtual void OnRButtonUp(unsigned flags, int x, int y) = 0;
    virtual void OnRButtonDown(unsigned flags, int x, int y) = 0;
    virtual void OnLButtonDblClk(unsigned flags, int x, int y) = 0;
    virtual void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) = 0;
    virtual void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) = 0;
    virtual void OnMouseMove(unsigned flags, int x, int y) = 0;
    virtual int GetScore() const { return 0; }
    virtual void SetCovered(bool /*covered*/) {}
    virtual void AnimateBackground() {}
    virtual void SetPlayer(Player* /*player*/) {}
    virtual void OpenOptions() {}

    std::string GetName() const { return name_; }
    bool IsTimed() const { return timed_; }

    // Returns the pending word and empties it, so a word is taken once.
    std::string TakeCommand();
    // The pending word as it stands, without taking it.
    const std::string& GetPendingCommand() const { return pendingCommand_; }
    // Leaves a word for the owner, replacing one not yet taken, except that a
    // pending "GameWon" or "GameLost" stays until the owner has taken it: an
    // Escape in the tick after a win must not turn the win into "Menu".
    void SetCommand(std::string_view word);

    // Pixel x halfway between the board's edges; 512 without a board.
    int GetBoardCentreX() const { return board_ ? CentreBetween(board_->GetLeft(), board_->GetRight()) : 512; }
    // Halfway between two pixel columns, rounded towards minus infinity (a
    // board reaching left of the screen still centres on the right pixel).
    static int CentreBetween(int left, int right) { return (left + right) >> 1; }

    CGrid* GetBoard() const { return board_.get(); }
    SpriteHandle GetBackground() const { return background_; }
    float GetBackgroundScaleX() const { return backgroundScaleX_; }
    float GetBackgroundScaleY() const { return backgroundScaleY_; }
    SpriteHandle GetLoadingSprite() const { return loadingSprite_; }

protected:
    // The picture stretched over the whole 1024 by 768 screen; called at most
    // once, by the constructor, before any other sprite is made so that it
    // lies behind everything.
    void SetBackground(const std::string& path);
    void SetBoard(std::unique_ptr<CGrid> board) { board_ = std::move(board); }
    // The screen deletes this sprite with itself.
    void SetLoadingSprite(SpriteHandle sprite) { loadingSprite_ = sprite; }

private:
    std::string name_;
    bool timed_;
    SpriteHandle background_ = 0;
    float backgroundScaleX_ = 1.0f;
    float backgroundScaleY_ = 1.0f;
    std::unique_ptr<CGrid> board_;
    std::string pendingCommand_;
    SpriteHandle loadingSprite_ = 0;
};
