#pragma once

#include <memory>

#include "platform/input_event.h"
#include "platform/input_translator.h"

namespace platform {
class AudioBackend;
class RenderBackend;
struct WindowEvent;
}  // namespace platform

class EngineSingletons;
class Game;

// The game's one window and its 20 ms loop: it owns the Game, gives it one
// tick (update, then render) while the display is usable, forwards it the
// translated input, and takes everything down in order when it closes.
class MainDialog : public platform::InputSink {
public:
    explicit MainDialog(EngineSingletons& singletons);
    ~MainDialog() override;
    MainDialog(const MainDialog&) = delete;
    MainDialog& operator=(const MainDialog&) = delete;

    // Opens the window, runs until it closes, shuts down. Non-zero when no
    // window could be opened.
    int DoModal();

    // The window's handlers; DoModal calls them, tests call them directly.
    void OnInitDialog(std::unique_ptr<platform::RenderBackend> display, std::unique_ptr<platform::AudioBackend> audio);
    void OnTimer();
    void OnPaint();
    void OnMinimised();
    void OnRestored();  // the window is back, or has the focus again
    void OnDeviceReset();
    void OnDestroy();
    // True when the event closes the window.
    bool OnWindowEvent(const platform::WindowEvent& event);

    bool IsRestorePending() const { return restorePending_; }
    Game* GetGame() const { return game_.get(); }

    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnRButtonUp(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;

private:
    EngineSingletons& singletons_;
    std::unique_ptr<Game> game_;
    bool restorePending_ = false;
    bool destroyed_ = false;
    platform::InputTranslator translator_;
};
