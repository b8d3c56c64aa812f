#pragma once

// The capital letters of the welcome line ("Data/Images/Letter" + letter +
// ".png"): how far each one moves the next letter on. Neighbouring letters
// overlap by kWelcomeLetterOverlap pixels.

#include <array>

// Indexed by letter - 'A'.
inline constexpr std::array<int, 26> kWelcomeLetterAdvances = {
    35, 30, 28, 29, 31, 28, 31, 33, 23, 29, 34, 27, 40,  // A..M
    35, 30, 30, 33, 30, 30, 30, 29, 31, 38, 33, 33, 30,  // N..Z
};
inline constexpr int kWelcomeLetterOverlap = 2;
