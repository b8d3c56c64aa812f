/*
 * Leaves creation to MakeMenuSprite and adds only the log line; handle 0 still goes back to the
 * caller.
 */
#include "screens/panel_sprite.h"

#include <string>

#include "engine/widgets/menu_tools.h"
#include "platform/debug_log.h"

SpriteHandle MakePanelSprite(std::string_view path, Point position) {
    const SpriteHandle sprite = MakeMenuSprite(path, position);
    if (sprite == 0) {
        platform::WriteDebugLine("Picture missing: " + std::string(path));
    }
    return sprite;
}
