#pragma once

// The Windows virtual-key numbers the game's key handlers compare against.
namespace platform::vk {

inline constexpr unsigned kBackspace = 8;
inline constexpr unsigned kTab = 9;
inline constexpr unsigned kEnter = 13;
inline constexpr unsigned kShift = 16;
inline constexpr unsigned kControl = 17;
inline constexpr unsigned kAlt = 18;
inline constexpr unsigned kPause = 19;
inline constexpr unsigned kCapsLock = 20;
inline constexpr unsigned kEscape = 27;
inline constexpr unsigned kSpace = 32;
inline constexpr unsigned kPageUp = 33;
inline constexpr unsigned kPageDown = 34;
inline constexpr unsigned kEnd = 35;
inline constexpr unsigned kHome = 36;
inline constexpr unsigned kLeft = 37;
inline constexpr unsigned kUp = 38;
inline constexpr unsigned kRight = 39;
inline constexpr unsigned kDown = 40;
inline constexpr unsigned kInsert = 45;
inline constexpr unsigned kDelete = 46;
inline constexpr unsigned k0 = 48;        // digits 48..57
inline constexpr unsigned kA = 65;        // letters 65..90
inline constexpr unsigned kNumpad0 = 96;  // keypad digits 96..105
inline constexpr unsigned kF1 = 112;      // F1..F12 are 112..123
inline constexpr unsigned kF4 = 115;
inline constexpr unsigned kF10 = 121;
// Every key the game has no number for still reaches it under this one, so
// that "any key" handlers hear it.
inline constexpr unsigned kOther = 255;

}  // namespace platform::vk
