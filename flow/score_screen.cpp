/*
 * Builds every sprite of the score panel at construction, then brings them in stage by stage from
 * Update(). One state walks the presentation from the panel's slide through the two curves to the
 * interactive stage, each step waiting for a chosen group's effect to end; a second state walks
 * the closing from the fade of the groups to the fade of the background. The chart supplies
 * positions and values, the Start methods hand out effects with delays, and the mouse handlers
 * only set flags. StepButtons() turns those flags into alpha changes on later ticks, while the
 * owner polls the results and must itself call BeginClose().
 */
#include "flow/score_screen.h"

#include <algorithm>
#include <string>

#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/pulse.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/glyph_text.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"
#include "engine/sequence.h"
#include "engine/sound_manager.h"
#include "engine/sprite_group.h"
#include "engine/widgets/menu_tools.h"
#include "flow/score_screen_layout.h"

namespace {

// The name is the key by which effects play the sound and by which the destructor unloads it; the
// path is used only for loading.
struct ScoreSound {
    const char* name;
    const char* path;
    int channel;
};

// One table serves both loading and unloading, so the two stay in step. The names must match the
// strings given to the effects in StartPlayerCurve(), StartBestCurve() and StartUnlock().
// "Window", "Bom", "MouseOver" and "Clic" are used here too but are not loaded by this table.
constexpr std::array<ScoreSound, 7> kScoreSounds = {{
    {"Dot", "Data/Sounds/Dot.wav", 0},
    {"Dot2", "Data/Sounds/Dot2.wav", 2},
    {"Dot3", "Data/Sounds/Dot3.wav", 0},
    {"Dot4", "Data/Sounds/Dot4.wav", 2},
    {"BigStar", "Data/Sounds/1Left.wav", 4},
    {"BigDot", "Data/Sounds/CaptureTime.wav", 4},
    {"Victory", "Data/Sounds/Victory.wav", 4},
}};

// Ticks between two points of a curve appearing.
constexpr int kPointInterval = 3;
// Alpha change of the background per tick: a full way between 0 and 255 takes 26 ticks, 25 steps
// of 10 and a last one of 5.
constexpr int kBackgroundStep = 10;
// Shared by all groups in the closing fade, which lets StepClosing() watch the panel alone as the
// measure for them.
constexpr int kClosingFadeTicks = 10;

// Chains effects so that each starts when the one before has ended; a delay inside the second or
// third therefore counts from that moment, not from the start of the chain.
std::unique_ptr<Effect> Then(std::unique_ptr<Effect> first, std::unique_ptr<Effect> second,
                             std::unique_ptr<Effect> third = nullptr) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::move(first));
    sequence->Add(std::move(second));
    if (third) {
        sequence->Add(std::move(third));
    }
    return sequence;
}

std::unique_ptr<Effect> Zoom(int duration, float scale, int delay, std::string first = {}, std::string second = {}) {
    return std::make_unique<ZoomDown>(duration, scale, delay, std::move(first), std::move(second));
}

std::unique_ptr<Effect> ZoomDot(int delay, std::string sound) {
    return Zoom(kDotZoomTicks, kDotZoomScale, delay, std::move(sound));
}

std::unique_ptr<Effect> ZoomLastPoint(int delay, std::string sound) {
    return Zoom(kLastPointZoomTicks, kLastPointZoomScale, delay, std::move(sound));
}

std::unique_ptr<Effect> ZoomTitle(int delay, std::string first = {}, std::string second = {}) {
    return Zoom(kTitleZoomTicks, kTitleZoomScale, delay, std::move(first), std::move(second));
}

// Used as the last link of a chain, to keep a point, label or frame beating after it has appeared.
std::unique_ptr<Effect> SlowPulse(int period) {
    return std::make_unique<Pulse>(period, /*synchronised=*/false, kSlowPulseAmplitude);
}

std::unique_ptr<Effect> Appear(int delay) {
    return std::make_unique<FadeIn>(delay, kAppearTicks, kFullOpacity, kNoOpacity);
}

// The digits of a value drawn at half size; returns their size.
Size MakeValue(PictureGroup& value, int number, int colour) {
    std::vector<SpriteHandle> digits;
    // Negative values are raised to 0 before the cast; otherwise -1 would turn into a huge
    // unsigned number. The returned size is already that of the half-size digits, as the callers
    // need it for placing value and frame.
    const Size size =
        MakeNumberSprites(static_cast<unsigned>(std::max(number, 0)), colour, &value.Group(), &digits, kScoreTextScale);
    value.Adopt(digits);
    value.Group().SetScale(kScoreTextScale, kScoreTextScale);
    return size;
}

void PlaceGroup(PictureGroup& group, Point position) {
    group.Group().SetPosition(position.x, position.y);
}

// Sprites made before their frame are brought back over it.
void BringOver(const PictureGroup& group) {
    // A frame can be placed only once its text has been measured, so the text is always made first
    // and would lie under it. Going through the sprites in order keeps their order among
    // themselves.
    for (const SpriteHandle sprite : group.Sprites()) {
        g_Renderer->BringToFront(sprite);
    }
}

}  // namespace

// The build order is also the stacking order, later sprites lying over earlier ones, so the
// background comes first and the panel second. BuildLabels() and BuildLevelLine() rely on the
// renderer being there.
ScoreScreen::ScoreScreen(ScoreType type, const std::vector<int>& playerCurve, const std::vector<int>& bestCurve,
                         const std::string& bestName)
    : chart_(playerCurve, bestCurve) {
    LoadSounds();
    // Without a renderer the chart and flags still work, but all groups and both point lists stay
    // empty; the Start methods allow for that with their checks on an index of -1.
    if (g_Renderer == nullptr) {
        return;
    }
    background_ = MakeMenuSprite(kScoreBackground, {0, 0});
    BuildPanel(type);
    BuildPoints();
    BuildLabels(bestName);
    BuildLevelLine();
    BuildButtons();
    BuildUnlock(type);
}

// The background is the one sprite held as a bare handle instead of in a group or button, so it is
// deleted by hand. Both globals are tested because either may be absent.
ScoreScreen::~ScoreScreen() {
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(background_);
    }
    if (g_SoundManager != nullptr) {
        for (const ScoreSound& sound : kScoreSounds) {
            g_SoundManager->Unload(sound.name);
        }
    }
}

void ScoreScreen::LoadSounds() {
    if (g_SoundManager == nullptr) {
        return;
    }
    for (const ScoreSound& sound : kScoreSounds) {
        g_SoundManager->Load(sound.path, sound.name, sound.channel);
    }
}

void ScoreScreen::BuildPanel(ScoreType type) {
    // The panel is built kScoreSlideHeight above its resting place and slides down to it. The
    // frame's position is the target of the move, and the chart image keeps its offset to the
    // frame.
    panel_.Add(kScoreFrame, {kScoreFramePosition.x, kScoreFramePosition.y - kScoreSlideHeight}, false);
    panel_.Add(kScoreChartImage, {kScoreChartPosition.x, kScoreChartPosition.y - kScoreSlideHeight}, false);
    panel_.SetEffect(std::make_unique<MoveWithBounce>(kScoreFramePosition.x, kScoreFramePosition.y, kNoDelay,
                                                      kScoreSlideSpeed, "Window"));
    // The clamp keeps the index within 0 to 4, so a type outside that range shows the first or
    // last logo instead of reading past the table.
    const ScoreLogo& logo = kScoreLogos[static_cast<std::size_t>(std::clamp(static_cast<int>(type), 0, 4))];
    // A mode need not have all three parts; those with an empty image name are skipped.
    for (const PlacedImage& part : {logo.logo, logo.title, logo.timedTitle}) {
        if (!part.image.empty()) {
            logo_.Add(part.image, {part.position.x, part.position.y - kScoreSlideHeight}, false);
        }
    }
    // Same height, delay and speed as the panel's move, so the logo travels down together with the
    // frame though it is a separate group.
    logo_.SetEffect(std::make_unique<MoveWithBounce>(logo.logo.position.x, logo.logo.position.y, kNoDelay,
                                                     kScoreSlideSpeed, "Window"));
}

void ScoreScreen::BuildPoints() {
    // Each point gets a group of its own because each has its own delay and effect. The last entry
    // takes the big image: with a count of 5, indices 0 to 3 are small and 4 is big; a count of 0
    // adds nothing.
    const auto build = [this](std::vector<std::unique_ptr<PictureGroup>>& points, int count, bool player) {
        for (int i = 0; i < count; ++i) {
            const bool big = i == count - 1;
            const int value = player ? chart_.PlayerValue(i) : chart_.BestValue(i);
            const char* image = player ? (big ? "Data/Images/BigDot.png" : "Data/Images/Dot.png")
                                       : (big ? "Data/Images/BigHighScoreStar.png" : "Data/Images/HighScoreStar.png");
            auto point = std::make_unique<PictureGroup>();
            point->Add(image, big ? chart_.BigPoint(i, value) : chart_.SmallPoint(i, value));
            points.push_back(std::move(point));
        }
    };
    // The record holder's own curve is the only one drawn.
    if (!chart_.IsPlayerOnTop()) {
        build(bestPoints_, chart_.BestCount(), false);
    }
    // Built after the best curve, so the player's points cover the best ones where the two meet.
    build(playerPoints_, chart_.PlayerCount(), true);
    // Both big points are lifted above all small ones. The player's comes last in the list and so
    // ends on top when the two big points overlap.
    for (auto* points : {&bestPoints_, &playerPoints_}) {
        if (!points->empty()) {
            BringOver(*points->back());
        }
    }
}

void ScoreScreen::BuildLabels(const std::string& bestName) {
    const ScoreLabels labels = chart_.PlaceLabels();
    const bool onTop = chart_.IsPlayerOnTop();
    yourScore_.Add("Data/Images/YourScore.png", labels.yourScore);
    if (!onTop) {
        highScore_.Add("Data/Images/HighScore.png", labels.highScore);
    }

    std::vector<SpriteHandle> letters;
    int tallest = 0;
    SpriteGroup unscaled;
    // The letters are laid out in a scratch group first, since their heights must be corrected
    // before they join the name's own scaled group.
    const Size nameSize = MakeNameSprites(bestName, &unscaled, &letters, &tallest, kScoreTextScale);
    // The letters come with their advance scaled but tall letters standing
    // a full-size 10 pixels higher; at half size they stand 5 higher.
    for (const SpriteHandle letter : letters) {
        // The record is a reference, so this changes the sprite itself.
        SpriteRecord& record = g_Renderer->GetSprite(letter);
        record.y = SafeTrunc(record.y * kScoreTextScale);
        name_.Group().AddLayer(letter);
    }
    name_.Adopt(letters);
    // The letters stay invisible until StartBestCurve() fades the name in.
    name_.SetSpriteAlpha(0);
    name_.Group().SetScale(kScoreTextScale, kScoreTextScale);
    const Point namePosition = chart_.NamePosition(nameSize);
    PlaceGroup(name_, namePosition);
    nameFrame_.Add("Data/Images/CadreHighName.png", ScoreChart::NameFrame(namePosition, nameSize));
    BringOver(name_);

    const Size playerDigits = MakeValue(playerValue_, chart_.ShownPlayerValue(), kPlayerValueColour);
    // The digits' size decides where the value goes and the value's place decides where its frame
    // goes, so measuring, placing and framing must keep this order. The same holds for the two
    // values below.
    const Point playerAt = ScoreChart::ValueOnLabel(labels.yourScore, playerDigits, chart_.PlayerBigPoint().y);
    PlaceGroup(playerValue_, playerAt);
    playerValueFrame_.Add("Data/Images/CadreYourValue.png", ScoreChart::ValueFrame(playerAt, playerDigits));
    BringOver(playerValue_);
    // With the record held by the player, the groups of the best value and of the value at the
    // player's level stay empty.
    if (onTop) {
        return;
    }
    const Size bestDigits = MakeValue(bestValue_, chart_.ShownBestValue(), kBestValueColour);
    const Point bestAt = ScoreChart::ValueOnLabel(labels.highScore, bestDigits, chart_.BestBigPoint().y);
    PlaceGroup(bestValue_, bestAt);
    bestValueFrame_.Add("Data/Images/CadreHighValue.png", ScoreChart::ValueFrame(bestAt, bestDigits));
    BringOver(bestValue_);
    if (chart_.ShowsValueAtPlayerLevel()) {
        const Size thereDigits = MakeValue(valueThere_, chart_.BestAtPlayerLevel(), kBestValueColour);
        const Point thereAt = chart_.ValueAtPlayerLevel(labels, thereDigits);
        PlaceGroup(valueThere_, thereAt);
        valueThereFrame_.Add("Data/Images/CadreHighValue.png", ScoreChart::ValueFrame(thereAt, thereDigits));
        BringOver(valueThere_);
    }
}

void ScoreScreen::BuildLevelLine() {
    const LevelLine line = chart_.DescribeLevelLine();
    if (line.finished) {
        levelLine_.Add(kGameFinishedImage, kGameFinishedPosition);
    } else {
        // The pieces are laid out from the left edge of the first image, with the colour's fixed
        // width between them. With start.x 100 and a width of 80, the colour name stands at 309,
        // "Step" at 404 (15 pixels after the name's 80) and the number at 450.
        const Point start = chart_.LevelLineStart(line);
        const int width = ColourStepWidth(line.colourStep);
        const std::string colour(ColourStepName(line.colourStep));
        // Endless play has no step number, so its own image, "StepNbInfinite.png", takes the
        // number's place.
        const std::string step = line.endless ? "Infinite" : std::to_string(line.step);
        levelLine_.Add("Data/Images/YourLastLevelWas.png", start);
        levelLine_.Add("Data/Images/SmallLevel" + colour + ".png", {start.x + 209, start.y - 3});
        levelLine_.Add("Data/Images/Step.png", {start.x + width + 224, start.y + 1});
        levelLine_.Add("Data/Images/StepNb" + step + ".png", {start.x + width + 270, start.y - 3}, true,
                       kLevelStepScale);
    }
    // Added at x 0 at first, because the width needed for centring is known only once the sprite
    // exists. A centre of 512 and a width of 301 give x 362. A handle of 0 counts as width 0.
    const SpriteHandle verdict = verdict_.Add(line.verdictImage, {0, kVerdictY});
    const int width = verdict != 0 ? ImageSize(verdict).width : 0;
    PlaceGroup(verdict_, {line.verdictCentreX - width / 2, kVerdictY});
    if (line.endless) {
        std::vector<SpriteHandle> digits;
        MakeNumberSprites(static_cast<unsigned>(chart_.EndlessScore()), kEndlessScoreColour, &endlessScore_.Group(),
                          &digits, 1.0f);
        endlessScore_.Adopt(digits);
        // The score starts at the right edge of a verdict centred on 467. Taking width - width / 2
        // keeps the odd pixel: for a width of 301 the verdict spans 317 to 618, and the digits
        // start at 618.
        PlaceGroup(endlessScore_, {467 + width - width / 2, kVerdictY});
    }
}

// The question and its two buttons are made along with the rest; StepButtons() alone decides when
// they become visible.
void ScoreScreen::BuildButtons() {
    ok_.Create(kScoreOkButton, kScoreButtonFadeStep);
    reset_.Create(kResetButton, kScoreButtonFadeStep);
    question_.Add(kAboutToReset, kAboutToResetPosition);
    yes_.Create(kYesButton, kScoreButtonFadeStep);
    no_.Create(kNoButton, kScoreButtonFadeStep);
}

// The announcement is tied to the exact curve length: one level fewer or more shows nothing. The
// groups then stay empty, which is what HasUnlockAnnouncement() tests.
void ScoreScreen::BuildUnlock(ScoreType type) {
    const bool puzzle = type == ScoreType::Puzzle;
    if (chart_.PlayerCount() != kUnlockingLevelCount || (!puzzle && type != ScoreType::Monsters)) {
        return;
    }
    unlockText_.Add(kUnlockText.image, kUnlockText.position);
    for (const PlacedImage& title : puzzle ? kUnlockPuzzleTitles : kUnlockMonstersTitles) {
        unlockTitles_.Add(title.image, title.position);
    }
    unlockChrono_.Add(kUnlockChrono.image, kUnlockChrono.position);
}

std::vector<PictureGroup*> ScoreScreen::AllGroups() {
    // Built anew on each call and only for immediate use. The background and the four buttons are
    // not in it, so callers must handle those separately; a new group must be added here or it
    // will neither animate nor fade on closing.
    std::vector<PictureGroup*> groups = {&panel_,      &logo_,           &yourScore_,    &highScore_,
                                         &name_,       &nameFrame_,      &playerValue_,  &playerValueFrame_,
                                         &bestValue_,  &bestValueFrame_, &valueThere_,   &valueThereFrame_,
                                         &levelLine_,  &verdict_,        &endlessScore_, &question_,
                                         &unlockText_, &unlockTitles_,   &unlockChrono_};
    for (auto* points : {&playerPoints_, &bestPoints_}) {
        for (const auto& point : *points) {
            groups.push_back(point.get());
        }
    }
    return groups;
}

void ScoreScreen::UpdateEffects() {
    for (PictureGroup* group : AllGroups()) {
        group->TickEffect();
    }
    // Only the pictures of the buttons carry effects; their highlights are driven by
    // StepButtons().
    for (HoverButton* button : {&ok_, &reset_, &yes_, &no_}) {
        button->Picture().TickEffect();
    }
}

// Effects are ticked first, so the stage tests below see this tick's result, and an effect started
// below gets its first tick on the next call.
void ScoreScreen::Update() {
    UpdateEffects();
    StepBackground();
    // Once closing, nothing new appears.
    if (closing_ == Closing::Open) {
        if (presentation_ == Presentation::PanelSliding && !panel_.IsEffectRunning()) {
            StartPlayerCurve();
            presentation_ = Presentation::PlayerCurve;
        }
        // The player's value is the one to wait for: its effect is a plain appearance that ends,
        // while the big point, label and frame go on into a pulse. The best value plays the same
        // part below.
        if (presentation_ == Presentation::PlayerCurve && !playerValue_.IsEffectRunning()) {
            StartBestCurve();
            presentation_ = Presentation::BestCurve;
        }
        // These tests are not exclusive, so one tick can pass through several stages: when the
        // player holds the record, the interactive stage starts in the same tick as the best
        // curve's.
        if (presentation_ == Presentation::BestCurve && (IsPlayerOnTop() || !bestValue_.IsEffectRunning())) {
            StartUnlock();
            presentation_ = Presentation::Interactive;
        }
    }
    StepClosing();
    StepButtons();
}

void ScoreScreen::StepBackground() {
    int alpha = GetSpriteAlpha(background_);
    if (closing_ == Closing::Open) {
        // From 246 up the alpha goes straight to 255, so it never passes the maximum.
        alpha = alpha >= 255 - kBackgroundStep + 1 ? 255 : alpha + kBackgroundStep;
    } else if (closing_ >= Closing::BackgroundFading) {
        alpha = std::max(alpha - kBackgroundStep, 0);
    }
    SetSpriteAlpha(background_, alpha);
}

void ScoreScreen::StartPlayerCurve() {
    // The index of the big point, or -1 for an empty list. With 4 points the small ones start at
    // ticks 0, 3 and 6 and the big one at 9; even and odd points use sounds on different channels.
    const int n = static_cast<int>(playerPoints_.size()) - 1;
    for (int i = 0; i < n; ++i) {
        playerPoints_[static_cast<std::size_t>(i)]->SetEffect(ZoomDot(kPointInterval * i, i % 2 == 0 ? "Dot" : "Dot2"));
    }
    if (n >= 0) {
        playerPoints_.back()->SetEffect(
            Then(ZoomLastPoint(kPointInterval * n, "BigDot"), SlowPulse(kPointPulsePeriod)));
    }
    // Label, value and frame share one delay and so come up together after the big point has
    // started. The max keeps the delay from going negative for an empty curve.
    const int later = kPointInterval * std::max(n, 0) + kPlayerTitleLag;
    yourScore_.SetEffect(Then(ZoomTitle(later), SlowPulse(kPointPulsePeriod)));
    playerValue_.SetEffect(Appear(later));
    playerValueFrame_.SetEffect(Then(Appear(later), SlowPulse(kFramePulsePeriod)));
}

void ScoreScreen::StartBestCurve() {
    const bool onTop = IsPlayerOnTop();
    const int m = static_cast<int>(bestPoints_.size()) - 1;
    if (!onTop) {
        // The player's last index, used on the best curve. If it is not below m, no small point
        // matches it in the loop, and only the big one pulses.
        const int n = chart_.PlayerCount() - 1;
        for (int i = 0; i < m; ++i) {
            auto zoom = ZoomDot(kPointInterval * i, i % 2 == 0 ? "Dot3" : "Dot4");
            // The best at the player's last level beats on.
            bestPoints_[static_cast<std::size_t>(i)]->SetEffect(
                i == n ? Then(std::move(zoom), SlowPulse(kPointPulsePeriod)) : std::move(zoom));
        }
        if (m >= 0) {
            bestPoints_.back()->SetEffect(
                Then(ZoomLastPoint(kPointInterval * m, "BigStar"), SlowPulse(kPointPulsePeriod)));
        }
        highScore_.SetEffect(Then(ZoomTitle(kPointInterval * std::max(m, 0)), SlowPulse(kPointPulsePeriod)));
        bestValue_.SetEffect(Appear(kPointInterval * std::max(m, 0)));
        bestValueFrame_.SetEffect(Then(Appear(kPointInterval * std::max(m, 0)), SlowPulse(kFramePulsePeriod)));
        if (!valueThere_.IsEmpty()) {
            // Timed to the small point it belongs to, not to the end of the curve. With 5 player
            // levels and 10 best ones, point 4 and this value start at tick 12, the big star and
            // the best value at 27.
            valueThere_.SetEffect(Appear(kPointInterval * n));
            valueThereFrame_.SetEffect(Then(Appear(kPointInterval * n), SlowPulse(kFramePulsePeriod)));
        }
    }
    // The name stands beside the record holder's big point. If that is the player, the point is
    // already there and the name need not wait; otherwise it comes with the big star.
    const int nameDelay = onTop ? kNoDelay : kPointInterval * std::max(m, 0);
    name_.SetEffect(Appear(nameDelay));
    nameFrame_.SetEffect(Then(Appear(nameDelay), SlowPulse(kFramePulsePeriod)));
    // The two buttons fade in while the best curve is still being drawn, but OnMouseMove() lets
    // nothing be hovered before the interactive stage.
    ok_.Picture().SetEffect(Appear(kNoDelay));
    reset_.Picture().SetEffect(Appear(kNoDelay));
    SetSpriteAlpha(ok_.Highlight(), 0);
}

void ScoreScreen::StartUnlock() {
    if (!HasUnlockAnnouncement()) {
        return;
    }
    // The fade's own delay is the time the text stays up after its zoom. This whole chain also
    // sets how long clicks are ignored, since OnLButtonUp() waits for it to end.
    unlockText_.SetEffect(Then(ZoomTitle(kUnlockTextDelay, "Victory"),
                               std::make_unique<FadeOut>(kUnlockTextStayTicks, kUnlockFadeTicks)));
    unlockTitles_.SetEffect(Then(ZoomTitle(kUnlockTitlesDelay, "", "Bom"),
                                 std::make_unique<FadeOut>(kUnlockTitlesStayTicks, kUnlockFadeTicks)));
    // The throbbing fills the time on screen here, so the fade follows it without a delay.
    unlockChrono_.SetEffect(Then(ZoomTitle(kUnlockChronoDelay, "", "Bom"),
                                 std::make_unique<Throb>(kNoDelay, kUnlockChronoThrobTicks, kUnlockChronoThrobBeats),
                                 std::make_unique<FadeOut>(kNoDelay, kUnlockFadeTicks)));
}

void ScoreScreen::BeginClose() {
    // Repeated calls change nothing, so a running fade is not restarted. The fade itself begins in
    // the next Update(), from whatever stage the presentation has reached.
    if (closing_ == Closing::Open) {
        closing_ = Closing::Requested;
    }
}

void ScoreScreen::StepClosing() {
    if (closing_ == Closing::Requested) {
        for (PictureGroup* group : AllGroups()) {
            // Hidden groups are left alone. The others first take over the alpha their sprites now
            // have, because StepSpriteAlpha() changes sprites directly; the new effect then
            // replaces any slide or pulse still running.
            if (group->IsShown()) {
                group->SyncOpacityWithSprites();
                group->SetEffect(std::make_unique<FadeOut>(kNoDelay, kClosingFadeTicks));
            }
        }
        // The OK button fades by its own rule below.
        for (HoverButton* button : {&reset_, &yes_, &no_}) {
            MenuPicture& picture = button->Picture();
            if (picture.GetSpriteAlpha() > 0) {
                // Converts alpha 0 to 255 into a percentage, rounded up so that a barely visible
                // picture does not become 0: alpha 1 gives 1, 128 gives 51 and 255 gives 100.
                picture.SetOpacity((picture.GetSpriteAlpha() * 100 + 254) / 255);
                picture.SetEffect(std::make_unique<FadeOut>(kNoDelay, kClosingFadeTicks));
            }
        }
        closing_ = Closing::FadingOut;
    }
    // In the tick of the request the panel has just been given its fade, so this waits for at
    // least one later tick.
    if (closing_ == Closing::FadingOut && !panel_.IsEffectRunning()) {
        closing_ = Closing::BackgroundFading;
    }
    // StepBackground() ran earlier in this tick, so the alpha read here is current. From full
    // opacity this stage takes 26 ticks.
    if (closing_ == Closing::BackgroundFading && GetSpriteAlpha(background_) == 0) {
        closing_ = Closing::Closed;
    }
}

void ScoreScreen::StepButtons() {
    if (closing_ != Closing::Open) {
        // Picture and highlight of OK get the same falling alpha, stopped at 0. The pictures of
        // the other three buttons already have a fade effect from StepClosing(), so only their
        // highlights are stepped here.
        const int ok = std::max(ok_.Picture().GetSpriteAlpha() - kScoreButtonFadeStep, 0);
        ok_.Picture().SetSpriteAlpha(ok);
        SetSpriteAlpha(ok_.Highlight(), ok);
        // A highlight left up by the last click goes with the rest.
        for (const HoverButton* button : {&reset_, &yes_, &no_}) {
            SetSpriteAlpha(button->Highlight(), GetSpriteAlpha(button->Highlight()) - kScoreButtonFadeStep);
        }
        return;
    }
    if (presentation_ != Presentation::Interactive) {
        return;
    }
    // One signed step drives both sides: the level line with its verdict and score moves one way
    // and the question the other, so they cross-fade whenever the question opens or closes.
    const int towardsLine = questionShown_ ? -kScoreButtonFadeStep : kScoreButtonFadeStep;
    for (PictureGroup* group : {&levelLine_, &verdict_, &endlessScore_}) {
        group->StepSpriteAlpha(towardsLine);
    }
    question_.StepSpriteAlpha(-towardsLine);
    if (!questionShown_) {
        ok_.CrossFade(okHovered_);
        reset_.CrossFade(resetHovered_);
        // The buttons of the side not in use fade out whatever their hover flags say.
        for (const HoverButton* button : {&yes_, &no_}) {
            SetSpriteAlpha(button->Picture().GetSprite(), button->Picture().GetSpriteAlpha() - kScoreButtonFadeStep);
            SetSpriteAlpha(button->Highlight(), GetSpriteAlpha(button->Highlight()) - kScoreButtonFadeStep);
        }
        return;
    }
    for (const HoverButton* button : {&ok_, &reset_}) {
        SetSpriteAlpha(button->Picture().GetSprite(), button->Picture().GetSpriteAlpha() - kScoreButtonFadeStep);
        SetSpriteAlpha(button->Highlight(), GetSpriteAlpha(button->Highlight()) - kScoreButtonFadeStep);
    }
    yes_.CrossFade(yesHovered_);
    no_.CrossFade(noHovered_);
}

void ScoreScreen::OnMouseMove(unsigned /*flags*/, int x, int y) {
    if (closing_ != Closing::Open) {
        return;
    }
    const bool ready = presentation_ == Presentation::Interactive;
    // The sound plays only on entering a button, not on each move within it. An inactive button
    // loses its hover on the next move, even with the mouse still over it.
    const auto follow = [x, y](bool& hovered, bool active, const HitRect& rect) {
        const bool before = hovered;
        hovered = active && rect.Contains(x, y);
        if (hovered && !before) {
            PlayMenuSound("MouseOver");
        }
    };
    follow(okHovered_, ready && !questionShown_, kScoreOkButton.rect);
    follow(resetHovered_, ready && !questionShown_, kResetButton.rect);
    follow(yesHovered_, ready && questionShown_, kYesButton.rect);
    follow(noHovered_, ready && questionShown_, kNoButton.rect);
}

void ScoreScreen::OnLButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) {
    // The announcement plays out undisturbed, and a closing panel takes no
    // second answer: a reset half-way through an OK would never be saved.
    if (unlockText_.IsEffectRunning() || closing_ != Closing::Open) {
        return;
    }
    // The sound answers each accepted click, even one that hits no button.
    PlayMenuSound("Clic");
    // The click's own coordinates are not used: it acts on what the last mouse move found. Each
    // branch also tests questionShown_, so a hover flag left over from the other pair of buttons
    // has no effect until a move renews it.
    if (!questionShown_ && okHovered_) {
        okPressed_ = true;
    } else if (!questionShown_ && resetHovered_) {
        questionShown_ = true;
    } else if (questionShown_ && yesHovered_) {
        // Like okPressed_, this flag is never cleared here, so the owner finds it on its next
        // poll. The question stays up meanwhile.
        resetConfirmed_ = true;
    } else if (questionShown_ && noHovered_) {
        questionShown_ = false;
    }
}
