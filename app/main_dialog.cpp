#include "app/main_dialog.h"

#include <iostream>

#include "app/engine_singletons.h"
#include "engine/profiler.h"
#include "engine/profiler_sections.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "flow/game.h"
#include "platform/debug_log.h"
#include "platform/sdl_mixer_audio_backend.h"
#include "platform/tick_scheduler.h"
#include "platform/window.h"

MainDialog::MainDialog(EngineSingletons& singletons) : singletons_(singletons) {}

MainDialog::~MainDialog() {
    OnDestroy();
}

int MainDialog::DoModal() {
    platform::Window window;
    if (!window.Open("Orvane")) {
        const std::string line = "Orvane: cannot open the game window: " + window.GetError();
        std::cerr << line << std::endl;
        platform::WriteDebugLine(line);
        OnDestroy();
        return 1;
    }
    window.SetIcon("Data/Images/WindowIcon.png");
    OnInitDialog(window.CreateRenderBackend(), std::make_unique<platform::SdlMixerAudioBackend>());

    platform::TickScheduler scheduler(platform::MonotonicMilliseconds);
    bool closing = false;
    while (!closing) {
        // One event or one tick at a time: neither ever interrupts the other.
        platform::WindowEvent event;
        if (window.WaitEvent(event, scheduler.MillisecondsUntilDue())) {
            closing = OnWindowEvent(event);
        }
        if (!closing && scheduler.TakeDueTick()) {
            OnTimer();
        }
    }
    // The loop has stopped, so no tick comes any more; the window itself goes
    // last, after the renderer that draws into it.
    OnDestroy();
    return 0;
}

void MainDialog::OnInitDialog(std::unique_ptr<platform::RenderBackend> display,
                              std::unique_ptr<platform::AudioBackend> audio) {
    // The results are not looked at: without a display the game draws
    // nothing, without audio it runs silent.
    if (g_Renderer != nullptr) {
        g_Renderer->Init(std::move(display));
    }
    if (g_SoundManager != nullptr) {
        g_SoundManager->Init(std::move(audio));
    }
    if (!game_) {
        game_ = std::make_unique<Game>();
    }
}

void MainDialog::OnTimer() {
    if (g_Renderer == nullptr || !game_) {
        return;
    }
    if (g_Renderer->IsDeviceOk()) {
        restorePending_ = false;
        ProfilerBegin(ToIndex(ProfilerSection::UpdateTotal));
        game_->Update();
        ProfilerEnd(ToIndex(ProfilerSection::UpdateTotal));
        if (g_Renderer != nullptr) {
            ProfilerBegin(ToIndex(ProfilerSection::RenderTotal));
            g_Renderer->Render();
            ProfilerEnd(ToIndex(ProfilerSection::RenderTotal));
        }
    } else if (restorePending_) {
        // Tried on every tick until the device is back; the game stays frozen.
        g_Renderer->Restore();
    }
}

void MainDialog::OnPaint() {
    if (g_Renderer != nullptr) {
        g_Renderer->Render();
    }
}

void MainDialog::OnMinimised() {
    if (g_Renderer != nullptr) {
        g_Renderer->OnDeviceLost();
    }
}

void MainDialog::OnRestored() {
    if (g_Renderer != nullptr && !g_Renderer->IsDeviceOk()) {
        restorePending_ = true;
    }
}

void MainDialog::OnDeviceReset() {
    // Restore pending at once: no later restore command need come for the
    // game to run on.
    if (g_Renderer != nullptr) {
        g_Renderer->OnDeviceLost();
        restorePending_ = true;
    }
}

void MainDialog::OnDestroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // Whatever the game asked to run on the way out (the roster save) runs
    // while the game still exists.
    platform::RunExitHook();
    game_.reset();
    singletons_.ShutDownSoundManager();
    singletons_.DestroyRenderer();
    platform::FlushDebugLog();
}

bool MainDialog::OnWindowEvent(const platform::WindowEvent& event) {
    using Kind = platform::WindowEvent::Kind;
    switch (event.kind) {
    case Kind::Input:
        translator_.Translate(event.input, *this);
        return false;
    case Kind::Close:
        return true;
    case Kind::Expose:
        OnPaint();
        return false;
    case Kind::Minimised:
        OnMinimised();
        return false;
    case Kind::Restored:
    case Kind::FocusGained:
        OnRestored();
        return false;
    case Kind::DeviceReset:
        OnDeviceReset();
        return false;
    }
    return false;
}

void MainDialog::OnLButtonDown(unsigned flags, int x, int y) {
    if (game_) {
        game_->OnLButtonDown(flags, x, y);
    }
}

void MainDialog::OnLButtonUp(unsigned flags, int x, int y) {
    if (game_) {
        game_->OnLButtonUp(flags, x, y);
    }
}

void MainDialog::OnLButtonDblClk(unsigned flags, int x, int y) {
    if (game_) {
        game_->OnLButtonDblClk(flags, x, y);
    }
}

void MainDialog::OnRButtonDown(unsigned flags, int x, int y) {
    if (game_) {
        game_->OnRButtonDown(flags, x, y);
    }
}

void MainDialog::OnRButtonUp(unsigned flags, int x, int y) {
    if (game_) {
        game_->OnRButtonUp(flags, x, y);
    }
}

void MainDialog::OnMouseMove(unsigned flags, int x, int y) {
    if (game_) {
        game_->OnMouseMove(flags, x, y);
    }
}

void MainDialog::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) {
    if (game_) {
        game_->OnKeyDown(key, repeatCount, flags);
    }
}

void MainDialog::OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    if (game_) {
        game_->OnKeyUp(key, repeatCount, flags);
    }
}
