#pragma once

#include <memory>
#include <vector>

#include "board/tile_stack_base.h"
#include "engine/geometry.h"

class CGrid;

// One fill of the Stacks supply: tiles made by the board (with the wave's
// bomb percentage and black count), shown as columns inside a screen
// rectangle, dealt in from below the screen, handed out front first while
// the rest of the column moves up; an emptied column makes the later ones
// slide left.
class TileStack : public TileStackBase {
public:
    TileStack(CGrid* board, int capacity, int columns, int left, int top, int right, int bottom, int bombPercent,
              int blackCount);
    ~TileStack() override;

    void Update() override;
    int RefillIfEmpty(int bombPercent, int blackCount) override;
    bool IsBusy() const override { return busy_; }
    void FadeOutAll() override;
    std::unique_ptr<TileBase> PopTile() override;
    int GetTileCount() const override { return static_cast<int>(tiles_.size()); }
    int GetColumnNumber() const override;
    int GetCapacity() const override { return capacity_; }
    void PutGemTile(int n, int colour) override;
    void DealIn() override;
    void Generate(int bombPercent, int blackCount) override;

    // What tests look at.
    const std::vector<int>& GetColumnStarts() const { return columnStarts_; }
    int GetHorizontalStep() const { return horizontalStep_; }
    int GetVerticalStep() const { return verticalStep_; }
    TileBase* GetTile(int i) const;
    // Where tile i rests once every move has arrived.
    Point GetSlot(int i) const;

private:
    int left_;
    int top_;
    int right_;
    int bottom_;
    int columns_;
    int capacity_;
    std::vector<int> columnStarts_;  // -1 once a column is used up
    int verticalStep_ = 0;
    int horizontalStep_ = 0;
    CGrid* board_;
    std::vector<std::unique_ptr<TileBase>> tiles_;  // entry 0 is the front tile
    bool busy_ = false;
};
