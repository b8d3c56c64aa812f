/*
 * Draws a four-sided tile as four stacked layers, keeps its side colours and runs its effects. The
 * constructor creates the sprites and files each one into its layer; after that the layers move,
 * scale and turn together, and layer 0 answers for the tile's position, size and angle. Update
 * ticks the effects, starts the next queued one and cross-fades the layers as the angle changes.
 * GetSides and ClearSide use that same angle to translate between view order and stored order. The
 * tile deletes its own sprites, once the groups showing them are gone.
 */
#include "board/tile.h"

#include <algorithm>
#include <string>

#include "board/board_colours.h"
#include "board/gem.h"
#include "engine/effect.h"
#include "engine/renderer.h"
#include "engine/sprite_group.h"

namespace {

// Indexed by `which`, in the same north, east, south, west order as the first index of
// sideImages_. The constructor appends the colour digit and the extension.
constexpr const char* kSideImageStems[4] = {"Data/Images/CarreNord", "Data/Images/CarreEst", "Data/Images/CarreSud",
                                            "Data/Images/CarreOuest"};

// Layer k shows the tile turned k quarter turns clockwise, so its sprites are
// drawn turned by -90 k degrees.
constexpr float kLayerAngles[4] = {0.0f, -90.0f, 180.0f, 90.0f};

// A handle of 0 means no picture: no record is touched and the 0 is passed on, which the loops
// over the images later skip.
SpriteHandle MakeSprite(const std::string& path, float degrees, std::uint8_t alpha) {
    const SpriteHandle handle = g_Renderer->CreatePicture(path);
    if (handle != 0) {
        SpriteRecord& record = g_Renderer->GetSprite(handle);
        record.SetAngle(degrees);
        record.alpha = alpha;
    }
    return handle;
}

// In C++ the remainder keeps the sign of the dividend, so -1 % 4 is -1; adding 4 before the second
// remainder gives 3. Side minus `which` goes down to -3, so plain % would index outside the
// arrays.
int Mod4(int value) {
    return ((value % 4) + 4) % 4;
}

// The whole part of an angle brought into 0..360. A whole angle of exactly
// 360 (reached only through rounding just below 0) is the upright tile, so it
// counts as 0: the picture shows layer 0 there and the sides must agree.
int NormalisedWholeAngle(float degrees) {
    int whole = static_cast<int>(degrees);
    if (whole < 0) {
        // Negative angles count back from 359: -90 gives 359 - 89 = 270, and -360 gives 359 - 359
        // = 0.
        whole = 359 - ((-whole - 1) % 360);
    } else if (whole > 360) {
        // 450 gives 89 + 1 = 90.
        whole = ((whole - 361) % 360) + 1;
    }
    return whole == 360 ? 0 : whole;
}

}  // namespace

Tile::Tile(int north, int east, int south, int west, int bombKind, bool withGem, int /*unused*/) {
    // Returning here leaves layers_ empty, which is what GetAngle, GetSides, QueueEffect and
    // others test for. The colours, bomb and gem passed in are dropped.
    if (g_Renderer == nullptr) {
        return;
    }
    for (int k = 0; k < 4; ++k) {
        layers_.push_back(std::make_unique<SpriteGroup>());
    }

    std::array<int, 4> colours = {north, east, south, west};
    // The unsigned comparison also catches negative values, which become very large. One such side
    // is enough to make the whole tile black.
    const bool black = std::any_of(colours.begin(), colours.end(),
                                   [](int c) { return static_cast<unsigned>(c) >= static_cast<unsigned>(kBlack); });
    if (black) {
        // All four sides take the value, so IsBlack needs to look at side 0 only. A black tile
        // carries neither bomb nor gem.
        colours = {kBlack, kBlack, kBlack, kBlack};
        bombKind = 0;
        withGem = false;
    } else {
        for (int& c : colours) {
            // Only 0 to 999 can get here; 8 and above become 1, so a stored colour is 0 to 7 or
            // kBlack.
            if (c > 7) {
                c = 1;
            }
        }
    }

    const char* baseImage = black ? "Data/Images/PionNoir.png" : "Data/Images/CarreBase.png";
    for (int k = 0; k < 4; ++k) {
        // Layer 0 starts opaque and the other three invisible, which matches lastWholeAngle_
        // starting at 0. CrossFadeLayers takes over once the tile turns.
        baseImages_[k] = MakeSprite(baseImage, kLayerAngles[k], k == 0 ? 255 : 0);
    }
    if (!black) {
        // Image `which` of side i belongs to layer i - which: layer k shows
        // side k + which at position `which`.
        for (int side = 0; side < 4; ++side) {
            if (colours[side] == 0) {
                continue;
            }
            for (int which = 0; which < 4; ++which) {
                // For the north side (0) and the east image (1) this is Mod4(-1) = 3, so layer 3
                // shows the north side's colour at its east edge.
                const int layer = Mod4(side - which);
                sideImages_[which][side] = MakeSprite(kSideImageStems[which] + ColourDigitText(colours[side]) + ".png",
                                                      kLayerAngles[layer], layer == 0 ? 255 : 0);
            }
        }
    }
    for (int k = 0; k < 4; ++k) {
        layers_[k]->AddLayer(baseImages_[k]);
        for (int which = 0; which < 4; ++which) {
            // The same relation read from the layer: layer 3 with the east image takes side Mod4(3
            // + 1) = 0. A blank side has no image, so its handle is 0.
            layers_[k]->AddLayer(sideImages_[which][Mod4(k + which)]);
        }
    }
    sides_ = colours;

    bombKind_ = bombKind;
    if (bombKind != 0) {
        // Every kind other than 0, 1 and 2 shares the surround picture, so kinds 3 and 4 look
        // alike and only GetBombKind tells them apart.
        const char* image = bombKind == 1   ? "Data/Images/BombHoriz.png"
                            : bombKind == 2 ? "Data/Images/BombVertic.png"
                                            : "Data/Images/BombSurround.png";
        bombImage_ = g_Renderer->CreatePicture(image);
        bombGroup_ = std::make_unique<SpriteGroup>();
        bombGroup_->AddLayer(bombImage_);
        bombGroup_->SuppressLinkOverlay();
    }
    if (withGem) {
        // The gem takes the first colour that is not blank in stored order: sides 0, 3, 5, 0 give
        // 3. With four blank sides it stays 0.
        int gemColour = 0;
        for (int c : colours) {
            if (c != 0) {
                gemColour = c;
                break;
            }
        }
        gem_ = std::make_unique<Gem>(gemColour, 0, 0);
    }
}

Tile::~Tile() {
    // Effects and groups go first, so none of them outlives the sprites it works on. AllImages
    // still works afterwards because the handles are kept in the tile itself.
    queue_.clear();
    layers_.clear();
    bombGroup_.reset();
    gem_.reset();
    if (g_Renderer != nullptr) {
        for (SpriteHandle handle : AllImages()) {
            g_Renderer->DeleteSprite(handle);
        }
    }
}

// Lists the handles that are not 0, at most 4 base, 16 side and 1 bomb image. The gem's sprites
// are not among them, so FadeTo does not reach the gem.
std::vector<SpriteHandle> Tile::AllImages() const {
    std::vector<SpriteHandle> images;
    for (SpriteHandle handle : baseImages_) {
        if (handle != 0) images.push_back(handle);
    }
    for (const auto& row : sideImages_) {
        for (SpriteHandle handle : row) {
            if (handle != 0) images.push_back(handle);
        }
    }
    if (bombImage_ != 0) images.push_back(bombImage_);
    return images;
}

const SpriteGroup* Tile::GetLayer(int k) const {
    return k >= 0 && k < static_cast<int>(layers_.size()) ? layers_[k].get() : nullptr;
}

SpriteHandle Tile::GetSideImage(int which, int side) const {
    return sideImages_[Mod4(which)][Mod4(side)];
}

void Tile::SetPosition(int x, int y) {
    for (auto& layer : layers_) layer->SetPosition(x, y);
    if (bombGroup_) bombGroup_->SetPosition(x, y);
    if (gem_) gem_->SetPosition(x, y);
}

Point Tile::GetPosition() const {
    return layers_.empty() ? Point{} : layers_[0]->GetPosition();
}

void Tile::MoveBy(int dx, int dy) {
    for (auto& layer : layers_) layer->MoveBy(dx, dy);
    if (bombGroup_) bombGroup_->MoveBy(dx, dy);
    if (gem_) gem_->MoveBy(dx, dy);
}

Point Tile::GetBottomCentre() const {
    return layers_.empty() ? Point{} : layers_[0]->GetBottomCentre();
}

Point Tile::GetCentre() const {
    return layers_.empty() ? Point{} : layers_[0]->GetCentre();
}

void Tile::SetAngle(float degrees) {
    for (int k = 0; k < static_cast<int>(layers_.size()); ++k) {
        // Each layer keeps its own quarter-turn offset, so layer k stands upright when the tile is
        // at 90 k degrees: at 90, layer 1 gets 0. The bomb and the gem are left out and stay
        // upright.
        layers_[k]->SetAngle(degrees - 90.0f * static_cast<float>(k));
    }
}

float Tile::GetAngle() const {
    return layers_.empty() ? 0.0f : layers_[0]->GetAngle();
}

Size Tile::GetSize() const {
    return layers_.empty() ? Size{} : layers_[0]->GetSize();
}

void Tile::Resize(int width, int height) {
    for (auto& layer : layers_) layer->Resize(width, height);
    if (bombGroup_) bombGroup_->Resize(width, height);
    if (gem_) gem_->Resize(width, height);
}

void Tile::FadeTo(int percent) {
    if (g_Renderer == nullptr) {
        return;
    }
    const int cap = std::clamp(percent * 255 / 100, 0, 255);
    for (SpriteHandle handle : AllImages()) {
        SpriteRecord& record = g_Renderer->GetSprite(handle);
        // Only higher values are cut, so layers hidden at 0 stay hidden. 50 percent caps at 127,
        // as the division drops the fraction.
        if (record.alpha > cap) {
            record.alpha = static_cast<std::uint8_t>(cap);
        }
    }
}

void Tile::SetScale(float scaleX, float scaleY) {
    for (auto& layer : layers_) layer->SetScale(scaleX, scaleY);
    if (bombGroup_) bombGroup_->SetScale(scaleX, scaleY);
    if (gem_) gem_->SetScale(scaleX, scaleY);
}

ScaleXY Tile::GetScale() const {
    return layers_.empty() ? ScaleXY{} : layers_[0]->GetScale();
}

// GetSides and ClearSide both go through this, so a view index means the same side in both.
// Fractions are dropped first: 89.9 is still quarter 0, 90 is quarter 1.
int Tile::ViewQuarter() const {
    const int whole = NormalisedWholeAngle(GetAngle());
    if (whole < 90) return 0;
    if (whole < 180) return 1;
    if (whole < 270) return 2;
    return 3;
}

void Tile::GetSides(std::vector<int>& sides) const {
    if (layers_.empty()) {
        return;
    }
    const int q = ViewQuarter();
    sides.clear();
    for (int view = 0; view < 4; ++view) {
        // With stored sides 1, 2, 3, 4 at 90 degrees, q is 1 and the result is 2, 3, 4, 1.
        sides.push_back(sides_[Mod4(view + q)]);
    }
}

void Tile::ClearSide(int viewSide) {
    if (layers_.empty()) {
        return;
    }
    const int side = Mod4(viewSide + ViewQuarter());
    for (int which = 0; which < 4; ++which) {
        SpriteHandle& image = sideImages_[which][side];
        if (image == 0) {
            continue;
        }
        // The image leaves its layer before the sprite is deleted, so the group is not left with a
        // dead handle. Setting the handle to 0 keeps the destructor from deleting it again.
        layers_[Mod4(side - which)]->RemoveLayer(image);
        g_Renderer->DeleteSprite(image);
        image = 0;
    }
    sides_[side] = 0;
}

bool Tile::IsBlank() const {
    // Looks at side values only: a tile with four cleared sides is blank even if it still has a
    // bomb or a gem.
    return std::all_of(sides_.begin(), sides_.end(), [](int c) { return c == 0; });
}

void Tile::DarkenBase() {
    if (g_Renderer == nullptr) return;
    for (SpriteHandle handle : baseImages_) {
        // On a coloured tile the player has placed, the next Update overwrites this tint.
        if (handle != 0) g_Renderer->GetSprite(handle).SetColour(0xFF000000u);
    }
}

void Tile::ResetBaseTint() {
    if (g_Renderer == nullptr) return;
    for (SpriteHandle handle : baseImages_) {
        if (handle != 0) g_Renderer->GetSprite(handle).SetColour(0xFFFFFFFFu);
    }
}

std::unique_ptr<Gem> Tile::TakeGem() {
    if (gem_) {
        gem_->BringToFront();
    }
    // The move leaves gem_ null, so HasGem turns false and a second call returns null.
    return std::move(gem_);
}

// Needs at least one layer; both callers check that first. Each layer gets its own copy because
// each is ticked separately.
void Tile::StartOnLayers(std::unique_ptr<Effect> effect, bool withBombAndGem) {
    for (auto& layer : layers_) {
        layer->DetachEffect();
    }
    // Started in the order layer 0, its clones, then the bomb and the gem: an
    // effect that draws a random number at its start draws in that order.
    const Effect& original = *effect;
    // Only the pointer changes hands, so `original` still refers to the effect now held by layer
    // 0. The clones below depend on layer 0 keeping it.
    layers_[0]->SetEffect(std::move(effect));
    for (int k = 1; k < static_cast<int>(layers_.size()); ++k) {
        layers_[k]->SetEffect(original.Clone());
    }
    // The bomb and the gem follow moves and fades, whether the effect starts
    // at once or after those queued before it; quarter turns leave them upright.
    if (withBombAndGem) {
        // Without the flag, an effect already on the bomb or the gem is left running.
        if (bombGroup_) {
            bombGroup_->DetachEffect();
            bombGroup_->SetEffect(original.Clone());
        }
        if (gem_) {
            gem_->DetachEffect();
            gem_->SetEffect(original.Clone());
        }
    }
}

bool Tile::QueueEffect(std::unique_ptr<Effect> effect, bool withBombAndGem) {
    if (!effect || layers_.empty()) {
        return false;
    }
    // Layer 0 speaks for all layers here, since they are given copies of the same effect.
    if (layers_[0]->IsEffectRunning()) {
        queue_.push_back({std::move(effect), withBombAndGem});
        return true;
    }
    // Nothing runs but effects still wait, as can happen between two updates. The new one joins
    // the back and the oldest starts, so the order of arrival holds: with A waiting and B
    // arriving, A starts and B waits.
    if (!queue_.empty()) {
        queue_.push_back({std::move(effect), withBombAndGem});
        QueuedEffect oldest = std::move(queue_.front());
        queue_.pop_front();
        StartOnLayers(std::move(oldest.effect), oldest.withBombAndGem);
        return true;
    }
    StartOnLayers(std::move(effect), withBombAndGem);
    return true;
}

std::unique_ptr<Effect> Tile::FinishEffects() {
    if (layers_.empty()) {
        return nullptr;
    }
    if (bombGroup_) bombGroup_->DetachEffect();
    if (gem_) gem_->DetachEffect();
    for (int k = 1; k < static_cast<int>(layers_.size()); ++k) {
        layers_[k]->DetachEffect();
    }
    // Only layer 0's effect is returned. queue_ is untouched, so waiting effects can still start
    // at a later Update.
    return layers_[0]->DetachEffect();
}

std::unique_ptr<Effect> Tile::CancelEffects() {
    if (layers_.empty()) {
        return nullptr;
    }
    if (bombGroup_) bombGroup_->CancelEffect();
    if (gem_) gem_->CancelEffect();
    for (int k = 1; k < static_cast<int>(layers_.size()); ++k) {
        layers_[k]->CancelEffect();
    }
    return layers_[0]->CancelEffect();
}

// Effects still in the queue, the bomb's and gem's own effects and the pulse do not count.
bool Tile::IsAnimating() const {
    return std::any_of(layers_.begin(), layers_.end(), [](const auto& layer) { return layer->IsEffectRunning(); });
}

void Tile::CrossFadeLayers(float angle) {
    // Each quarter turn hands the picture from one layer to the next within
    // its first 45 degrees; at a multiple of 90 both bordering quarters run,
    // in order, and the later one decides.
    for (int q = 0; q < 4; ++q) {
        const float low = 90.0f * static_cast<float>(q);
        if (angle < low || angle > low + 90.0f) {
            continue;
        }
        // At 30 degrees p is 66.7, so layer 1 gets 66 and layer 0 gets 33. From 45 on p stays at
        // 100 and the next layer shows alone.
        const double p = std::min(100.0, (static_cast<double>(angle) - low) * 100.0 / 45.0);
        layers_[(q + 1) % 4]->SetAlpha(static_cast<int>(p));
        layers_[q]->SetAlpha(static_cast<int>(100.0 - p));
    }
}

void Tile::PulseBomb() {
    const unsigned n = tickCounter_;
    // A triangle wave 30 ticks long: v climbs from 0 to 14, reaches 15 and falls back to 1, so the
    // scale runs between 1.0 and 1.3. Tick 20 gives 15 - 5 = 10, a scale of 1.2.
    const unsigned v = (n / 15) % 2 == 0 ? n % 15 : 15 - n % 15;
    const float scale = 1.0f + 0.02f * static_cast<float>(v);
    bombGroup_->SetScale(scale, scale);
    const Point centre = layers_[0]->GetCentre();
    const Size size = bombGroup_->GetSize();
    bombGroup_->SetPosition(centre.x - size.width / 2, centre.y - size.height / 2);
}

void Tile::Update() {
    ++tickCounter_;
    if (!layers_.empty()) {
        for (auto& layer : layers_) {
            layer->TickEffect();
        }
        if (!layers_[0]->IsEffectRunning() && !queue_.empty()) {
            // The bomb and the gem are ticked further down, so this is what brings their copies to
            // the final state before the next effect starts. The returned effect is dropped.
            FinishEffects();
            QueuedEffect next = std::move(queue_.front());
            queue_.pop_front();
            StartOnLayers(std::move(next.effect), next.withBombAndGem);
        }
        float angle = layers_[0]->GetAngle();
        while (angle < 0.0f) angle += 360.0f;
        while (angle > 360.0f) angle -= 360.0f;
        const int whole = static_cast<int>(angle);
        // Alphas are rewritten only when the whole degree changes, so a fade applied to a tile
        // that is not turning is kept.
        if (whole != lastWholeAngle_) {
            lastWholeAngle_ = whole;
            CrossFadeLayers(angle);
        }
    }
    if (bombGroup_) bombGroup_->TickEffect();
    if (gem_) gem_->Update();
    // A tile the player put down shows its coloured sides without the base.
    if (IsPlacedByPlayer() && !IsBlack() && g_Renderer != nullptr) {
        for (SpriteHandle handle : baseImages_) {
            if (handle != 0) g_Renderer->GetSprite(handle).SetColour(0x00000000u);
        }
    }
    if (bombGroup_ && pulse_ && !layers_.empty()) {
        // Comes after the effects have ticked, so it uses this tick's centre and has the last word
        // on the bomb's scale and position. StopPulse leaves the last scale in place.
        PulseBomb();
    }
}

void Tile::BringToFront() {
    if (g_Renderer == nullptr) {
        return;
    }
    const auto front = [](SpriteHandle handle) {
        if (handle != 0) g_Renderer->BringToFront(handle);
    };
    // The order of the calls sets the stacking: base, sides, bomb, and the gem last so that it
    // ends on top.
    for (SpriteHandle handle : baseImages_) front(handle);
    constexpr int kFrontOrder[4] = {0, 2, 1, 3};  // north, south, east, west image
    for (int side = 0; side < 4; ++side) {
        for (int which : kFrontOrder) front(sideImages_[which][side]);
    }
    if (bombGroup_) front(bombImage_);
    if (gem_) gem_->BringToFront();
}
