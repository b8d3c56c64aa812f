#include "flow/screen_factories.h"

#include <utility>

namespace {

std::optional<ScreenFactories>& Override() {
    static std::optional<ScreenFactories> factories;
    return factories;
}

}  // namespace

ScreenFactories DefaultScreenFactories() {
    if (Override()) {
        return *Override();
    }
    // Each screen's own change fills in its entry here.
    return {};
}

void OverrideDefaultScreenFactories(std::optional<ScreenFactories> factories) {
    Override() = std::move(factories);
}
