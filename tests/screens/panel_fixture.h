#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>

#include "engine/geometry.h"
#include "engine/renderer.h"
#include "tests/support/headless_engine.h"
#include "tests/support/temp_workdir.h"

// A game panel's test bed: a fresh working folder with the generated art, the
// null renderer and the recording mixer, a fixed mapping of colours to image
// digits (colour c uses digit kColourDigits[c]) and the debug log open.
class PanelTest : public ::testing::Test {
protected:
    static constexpr std::array<int, 8> kColourDigits{0, 3, 1, 5, 2, 7, 4, 6};

    PanelTest();
    ~PanelTest() override;

    const SpriteRecord& Sprite(SpriteHandle handle) { return engine.GetRenderer().GetSprite(handle); }
    int Alpha(SpriteHandle handle) { return Sprite(handle).alpha; }
    Point Position(SpriteHandle handle) { return {Sprite(handle).x, Sprite(handle).y}; }
    // Loads a generated sound under its own name, so that its plays are recorded.
    void LoadSound(const std::string& name, int channel);
    // How often the sound has played so far.
    int Plays(const std::string& name);
    // What the debug log holds so far.
    std::string LogText();

    TempWorkdir workdir;
    HeadlessEngine engine;

private:
    std::array<int, 8> savedDigits_;
};

// A panel test bed whose Data folder lacks some pictures (every other
// generated file is there).
class MissingPictureTest : public PanelTest {
protected:
    void Remove(std::initializer_list<const char*> pictures);
};
