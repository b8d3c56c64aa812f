#include "engine/random.h"

#include <cstdlib>

int RandomInt(int n) {
    if (n <= 0) {
        return 0;
    }
    return static_cast<int>(static_cast<unsigned>(std::rand()) % static_cast<unsigned>(n));
}
