#pragma once

#include "platform/render_backend.h"

// A draw of a whole texture at (x, y), as the back end's tests build their frames.
inline platform::DrawCommand DrawAt(int texture, float x, float y) {
    platform::DrawCommand command;
    command.texture = texture;
    command.x = x;
    command.y = y;
    return command;
}
