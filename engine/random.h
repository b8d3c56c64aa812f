#pragma once

// A value from 0 to n - 1 from the C runtime's generator (seeded once at
// start, and by tests with srand); 0 when n is 0 or less.
int RandomInt(int n);
