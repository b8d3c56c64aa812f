/*
 * Loads the panel, five digits and two text messages once, then shows them by giving their sprite
 * groups timed effects. Each showing restores the position, raises the sprites and replaces the
 * old effect with an appearance followed by a climb and fade. Update must run once a tick, since
 * it moves these effects on and drops the finished ones. Without a renderer at construction the
 * groups stay null, and the later calls do nothing.
 */
#include "screens/tiles_left_panel.h"

#include <cstddef>

#include "engine/effects/climb_and_fade.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/pop_in_wobble.h"
#include "engine/effects/zoom_down.h"
#include "engine/int_to_string.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/widgets/menu_tools.h"
#include "screens/panel_sprite.h"

namespace {

// An anchor of (400, 300) puts the panel at (189, 265) and its digits at (205, 282).
constexpr Point kPanelFromAnchor{-211, -35};
// Where the digit slot lies on the panel picture.
constexpr Point kMarkerOnPanel{16, 17};
constexpr int kPanelFadeInTicks = 20;
// Equal to the panel's fade-in, so panel and digit start their wait and climb on the same tick.
constexpr int kMarkerPopTicks = 20;
constexpr int kMarkerWobblePeriod = 5;
constexpr int kMessageZoomTicks = 10;
constexpr float kMessageZoomScale = 10.0f;
// Every message stays 75 ticks, then climbs 2 pixels a tick and fades.
constexpr int kClimbPerTick = 2;
constexpr int kClimbDelay = 75;
// 20 ticks at 2 pixels each lift a picture 40 pixels, which the next showing has to undo.
constexpr int kClimbTicks = 20;

// The order of the two Add calls is the order of play: the climb's delay counts from the end of
// the appearance.
std::unique_ptr<Effect> ThenClimbAway(std::unique_ptr<Effect> appearance) {
    auto sequence = std::make_unique<Sequence>();
    sequence->Add(std::move(appearance));
    sequence->Add(std::make_unique<ClimbAndFade>(kClimbPerTick, kClimbDelay, kClimbTicks));
    return sequence;
}

// The panel keeps the handle as well, because its destructor deletes the sprite separately from
// the group.
std::unique_ptr<SpriteGroup> GroupOf(SpriteHandle image) {
    auto group = std::make_unique<SpriteGroup>();
    group->AddLayer(image);
    return group;
}

}  // namespace

TilesLeftPanel::TilesLeftPanel(int x, int y)
    : anchorX_(x), anchorY_(y), panelPosition_{x + kPanelFromAnchor.x, y + kPanelFromAnchor.y} {
    if (g_Renderer == nullptr) {
        return;
    }
    panelImage_ = MakePanelSprite("Data/Images/TilesLeft.png", panelPosition_);
    panelGroup_ = GroupOf(panelImage_);
    const Point markerPosition{panelPosition_.x + kMarkerOnPanel.x, panelPosition_.y + kMarkerOnPanel.y};
    // Digit n goes into slot n - 1, so 3c0.png lands in slot 2. All five share one place, as one
    // digit shows at a time.
    for (int n = 1; n <= kMarkerCount; ++n) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        markerImages_[i] = MakePanelSprite("Data/Images/" + IntToString(n) + "c0.png", markerPosition);
        markerGroups_[i] = GroupOf(markerImages_[i]);
    }
    // The two messages have fixed places that don't depend on the anchor.
    captureTimeImage_ = MakePanelSprite("Data/Images/CaptureTime.png", captureTimePosition_);
    captureTimeGroup_ = GroupOf(captureTimeImage_);
    noMonsterImage_ = MakePanelSprite("Data/Images/NoMonsterToCapture.png", noMonsterPosition_);
    noMonsterGroup_ = GroupOf(noMonsterImage_);
}

// Groups go before the sprites they refer to, so no group outlives its layers.
TilesLeftPanel::~TilesLeftPanel() {
    panelGroup_.reset();
    captureTimeGroup_.reset();
    noMonsterGroup_.reset();
    for (auto& group : markerGroups_) {
        group.reset();
    }
    if (g_Renderer != nullptr) {
        g_Renderer->DeleteSprite(panelImage_);
        g_Renderer->DeleteSprite(captureTimeImage_);
        g_Renderer->DeleteSprite(noMonsterImage_);
        for (const SpriteHandle marker : markerImages_) {
            g_Renderer->DeleteSprite(marker);
        }
    }
}

// The constructor fills all groups or none, so testing the panel's group also covers the digits'
// groups.
void TilesLeftPanel::Show(int n) {
    // As an unsigned number a negative count is beyond 5 too.
    if (!panelGroup_ || n == 0 || static_cast<unsigned>(n) > static_cast<unsigned>(kMarkerCount)) {
        return;
    }
    // Earlier climbs moved the panel and the digits up: back to their places.
    panelGroup_->SetPosition(panelPosition_.x, panelPosition_.y);
    for (auto& group : markerGroups_) {
        group->SetPosition(panelPosition_.x + kMarkerOnPanel.x, panelPosition_.y + kMarkerOnPanel.y);
    }
    g_Renderer->BringToFront(panelImage_);
    // Raised after the panel, otherwise the panel would cover the digits.
    for (const SpriteHandle marker : markerImages_) {
        g_Renderer->BringToFront(marker);
    }
    // A restart never waits: the old showing ends hidden at once.
    panelGroup_->DetachEffect();
    panelGroup_->SetEffect(
        ThenClimbAway(std::make_unique<FadeIn>(kNoDelay, kPanelFadeInTicks, kFullOpacity, kNoOpacity)));
    // All five are cleared, not just digit n: if 4 is still up when 3 is shown, 4 has to go.
    for (auto& group : markerGroups_) {
        group->DetachEffect();
    }
    markerGroups_[static_cast<std::size_t>(n - 1)]->SetEffect(
        ThenClimbAway(std::make_unique<PopInWobble>(kMarkerPopTicks, kMarkerWobblePeriod, 0)));
}

void TilesLeftPanel::ShowCaptureTime(const std::string& firstSound, const std::string& secondSound) {
    ShowMessage(captureTimeGroup_.get(), captureTimeImage_, captureTimePosition_, firstSound, secondSound);
}

void TilesLeftPanel::ShowNoMonsterToCapture(const std::string& firstSound, const std::string& secondSound) {
    ShowMessage(noMonsterGroup_.get(), noMonsterImage_, noMonsterPosition_, firstSound, secondSound);
}

void TilesLeftPanel::ShowMessage(SpriteGroup* group, SpriteHandle image, Point position, const std::string& firstSound,
                                 const std::string& secondSound) {
    if (group == nullptr) {
        return;
    }
    group->SetPosition(position.x, position.y);
    g_Renderer->BringToFront(image);
    group->DetachEffect();
    group->SetEffect(
        ThenClimbAway(std::make_unique<ZoomDown>(kMessageZoomTicks, kMessageZoomScale, 0, firstSound, secondSound)));
}

// Ticks first, so an effect that ends on this tick is detached at once; an idle group is left
// alone.
void TilesLeftPanel::UpdateMessage(SpriteGroup* group, SpriteHandle image) {
    if (group == nullptr) {
        return;
    }
    group->TickEffect();
    if (group->IsEffectRunning()) {
        // Above whatever was made since the message was shown.
        g_Renderer->BringToFront(image);
    } else if (!group->HasNoEffect()) {
        group->DetachEffect();
    }
}

void TilesLeftPanel::Update() {
    TickEffectAndDropFinished(panelGroup_.get());
    UpdateMessage(captureTimeGroup_.get(), captureTimeImage_);
    UpdateMessage(noMonsterGroup_.get(), noMonsterImage_);
    for (auto& group : markerGroups_) {
        TickEffectAndDropFinished(group.get());
    }
}

// The digits aren't asked, since they run exactly as long as the panel. A null group counts as not
// running.
bool TilesLeftPanel::IsAnimating() const {
    const auto running = [](const std::unique_ptr<SpriteGroup>& group) { return group && group->IsEffectRunning(); };
    return running(captureTimeGroup_) || running(noMonsterGroup_) || running(panelGroup_);
}
