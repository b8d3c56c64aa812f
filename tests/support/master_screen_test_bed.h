#pragma once

// What the tests of the main menu and of the player choice share: a fresh
// working directory with the build's generated Data, the headless renderer
// and the recording mixer, the hub's three shared sounds, and ways to read
// sprites and sounds back.

#include <gtest/gtest.h>

#include <string>

#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "tests/support/headless_engine.h"
#include "tests/support/random_source.h"
#include "tests/support/temp_workdir.h"

class MenuTestBed : public ::testing::Test {
protected:
    MenuTestBed() {
        // The hub loads these for every screen and overlay.
        g_SoundManager->Load("Data/Sounds/Clic.wav", "Clic", 1);
        g_SoundManager->Load("Data/Sounds/MouseOver.wav", "MouseOver", 3);
        g_SoundManager->Load("Data/Sounds/Window.wav", "Window", 5);
    }

    SpriteRecord& Sprite(SpriteHandle handle) { return g_Renderer->GetSprite(handle); }
    // The image a sprite was made from; empty for handle 0.
    std::string ImageOf(SpriteHandle handle) {
        if (handle == 0) {
            return "";
        }
        return g_Renderer->GetTexturePath(g_Renderer->GetSprite(handle).textureIndex);
    }
    Point PositionOf(SpriteHandle handle) {
        const SpriteRecord& record = g_Renderer->GetSprite(handle);
        return {record.x, record.y};
    }
    int AlphaOf(SpriteHandle handle) { return g_Renderer->GetSprite(handle).alpha; }

    // How often the sound "Data/Sounds/<name>.wav" was played since the last ClearSounds.
    int Plays(const std::string& name) { return engine.Plays(name); }
    void ClearSounds() { engine.GetAudio().ClearRecords(); }

    ScopedRandomSource random{FixedSequence(11)};
    TempWorkdir workdir;
    HeadlessEngine engine;
};
