#pragma once

#include <memory>
#include <vector>

#include "engine/sprite_group.h"
#include "engine/sprite_record.h"
#include "screens/colour_cycle.h"

// The Puzzle screen's level gauge at the bottom of the screen: one small star
// per playable cell, lit one after another as cells get their star, over a
// background that cycles through the level's colours. Some steps carry an
// item (a gem of a colour, a bomb or a black pawn) that pulses once reached;
// the screen takes the reached items one by one, in step order, to choose its
// next waiting tiles. The bar is full, and the level won, when every step is
// lit.
class ProgressBar {
public:
    // Item kinds: 0 none, 1 to 7 a gem of that colour, 8 a bomb, 9 a black pawn.
    static constexpr int kBomb = 8;
    static constexpr int kBlack = 9;

    ProgressBar(int steps, int centreX, int colourCount);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void StartColourCycling() { cycling_ = true; }
    int GetStep() const { return currentStep_; }
    int GetStepCount() const { return stepCount_; }
    // Lights the next star; every reached item that is not fading in starts
    // to pulse.
    void Advance();
    // Steps count from 1; false beyond the last.
    bool HasItem(int step) const;
    // Each puts an item on a free step; an occupied step keeps its item.
    void PlaceGem(int step, int colour);
    void PlaceBomb(int step);
    void PlaceBlack(int step);
    // The first reached item is taken when it is of the asked kind: its
    // colour, or true; otherwise 0 or false and nothing changes.
    int TakeGem();
    bool TakeBomb();
    bool TakeBlack();
    void Update();
    // The background or an item runs an effect.
    bool IsBusy() const;

    // Read-only views for tests.
    int GetFirstStarX() const { return firstStarX_; }
    int GetItemKind(int step) const;
    SpriteHandle GetItemSprite(int step) const;
    SpriteGroup* GetItemGroup(int step) const;
    const std::vector<SpriteHandle>& GetStars() const { return stars_; }
    const std::vector<SpriteHandle>& GetBackgrounds() const { return backgrounds_; }
    SpriteHandle GetCentreSprite() const { return centreSprite_; }
    SpriteHandle GetStartMarker() const { return startMarker_; }
    SpriteHandle GetEndMarker() const { return endMarker_; }
    int GetCurrentColour() const { return cycle_.GetColour(); }

private:
    struct Item {
        std::unique_ptr<SpriteGroup> group;
        SpriteHandle sprite = 0;
        int kind = 0;
    };

    void Place(int step, int kind);
    // The first reached step with an item; 0 when none.
    int FirstReachedItem() const;
    // Takes the first reached item when its kind passes the test.
    template <typename KindTest>
    int TakeFirst(KindTest test);
    Point StepPosition(int step) const;

    std::unique_ptr<SpriteGroup> backgroundGroup_;
    std::vector<SpriteHandle> backgrounds_;
    SpriteHandle centreSprite_ = 0;
    std::vector<SpriteHandle> stars_;
    std::vector<Item> items_;
    ColourCycle cycle_;
    bool cycling_ = false;
    int stepCount_;
    int currentStep_ = 0;
    int firstStarX_;
    SpriteHandle startMarker_ = 0;
    SpriteHandle endMarker_ = 0;
};
