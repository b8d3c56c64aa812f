/*
 * Builds a help page's pictures and sprite groups from a table and carries out what the page's
 * scripts ask for. RunSteps in the header asks IsIdle whether the groups a row waits for are at
 * rest, then hands the row's actions to Do. Do writes to pictures directly and passes each group
 * of a range to DoToGroup, which sets it in place or gives it a new effect. TickEffects moves
 * those effects on, and their end is what lets later rows run.
 */
#include "screens/help_screen.h"

#include <algorithm>
#include <cstddef>

#include "engine/command_words.h"
#include "engine/effects/blink.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/fade_out.h"
#include "engine/effects/move_to.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/effects/pop_in_wobble.h"
#include "engine/effects/pulse.h"
#include "engine/effects/quarter_turn_left.h"
#include "engine/effects/shrink_and_vanish.h"
#include "engine/effects/spin.h"
#include "engine/effects/throb.h"
#include "engine/effects/zoom_down.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sequence.h"
#include "engine/sound_manager.h"
#include "engine/widgets/menu_tools.h"
#include "platform/debug_log.h"
#include "screens/empty_input_handler.h"

HelpScreen::HelpScreen(const std::string& name, const char* background, std::span<const HelpPicture> pictures,
                       int groupCount)
    : Screen(name, false) {
    if (background != nullptr) {
        SetBackground(background);
    }
    // Without a renderer the groups stay empty: their effects still run their
    // course, so the scripts go on as with pictures that failed to load.
    for (int i = 0; i < groupCount; ++i) {
        groups_.push_back(std::make_unique<SpriteGroup>());
    }
    if (g_Renderer != nullptr) {
        for (const HelpPicture& picture : pictures) {
            const SpriteHandle sprite = MakeMenuSprite(picture.image, {picture.x, picture.y}, picture.hidden);
            if (sprite == 0) {
                platform::WriteDebugLine(std::string("Help picture missing: ") + picture.image);
            }
            // A picture that failed to load still takes its slot, with handle 0, so a row number
            // in the table stays the index in pictures_.
            pictures_.push_back(sprite);
            // The table's group must be kNoHelpGroup or lie from 0 to groupCount - 1, since it
            // indexes groups_ directly.
            if (picture.group != kNoHelpGroup) {
                groups_[static_cast<std::size_t>(picture.group)]->AddLayer(sprite);
            }
        }
    }
    if (g_SoundManager != nullptr) {
        g_SoundManager->Load("Data/Sounds/Shake.wav", "Shake", 4);
    }
}

HelpScreen::~HelpScreen() {
    // The groups go first: their effects still point at them.
    groups_.clear();
    DeleteMenuSprites(pictures_);
    if (g_SoundManager != nullptr) {
        g_SoundManager->Unload("Shake");
    }
}

void HelpScreen::OnLButtonUp(unsigned /*flags*/, int /*x*/, int /*y*/) {
    PlayMenuSound("Clic");
    SetCommand(command::kPlay);
}

void HelpScreen::OnLButtonDown(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void HelpScreen::OnRButtonUp(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void HelpScreen::OnRButtonDown(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void HelpScreen::OnLButtonDblClk(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

void HelpScreen::OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    EmptyInputHandler(key, repeatCount, flags);
}

void HelpScreen::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) {
    EmptyInputHandler(key, repeatCount, flags);
}

void HelpScreen::OnMouseMove(unsigned flags, int x, int y) {
    EmptyInputHandler(flags, x, y);
}

// The null for an unknown number has a meaning to the callers: IsIdle counts such a group as idle
// and Do passes over it.
SpriteGroup* HelpScreen::GetGroup(int group) const {
    if (group < 0 || static_cast<std::size_t>(group) >= groups_.size()) {
        return nullptr;
    }
    return groups_[static_cast<std::size_t>(group)].get();
}

SpriteHandle HelpScreen::GetPicture(int picture) const {
    if (picture < 0 || static_cast<std::size_t>(picture) >= pictures_.size()) {
        return 0;
    }
    return pictures_[static_cast<std::size_t>(picture)];
}

void HelpScreen::TickEffects() {
    for (const auto& group : groups_) {
        TickEffectAndDropFinished(group.get());
    }
}

bool HelpScreen::IsIdle(const HelpWait& wait) const {
    // Only the first count ranges are real. The unused slots name group 0, and reading them would
    // make every wait depend on that group.
    for (std::size_t i = 0; i < wait.count; ++i) {
        for (int g = wait.ranges[i].first; g <= wait.ranges[i].last; ++g) {
            const SpriteGroup* group = GetGroup(g);
            if (group != nullptr && group->IsEffectRunning()) {
                return false;
            }
        }
    }
    return true;
}

int HelpScreen::GetPictureAlpha(int picture) const {
    return GetSpriteAlpha(GetPicture(picture));
}

void HelpScreen::SetPictureAlpha(int picture, int alpha) {
    SetSpriteAlpha(GetPicture(picture), alpha);
}

void HelpScreen::Do(const HelpActions& actions) {
    // The slots past count hold default actions, a FadeIn on group 0, so the loop must stop at
    // count.
    for (std::size_t i = 0; i < actions.count; ++i) {
        Do(actions.items[i]);
    }
}

void HelpScreen::Do(const HelpAction& action) {
    switch (action.what) {
    case HelpDo::ShowPicture:
    case HelpDo::HidePicture:
        // values[0] is the stride: pictures 4 to 10 with stride 3 touch 4, 7 and 10. The lower
        // limit of 1 keeps a stride left at 0 from looping forever.
        for (int p = action.targets.first; p <= action.targets.last; p += std::max(action.values[0], 1)) {
            SetPictureAlpha(p, action.what == HelpDo::ShowPicture ? 255 : 0);
        }
        return;
    case HelpDo::PlacePicture:
        // Only the first target is placed. The record is written through a reference, so there
        // must be a renderer and a picture that loaded.
        if (g_Renderer != nullptr && GetPicture(action.targets.first) != 0) {
            SpriteRecord& record = g_Renderer->GetSprite(GetPicture(action.targets.first));
            record.x = action.values[0];
            record.y = action.values[1];
            record.alpha = 255;
        }
        return;
    case HelpDo::StartMachine:
        // The state travels as an int, cast by help::StartMachine. RunSteps assigns the row's next
        // state after all its actions, so for the script whose row is running that assignment
        // comes last.
        SetMachineState(action.targets.first, action.values[0]);
        return;
    default:
        for (int g = action.targets.first; g <= action.targets.last; ++g) {
            if (SpriteGroup* group = GetGroup(g)) {
                // The extra delay grows from the start of the range, not from group 0: groups 3 to
                // 5 with delay 10 and stagger 5 start their fades after 10, 15 and 20. With the
                // default stagger of 0 they start together.
                DoToGroup(action, (g - action.targets.first) * action.stagger, *group);
            }
        }
        return;
    }
}

// The slots of v are filled by the functions in namespace help, so the two must change together.
// Only FadeIn and FadeOut use extraDelay; a stagger on another action has no effect.
void HelpScreen::DoToGroup(const HelpAction& action, int extraDelay, SpriteGroup& group) {
    const auto& v = action.values;
    switch (action.what) {
    case HelpDo::FadeIn:
        group.SetEffect(std::make_unique<FadeIn>(v[0] + extraDelay, v[1], v[2], v[3]));
        break;
    case HelpDo::FadeOut:
        group.SetEffect(std::make_unique<FadeOut>(v[0] + extraDelay, v[1]));
        break;
    case HelpDo::MoveTo:
        group.SetEffect(std::make_unique<MoveTo>(v[0], v[1], v[2], v[3]));
        break;
    case HelpDo::MoveWithBounce:
        group.SetEffect(std::make_unique<MoveWithBounce>(v[0], v[1], v[2], v[3], action.sound));
        break;
    case HelpDo::QuarterTurnLeft:
        group.SetEffect(std::make_unique<QuarterTurnLeft>(v[0]));
        break;
    case HelpDo::ShrinkAndVanish:
        group.SetEffect(std::make_unique<ShrinkAndVanish>(v[0], v[1]));
        break;
    case HelpDo::PopInWobble:
        group.SetEffect(std::make_unique<PopInWobble>(v[0], v[1], v[2], action.sound));
        break;
    case HelpDo::Blink:
        group.SetEffect(std::make_unique<Blink>(v[0], v[1], v[2]));
        break;
    case HelpDo::BlinkOutOfStep:
        // The phase is drawn once per group because this runs for each group in turn; v[0] is both
        // the limit of the draw and the half period.
        group.SetEffect(std::make_unique<Blink>(RandomInt(v[0]) + 1, v[0], v[1]));
        break;
    case HelpDo::Spin:
        group.SetEffect(std::make_unique<Spin>(v[0], false));
        break;
    case HelpDo::ZoomDown:
        // The start scale is a float and sits in reals, so the delay, third in the constructor, is
        // v[1].
        group.SetEffect(std::make_unique<ZoomDown>(v[0], action.reals[0], v[1], action.sound, action.secondSound));
        break;
    case HelpDo::Throb:
        group.SetEffect(std::make_unique<Throb>(v[0], v[1], v[2]));
        break;
    case HelpDo::FadeInThenPulse: {
        auto sequence = std::make_unique<Sequence>();
        sequence->Add(std::make_unique<FadeIn>(v[0], v[1], v[2], v[3]));
        // The fade takes v[0] to v[3] and the period v[4], which fills values; the amplitude comes
        // from reals.
        sequence->Add(std::make_unique<Pulse>(v[4], false, action.reals[0]));
        group.SetEffect(std::move(sequence));
        break;
    }
    // This and the three cases below act at once and start no effect, so they give a later wait
    // nothing to wait for.
    case HelpDo::SetAngle:
        group.SetAngle(action.reals[0]);
        break;
    case HelpDo::SetScale:
        group.SetScale(action.reals[0], action.reals[1]);
        break;
    case HelpDo::SetPosition:
        group.SetPosition(v[0], v[1]);
        break;
    case HelpDo::SetRelativeAlpha:
        group.SetRelativeAlpha(v[0]);
        break;
    // Do handles the picture and machine actions itself. A new group action needs its own case
    // here, or it is silently skipped.
    default:
        break;
    }
}
