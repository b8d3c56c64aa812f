#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// What each further side of one colour on one tile captured on a Monsters
// board is worth: the first such side 1, the next 2, then 5, ... (100 stays).
inline constexpr std::array<int, 7> kMonsterSidePoints = {1, 2, 5, 10, 25, 50, 100};

// The empty-cell bonus: the e-th empty cell of a board of N playable cells is
// worth `points` once e >= N - `cellsFromEnd` (the last rule met wins; 1 when
// none is).
struct EmptyCellStep {
    int cellsFromEnd;
    int points;
};
inline constexpr std::array<EmptyCellStep, 5> kEmptyCellSteps = {{{20, 2}, {15, 5}, {10, 10}, {5, 50}, {0, 500}}};

// The three rings of an explosion, drawn at the bomb tile's top-left: a tint
// (a palette entry, or a fixed ARGB colour when the entry is -1) and their
// growth from scale 1.
struct ExplosionRing {
    int paletteEntry;
    std::uint32_t argb;
    float endScale;
    float scaleStep;
    std::string_view sound;
};
inline constexpr std::array<ExplosionRing, 3> kExplosionRings = {{
    {1, 0, 5.0f, 0.15f, "Explosion"},
    {-1, 0xFFFFB503u, 3.66f, 0.1f, ""},
    {2, 0, 2.33f, 0.05f, ""},
}};

// A triangle of a line's chain and the other chain triangles of its cell: its
// link overlay type and the green ghost image shown for a chain that is not a
// line. Indexed [side][mask - 1], side 0 north, 1 east, 2 south, 3 west; mask
// bit 0 is the first touching triangle (east for north and south, north for
// east and west), bit 1 the second (west, or south).
struct ChainLink {
    int linkType;
    std::string_view ghostImage;
};
inline constexpr std::array<std::array<ChainLink, 3>, 4> kChainLinks = {{
    {{{1, "Data/Images/CarreLinkGreenGhostNord1.png"},
      {2, "Data/Images/CarreLinkGreenGhostNord3.png"},
      {3, "Data/Images/CarreLinkGreenGhostNord13.png"}}},
    {{{4, "Data/Images/CarreLinkGreenGhostEst0.png"},
      {5, "Data/Images/CarreLinkGreenGhostEst2.png"},
      {6, "Data/Images/CarreLinkGreenGhostEst02.png"}}},
    {{{7, "Data/Images/CarreLinkGreenGhostSud1.png"},
      {8, "Data/Images/CarreLinkGreenGhostSud3.png"},
      {9, "Data/Images/CarreLinkGreenGhostSud13.png"}}},
    {{{10, "Data/Images/CarreLinkGreenGhostOuest0.png"},
      {11, "Data/Images/CarreLinkGreenGhostOuest2.png"},
      {12, "Data/Images/CarreLinkGreenGhostOuest02.png"}}},
}};
