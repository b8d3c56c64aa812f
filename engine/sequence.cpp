/*
 * Plays a list of effects in order by passing one Tick per Update to the current child. A child
 * that ends is freed but leaves a null slot behind, so the first non-null slot marks the current
 * child. The last child's end, or an empty list, sets running_ to 0.
 */
#include "engine/sequence.h"

Sequence::Sequence() = default;

Sequence::~Sequence() = default;

void Sequence::Add(std::unique_ptr<Effect> effect) {
    if (effect) {
        children_.push_back(std::move(effect));
    }
}

int Sequence::GetChildCount() const {
    int count = 0;
    for (const auto& child : children_) {
        count += child ? 1 : 0;
    }
    return count;
}

std::size_t Sequence::FirstHeld() const {
    std::size_t i = 0;
    while (i < children_.size() && !children_[i]) {
        ++i;
    }
    return i;
}

void Sequence::Start(Animatable* target) {
    const std::size_t first = FirstHeld();
    if (first < children_.size()) {
        children_[first]->Start(target);
    }
    Effect::Start(target);
}

void Sequence::Update() {
    const std::size_t current = FirstHeld();
    if (current == children_.size()) {
        running_ = 0;
        return;
    }
    children_[current]->Tick();
    if (children_[current]->IsRunning()) {
        return;
    }
    // The slot is emptied rather than erased, so current + 1 still names the successor.
    children_[current].reset();
    if (current + 1 < children_.size()) {
        children_[current + 1]->Start(target_);
    } else {
        running_ = 0;
    }
}

bool Sequence::IsFinished() const {
    return running_ == 0;
}

void Sequence::Finish() {
    std::size_t i = FirstHeld();
    if (i == children_.size()) {
        return;
    }
    children_[i]->Finish();
    for (++i; i < children_.size(); ++i) {
        // Later children have not been started yet; Start must come first so that each reads its
        // start values from the state its predecessor has just left.
        children_[i]->Start(target_);
        children_[i]->Finish();
        children_[i].reset();
    }
}

std::unique_ptr<Effect> Sequence::Clone() const {
    auto copy = std::make_unique<Sequence>();
    for (const auto& child : children_) {
        // Ended children are null and are skipped, so the copy of a partly played sequence begins
        // with the current child.
        if (child) {
            copy->Add(child->Clone());
        }
    }
    return copy;
}
