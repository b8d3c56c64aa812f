#pragma once

#include <memory>
#include <vector>

#include "engine/effect.h"

// Plays its children one after another on its own target. Each child starts
// in the tick its predecessor ends (reading its start values from the state
// the predecessor left) and moves first on the next tick. A sequence has no
// delay of its own; delays belong to the children.
class Sequence : public Effect {
public:
    Sequence();
    ~Sequence() override;

    // Ownership passes to the sequence; all children are added before the start.
    void Add(std::unique_ptr<Effect> effect);
    // Children still held (a child is freed once it has ended).
    int GetChildCount() const;

    void Start(Animatable* target) override;
    void Update() override;
    bool IsFinished() const override;
    // Finishes the current child, then starts and finishes every later one in
    // turn, so the target ends in the final state of the last child.
    void Finish() override;
    std::unique_ptr<Effect> Clone() const override;

private:
    // Index of the first child still held; the size when none is left.
    std::size_t FirstHeld() const;

    std::vector<std::unique_ptr<Effect>> children_;
};
