#pragma once

#include <memory>

class TileGroup;

// A timed animation of a whole monster (a TileGroup), counted in ticks like
// the effects of single sprites: a negative frame counter counts down a start
// delay; a finished animation stops in its final state and stays attached,
// not running, until the group's owner detaches and deletes it.
class PieceAnimation {
public:
    PieceAnimation() = default;
    PieceAnimation(const PieceAnimation&) = delete;
    PieceAnimation& operator=(const PieceAnimation&) = delete;
    virtual ~PieceAnimation() = default;

    virtual void Start(TileGroup* group);
    virtual void Reset();
    // Final state, then not running.
    virtual void Stop();
    virtual void Tick();
    virtual void Finish() = 0;
    virtual void Update() = 0;
    virtual bool IsFinished() const = 0;
    virtual std::unique_ptr<PieceAnimation> Clone() const = 0;

    bool IsRunning() const { return running_; }
    int GetFrameCounter() const { return frameCounter_; }

protected:
    TileGroup* target_ = nullptr;
    int frameCounter_ = 0;
    bool running_ = false;
};
