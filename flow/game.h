#pragma once

// The hub the main window drives: built once the window and its devices
// exist, updated once per tick, handed every input event, destroyed when the
// window closes. For now it stands alone; the screens come later.
class Game {
public:
    Game();
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void Update();

    void OnLButtonDown(unsigned flags, int x, int y);
    void OnLButtonUp(unsigned flags, int x, int y);
    void OnLButtonDblClk(unsigned flags, int x, int y);
    void OnRButtonDown(unsigned flags, int x, int y);
    void OnRButtonUp(unsigned flags, int x, int y);
    void OnMouseMove(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags);
};
