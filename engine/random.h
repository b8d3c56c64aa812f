#pragma once

#include <functional>

// A value from 0 to n - 1 from the C runtime's generator (seeded once at
// start, and by tests with srand), or from the source put in its place; 0
// when n is 0 or less.
int RandomInt(int n);

// Puts a generator in the C runtime's place, for tests whose outcome must not
// hang on one C library's sequence; it is asked for a value from 0 to n - 1
// (n > 0). An empty function puts the C runtime's back.
void SetRandomSource(std::function<int(int n)> source);
