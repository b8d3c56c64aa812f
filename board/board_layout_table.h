/*
 * Holds the board shapes as compile-time data: four arrays of cells per layout, joined by spans
 * with the grid size in the table at the end, which BuildBoardLayout reads by number. The grid
 * includes the border cells: layout 0 is 6 rows by 7 columns and leaves 4 by 5 playable cells.
 * Playable cells are not stored but follow from the lists, since a run of them in a column starts
 * below a top cell and ends above a bottom cell.
 */
#pragma once

// The 25 fixed board shapes of the Puzzle and Monsters games. Each is a grid
// size and four ordered lists of border cells (column, row): the top list holds
// cells with a playable cell below them, the right list cells with one to their
// left, the bottom list cells with one above, the left list cells with one to
// their right. The order inside a list matters: the timed Puzzle clock picks
// its start and end cells by scanning the top and bottom lists in order.

#include <array>
#include <span>

// The column comes first, so {6, 1} is column 6, row 1. The shapes below give rows before columns,
// the other way round.
struct LayoutCell {
    int column;
    int row;
};

// In each layout the top and bottom lists are equally long, because each vertical run of playable
// cells has one border cell of each kind; the right and left lists match in the same way for
// horizontal runs. An edit to one list needs its partner in the opposite one.
struct BoardLayoutShape {
    int rows;
    int columns;
    // top, right, bottom, left
    std::array<std::span<const LayoutCell>, 4> borders;
};

namespace board_layout_data {

inline constexpr LayoutCell kLayout0Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
inline constexpr LayoutCell kLayout0Right[] = {{6, 1}, {6, 2}, {6, 3}, {6, 4}};
inline constexpr LayoutCell kLayout0Bottom[] = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}};
inline constexpr LayoutCell kLayout0Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}};

inline constexpr LayoutCell kLayout1Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
inline constexpr LayoutCell kLayout1Right[] = {{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}};
inline constexpr LayoutCell kLayout1Bottom[] = {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}};
inline constexpr LayoutCell kLayout1Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};

// A notch two columns wide cuts rows 1 and 2 from the top edge, leaving 36 of 40 cells. Its cell
// (4, 2) is in both the top and right lists, as it borders (4, 3) below and (3, 2) to the left.
inline constexpr LayoutCell kLayout2Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 2}, {5, 2}, {6, 0}, {7, 0}, {8, 0}};
inline constexpr LayoutCell kLayout2Right[] = {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5}, {4, 1}, {4, 2}};
inline constexpr LayoutCell kLayout2Bottom[] = {{1, 6}, {2, 6}, {3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {8, 6}};
inline constexpr LayoutCell kLayout2Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {5, 1}, {5, 2}};

// The last two cells of each list belong to a hole at columns 3 and 4, rows 3 and 4. Around a hole
// the sides swap: its lower row is in the top list, since the playable cells are below it.
inline constexpr LayoutCell kLayout3Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {3, 4}, {4, 4}};
inline constexpr LayoutCell kLayout3Right[] = {{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}, {7, 6}, {3, 3}, {3, 4}};
inline constexpr LayoutCell kLayout3Bottom[] = {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {3, 3}, {4, 3}};
inline constexpr LayoutCell kLayout3Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {4, 3}, {4, 4}};

// Two notches, one from above and one from below, leave columns 4 and 5 only rows 3 and 4 as a
// bridge between two blocks.
inline constexpr LayoutCell kLayout4Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 2}, {5, 2}, {6, 0}, {7, 0}, {8, 0}};
inline constexpr LayoutCell kLayout4Right[] = {{9, 1}, {9, 2}, {9, 3}, {9, 4}, {9, 5},
                                               {9, 6}, {4, 1}, {4, 2}, {4, 5}, {4, 6}};
inline constexpr LayoutCell kLayout4Bottom[] = {{1, 7}, {2, 7}, {3, 7}, {4, 5}, {5, 5}, {6, 7}, {7, 7}, {8, 7}};
inline constexpr LayoutCell kLayout4Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5},
                                              {0, 6}, {5, 1}, {5, 2}, {5, 5}, {5, 6}};

// A diamond: the columns hold 3, 5, 7, 5 and 3 playable cells. A slanting step such as (2, 1)
// stands in two lists, here top and left.
inline constexpr LayoutCell kLayout5Top[] = {{1, 2}, {2, 1}, {3, 0}, {4, 1}, {5, 2}};
inline constexpr LayoutCell kLayout5Right[] = {{4, 1}, {5, 2}, {6, 3}, {6, 4}, {6, 5}, {5, 6}, {4, 7}};
inline constexpr LayoutCell kLayout5Bottom[] = {{1, 6}, {2, 7}, {3, 8}, {4, 7}, {5, 6}};
inline constexpr LayoutCell kLayout5Left[] = {{2, 1}, {1, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 6}, {2, 7}};

// A staircase: row r is playable from column 1 to column r, 28 cells in all.
inline constexpr LayoutCell kLayout6Top[] = {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};
inline constexpr LayoutCell kLayout6Right[] = {{2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {7, 6}, {8, 7}};
inline constexpr LayoutCell kLayout6Bottom[] = {{1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}};
inline constexpr LayoutCell kLayout6Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}};

// A plus: columns 3 to 5 run over rows 1 to 7, the arms only over rows 3 to 5. The arms are listed
// by turns: columns 1, 6, 2, 7.
inline constexpr LayoutCell kLayout7Top[] = {{3, 0}, {4, 0}, {5, 0}, {1, 2}, {6, 2}, {2, 2}, {7, 2}};
inline constexpr LayoutCell kLayout7Right[] = {{8, 3}, {8, 4}, {8, 5}, {6, 1}, {6, 6}, {6, 2}, {6, 7}};
inline constexpr LayoutCell kLayout7Bottom[] = {{3, 8}, {4, 8}, {5, 8}, {1, 6}, {6, 6}, {2, 6}, {7, 6}};
inline constexpr LayoutCell kLayout7Left[] = {{0, 3}, {0, 4}, {0, 5}, {2, 1}, {2, 6}, {2, 2}, {2, 7}};

inline constexpr LayoutCell kLayout8Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}};
inline constexpr LayoutCell kLayout8Right[] = {{10, 1}, {10, 2}, {10, 3}};
inline constexpr LayoutCell kLayout8Bottom[] = {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}, {9, 4}};
inline constexpr LayoutCell kLayout8Left[] = {{0, 1}, {0, 2}, {0, 3}};

// Columns 4 and 5 stop at row 4 while the other playable columns reach row 5. No list reaches
// column 10, though the grid is 11 columns wide, so the size cannot be worked out from the lists.
inline constexpr LayoutCell kLayout9Top[] = {{1, 3}, {8, 3}, {2, 2}, {7, 2}, {3, 1}, {6, 1}, {4, 0}, {5, 0}};
inline constexpr LayoutCell kLayout9Right[] = {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {9, 5}, {4, 5}};
inline constexpr LayoutCell kLayout9Bottom[] = {{1, 6}, {6, 6}, {2, 6}, {7, 6}, {3, 6}, {8, 6}, {4, 5}, {5, 5}};
inline constexpr LayoutCell kLayout9Left[] = {{3, 1}, {2, 2}, {1, 3}, {0, 4}, {0, 5}, {5, 5}};

// A rectangle of 5 rows by 6 columns without its four corners. Each missing corner stands in two
// lists: (1, 1) is above (1, 2) and left of (2, 1).
inline constexpr LayoutCell kLayout10Top[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {1, 1}, {6, 1}};
inline constexpr LayoutCell kLayout10Right[] = {{7, 2}, {7, 3}, {7, 4}, {6, 1}, {6, 5}};
inline constexpr LayoutCell kLayout10Bottom[] = {{2, 6}, {3, 6}, {4, 6}, {5, 6}, {1, 5}, {6, 5}};
inline constexpr LayoutCell kLayout10Left[] = {{0, 2}, {0, 3}, {0, 4}, {1, 1}, {1, 5}};

// Two blocks of 4 rows by 5 columns, the upper at columns 4 to 8 and the lower at columns 1 to 5,
// meet along columns 4 and 5.
inline constexpr LayoutCell kLayout11Top[] = {{4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {1, 4}, {2, 4}, {3, 4}};
inline constexpr LayoutCell kLayout11Right[] = {{9, 1}, {6, 5}, {9, 2}, {6, 6}, {9, 3}, {6, 7}, {9, 4}, {6, 8}};
inline constexpr LayoutCell kLayout11Bottom[] = {{1, 9}, {2, 9}, {3, 9}, {4, 9}, {5, 9}, {6, 5}, {7, 5}, {8, 5}};
inline constexpr LayoutCell kLayout11Left[] = {{3, 1}, {0, 5}, {3, 2}, {0, 6}, {3, 3}, {0, 7}, {3, 4}, {0, 8}};

// Two separate blocks of 4 by 4: column 5 closes the left one and column 6 borders the right one.
// The lists take a cell from each block in turn.
inline constexpr LayoutCell kLayout12Top[] = {{1, 0}, {7, 0}, {2, 0}, {8, 0}, {3, 0}, {9, 0}, {4, 0}, {10, 0}};
inline constexpr LayoutCell kLayout12Right[] = {{5, 1}, {11, 1}, {5, 2}, {11, 2}, {5, 3}, {11, 3}, {5, 4}, {11, 4}};
inline constexpr LayoutCell kLayout12Bottom[] = {{1, 5}, {7, 5}, {2, 5}, {8, 5}, {3, 5}, {9, 5}, {4, 5}, {10, 5}};
inline constexpr LayoutCell kLayout12Left[] = {{0, 1}, {6, 1}, {0, 2}, {6, 2}, {0, 3}, {6, 3}, {0, 4}, {6, 4}};

// The last three cells border a hole shaped like a plus around (5, 5). That centre is in no list,
// because its four neighbours are blocked too, while (4, 5) is in three: top, right and bottom.
inline constexpr LayoutCell kLayout13Top[] = {{1, 1}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 1},
                                              {7, 0}, {8, 0}, {9, 1}, {4, 5}, {5, 6}, {6, 5}};
inline constexpr LayoutCell kLayout13Right[] = {{9, 1}, {10, 2}, {10, 3}, {10, 4}, {9, 5}, {8, 6}, {7, 7},
                                                {6, 8}, {4, 1},  {5, 2},  {5, 4},  {4, 5}, {5, 6}};
inline constexpr LayoutCell kLayout13Bottom[] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}, {6, 8},
                                                 {7, 7}, {8, 6}, {9, 5}, {4, 5}, {5, 4}, {6, 5}};
inline constexpr LayoutCell kLayout13Left[] = {{1, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
                                               {4, 8}, {6, 1}, {5, 2}, {5, 4}, {6, 5}, {5, 6}};

inline constexpr LayoutCell kLayout14Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 2}, {6, 2}, {7, 2}};
inline constexpr LayoutCell kLayout14Right[] = {{5, 1}, {8, 3}, {5, 5}, {5, 2}, {8, 4}, {5, 6}};
inline constexpr LayoutCell kLayout14Bottom[] = {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 5}, {6, 5}, {7, 5}};
inline constexpr LayoutCell kLayout14Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};

// An uneven shape of 39 playable cells. Column 8 is cut by the single blocked cell (8, 3), which
// ends one run and starts the next, so it is in both the bottom and the top list.
inline constexpr LayoutCell kLayout15Top[] = {{1, 1}, {2, 1}, {3, 0}, {4, 1}, {5, 1}, {6, 1},
                                              {7, 0}, {8, 0}, {2, 5}, {8, 3}, {9, 3}};
inline constexpr LayoutCell kLayout15Right[] = {{4, 1},  {9, 1}, {9, 2}, {8, 3}, {10, 4},
                                                {10, 5}, {9, 6}, {5, 6}, {5, 7}};
inline constexpr LayoutCell kLayout15Bottom[] = {{1, 4}, {2, 4}, {2, 7}, {3, 8}, {4, 8}, {5, 6},
                                                 {6, 6}, {7, 7}, {8, 7}, {9, 6}, {8, 3}};
inline constexpr LayoutCell kLayout15Left[] = {{2, 1}, {6, 1}, {0, 2}, {0, 3}, {2, 4}, {2, 5}, {1, 6}, {2, 7}, {6, 6}};

inline constexpr LayoutCell kLayout16Top[] = {{1, 0}, {2, 0}, {3, 0}};
inline constexpr LayoutCell kLayout16Right[] = {{4, 1}, {4, 2}, {4, 3}};
inline constexpr LayoutCell kLayout16Bottom[] = {{1, 4}, {2, 4}, {3, 4}};
inline constexpr LayoutCell kLayout16Left[] = {{0, 1}, {0, 2}, {0, 3}};

// Rows 1, 2, 5 and 6 are full, and only column 4 joins them through rows 3 and 4.
inline constexpr LayoutCell kLayout17Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0},
                                              {1, 4}, {5, 4}, {2, 4}, {6, 4}, {3, 4}, {7, 4}};
inline constexpr LayoutCell kLayout17Right[] = {{8, 1}, {8, 2}, {5, 3}, {5, 4}, {8, 5}, {8, 6}};
inline constexpr LayoutCell kLayout17Bottom[] = {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7},
                                                 {1, 3}, {5, 3}, {2, 3}, {6, 3}, {3, 3}, {7, 3}};
inline constexpr LayoutCell kLayout17Left[] = {{0, 1}, {0, 2}, {3, 3}, {3, 4}, {0, 5}, {0, 6}};

inline constexpr LayoutCell kLayout18Top[] = {{1, 4}, {2, 1}, {3, 0}, {4, 0}, {5, 0}, {6, 1}, {7, 4}};
inline constexpr LayoutCell kLayout18Right[] = {{6, 1}, {7, 2}, {7, 3}, {7, 4}, {8, 5}, {8, 6}};
inline constexpr LayoutCell kLayout18Bottom[] = {{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}};
inline constexpr LayoutCell kLayout18Left[] = {{2, 1}, {1, 2}, {1, 3}, {1, 4}, {0, 5}, {0, 6}};

inline constexpr LayoutCell kLayout19Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}};
inline constexpr LayoutCell kLayout19Right[] = {{4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 5}, {8, 6}, {8, 7}};
inline constexpr LayoutCell kLayout19Bottom[] = {{1, 4}, {2, 5}, {3, 6}, {4, 7}, {5, 8}, {6, 8}, {7, 8}};
inline constexpr LayoutCell kLayout19Left[] = {{0, 1}, {0, 2}, {0, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 7}};

inline constexpr LayoutCell kLayout20Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}};
inline constexpr LayoutCell kLayout20Right[] = {{9, 1}, {6, 4}, {9, 2}, {6, 5}, {9, 3}, {6, 6}};
inline constexpr LayoutCell kLayout20Bottom[] = {{1, 4}, {6, 4}, {2, 4}, {7, 4}, {3, 4}, {8, 4}, {4, 7}, {5, 7}};
inline constexpr LayoutCell kLayout20Left[] = {{0, 1}, {3, 4}, {0, 2}, {3, 5}, {0, 3}, {3, 6}};

// The shape narrows to one playable cell, (5, 4), between (5, 3) and (5, 5). The grid has 9 rows
// although the lists end at row 7, so row 8 stays outside them.
inline constexpr LayoutCell kLayout21Top[] = {{1, 0}, {2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 2}, {7, 1}, {8, 0}, {9, 0}};
inline constexpr LayoutCell kLayout21Right[] = {{10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6},
                                                {3, 1},  {4, 2},  {5, 3},  {5, 5},  {4, 6}};
inline constexpr LayoutCell kLayout21Bottom[] = {{1, 7}, {2, 7}, {3, 7}, {4, 6}, {5, 5},
                                                 {6, 6}, {7, 7}, {8, 7}, {9, 7}};
inline constexpr LayoutCell kLayout21Left[] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6},
                                               {7, 1}, {6, 2}, {5, 3}, {5, 5}, {6, 6}};

inline constexpr LayoutCell kLayout22Top[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}};
inline constexpr LayoutCell kLayout22Right[] = {{8, 1}, {8, 2}, {8, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}};
inline constexpr LayoutCell kLayout22Bottom[] = {{5, 8}, {6, 8}, {7, 8}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
inline constexpr LayoutCell kLayout22Left[] = {{0, 1}, {0, 2}, {0, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}};

inline constexpr LayoutCell kLayout23Top[] = {{2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0},
                                              {7, 0}, {1, 4}, {2, 4}, {7, 4}, {8, 4}};
inline constexpr LayoutCell kLayout23Right[] = {{8, 1}, {8, 2}, {9, 5}, {9, 6}, {9, 7}, {7, 3}, {7, 4}, {4, 7}};
inline constexpr LayoutCell kLayout23Bottom[] = {{1, 8}, {6, 8}, {2, 8}, {7, 8}, {3, 8},
                                                 {8, 8}, {2, 3}, {7, 3}, {4, 7}, {5, 7}};
inline constexpr LayoutCell kLayout23Left[] = {{1, 1}, {1, 2}, {0, 5}, {0, 6}, {0, 7}, {2, 3}, {2, 4}, {5, 7}};

// Each edge has a one-cell dent at its middle, and each dent is in three lists: (4, 1) is in top,
// right and left. The corners (1, 1) and (7, 7) are missing as well, which leaves 43 playable
// cells.
inline constexpr LayoutCell kLayout24Top[] = {{1, 1}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}, {4, 1}, {1, 4}, {7, 4}};
inline constexpr LayoutCell kLayout24Right[] = {{8, 5}, {8, 6}, {7, 7}, {8, 1}, {8, 2}, {8, 3}, {4, 7}, {4, 1}, {7, 4}};
inline constexpr LayoutCell kLayout24Bottom[] = {{5, 8}, {6, 8}, {7, 7}, {1, 8}, {2, 8},
                                                 {3, 8}, {1, 4}, {7, 4}, {4, 7}};
inline constexpr LayoutCell kLayout24Left[] = {{1, 1}, {0, 2}, {0, 3}, {0, 5}, {0, 6}, {0, 7}, {1, 4}, {4, 7}, {4, 1}};
}  // namespace board_layout_data

// Also the limit BuildBoardLayout checks against. With a count larger than the number of entries
// below, the extra layouts would be empty with size 0 by 0; a smaller count would not compile.
inline constexpr int kBoardLayoutCount = 25;

// The lambda keeps the using directive out of the files that include this header. The spans do not
// own their cells; they point at the arrays above, which live as long as the program.
inline constexpr std::array<BoardLayoutShape, kBoardLayoutCount> kBoardLayouts = [] {
    using namespace board_layout_data;
    // The position here is the layout number, so moving an entry renumbers boards. Each entry is
    // rows, columns, then the lists in the order top, right, bottom, left; swapping two lists
    // would still compile.
    return std::array<BoardLayoutShape, kBoardLayoutCount>{{
        {6, 7, {kLayout0Top, kLayout0Right, kLayout0Bottom, kLayout0Left}},
        {8, 9, {kLayout1Top, kLayout1Right, kLayout1Bottom, kLayout1Left}},
        {7, 10, {kLayout2Top, kLayout2Right, kLayout2Bottom, kLayout2Left}},
        {8, 8, {kLayout3Top, kLayout3Right, kLayout3Bottom, kLayout3Left}},
        {8, 10, {kLayout4Top, kLayout4Right, kLayout4Bottom, kLayout4Left}},
        {9, 7, {kLayout5Top, kLayout5Right, kLayout5Bottom, kLayout5Left}},
        {9, 9, {kLayout6Top, kLayout6Right, kLayout6Bottom, kLayout6Left}},
        {9, 9, {kLayout7Top, kLayout7Right, kLayout7Bottom, kLayout7Left}},
        {5, 11, {kLayout8Top, kLayout8Right, kLayout8Bottom, kLayout8Left}},
        {7, 11, {kLayout9Top, kLayout9Right, kLayout9Bottom, kLayout9Left}},
        {7, 8, {kLayout10Top, kLayout10Right, kLayout10Bottom, kLayout10Left}},
        {10, 10, {kLayout11Top, kLayout11Right, kLayout11Bottom, kLayout11Left}},
        {6, 12, {kLayout12Top, kLayout12Right, kLayout12Bottom, kLayout12Left}},
        {10, 11, {kLayout13Top, kLayout13Right, kLayout13Bottom, kLayout13Left}},
        {8, 9, {kLayout14Top, kLayout14Right, kLayout14Bottom, kLayout14Left}},
        {9, 11, {kLayout15Top, kLayout15Right, kLayout15Bottom, kLayout15Left}},
        {5, 5, {kLayout16Top, kLayout16Right, kLayout16Bottom, kLayout16Left}},
        {8, 9, {kLayout17Top, kLayout17Right, kLayout17Bottom, kLayout17Left}},
        {8, 9, {kLayout18Top, kLayout18Right, kLayout18Bottom, kLayout18Left}},
        {9, 9, {kLayout19Top, kLayout19Right, kLayout19Bottom, kLayout19Left}},
        {8, 10, {kLayout20Top, kLayout20Right, kLayout20Bottom, kLayout20Left}},
        {9, 11, {kLayout21Top, kLayout21Right, kLayout21Bottom, kLayout21Left}},
        {9, 9, {kLayout22Top, kLayout22Right, kLayout22Bottom, kLayout22Left}},
        {9, 10, {kLayout23Top, kLayout23Right, kLayout23Bottom, kLayout23Left}},
        {9, 9, {kLayout24Top, kLayout24Right, kLayout24Bottom, kLayout24Left}},
    }};
}();
