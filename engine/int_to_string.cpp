#include "engine/int_to_string.h"

int CountDecimalDigits(unsigned value) {
    // Repeated division instead of comparing with powers of ten, which would
    // overflow for values of ten digits.
    int digits = 1;
    while (value >= 10u) {
        value /= 10u;
        ++digits;
    }
    return digits;
}

std::string IntToString(int n) {
    if (n < 0) {
        return {};
    }
    return std::to_string(n);
}
