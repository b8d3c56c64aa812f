/*
 * Draws bounded random numbers from a replaceable source, falling back to the C library.
 */
#include "engine/random.h"

#include <cstdlib>
#include <utility>

namespace {

std::function<int(int)>& Source() {
    static std::function<int(int)> source;
    return source;
}

}  // namespace

int RandomInt(int n) {
    if (n <= 0) {
        return 0;
    }
    // An empty function tests false, which is how clearing the source works.
    if (Source()) {
        return Source()(n);
    }
    return static_cast<int>(static_cast<unsigned>(std::rand()) % static_cast<unsigned>(n));
}

void SetRandomSource(std::function<int(int n)> source) {
    Source() = std::move(source);
}
