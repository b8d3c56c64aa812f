#include "screens/timed_monsters_help_screen.h"

#include <cmath>

#include "engine/effects/fade_in.h"
#include "engine/renderer.h"
#include "engine/safe_math.h"

using namespace timed_monsters_help;

// Named like the untimed help: nothing tells the two apart by name.
TimedMonstersHelpScreen::TimedMonstersHelpScreen()
    : HelpScreen("MonstersHelpScreen", "Data/Images/FondEllipse.png", kPictures, kGroupCount) {}

void TimedMonstersHelpScreen::Update() {
    TickEffects();
    RunSteps<PageState>(kPageStepsBeforeBar, pageState_);
    if (pageState_ == PageState::BarFadingIn) {
        FadeInBar();
    }
    RunSteps<PageState>(kPageStepsAfterBar, pageState_);

    if (clockDemo_ == ClockDemoState::Climbing) {
        Climb();
    }
    RunSteps<ClockDemoState>(kClockStepsBeforeReturn, clockDemo_);
    if (clockDemo_ == ClockDemoState::FadingAway && IsIdle({kRisingTile, kGameOver})) {
        PutTileBack();
        clockDemo_ = ClockDemoState::TileBack;
    }
    RunSteps<ClockDemoState>(kClockStepsAfterReturn, clockDemo_);
}

// 26 ticks from 0 to 255; the clock starts on the first of them.
void TimedMonstersHelpScreen::FadeInBar() {
    barAlpha_ += kBarAlphaStep;
    if (barAlpha_ >= 255) {
        barAlpha_ = 255;
        pageState_ = PageState::TitlePops;
    }
    SetPictureAlpha(kBar, barAlpha_);
    SetPictureAlpha(kBall, barAlpha_);
    SetPictureAlpha(kStripe0, barAlpha_);
    clockDemo_ = ClockDemoState::Climbing;
}

// One pixel a tick for 222 ticks; the percent of the climb still to go sets
// how fast the stripes run and the clock breathes.
void TimedMonstersHelpScreen::Climb() {
    if (tileY_ <= kTileTopY) {
        clockDemo_ = ClockDemoState::GameOver;
        return;
    }
    --tileY_;
    GetGroup(kRisingTile)->SetPosition(kTileX, tileY_);
    const int percentLeft = SafeTrunc((tileY_ - kTileTopY) * 0.45045045);
    RunStripes(percentLeft);
    Breathe(percentLeft);
}

// One stripe shows at a time, from 0.13 of a stripe a tick at the bottom to
// 3 at the top; they stand still until the bar has faded in.
void TimedMonstersHelpScreen::RunStripes(int percentLeft) {
    if (barAlpha_ < 255) {
        return;
    }
    SetPictureAlpha(kStripe0 + stripeIndex_, 0);
    stripeAccumulator_ += static_cast<float>(3.0 - percentLeft * 0.029);
    stripeIndex_ = SafeTrunc(stripeAccumulator_);
    if (stripeIndex_ >= kStripeCount) {
        stripeIndex_ = 0;
        stripeAccumulator_ = 0.0f;
    }
    SetPictureAlpha(kStripe0 + stripeIndex_, 255);
}

// The clock swells and shrinks about its centre between 0.9 and 1.1 of its
// size, faster as the tile climbs.
void TimedMonstersHelpScreen::Breathe(int percentLeft) {
    const double k = (1.0 - std::sin(percentLeft * 0.01)) * 0.01 + 1.001;
    clockScale_ = static_cast<float>(breathing_ == 1 ? clockScale_ * k : clockScale_ / k);
    if (g_Renderer != nullptr && GetPicture(kClockPicture) != 0) {
        SpriteRecord& clock = g_Renderer->GetSprite(GetPicture(kClockPicture));
        clock.x = kClockX - SafeTrunc((clockScale_ - 1.0) * kClockHalfWidth);
        clock.y = kClockY - SafeTrunc((clockScale_ - 1.0) * kClockHalfHeight);
        clock.scaleX = clockScale_;
        clock.scaleY = clockScale_;
    }
    if (breathing_ == 1 && clockScale_ > kLargestClock) {
        breathing_ = -1;
    } else if (breathing_ == -1 && clockScale_ < kSmallestClock) {
        breathing_ = 1;
    }
}

void TimedMonstersHelpScreen::PutTileBack() {
    tileY_ = kTileStartY;
    GetGroup(kRisingTile)->SetPosition(kTileX, tileY_);
    GetGroup(kRisingTile)
        ->SetEffect(std::make_unique<FadeIn>(kTileBackDelay, kTileBackFadeTicks, kFullOpacity, kNoOpacity));
}

void TimedMonstersHelpScreen::SetMachineState(int machine, int state) {
    if (machine == kClockDemo) {
        clockDemo_ = static_cast<ClockDemoState>(state);
    }
}
