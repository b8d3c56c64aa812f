#pragma once

#include <memory>
#include <vector>

class CGrid;
class TileBase;

// The Monsters tray: a row of single tiles below the board, made by the
// board, laid out half a cell apart around a point and slid up from the
// bottom of the screen; tiles are taken from the last place towards the
// first. Places are numbered from 1 where special tiles are put in.
class TileTray {
public:
    TileTray(CGrid* board, int capacity, int centreX, int centreY);
    ~TileTray();
    TileTray(const TileTray&) = delete;
    TileTray& operator=(const TileTray&) = delete;

    void Fill();
    void Refill();
    void PutGemTile(int place, int colour);
    // Bomb and black tiles never replace a gem tile.
    void PutBombTile(int place);
    void PutBlackTile(int place);
    std::unique_ptr<TileBase> TakeTile();
    int GetTileCount() const;
    void SlideIn();
    bool IsBusy() const { return busy_; }
    void Update();
    void FadeOutAll();

    // What tests look at: the tile of a place counted from 1, or null.
    TileBase* GetTile(int place) const;

private:
    bool IsFilledPlace(int place) const;

    int centreX_;
    int centreY_;
    int capacity_;
    CGrid* board_;
    std::vector<std::unique_ptr<TileBase>> places_;  // empty once taken
    bool busy_ = false;
};
