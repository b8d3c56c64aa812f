#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"

class PieceAnimation;
class TileBase;

// A monster: 2 to 5 tiles kept at whole-cell offsets from each other, moved,
// turned about their common centre, faded and hit-tested as one piece, and
// animated by a PieceAnimation. Positions are tiles' top-left pixels.
class TileGroup {
public:
    explicit TileGroup(int monsterId);
    ~TileGroup();
    TileGroup(const TileGroup&) = delete;
    TileGroup& operator=(const TileGroup&) = delete;

    // The first tile goes to (column, row) * 64; later ones are placed
    // relative to the first tile where it stands now.
    void AddTile(std::unique_ptr<TileBase> tile, int column, int row);
    Point GetPosition() const { return topLeft_; }
    Point GetCentre() const { return centre_; }
    // Stops the current animation (final state) and starts the new one.
    void SetAnimation(std::unique_ptr<PieceAnimation> animation);
    std::unique_ptr<PieceAnimation> DetachAnimation();
    bool IsAnimationRunning() const;
    int GetMonsterId() const { return monsterId_; }
    int GetAlpha() const { return opacity_; }
    void MoveBy(int dx, int dy);
    void SetPosition(int x, int y);
    void SetCentre(int x, int y);
    void SetAngle(float degrees);
    float GetAngle() const;
    void Update();
    bool HitTest(int x, int y) const;
    // Over all tiles; an empty group gives (-1024, -768).
    Size GetSize() const;
    // Only ever lowers the tiles' opacity.
    void SetAlpha(int percent);
    void GetTileCentres(std::vector<Point>& out) const;
    // Hands every tile over (they keep their monster id) and empties the group.
    void ReleaseTiles(std::vector<std::unique_ptr<TileBase>>& out);

    // What tests look at.
    int GetTileCount() const { return static_cast<int>(tiles_.size()); }
    TileBase* GetTile(int i) const;
    const std::vector<Point>& GetOffsets() const { return offsets_; }
    const PieceAnimation* GetAnimation() const { return animation_.get(); }

private:
    void UpdateTopLeft();

    std::vector<std::unique_ptr<TileBase>> tiles_;
    std::vector<Point> positions_;  // parallel to tiles_
    // Each tile's centre relative to the group's centre at the reference angle.
    std::vector<Point> offsets_;
    Point centre_{};
    Point topLeft_{};
    int monsterId_;
    std::unique_ptr<PieceAnimation> animation_;
    float referenceAngle_ = 0.0f;
    int opacity_ = 100;
};
