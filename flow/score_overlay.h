#pragma once

// What the hub needs of the score screen: a plain overlay, not a screen, that
// the hub polls once per tick through its flags. It hears only left-button
// releases and mouse moves.
class ScoreOverlay {
public:
    ScoreOverlay() = default;
    ScoreOverlay(const ScoreOverlay&) = delete;
    ScoreOverlay& operator=(const ScoreOverlay&) = delete;
    virtual ~ScoreOverlay() = default;

    virtual void Update() = 0;
    virtual bool IsOkPressed() const = 0;
    // The player answered yes to resetting the shown mode.
    virtual bool IsResetConfirmed() const = 0;
    virtual bool IsClosing() const = 0;
    virtual void BeginClose() = 0;
    virtual bool IsClosed() const = 0;
    virtual void OnLButtonUp(unsigned flags, int x, int y) = 0;
    virtual void OnMouseMove(unsigned flags, int x, int y) = 0;
};
