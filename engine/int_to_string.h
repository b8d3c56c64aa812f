#pragma once

#include <string>

// The number of decimal digits of a value, 1 for 0; covers the whole unsigned range.
int CountDecimalDigits(unsigned value);

// The decimal digits of n without sign or leading zeros ("0" for 0); a
// negative n gives an empty text.
std::string IntToString(int n);
