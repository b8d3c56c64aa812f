#pragma once

// The yardstick the window benchmarks compare the game's renderer with: a
// frame of turned, tinted 64 by 64 sprites of one image drawn straight
// through SDL with the game's window settings, nothing of the game between.

#include <unistd.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <system_error>
#include <vector>

#include "engine/sprite_record.h"
#include "platform/game_surface.h"
#include "platform/png_image.h"
#include "platform/raw_sdl_sprites.h"
#include "platform/window.h"

// The benchmark's images live in a temporary folder of their own.
class ImageFolder {
public:
    ImageFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~ImageFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ImageFolder(const ImageFolder&) = delete;
    ImageFolder& operator=(const ImageFolder&) = delete;

    // A 64 by 64 tile with a frame, so that turning it has something to show.
    std::string Tile(int number) {
        platform::RgbaImage image;
        image.width = 64;
        image.height = 64;
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                const bool edge = x < 4 || y < 4 || x > 59 || y > 59;
                image.pixels.insert(image.pixels.end(),
                                    {static_cast<std::uint8_t>(edge ? 255 : 40 + number),
                                     static_cast<std::uint8_t>(edge ? 255 : 120), static_cast<std::uint8_t>(200), 255});
            }
        }
        const std::string path = (path_ / ("Tile" + std::to_string(number) + ".png")).string();
        platform::WritePngImage(path, image);
        return path;
    }

    // A picture the size of the game's screen, every pixel opaque.
    std::string Screen() {
        platform::RgbaImage image;
        image.width = platform::kSurfaceWidth;
        image.height = platform::kSurfaceHeight;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                image.pixels.insert(image.pixels.end(),
                                    {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y | 0x10),
                                     static_cast<std::uint8_t>(x ^ y), 255});
            }
        }
        const std::string path = (path_ / "Screen.png").string();
        platform::WritePngImage(path, image);
        return path;
    }

private:
    std::filesystem::path path_;
};

// Sprite i of the frame: where it is, how it is turned and tinted.
inline void PlaceSprite(SpriteRecord& sprite, int i) {
    sprite.x = (i * 37) % 960;
    sprite.y = (i * 53) % 704;
    sprite.SetAngle(static_cast<float>(i * 7 % 360));
    sprite.SetColour(0xC0000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFF));
}

// Every frame turns each sprite on by a degree.
inline float AngleOf(int sprite, int frame) {
    return static_cast<float>((sprite * 7 + frame) % 360);
}

// `count` sprites of tile 0, placed as PlaceSprite places them, drawn
// straight through the window's SDL renderer frame after frame.
class RawSpriteFrame {
public:
    RawSpriteFrame(platform::Window& window, int count)
        : raw_(window, images_.Tile(0)), sprites_(static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            SpriteRecord record;
            PlaceSprite(record, i);
            platform::DrawCommand& sprite = sprites_[static_cast<std::size_t>(i)];
            sprite.x = static_cast<float>(record.x);
            sprite.y = static_cast<float>(record.y);
            sprite.argb = record.GetColour();
        }
    }

    // False when the tile could not be made into a texture.
    bool IsReady() const { return raw_.IsReady(); }

    // Turns every sprite on, as the renderer's frames do, and draws the frame.
    void Draw(int frame) {
        for (std::size_t i = 0; i < sprites_.size(); ++i) {
            // The renderer's handles start at 2.
            sprites_[i].rotation = AngleOf(static_cast<int>(i) + 2, frame) * std::numbers::pi_v<float> / 180.0f;
        }
        raw_.DrawFrame(sprites_);
    }

private:
    ImageFolder images_;
    platform::RawSdlSprites raw_;
    std::vector<platform::DrawCommand> sprites_;
};
