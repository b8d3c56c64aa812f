// Frame after frame of the drifting scene, the back end that redraws only
// what changed shows the very pixels of one that draws every sprite whole.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_surface.h"
#include "platform/offscreen_render_backend.h"
#include "tests/support/drifting_scene.h"
#include "tests/support/temp_workdir.h"

namespace {

using platform::DrawCommand;
using platform::kSurfaceHeight;
using platform::kSurfaceWidth;
using platform::OffscreenRenderBackend;

// The picture kept is copied whole each frame, or, to a target that keeps
// its last frame, only where it changed.
class ChangedRegionsPixels : public ::testing::TestWithParam<bool> {};

TEST_P(ChangedRegionsPixels, RedrawingOnlyWhatChangedShowsEveryFrameAsDrawnWhole) {
    TempWorkdir workdir;
    OffscreenRenderBackend partial(GetParam());
    OffscreenRenderBackend whole;
    ASSERT_TRUE(partial.IsReady() && whole.IsReady());
    whole.SetSkipping(false);
    const std::vector<std::string> paths = WriteDriftingSceneImages();
    std::vector<int> partialIds;
    std::vector<int> wholeIds;
    for (const std::string& path : paths) {
        partialIds.push_back(partial.LoadTexture(path));
        wholeIds.push_back(whole.LoadTexture(path));
        ASSERT_NE(partialIds.back(), 0);
        ASSERT_NE(wholeIds.back(), 0);
    }
    for (int frame = 0; frame < 120; ++frame) {
        const std::vector<DrawCommand> draws = DriftingSceneFrame(frame);
        partial.BeginFrame();
        whole.BeginFrame();
        for (DrawCommand command : draws) {
            const int image = command.texture;
            command.texture = partialIds[static_cast<std::size_t>(image)];
            partial.Draw(command);
            command.texture = wholeIds[static_cast<std::size_t>(image)];
            whole.Draw(command);
        }
        partial.EndFrame();
        whole.EndFrame();
        int differing = 0;
        for (int y = 0; y < kSurfaceHeight; ++y)
            for (int x = 0; x < kSurfaceWidth; ++x) differing += partial.ReadPixel(x, y) != whole.ReadPixel(x, y);
        ASSERT_EQ(differing, 0) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(CopiedWholeOrWhereChanged, ChangedRegionsPixels, ::testing::Bool());

}  // namespace
