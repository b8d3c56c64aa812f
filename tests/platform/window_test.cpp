/*
 * Drives a real window through opening, drawing, losing and restoring its device, and turning
 * signals into close events. The fixture opens a fresh window for each of its tests and drains its
 * event queue on request. The last test manages its own window, because it has to look at the
 * process after that window is gone.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

#include "engine/renderer.h"
#include "platform/window.h"
#include "tests/support/temp_workdir.h"
#include "tests/support/test_images.h"

namespace {

// On SDL's dummy video driver (set for every test): the window opens and
// draws without a display.
class DummyWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(window_.Open("Orvane")) << window_.GetError(); }

    // Takes every event waiting; true when one of them closes the window.
    bool DrainForClose() {
        platform::WindowEvent event;
        bool close = false;
        // Goes on past a close until a wait brings no event, so nothing is left over for the next
        // call.
        while (window_.WaitEvent(event, 50)) {
            close = close || event.kind == platform::WindowEvent::Kind::Close;
        }
        return close;
    }

    TempWorkdir workdir_;
    platform::Window window_;
};

TEST_F(DummyWindow, DrawsFramesThroughItsBackEnd) {
    EXPECT_FALSE(window_.GetRendererName().empty());
    window_.SetIcon("Data/Images/NoSuchIcon.png");  // harmless
    window_.SetIcon(WriteSolidPng("Icon.png", 64, 64, 0x3080C0FF));
    {
        // The inner block ends the renderer while the window it draws to is still open.
        Renderer renderer;
        ASSERT_EQ(renderer.Init(window_.CreateRenderBackend()), 0);
        const SpriteHandle sprite = renderer.CreatePicture(WriteSolidPng("Tile.png", 64, 64, 0xFF0000FF));
        ASSERT_NE(sprite, 0);
        renderer.GetSprite(sprite).SetAngle(30.0f);
        renderer.Render();
        renderer.OnDeviceLost();
        renderer.Restore();  // textures rebuilt from their files
        EXPECT_TRUE(renderer.IsDeviceOk());
        renderer.Render();
    }
    EXPECT_FALSE(DrainForClose());
}

TEST_F(DummyWindow, EachEndingSignalArrivesAsAClose) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(signal);
        // Clears what opening the window or the previous signal left behind, so that the close
        // seen next belongs to this signal.
        DrainForClose();
        // By default each of these signals would end the test process, so reaching the next line
        // already shows that the window handles them.
        std::raise(signal);
        EXPECT_TRUE(DrainForClose());
        EXPECT_FALSE(DrainForClose()) << "one close for one signal";
    }
}

TEST(WindowSignals, TheGameLetsGoOfTheSignalsWithItsWindow) {
    struct sigaction before {};
    // With a null new action the call only reads the current one.
    sigaction(SIGHUP, nullptr, &before);
    {
        platform::Window window;
        ASSERT_TRUE(window.Open("Orvane")) << window.GetError();
    }
    struct sigaction after {};
    sigaction(SIGHUP, nullptr, &after);
    // Compared with the handler found at the start rather than the default, so the test also holds
    // where SIGHUP was already ignored.
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

}  // namespace
