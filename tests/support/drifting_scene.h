#pragma once

// Frame after frame of sprites that drift, turn, grow, fade, change places in
// the order, come and go over a still picture with clear, part-clear and
// solid parts: the scene on which the back end that redraws only what
// changed is held to the one that draws every sprite whole.

#include <string>
#include <vector>

#include "platform/render_backend.h"

// Writes the scene's images into the working folder; the draws of a frame
// name them by their place in this list.
std::vector<std::string> WriteDriftingSceneImages();

// The draws of one frame of the scene.
std::vector<platform::DrawCommand> DriftingSceneFrame(int frame);
