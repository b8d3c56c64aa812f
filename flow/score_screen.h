#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/sprite_record.h"
#include "engine/widgets/hover_button.h"
#include "engine/widgets/picture_group.h"
#include "flow/score_chart.h"
#include "flow/score_overlay.h"
#include "flow/score_type.h"

// The panel that draws, point by point, the player's cumulative score curve
// of one mode against the best curve, names the last level won, says how the
// player stands against the record, announces a newly opened timed game and
// offers OK and a reset of the mode with a yes/no question. A plain overlay
// that the hub updates, feeds with left-button releases and mouse moves, and
// polls through its flags.
class ScoreScreen : public ScoreOverlay {
public:
    enum class Presentation { PanelSliding = 0, PlayerCurve = 1, BestCurve = 2, Interactive = 3 };
    enum class Closing { Open = 0, Requested = 1, FadingOut = 2, BackgroundFading = 3, Closed = 4 };

    // The curves are copied: nothing of them is read after construction.
    ScoreScreen(ScoreType type, const std::vector<int>& playerCurve, const std::vector<int>& bestCurve,
                const std::string& bestName);
    ~ScoreScreen() override;

    void Update() override;
    // One tick of every group's effect; an effect that has ended is dropped.
    void UpdateEffects();
    bool IsOkPressed() const override { return okPressed_; }
    bool IsResetConfirmed() const override { return resetConfirmed_; }
    bool IsClosing() const override { return closing_ != Closing::Open; }
    void BeginClose() override;
    bool IsClosed() const override { return closing_ == Closing::Closed; }
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    Presentation GetPresentation() const { return presentation_; }
    Closing GetClosing() const { return closing_; }
    bool IsPlayerOnTop() const { return chart_.IsPlayerOnTop(); }
    bool IsQuestionShown() const { return questionShown_; }
    bool HasUnlockAnnouncement() const { return !unlockText_.IsEmpty(); }
    const ScoreChart& GetChart() const { return chart_; }

    SpriteHandle GetBackground() const { return background_; }
    const PictureGroup& GetPanel() const { return panel_; }
    const PictureGroup& GetLogo() const { return logo_; }
    // Small points in level order, then the big one; none of the best curve
    // when the player holds the record.
    const std::vector<std::unique_ptr<PictureGroup>>& GetPlayerPoints() const { return playerPoints_; }
    const std::vector<std::unique_ptr<PictureGroup>>& GetBestPoints() const { return bestPoints_; }
    const PictureGroup& GetYourScoreLabel() const { return yourScore_; }
    const PictureGroup& GetHighScoreLabel() const { return highScore_; }
    const PictureGroup& GetName() const { return name_; }
    const PictureGroup& GetNameFrame() const { return nameFrame_; }
    const PictureGroup& GetPlayerValue() const { return playerValue_; }
    const PictureGroup& GetPlayerValueFrame() const { return playerValueFrame_; }
    const PictureGroup& GetBestValue() const { return bestValue_; }
    const PictureGroup& GetBestValueFrame() const { return bestValueFrame_; }
    const PictureGroup& GetValueAtPlayerLevel() const { return valueThere_; }
    const PictureGroup& GetValueAtPlayerLevelFrame() const { return valueThereFrame_; }
    const PictureGroup& GetLevelLine() const { return levelLine_; }
    const PictureGroup& GetVerdict() const { return verdict_; }
    const PictureGroup& GetEndlessScore() const { return endlessScore_; }
    const HoverButton& GetOkButton() const { return ok_; }
    const HoverButton& GetResetButton() const { return reset_; }
    const HoverButton& GetYesButton() const { return yes_; }
    const HoverButton& GetNoButton() const { return no_; }
    const PictureGroup& GetQuestion() const { return question_; }
    const PictureGroup& GetUnlockText() const { return unlockText_; }
    const PictureGroup& GetUnlockTitles() const { return unlockTitles_; }
    const PictureGroup& GetUnlockChrono() const { return unlockChrono_; }

private:
    void BuildPanel(ScoreType type);
    void BuildPoints();
    void BuildLabels(const std::string& bestName);
    void BuildLevelLine();
    void BuildButtons();
    void BuildUnlock(ScoreType type);
    void LoadSounds();

    void StartPlayerCurve();
    void StartBestCurve();
    void StartUnlock();
    void StepBackground();
    void StepClosing();
    void StepButtons();
    // Every group of the screen, for the effects and the closing fade.
    std::vector<PictureGroup*> AllGroups();

    ScoreChart chart_;
    Presentation presentation_ = Presentation::PanelSliding;
    Closing closing_ = Closing::Open;
    bool questionShown_ = false;
    bool okHovered_ = false;
    bool resetHovered_ = false;
    bool yesHovered_ = false;
    bool noHovered_ = false;
    bool okPressed_ = false;
    bool resetConfirmed_ = false;

    SpriteHandle background_ = 0;
    PictureGroup panel_;
    PictureGroup logo_;
    std::vector<std::unique_ptr<PictureGroup>> playerPoints_;
    std::vector<std::unique_ptr<PictureGroup>> bestPoints_;
    PictureGroup yourScore_;
    PictureGroup highScore_;
    PictureGroup name_;
    PictureGroup nameFrame_;
    PictureGroup playerValue_;
    PictureGroup playerValueFrame_;
    PictureGroup bestValue_;
    PictureGroup bestValueFrame_;
    PictureGroup valueThere_;
    PictureGroup valueThereFrame_;
    PictureGroup levelLine_;
    PictureGroup verdict_;
    PictureGroup endlessScore_;
    HoverButton ok_;
    HoverButton reset_;
    PictureGroup question_;
    HoverButton yes_;
    HoverButton no_;
    PictureGroup unlockText_;
    PictureGroup unlockTitles_;
    PictureGroup unlockChrono_;
};
