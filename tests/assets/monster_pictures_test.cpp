// The monster pictures are drawn from the game's own shape table: each
// picture is exactly the bounding box of the monster's cells as it stands
// after its quarter turns, and no paint falls in the middle of a box cell
// that is not one of the monster's tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "asset_files.h"
#include "board/monster_shapes.h"

namespace {

// The cells after `turns` quarter turns clockwise on screen (y down), shifted
// so the bounding box starts at (0, 0).
std::vector<std::pair<int, int>> TurnedCells(int type, int turns) {
    const monster_shapes::Shape& shape = *monster_shapes::Find(type);
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < shape.size; ++i) cells.emplace_back(shape.cells[i].dx, shape.cells[i].dy);
    for (int k = 0; k < turns; ++k)
        for (auto& c : cells) c = {-c.second, c.first};
    int minX = 99, minY = 99;
    for (const auto& c : cells) minX = std::min(minX, c.first), minY = std::min(minY, c.second);
    for (auto& c : cells) c = {c.first - minX, c.second - minY};
    return cells;
}

TEST(MonsterPictures, EachPictureCoversItsMonsterCellsAndNothingElse) {
    const char* kSuffixes[4] = {"", "_90", "_180", "_270"};
    for (int type = 1; type <= monster_shapes::kTypeCount; ++type)
        for (int turns = 0; turns < 4; ++turns) {
            const std::string path = "Data/Images/Monster" + std::to_string(type) + kSuffixes[turns] + ".png";
            Pixels picture;
            std::string error;
            ASSERT_TRUE(ReadPng(GeneratedPath(path), picture, error)) << error;
            const auto cells = TurnedCells(type, turns);
            int columns = 0, rows = 0;
            for (const auto& c : cells) columns = std::max(columns, c.first + 1), rows = std::max(rows, c.second + 1);
            EXPECT_EQ(picture.width, columns * 64) << path;
            EXPECT_EQ(picture.height, rows * 64) << path;
            if (picture.width != columns * 64 || picture.height != rows * 64) continue;
            for (int cx = 0; cx < columns; ++cx)
                for (int cy = 0; cy < rows; ++cy) {
                    if (std::find(cells.begin(), cells.end(), std::pair{cx, cy}) != cells.end()) continue;
                    int painted = 0;
                    for (int y = cy * 64 + 24; y < cy * 64 + 40; ++y)
                        for (int x = cx * 64 + 24; x < cx * 64 + 40; ++x) painted += picture.At(x, y, 3) > 8;
                    EXPECT_EQ(painted, 0) << path << " paints the empty cell " << cx << "," << cy;
                }
        }
}

}  // namespace
