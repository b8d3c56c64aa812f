#include "flow/game.h"

#include "engine/frame_counter.h"

Game::Game() = default;

Game::~Game() = default;

void Game::Update() {
    ++g_FrameCounter;
}

void Game::OnLButtonDown(unsigned, int, int) {}

void Game::OnLButtonUp(unsigned, int, int) {}

void Game::OnLButtonDblClk(unsigned, int, int) {}

void Game::OnRButtonDown(unsigned, int, int) {}

void Game::OnRButtonUp(unsigned, int, int) {}

void Game::OnMouseMove(unsigned, int, int) {}

void Game::OnKeyDown(unsigned, unsigned, unsigned) {}

void Game::OnKeyUp(unsigned, unsigned, unsigned) {}
