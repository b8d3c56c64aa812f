/*
 * Feeds lists of input events to an InputTranslator and checks the exact calls that come out the
 * other end. CallLog is the receiving sink and turns each call into a short text line, so a whole
 * exchange can be compared as a list of strings. Small builder functions make the events, and each
 * TranslationCase pairs them with the lines expected. One parameterized test body runs both
 * tables, first keys and then mouse. Events go in order to a single translator per case, because
 * what a press or release gives depends on the events before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_translator.h"
#include "platform/virtual_keys.h"

namespace {

using platform::InputEvent;
using platform::MouseButton;
using Kind = InputEvent::Kind;

// Writes every call the game would receive as one short line.
class CallLog : public platform::InputSink {
public:
    // Kept in order of arrival and compared as a whole, so an extra, missing or swapped call fails
    // a case just as a wrong argument does.
    std::vector<std::string> calls;

    void OnLButtonDown(unsigned f, int x, int y) override { Mouse("LDown", f, x, y); }
    void OnLButtonUp(unsigned f, int x, int y) override { Mouse("LUp", f, x, y); }
    void OnLButtonDblClk(unsigned f, int x, int y) override { Mouse("LDbl", f, x, y); }
    void OnRButtonDown(unsigned f, int x, int y) override { Mouse("RDown", f, x, y); }
    void OnRButtonUp(unsigned f, int x, int y) override { Mouse("RUp", f, x, y); }
    void OnMouseMove(unsigned f, int x, int y) override { Mouse("Move", f, x, y); }
    void OnKeyDown(unsigned k, unsigned r, unsigned f) override { Key("KeyDown", k, r, f); }
    void OnKeyUp(unsigned k, unsigned r, unsigned f) override { Key("KeyUp", k, r, f); }

private:
    // Mouse overrides all end here, with the flags before the position: a left press at 10,20 with
    // flags 1 is logged as LDown(1,10,20).
    void Mouse(const char* what, unsigned f, int x, int y) {
        calls.push_back(std::string(what) + "(" + std::to_string(f) + "," + std::to_string(x) + "," +
                        std::to_string(y) + ")");
    }
    // Keeps the argument order of the sink, with the last number in decimal. In the tables below
    // it is 0 for a first press, 16384 (bit 14) for a repeated one and 49152 (bits 14 and 15) for
    // a release.
    void Key(const char* what, unsigned k, unsigned r, unsigned f) {
        calls.push_back(std::string(what) + "(" + std::to_string(k) + "," + std::to_string(r) + "," +
                        std::to_string(f) + ")");
    }
};

// Sets only the kind, key and repeat mark. The modifiers stay as a new InputEvent has them, and
// WithShift or WithAlt add them on top.
InputEvent Press(unsigned key, bool repeat = false) {
    InputEvent e;
    e.kind = Kind::KeyDown;
    e.key = key;
    e.repeat = repeat;
    return e;
}

InputEvent Release(unsigned key) {
    InputEvent e;
    e.kind = Kind::KeyUp;
    e.key = key;
    return e;
}

// Works on a copy taken by value, so it can wrap a builder call directly, as in
// WithShift(Press(vk::kDown)), and leaves the argument of the caller alone.
InputEvent WithShift(InputEvent e) {
    e.shift = true;
    return e;
}

InputEvent WithAlt(InputEvent e) {
    e.alt = true;
    return e;
}

// Shared by the five mouse helpers below, which fix the kind and button. The time matters to the
// cases about double clicks, where the gap between two presses decides the result.
InputEvent Button(Kind kind, MouseButton button, std::uint32_t timeMs, int x, int y) {
    InputEvent e;
    e.kind = kind;
    e.button = button;
    e.timeMs = timeMs;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent LeftDown(std::uint32_t t, int x, int y) {
    return Button(Kind::ButtonDown, MouseButton::Left, t, x, y);
}
InputEvent LeftUp(std::uint32_t t, int x, int y) {
    return Button(Kind::ButtonUp, MouseButton::Left, t, x, y);
}
InputEvent RightDown(std::uint32_t t, int x, int y) {
    return Button(Kind::ButtonDown, MouseButton::Right, t, x, y);
}
InputEvent RightUp(std::uint32_t t, int x, int y) {
    return Button(Kind::ButtonUp, MouseButton::Right, t, x, y);
}
// Button needs some button, so a move carries Left even when nothing is held. The expected flags
// show that this value is not used for them: a move after the left button is released gives
// Move(0,13,23).
InputEvent Move(std::uint32_t t, int x, int y) {
    return Button(Kind::MouseMove, MouseButton::Left, t, x, y);
}

// The name becomes the last part of the test's name, so within one table it must be unique and
// hold only letters, digits and underscores, as GoogleTest demands.
struct TranslationCase {
    const char* name;
    std::vector<InputEvent> events;
    std::vector<std::string> calls;
};

class InputTranslation : public ::testing::TestWithParam<TranslationCase> {};

// The translator and log are made anew for each case, so no held button or earlier press can leak
// from one case into the next.
TEST_P(InputTranslation, GivesTheGameExactlyTheseCalls) {
    platform::InputTranslator translator;
    CallLog log;
    for (const InputEvent& event : GetParam().events) {
        translator.Translate(event, log);
    }
    EXPECT_EQ(log.calls, GetParam().calls);
}

namespace vk = platform::vk;
// Letters follow kA without gaps, so a letter's number is kA plus its distance from 'A'. For Q
// that is 65 + 16 = 81, the number in the HeldLetterRepeats lines.
constexpr unsigned kX = vk::kA + ('X' - 'A');
constexpr unsigned kQ = vk::kA + ('Q' - 'A');

// Keys fall into groups. Letters, digits, space and kOther give presses and releases, and a held
// letter repeats. Enter, Escape, Tab and the left, right and up arrows give only the release. The
// down arrow gives one press, with 0 as its second number, and drops its repeats; with shift held
// even that press is gone. Alt, keys pressed with it and F10 give nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputTranslation,
    ::testing::Values(
        TranslationCase{"HeldDownArrowOnePressPerPress",
                        {Press(vk::kDown), Press(vk::kDown, true), Press(vk::kDown, true), Press(vk::kDown, true),
                         Release(vk::kDown), Press(vk::kDown), Release(vk::kDown)},
                        {"KeyDown(40,0,0)", "KeyUp(40,1,49152)", "KeyDown(40,0,0)", "KeyUp(40,1,49152)"}},
        TranslationCase{"ShiftDownIsNotTheShortcut",
                        {WithShift(Press(vk::kDown)), WithShift(Release(vk::kDown))},
                        {"KeyUp(40,1,49152)"}},
        TranslationCase{"HeldLetterRepeats",
                        {Press(kQ), Press(kQ, true), Press(kQ, true), Release(kQ)},
                        {"KeyDown(81,1,0)", "KeyDown(81,1,16384)", "KeyDown(81,1,16384)", "KeyUp(81,1,49152)"}},
        TranslationCase{"SpaceAndDigits",
                        {Press(vk::kSpace), Release(vk::kSpace), Press(vk::k0 + 7), Release(vk::k0 + 7)},
                        {"KeyDown(32,1,0)", "KeyUp(32,1,49152)", "KeyDown(55,1,0)", "KeyUp(55,1,49152)"}},
        TranslationCase{
            "EnterAndEscapeOnlyRelease",
            {Press(vk::kEnter), Press(vk::kEnter, true), Release(vk::kEnter), Press(vk::kEscape), Release(vk::kEscape)},
            {"KeyUp(13,1,49152)", "KeyUp(27,1,49152)"}},
        TranslationCase{"ArrowsAndTabOnlyRelease",
                        {Press(vk::kLeft), Press(vk::kLeft, true), Release(vk::kLeft), Press(vk::kRight),
                         Release(vk::kRight), Press(vk::kUp), Release(vk::kUp), Press(vk::kTab), Release(vk::kTab)},
                        {"KeyUp(37,1,49152)", "KeyUp(39,1,49152)", "KeyUp(38,1,49152)", "KeyUp(9,1,49152)"}},
        TranslationCase{"AltKeysBelongToTheSystem",
                        {Press(vk::kAlt), WithAlt(Press(kX)), WithAlt(Release(kX)), WithAlt(Release(vk::kAlt)),
                         Press(vk::kF10), Release(vk::kF10)},
                        {}},
        TranslationCase{"KeysWithoutANumberStillArrive",
                        {Press(vk::kOther), Release(vk::kOther)},
                        {"KeyDown(255,1,0)", "KeyUp(255,1,49152)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Left adds 1 to the flags and right adds 2, counted after the event: with left held, a right
// press gives 3 and its release 1. A left press 300 ms after the last and 3 and 4 pixels away is a
// double click; 501 ms or 5 pixels is not. A double click uses up its pair, so the press 150 ms
// later is plain. A fast second right press is dropped, though its release arrives. Positions are
// clamped to 0..1023 and 0..767.
INSTANTIATE_TEST_SUITE_P(
    Mouse, InputTranslation,
    ::
        testing::
            Values(TranslationCase{"ClickWithButtonFlags",
                                   {LeftDown(0, 10, 20), Move(5, 12, 22), LeftUp(10, 12, 22), Move(20, 13, 23)},
                                   {"LDown(1,10,20)", "Move(1,12,22)", "LUp(0,12,22)", "Move(0,13,23)"}},
                   TranslationCase{"DoubleClickThenPlainPress",
                                   {LeftDown(0, 100, 100), LeftUp(80, 100, 100), LeftDown(300, 103, 96),
                                    LeftUp(380, 103, 96), LeftDown(450, 103, 96), LeftUp(500, 103, 96)},
                                   {"LDown(1,100,100)", "LUp(0,100,100)", "LDbl(1,103,96)", "LUp(0,103,96)",
                                    "LDown(1,103,96)", "LUp(0,103,96)"}},
                   TranslationCase{"SecondPressTooLate",
                                   {LeftDown(0, 100, 100), LeftUp(50, 100, 100), LeftDown(501, 100, 100)},
                                   {"LDown(1,100,100)", "LUp(0,100,100)", "LDown(1,100,100)"}},
                   TranslationCase{"SecondPressTooFar",
                                   {LeftDown(0, 100, 100), LeftUp(50, 100, 100), LeftDown(100, 105, 100)},
                                   {"LDown(1,100,100)", "LUp(0,100,100)", "LDown(1,105,100)"}},
                   TranslationCase{"RightPressBreaksThePair",
                                   {LeftDown(0, 100, 100), LeftUp(50, 100, 100), RightDown(100, 100, 100),
                                    RightUp(150, 100, 100), LeftDown(200, 100, 100)},
                                   {"LDown(1,100,100)", "LUp(0,100,100)", "RDown(2,100,100)", "RUp(0,100,100)",
                                    "LDown(1,100,100)"}},
                   TranslationCase{"FastRightPairLosesItsSecondPress",
                                   {RightDown(0, 5, 5), RightUp(40, 5, 5), RightDown(100, 5, 5), RightUp(140, 5, 5)},
                                   {"RDown(2,5,5)", "RUp(0,5,5)", "RUp(0,5,5)"}},
                   TranslationCase{
                       "BothButtonsHeld",
                       {LeftDown(0, 1, 1), RightDown(10, 1, 1), RightUp(20, 1, 1), LeftUp(30, 1, 1)},
                       {"LDown(1,1,1)", "RDown(3,1,1)", "RUp(1,1,1)", "LUp(0,1,1)"}},
                   TranslationCase{
                       "LetterboxPositionsAreClamped",
                       {Move(0, -40, 300), LeftDown(10, 1100, -3), LeftUp(20, 1024, 768), Move(30, 2000, 9000)},
                       {"Move(0,0,300)", "LDown(1,1023,0)", "LUp(0,1023,767)", "Move(0,1023,767)"}},
                   TranslationCase{
                       "ShiftAndControlFlags",
                       {[] {
                           // Built in a lambda called on the spot, since no helper sets control.
                           // Both modifiers together give 12, with neither button bit set.
                           InputEvent e = Move(0, 3, 4);
                           e.shift = true;
                           e.control = true;
                           return e;
                       }()},
                       {"Move(12,3,4)"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
