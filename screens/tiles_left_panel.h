#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/sprite_group.h"
#include "engine/sprite_record.h"

// The Monsters screen's message board under the board. Three kinds of short
// messages each pop up, stay a while, then climb and fade away by themselves:
// the count of tiles left in the tray (1 to 5), "Capture time!" when a capture
// destroyed a monster, and "No monster to capture" when it destroyed none. A
// new message of a kind restarts it at once; the kinds never touch each other.
class TilesLeftPanel {
public:
    // The anchor (x, y): the panel stands at (x - 211, y - 35).
    TilesLeftPanel(int x, int y);
    ~TilesLeftPanel();
    TilesLeftPanel(const TilesLeftPanel&) = delete;
    TilesLeftPanel& operator=(const TilesLeftPanel&) = delete;

    // The panel with the digit n, for n from 1 to 5; any other n does nothing.
    void Show(int n);
    // The first sound plays as the message starts to fall, the second as it lands.
    void ShowCaptureTime(const std::string& firstSound, const std::string& secondSound);
    void ShowNoMonsterToCapture(const std::string& firstSound, const std::string& secondSound);
    void Update();
    // The panel or either message is still showing (the digits always end
    // with the panel).
    bool IsAnimating() const;

    // Read-only views for tests.
    static constexpr int kMarkerCount = 5;
    SpriteHandle GetPanelImage() const { return panelImage_; }
    SpriteHandle GetCaptureTimeImage() const { return captureTimeImage_; }
    SpriteHandle GetNoMonsterImage() const { return noMonsterImage_; }
    SpriteHandle GetMarkerImage(int n) const { return markerImages_[static_cast<std::size_t>(n - 1)]; }
    SpriteGroup* GetPanelGroup() const { return panelGroup_.get(); }
    SpriteGroup* GetMarkerGroup(int n) const { return markerGroups_[static_cast<std::size_t>(n - 1)].get(); }
    Point GetAnchor() const { return {anchorX_, anchorY_}; }
    Point GetPanelPosition() const { return panelPosition_; }

private:
    void ShowMessage(SpriteGroup* group, SpriteHandle image, Point position, const std::string& firstSound,
                     const std::string& secondSound);
    static void UpdateMessage(SpriteGroup* group, SpriteHandle image);

    int anchorX_;
    int anchorY_;
    std::unique_ptr<SpriteGroup> panelGroup_;
    std::unique_ptr<SpriteGroup> captureTimeGroup_;
    std::unique_ptr<SpriteGroup> noMonsterGroup_;
    std::array<std::unique_ptr<SpriteGroup>, kMarkerCount> markerGroups_;
    SpriteHandle panelImage_ = 0;
    SpriteHandle captureTimeImage_ = 0;
    SpriteHandle noMonsterImage_ = 0;
    std::array<SpriteHandle, kMarkerCount> markerImages_{};
    Point panelPosition_;
    Point captureTimePosition_{393, 319};
    Point noMonsterPosition_{297, 318};
};
