#pragma once

#include <vector>

#include "engine/geometry.h"

// Writes the grid size of layout `number` (0..24) and appends its border cells
// (column, row) to the four lists, in their stored order. Any other number,
// negative ones included, writes and appends nothing.
void BuildBoardLayout(int number, int& rows, int& columns, std::vector<Point>& topList, std::vector<Point>& rightList,
                      std::vector<Point>& bottomList, std::vector<Point>& leftList);
