#pragma once

// What the hub needs of the player choice and name entry: a plain overlay,
// not a screen. It reorders and extends the roster it was made on in place,
// so that the chosen player ends up first, and raises its done flag when the
// choice is over. It hears only left-button releases and mouse moves.
class PlayerChoiceOverlay {
public:
    PlayerChoiceOverlay() = default;
    PlayerChoiceOverlay(const PlayerChoiceOverlay&) = delete;
    PlayerChoiceOverlay& operator=(const PlayerChoiceOverlay&) = delete;
    virtual ~PlayerChoiceOverlay() = default;

    virtual void Update() = 0;
    virtual bool IsDone() const = 0;
    virtual void OnLButtonUp(unsigned flags, int x, int y) = 0;
    virtual void OnMouseMove(unsigned flags, int x, int y) = 0;
};
