#pragma once

#include <array>

// One lower-case letter of the name images "Data/Images/NameLetter" + letter +
// ".png": its height class (40 for the tall letters, which stand 10 pixels
// higher), its width (the advance in a name and the width of its key on the
// keyboard) and the height of its key image.
struct LetterMetrics {
    int heightClass;
    int width;
    int keyHeight;
};

// Indexed by letter - 'a'.
inline constexpr std::array<LetterMetrics, 26> kLetterMetrics = {{
    {30, 38, 31},  // a
    {40, 39, 43},  // b
    {30, 35, 30},  // c
    {40, 37, 43},  // d
    {30, 38, 31},  // e
    {40, 38, 43},  // f
    {30, 39, 31},  // g
    {40, 39, 43},  // h
    {40, 27, 42},  // i
    {40, 36, 42},  // j
    {40, 38, 43},  // k
    {40, 25, 43},  // l
    {30, 50, 30},  // m
    {30, 38, 30},  // n
    {30, 36, 31},  // o
    {30, 37, 30},  // p
    {30, 37, 30},  // q
    {30, 37, 30},  // r
    {30, 36, 31},  // s
    {40, 39, 43},  // t
    {30, 37, 30},  // u
    {30, 46, 30},  // v
    {30, 58, 30},  // w
    {30, 48, 30},  // x
    {30, 39, 30},  // y
    {30, 37, 30},  // z
}};

// The character "1" stands for a space in a name: a gap of this many pixels
// without an image.
inline constexpr int kNameGapAdvance = 35;
