#pragma once

// Where the player choice puts its pictures, and the keys of its keyboard.

#include <array>
#include <string_view>

#include "engine/geometry.h"
#include "engine/widgets/hit_rect.h"

// The panel (frame, title and name box) drops from above the screen to y 47.
inline constexpr Point kChoiceFramePosition = {134, -675};
inline constexpr Point kChoiceTitlePosition = {179, -640};
inline constexpr Point kChoiceEditBoxPosition = {345, -575};
inline constexpr Point kChoicePanelLanding = {134, 47};
inline constexpr int kChoicePanelSpeed = 30;

inline constexpr Point kArrowDownPosition = {689, 195};
inline constexpr HitRect kArrowDownRect = {689, 195, 744, 236};
inline constexpr Point kArrowUpPosition = {689, 135};
inline constexpr HitRect kArrowUpRect = {689, 135, 744, 176};
// A hovered arrow grows and moves up and left so that it grows about its middle.
inline constexpr float kArrowHoverScale = 1.35f;
inline constexpr Point kArrowDownHoverPosition = {680, 189};
inline constexpr Point kArrowUpHoverPosition = {680, 128};

inline constexpr Point kNewNamePosition = {289, 372};
inline constexpr HitRect kNewNameRect = {289, 372, 735, 449};
inline constexpr Point kChoiceOkPosition = {467, 617};
inline constexpr Point kChoiceOkHighlightPosition = {464, 614};
inline constexpr HitRect kChoiceOkRect = {467, 617, 558, 663};

// The keyboard: six keys a row, centred on cx = first centre + spacing * column.
inline constexpr int kKeyCount = 26;
inline constexpr int kKeysPerRow = 6;
inline constexpr int kFirstKeyCentreX = 262;
inline constexpr int kKeyColumnSpacing = 100;
inline constexpr int kFirstKeyTop = 265;
inline constexpr int kKeyRowSpacing = 67;
inline constexpr int kKeyHalfWidth = 49;
inline constexpr int kKeyHeight = 65;
inline constexpr float kKeyHoverScale = 1.3f;

// The size each key grows about on hover, indexed by letter - 'a'.
inline constexpr std::array<Size, kKeyCount> kKeyHoverSizes = {{
    {37, 35},  // a
    {37, 44},  // b
    {35, 34},  // c
    {37, 44},  // d
    {37, 34},  // e
    {37, 45},  // f
    {37, 45},  // g
    {37, 44},  // h
    {31, 77},  // i
    {35, 54},  // j
    {41, 45},  // k
    {26, 45},  // l
    {46, 34},  // m
    {36, 34},  // n
    {35, 34},  // o
    {37, 44},  // p
    {37, 44},  // q
    {37, 34},  // r
    {37, 35},  // s
    {37, 44},  // t
    {37, 34},  // u
    {47, 37},  // v
    {57, 34},  // w
    {48, 34},  // x
    {37, 44},  // y
    {36, 34},  // z
}};

inline constexpr Point kSpacePosition = {453, 536};
inline constexpr HitRect kSpaceRect = {453, 536, 571, 572};
inline constexpr Point kSpaceHoverPosition = {436, 531};
inline constexpr Point kDeletePosition = {638, 528};
inline constexpr HitRect kDeleteRect = {638, 528, 772, 564};
inline constexpr Point kDeleteHoverPosition = {618, 523};

// The shown name is centred on x 512; its y depends on the letters' height.
inline constexpr int kChoiceNameCentreX = 512;
// Where a name sits, as this much minus the height of its first letter: the
// name built with the panel or by the new-name button, and a typed name.
inline constexpr int kDroppedNameBase = 202;
inline constexpr int kTypedNameBase = 201;
inline constexpr int kNameSlideOffset = 37;

// Controls fade by this much alpha per tick.
inline constexpr int kChoiceFadeStep = 25;
// The arrows and the new-name button fade in once the panel has landed; after
// OK the controls and the names fade out over as many ticks.
inline constexpr int kChoiceControlsFadeTicks = 20;
