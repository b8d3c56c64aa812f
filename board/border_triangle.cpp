/*
 * Shows a triangle that can turn, as four sprite groups, one per direction, each with a grey and a
 * coloured picture. The groups share position, angle and effect, and the angle decides which of
 * them is visible. They are built only when a renderer exists; without one the holders stay empty
 * and the methods have nothing to act on. Update moves the effects, fades between neighbouring
 * groups and resets direction_, which Show and a later rebuild then use.
 */
#include "board/border_triangle.h"

#include <algorithm>
#include <string>

#include "board/board_colours.h"
#include "engine/effect.h"
#include "engine/renderer.h"
#include "engine/sprite_group.h"

namespace {

constexpr const char* kStems[4] = {"Data/Images/CarreNord", "Data/Images/CarreEst", "Data/Images/CarreSud",
                                   "Data/Images/CarreOuest"};

// Holder angle and last cross-fade angle for each starting direction.
constexpr float kHolderAngles[4] = {0.0f, 270.0f, 180.0f, 90.0f};
constexpr int kLastAngles[4] = {0, 90, 180, 270};

// Hands the picture from holder `from` to holder `to` within the first 45
// degrees past `base`; both opacities are truncated from the same value.
void CrossFade(SpriteGroup& to, SpriteGroup& from, float angle, float base) {
    // The fade is complete after 45 degrees and the min holds it there. At 15 degrees past the
    // base `to` gets 33 and `from` 66, so the pair can sum to 99.
    const double t = std::min(100.0, (static_cast<double>(angle) - base) / 45.0 * 100.0);
    to.SetAlpha(static_cast<int>(t));
    from.SetAlpha(static_cast<int>(100.0 - t));
}

}  // namespace

// The mask keeps the direction a valid index: 5 becomes 1 and -1 becomes 3.
BorderTriangle::BorderTriangle(int colour, int direction) : colour_(colour), direction_(direction & 3) {
    if (g_Renderer != nullptr) {
        Build();
    }
}

// The groups go first, as they were given the handles of the sprites deleted next.
BorderTriangle::~BorderTriangle() {
    holders_.clear();
    DeleteSprites();
}

void BorderTriangle::DeleteSprites() {
    if (g_Renderer == nullptr) {
        return;
    }
    for (SpriteHandle& handle : greySprites_) {
        if (handle != 0) g_Renderer->DeleteSprite(handle);
        // Cleared so that a later call, such as the destructor's after SetColour, does not delete
        // the same sprite twice.
        handle = 0;
    }
    for (SpriteHandle& handle : colouredSprites_) {
        if (handle != 0) g_Renderer->DeleteSprite(handle);
        handle = 0;
    }
}

void BorderTriangle::Build() {
    const std::string digit = ColourDigitText(colour_);
    for (int i = 0; i < 4; ++i) {
        greySprites_[i] = g_Renderer->CreatePicture(std::string(kStems[i]) + "0.png");
    }
    for (int i = 0; i < 4; ++i) {
        colouredSprites_[i] = g_Renderer->CreatePicture(kStems[i] + digit + ".png");
    }
    for (int i = 0; i < 4; ++i) {
        const std::uint8_t alpha = i == direction_ ? 255 : 0;
        const float degrees = 90.0f * static_cast<float>(i);
        for (SpriteHandle handle : {greySprites_[i], colouredSprites_[i]}) {
            if (handle != 0) {
                SpriteRecord& record = g_Renderer->GetSprite(handle);
                record.alpha = alpha;
                // Sprite i is turned by 90 * i, and a holder resting in direction i by the angle
                // that completes the full turn: 90 and 270 for direction 1.
                if (i != 0) record.SetAngle(degrees);
            }
        }
        auto holder = std::make_unique<SpriteGroup>();
        holder->AddLayer(greySprites_[i]);
        holder->AddLayer(colouredSprites_[i]);
        holders_.push_back(std::move(holder));
    }
    lastAngle_ = kLastAngles[direction_];
    if (direction_ != 0) {
        for (auto& holder : holders_) holder->SetAngle(kHolderAngles[direction_]);
    }
}

int BorderTriangle::GetShownColour() const {
    if (g_Renderer == nullptr) {
        return 0;
    }
    for (SpriteHandle handle : colouredSprites_) {
        if (handle != 0 && g_Renderer->GetSprite(handle).alpha != 0) {
            return colour_;
        }
    }
    return 0;
}

void BorderTriangle::Show() {
    if (g_Renderer != nullptr && colouredSprites_[direction_] != 0) {
        g_Renderer->GetSprite(colouredSprites_[direction_]).alpha = 255;
    }
}

void BorderTriangle::Hide() {
    if (g_Renderer == nullptr) {
        return;
    }
    for (SpriteHandle handle : colouredSprites_) {
        if (handle != 0) g_Renderer->GetSprite(handle).alpha = 0;
    }
}

void BorderTriangle::SetPosition(int x, int y) {
    for (auto& holder : holders_) holder->SetPosition(x, y);
}

Point BorderTriangle::GetPosition() const {
    return holders_.empty() ? Point{} : holders_[0]->GetPosition();
}

// Rebuilds the pictures, since the colour is part of their file names. Build makes the triangle
// visible again and sets the resting angle of direction_, so a hidden state or a half-done turn is
// lost; the position is read first and put back.
void BorderTriangle::SetColour(int colour) {
    if (colour == colour_) {
        return;
    }
    const Point position = GetPosition();
    // A running move stops where it stands.
    if (!holders_.empty() && holders_[0]->IsEffectRunning()) {
        for (auto& holder : holders_) holder->DetachEffect();
    }
    holders_.clear();
    DeleteSprites();
    colour_ = colour;
    if (g_Renderer == nullptr) {
        return;
    }
    Build();
    SetPosition(position.x, position.y);
}

void BorderTriangle::SetEffect(std::unique_ptr<Effect> effect) {
    if (!effect || holders_.empty()) {
        return;
    }
    for (auto& holder : holders_) holder->DetachEffect();
    // Taken before the move, after which `effect` no longer reaches the object. The other holders
    // get clones because a unique_ptr can have only one owner.
    const Effect& original = *effect;
    holders_[0]->SetEffect(std::move(effect));
    for (std::size_t i = 1; i < holders_.size(); ++i) {
        holders_[i]->SetEffect(original.Clone());
    }
}

std::unique_ptr<Effect> BorderTriangle::DetachEffect() {
    if (holders_.empty()) {
        return nullptr;
    }
    for (std::size_t i = 1; i < holders_.size(); ++i) holders_[i]->DetachEffect();
    return holders_[0]->DetachEffect();
}

bool BorderTriangle::IsEffectRunning() const {
    return std::any_of(holders_.begin(), holders_.end(), [](const auto& h) { return h->IsEffectRunning(); });
}

void BorderTriangle::Update() {
    if (holders_.empty()) {
        return;
    }
    for (auto& holder : holders_) holder->TickEffect();
    // Holder 0 speaks for all four, which turn together. The wrap turns 450 into 90 and -90 into
    // 270, but leaves 360 itself alone.
    float a = holders_[0]->GetAngle();
    while (a < 0.0f) a += 360.0f;
    while (a > 360.0f) a -= 360.0f;
    // Read before the fades, which change the opacity of whole groups and could light a coloured
    // picture that was hidden.
    const int shown = GetShownColour();
    const int whole = static_cast<int>(a);
    if (whole != lastAngle_) {
        lastAngle_ = whole;
        if (a >= 0.0f && a <= 90.0f) {
            CrossFade(*holders_[3], *holders_[0], a, 0.0f);
        }
        // At exactly 90 both this block and the one above run, and they agree: holder 3 ends at
        // 100.
        if (a >= 90.0f && a <= 180.0f) {
            CrossFade(*holders_[2], *holders_[3], a, 90.0f);
        }
        if (a >= 180.0f && a <= 270.0f) {
            CrossFade(*holders_[1], *holders_[2], a, 180.0f);
        }
        if (a >= 270.0f && a <= 360.0f) {
            CrossFade(*holders_[0], *holders_[1], a, 270.0f);
        }
        // Applied in this order so that a bound takes the later rule.
        if (a <= 45.0f || a >= 315.0f) direction_ = 0;
        if (a >= 45.0f && a <= 135.0f) direction_ = 3;
        if (a >= 135.0f && a <= 225.0f) direction_ = 2;
        if (a >= 225.0f && a <= 315.0f) direction_ = 1;
    }
    // A hidden triangle stays hidden while it turns, showing only its grey image.
    if (shown == 0) {
        Hide();
    }
}
