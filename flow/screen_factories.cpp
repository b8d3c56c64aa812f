#include "flow/screen_factories.h"

ScreenFactories DefaultScreenFactories() {
    // Each screen's own change fills in its entry here.
    return {};
}
