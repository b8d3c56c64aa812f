/*
 * Copies one stored board shape out to the caller, after a range check that keeps an unknown
 * number from indexing past the table.
 */
#include "board/board_layout.h"

#include "board/board_layout_table.h"

void BuildBoardLayout(int number, int& rows, int& columns, std::vector<Point>& topList, std::vector<Point>& rightList,
                      std::vector<Point>& bottomList, std::vector<Point>& leftList) {
    if (number < 0 || number >= kBoardLayoutCount) {
        return;
    }
    const BoardLayoutShape& shape = kBoardLayouts[number];
    rows = shape.rows;
    columns = shape.columns;
    // The order must match BoardLayoutShape::borders: side 1, for example, fills rightList.
    std::vector<Point>* lists[4] = {&topList, &rightList, &bottomList, &leftList};
    for (int side = 0; side < 4; ++side) {
        for (const LayoutCell& cell : shape.borders[side]) {
            lists[side]->push_back({cell.column, cell.row});
        }
    }
}
