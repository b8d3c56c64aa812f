#pragma once

#include <memory>

class TileBase;

// The supply of tiles that fall into the Stacks well, as the Stacks screen
// sees it.
class TileStackBase {
public:
    TileStackBase() = default;
    TileStackBase(const TileStackBase&) = delete;
    TileStackBase& operator=(const TileStackBase&) = delete;
    virtual ~TileStackBase() = default;

    virtual void Update() {}
    // A new fill only once the stack is empty; the number of tiles held.
    virtual int RefillIfEmpty(int bombPercent, int blackCount) = 0;
    virtual bool IsBusy() const = 0;
    virtual void FadeOutAll() = 0;
    // The front tile, handed to the caller; null while dealing in or empty.
    virtual std::unique_ptr<TileBase> PopTile() = 0;
    virtual int GetTileCount() const = 0;
    // The column (counted from 1) that the front tile belongs to.
    virtual int GetColumnNumber() const = 0;
    virtual int GetCapacity() const = 0;
    // Tile n (counted from 1) becomes a one-colour gem tile.
    virtual void PutGemTile(int n, int colour) = 0;
    virtual void DealIn() = 0;
    virtual void Generate(int bombPercent, int blackCount) = 0;
};
