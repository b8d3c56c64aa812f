#pragma once

// The light disguise of a player's block in "Orvane.ply". Numbers are shifted
// by an offset and hidden among random filler lines, and two marker lines
// (each drawn from a range of its own) tell a real block from a damaged one.
// The writer and the reader share these values; changing one makes every
// existing roster file unreadable.

inline constexpr const char* kRosterFileName = "Orvane.ply";
inline constexpr const char* kRosterEndLine = "end";

// Added to every score written. The count line holds the number of entries
// plus one less, so that subtracting the value offset gives the level index.
inline constexpr int kRosterValueOffset = 13;
inline constexpr int kRosterCountOffset = kRosterValueOffset - 1;

// Filler lines before each value line, each 0..kRosterFillerBound - 1.
inline constexpr int kRosterFillerLines = 2;
inline constexpr int kRosterFillerBound = 1000;

struct RosterMarker {
    int writtenFrom;  // the writer draws writtenFrom + RandomInt(writtenSpan)
    int writtenSpan;
    int acceptedMin;  // the reader accepts acceptedMin..acceptedMax
    int acceptedMax;
};
inline constexpr RosterMarker kRosterFirstMarker = {5000, 1000, 4000, 6999};
inline constexpr RosterMarker kRosterSecondMarker = {8000, 900, 7000, 9999};

// The longest name line the reader takes back whole.
inline constexpr int kMaxNameLength = 59;
// Names are never written as "end" or empty; such a player gets this name.
inline constexpr const char* kRepairedName = "player";
