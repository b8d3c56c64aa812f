#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/sprite_group.h"
#include "engine/sprite_record.h"
#include "screens/help_script.h"

// What the help pages of the three games share: they own every picture and
// group they show, tick the groups' effects before their scripts, and close
// on any left click, wherever and whenever it comes, with "Clic" and the word
// "Play" for the game screen that opened them. Every other input is ignored.
class HelpScreen : public Screen {
public:
    ~HelpScreen() override;

    void OnLButtonUp(unsigned flags, int x, int y) override;
    void OnLButtonDown(unsigned flags, int x, int y) override;
    void OnRButtonUp(unsigned flags, int x, int y) override;
    void OnRButtonDown(unsigned flags, int x, int y) override;
    void OnLButtonDblClk(unsigned flags, int x, int y) override;
    void OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags) override;
    void OnMouseMove(unsigned flags, int x, int y) override;

    // By the index of the screen's own tables; null or 0 outside them. A
    // picture that did not load has handle 0 and leaves its group empty.
    SpriteGroup* GetGroup(int group) const;
    SpriteHandle GetPicture(int picture) const;

protected:
    // Sets the background (none when null), makes the pictures in order and
    // loads "Shake", the sound of the title popping in.
    HelpScreen(const std::string& name, const char* background, std::span<const HelpPicture> pictures, int groupCount);

    // One tick of every group's effect, in group order; an effect that has
    // ended is detached (its final state applied) and deleted.
    void TickEffects();
    bool IsIdle(const HelpWait& wait) const;
    void Do(const HelpActions& actions);
    // The StartMachine action: the screen puts one of its scripts in a state.
    virtual void SetMachineState(int machine, int state) = 0;

    template <typename State>
    void RunSteps(std::span<const HelpStep<State>> steps, State& state) {
        for (const HelpStep<State>& step : steps) {
            if (state == step.state && IsIdle(step.wait)) {
                Do(step.actions);
                state = step.next;
            }
        }
    }

    int GetPictureAlpha(int picture) const;
    void SetPictureAlpha(int picture, int alpha);

private:
    void Do(const HelpAction& action);
    void DoToGroup(const HelpAction& action, int extraDelay, SpriteGroup& group);

    std::vector<SpriteHandle> pictures_;
    std::vector<std::unique_ptr<SpriteGroup>> groups_;
};
