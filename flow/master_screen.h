#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/widgets/hit_rect.h"
#include "engine/widgets/hover_button.h"
#include "engine/widgets/menu_picture.h"
#include "flow/master_screen_layout.h"

class Player;
class FadePass;

// The main menu: a main page with the five game buttons, and one page per
// game with the player's progress in it, Play, Score and the way back. The
// first menu of a run opens with the maker's and the distributor's logos.
// It never switches screens itself: it leaves a command word for the hub
// ("PlayPuzzle", "ScoreStacks", "ChangePlayer", "Options", ...), except the
// Quit button, which leaves the game at once.
class MasterScreen : public Screen {
public:
    // What the menu is doing.
    enum class MenuState {
        Entering = 0,  // the page is building itself
        Interactive = 1,
        Launching = 2,  // a game page fading out before its game starts
    };

    // The player may be null (the roster is empty at the first start). The
    // intro is kept only for the main page.
    MasterScreen(Player* player, MenuPage page, bool intro);
    ~MasterScreen() override;

    void Update() override;
    void FadeOutMenu() override;
    void ResetState() override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void AnimateBackground() override;
    void SetPlayer(Player* player) override;

    void OnLButtonDown(unsigned, int, int) override {}
    void OnRButtonUp(unsigned, int, int) override {}
    void OnRButtonDown(unsigned, int, int) override {}
    void OnLButtonDblClk(unsigned, int, int) override {}
    void OnKeyUp(unsigned, unsigned, unsigned) override {}
    void OnKeyDown(unsigned, unsigned, unsigned) override {}

    // The Quit button ends the process through the save-and-flush way out;
    // tests put something harmless in its place.
    void SetQuitAction(std::function<void()> quit) { quit_ = std::move(quit); }

    // What tests and the hub look at.
    MenuPage GetPage() const { return page_; }
    MenuState GetState() const { return state_; }
    int GetIntroStage() const { return introStage_; }
    bool HasIntro() const { return intro_; }
    int GetHoverCode() const { return hoverCode_; }
    const std::string& GetDisplayedName() const { return displayedName_; }
    int GetDisplayedNameWidth() const { return displayedNameWidth_; }
    const std::vector<SpriteHandle>& GetNameLetters() const { return nameLetters_; }
    const MenuPicture& GetIntroLogo() const { return introLogo_; }
    const MenuPicture& GetLevelCursor() const { return levelCursor_; }
    const MenuPicture& GetLevelName(int colourStep) const { return levelNames_[colourStep]; }
    const MenuPicture& GetStepNumber(int index) const { return stepNumbers_[index]; }
    const MenuPicture& GetComment() const { return comment_; }
    const MenuPicture& GetPlayButton() const { return play_.Picture(); }
    const MenuPicture& GetScoreButton() const { return score_.Picture(); }
    const MenuPicture& GetMenuButton() const { return menu_.Picture(); }
    const MenuPicture& GetOptionsButton() const { return options_.Picture(); }
    const MenuPicture& GetQuitButton() const { return quitButton_.Picture(); }
    const MenuPicture& GetGameButton(GameButton button) const { return plainLogos_[button]; }
    const MenuPicture& GetReliefLogo(GameButton button) const { return reliefLogos_[button]; }
    const MenuPicture& GetLockedImage(int timedGame) const { return lockedImages_[timedGame]; }
    const MenuPicture& GetFlatLetter(int index) const { return flatLetters_[index]; }
    const MenuPicture& GetBackLetter(int index) const { return backLetters_[index]; }
    const MenuPicture& GetReliefLetter(int index) const { return reliefLetters_[index]; }
    const MenuPicture& GetWelcome() const { return welcome_; }
    const MenuPicture& GetClickHere() const { return clickHere_; }
    const MenuPicture& GetDecoration(int index) const { return decorations_[index]; }
    SpriteHandle GetBackgroundCopy() const { return backgroundCopy_; }
    SpriteHandle GetEllipse() const { return ellipse_; }

private:
    // Builds the name's letters; called only by SetPlayer.
    void SetDisplayedName(const std::string& name);
    void DeleteNameLetters();
    void UpdateEffects();

    int LevelOfPage() const;
    int LevelOf(PlayerMode mode) const;
    bool IsTimedGameOpen(const TimedGame& timed) const;
    const GamePageLayout* GamePage() const { return FindGamePage(page_); }
    void GoToPage(MenuPage page);

    bool RunLogoIntro();
    void RunMainPageEntry();
    void FadeOutGamePage(FadePass& pass, int decorationStep, int ellipseStep);
    void HideHighlights();
    void PutBackMainLayout();
    void RunMainPageHover();
    void MoveDecorations();
    void RunGamePageEntry();
    void RunGamePageHover();
    void RunLaunch();
    void HopReliefTitle();

    // Every group that can carry an effect, for UpdateEffects.
    template <typename Visit>
    void ForEachAnimatedPicture(Visit visit);

    bool intro_;
    int introStage_ = 0;
    MenuPage page_;
    MenuState state_ = MenuState::Entering;
    int step_ = 0;
    std::string displayedName_ = "COUC";
    int displayedNameWidth_ = 0;
    int hoverCode_ = kHoverNone;
    int tickCount_ = 0;
    Player* player_ = nullptr;

    SpriteHandle backgroundCopy_ = 0;
    SpriteHandle ellipse_ = 0;
    std::array<MenuPicture, kDecorationCount> decorations_;
    std::array<MenuPicture, kTitleLetterCount> shadowLetters_;
    std::array<MenuPicture, kTitleLetterCount> backLetters_;
    std::array<MenuPicture, kTitleLetterCount> flatLetters_;
    std::array<MenuPicture, kTitleLetterCount> reliefLetters_;
    MenuPicture welcome_;
    std::unique_ptr<SpriteGroup> nameGroup_;
    std::vector<SpriteHandle> nameLetters_;
    MenuPicture ifNotYou_;
    MenuPicture clickHere_;
    HitRect clickHereRect_;
    HoverButton score_;
    MenuPicture levelBar_;
    std::array<MenuPicture, kColourStepCount> colourBoxes_;
    std::array<MenuPicture, kColourStepCount> levelNames_;
    std::array<MenuPicture, kStepNumberCount> stepNumbers_;
    MenuPicture levelCursor_;
    HoverButton options_;
    HoverButton quitButton_;
    HoverButton play_;
    HoverButton menu_;
    std::array<MenuPicture, kGameButtonCount> plainLogos_;
    std::array<MenuPicture, kBadgeCount> plainBadges_;
    std::array<MenuPicture, kGameButtonCount> reliefLogos_;
    std::array<MenuPicture, kBadgeCount> reliefBadges_;
    std::array<MenuPicture, kGameTitleCount> gameTitles_;
    std::array<MenuPicture, kBadgeCount> lockedImages_;
    MenuPicture introLogo_;
    MenuPicture comment_;

    std::function<void()> quit_;
};
