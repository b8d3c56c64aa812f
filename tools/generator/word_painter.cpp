// Images that are mostly words: buttons, menu items, cards, help texts,
// banners, labels and the comment lines of the menu.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "jewels.h"
#include "names.h"
#include "painters.h"
#include "widgets.h"

namespace art {
namespace {

const std::map<std::string, Rgb>& ButtonColours() {
    static const std::map<std::string, Rgb> colours = {{"ButtonMenu", FromBytes(255, 140, 30)},
                                                       {"ButtonScore", FromBytes(150, 70, 220)},
                                                       {"ButtonOptions", FromBytes(40, 120, 230)},
                                                       {"ButtonQuit", FromBytes(230, 50, 50)},
                                                       {"ButtonPlay", FromBytes(40, 190, 60)},
                                                       {"ButtonOK", FromBytes(40, 190, 60)},
                                                       {"EnterNewName", FromBytes(40, 140, 230)},
                                                       {"ResetGame", FromBytes(240, 120, 30)},
                                                       {"Yes", FromBytes(40, 190, 60)},
                                                       {"No", FromBytes(230, 50, 50)}};
    return colours;
}

bool PaintButton(const AssetRow& row, Canvas& canvas) {
    std::string base = row.name;
    const bool highlight = base.size() > 5 && base.substr(base.size() - 5) == "PopUp";
    if (highlight) base = base.substr(0, base.size() - 5);
    const auto it = ButtonColours().find(base);
    if (it == ButtonColours().end()) return false;
    Box box = canvas.Bounds();
    if (highlight) {
        const AssetRow* plain = FindAsset(base);
        double w = plain ? plain->width : box.w - 6, h = plain ? plain->height : box.h - 6;
        if (w >= box.w) {  // same size as the plain one: keep room for the glow
            w -= 8;
            h -= 8;
        }
        box = {(box.w - w) / 2, (box.h - h) / 2, w, h};
    } else {
        box = box.Inset(1);
    }
    // Buttons that stand side by side share one size of words, whatever their
    // heights: the menu's five, and the answers of the score screen.
    static const std::vector<std::vector<std::string>> kRows = {
        {"ButtonMenu", "ButtonScore", "ButtonPlay", "ButtonOptions", "ButtonQuit"}, {"Yes", "No", "ButtonOK"}};
    double wordsSize = 0;
    for (const auto& family : kRows) {
        if (std::find(family.begin(), family.end(), base) == family.end()) continue;
        std::vector<std::pair<std::string, Box>> buttons;
        for (const std::string& name : family)
            if (const AssetRow* other = FindAsset(name))
                buttons.emplace_back(other->words,
                                     ButtonWordsBox(Box{0, 0, double(other->width), double(other->height)}.Inset(1)));
        TextStyle style = ButtonWordsStyle(box, it->second, highlight);
        style.size = 40;  // one start for every button, so each finds the same size
        wordsSize = SharedSize(canvas, buttons, style);
    }
    Button(canvas, box, it->second, row.words, highlight, wordsSize);
    return true;
}

// Pop-up menu items are words on the pop-up's own panel; the highlight is
// larger and glows.
bool PaintPopUpItem(const AssetRow& row, Canvas& canvas) {
    if (!StartsWith(row.name, "PopUp_") || row.name == "PopUp_Fond") return false;
    const bool highlight = StartsWith(row.name, "PopUp_L_");
    TextStyle style = TitleStyle(highlight ? 42 : 32);  // one style for the column, whatever its height
    if (!highlight) {
        style.top = kWhite;
        style.bottom = FromBytes(200, 220, 255);
        style.outline = FromBytes(30, 40, 110);
    } else {
        Glow(
            canvas,
            [&](cairo_t* m) {
                RoundedRect(m, canvas.Bounds().Inset(5), canvas.Height() / 2.5);
                cairo_fill(m);
            },
            6, FromBytes(255, 220, 110), 0.6);
    }
    // The six items stand in one column: they share one size of words.
    const std::string prefix = highlight ? "PopUp_L_" : "PopUp_";
    const double inset = highlight ? 2 : 1;
    std::vector<std::pair<std::string, Box>> items;
    for (const char* item : {"Help", "ResumeGame", "Options", "RestartLevel", "ExitToMainMenu", "ExitToDesktop"})
        if (const AssetRow* other = FindAsset(prefix + item))
            items.emplace_back(other->words, Box{0, 0, double(other->width), double(other->height)}.Inset(inset));
    style.size = SharedSize(canvas, items, style);
    DrawWords(canvas, row.words, canvas.Bounds().Inset(inset), style);
    return true;
}

bool PaintCard(const AssetRow& row, Canvas& canvas) {
    if (!StartsWith(row.name, "TutoPopUp")) return false;
    Card(canvas, canvas.Bounds().Inset(1), row.words);
    return true;
}

// Mouse and space-bar hints under the cards.
bool PaintHint(const AssetRow& row, Canvas& canvas) {
    if (row.name != "LeftClickTutoPopUp" && row.name != "SpaceBarTutoPopUp") return false;
    cairo_t* cr = canvas.Cr();
    const Box b = canvas.Bounds();
    PanelLook look{FromBytes(90, 140, 240), FromBytes(40, 60, 170), FromBytes(20, 24, 90), b.h / 2, 2, 0.4, 0};
    GlossyPanel(canvas, b.Inset(1), look);
    Box icon{6, 5, b.h - 10, b.h - 10};
    // The mouse and the key: white plastic shaded to grey, outlined.
    auto plastic = [&](double top, double bottom) {
        FillWith(cr, VerticalGradient(top, bottom, kWhite, FromBytes(190, 196, 215)), true);
        SetColour(cr, kInk);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    };
    if (row.name == "LeftClickTutoPopUp") {
        RoundedRect(cr, {icon.x + 4, icon.y, icon.w - 8, icon.h}, (icon.w - 8) / 2);
        plastic(icon.y, icon.y + icon.h);
        cairo_rectangle(cr, icon.x + 5, icon.y + 1, icon.w / 2 - 5, icon.h * 0.4);
        FillWith(cr,
                 VerticalGradient(icon.y, icon.y + icon.h * 0.4, FromBytes(255, 224, 120), FromBytes(240, 160, 20)));
    } else {
        icon.w = 34;
        RoundedRect(cr, {icon.x, icon.y + icon.h * 0.3, icon.w, icon.h * 0.55}, 3);
        plastic(icon.y + icon.h * 0.3, icon.y + icon.h * 0.85);
    }
    TextStyle s;
    s.size = b.h * 0.5;
    s.outlineWidth = 1.5;
    s.shadowDy = 1.5;
    s.shadowDx = 1;
    DrawWords(canvas, row.words, {icon.x + icon.w + 4, 2, b.w - icon.x - icon.w - 10, b.h - 4}, s);
    return true;
}

// A panel with a header of words, the rest left for a number (goal banners).
bool PaintGoalBanner(const AssetRow& row, Canvas& canvas) {
    if (row.name != "NumberOfMonsters" && row.name != "NumberOfLines") return false;
    const Box b = canvas.Bounds();
    PanelLook look{FromBytes(120, 80, 230), FromBytes(50, 30, 140), FromBytes(250, 200, 80), 26, 5, 0.35, 0.5};
    GlossyPanel(canvas, b.Inset(6), look);
    cairo_t* cr = canvas.Cr();
    RoundedRect(cr, {b.w * 0.22, b.h * 0.5, b.w * 0.56, b.h * 0.42}, 18);
    SetColour(cr, FromBytes(20, 14, 70), 0.45);
    cairo_fill(cr);
    DrawWords(canvas, row.words, {18, 14, b.w - 36, b.h * 0.38}, TitleStyle(46));
    return true;
}

bool PaintSign(const AssetRow& row, Canvas& canvas) {
    if (row.name != "TC_GridNotValid") return false;
    const Box b = canvas.Bounds();
    PanelLook look{FromBytes(255, 120, 90), FromBytes(200, 30, 30), FromBytes(90, 10, 10), 14, 3, 0.35, 0.4};
    GlossyPanel(canvas, b.Inset(3), look);
    TextStyle s;
    s.size = 22;
    s.wrap = true;
    s.outline = FromBytes(90, 10, 10);
    s.outlineWidth = 2;
    DrawWords(canvas, row.words, b.Inset(12), s);
    return true;
}

// Which words are banners (gold, big) and which are plain white lines.
bool IsBanner(const std::string& n) {
    static const char* const kBanners[] = {"YouWin",
                                           "GameOver",
                                           "NoValidMove",
                                           "CaptureTime",
                                           "NoMonsterToCapture",
                                           "GemsSpecialBonus",
                                           "BonusForEmptyBoxes",
                                           "FinalScore",
                                           "UnlockNewGame",
                                           "ChoosePlayer",
                                           "Welcome",
                                           "Loading",
                                           "HelpPuzzleQ3YouWin",
                                           "GameTitlePuzzle",
                                           "GameTitleMonsters",
                                           "GameTitleStacks",
                                           "GameTitleTimeChallenge",
                                           "NewHighScore",
                                           "BetterThanHighScore",
                                           "TimeBonus",
                                           "LogoTitle"};
    for (const char* b : kBanners)
        if (n == b) return true;
    return StartsWith(n, "Bonus") && n.size() == 8;
}

constexpr const char* kSpectrumNames[9] = {"InfraRed", "Red",    "Orange", "Yellow",     "Green",
                                           "Blue",     "Indigo", "Violet", "UltraViolet"};

int SpectrumIndex(const std::string& colour) {
    for (int i = 0; i < 9; ++i)
        if (colour == kSpectrumNames[i]) return i;
    return -1;
}

bool PaintLevelName(const AssetRow& row, Canvas& canvas) {
    std::string colour;
    if (StartsWith(row.name, "SmallLevel"))
        colour = row.name.substr(10);
    else if (StartsWith(row.name, "Level") && row.name != "LevelBar" && row.name != "LevelCursor")
        colour = row.name.substr(5);
    const int i = SpectrumIndex(colour);
    if (i < 0) return false;
    TextStyle s = ColouredStyle(kSpectrum[i], canvas.Height());
    s.gloss = 0.25;
    // The nine names of a family share one size, so "Level Red" is not bigger
    // than "Level Orange" when the player moves on a colour.
    const std::string family = row.name.substr(0, row.name.size() - colour.size());
    std::vector<std::pair<std::string, Box>> names;
    for (const char* name : kSpectrumNames)
        if (const AssetRow* other = FindAsset(family + name))
            names.emplace_back(other->words, Box{0, 0, double(other->width), double(other->height)});
    s.size = SharedSize(canvas, names, s);
    DrawWords(canvas, row.words, canvas.Bounds(), s);
    return true;
}

bool PaintPlainWords(const AssetRow& row, Canvas& canvas) {
    if (row.words.empty()) return false;
    const Box b = canvas.Bounds();
    if (IsBanner(row.name)) {
        TextStyle s = TitleStyle(b.h * 0.9);
        s.gloss = 0.2;
        if (row.name == "GameOver" || row.name == "NoValidMove" || row.name == "NoMonsterToCapture") {
            s.top = FromBytes(255, 210, 200);
            s.bottom = FromBytes(240, 60, 50);
            s.outline = FromBytes(80, 10, 20);
        }
        if (StartsWith(row.name, "GameTitle")) {
            s.top = FromBytes(255, 255, 255);
            s.bottom = FromBytes(120, 220, 255);
            s.outline = FromBytes(20, 40, 120);
        }
        DrawWords(canvas, row.words, b.Inset(1), s);
        return true;
    }
    TextStyle s;
    if (StartsWith(row.name, "Comments")) {  // one line, the same size on every page
        s.size = 30;
        s.gloss = 0.15;
        DrawWords(canvas, row.words, b.Inset(1), s);
        return true;
    }
    s.size = std::min(b.h * 0.8, 30.0);
    s.wrap = b.h > 60 || row.words.size() > 40;
    s.outlineWidth = s.size > 18 ? 3 : 2;
    if (b.h < 30) {  // a short line (the welcome line's "If this is not you,"): a thin rim keeps the words big
        s.outlineWidth = 1.6;
        s.shadowDx = 1;
        s.shadowDy = 1.5;
        s.shadowBlur = 2;
    }
    if (StartsWith(row.name, "Help")) {
        s.size = 26;
        s.wrap = true;
        s.valign = 0;
    }
    if (row.name == "YourScore" || row.name == "HighScore") {
        // The label's value is centred on the image's middle and the best's label
        // stands at the chart's right end: two short lines, narrow enough to
        // keep inside the panel.
        s.size = 22;
        s.wrap = true;
        s.lineSpacing = 0.85;
        const std::string two =
            row.words.substr(0, row.words.find(' ')) + "\n" + row.words.substr(row.words.find(' ') + 1);
        DrawWords(canvas, two, {b.w / 2 - 46, 1, 92, b.h - 2}, s);
        return true;
    }
    if (row.name == "HelpPuzzleTCQ13Text" || row.name == "HelpMonstersTCQ13Text") {
        // The pulsing game title is drawn over the top of this text: leave room.
        DrawWords(canvas, row.words, {8, 120, b.w - 16, b.h - 130}, s);
        return true;
    }
    DrawWords(canvas, row.words, b.Inset(1), s);
    return true;
}

}  // namespace

bool PaintWords(const AssetRow& row, Canvas& canvas) {
    return PaintButton(row, canvas) || PaintPopUpItem(row, canvas) || PaintCard(row, canvas) ||
           PaintHint(row, canvas) || PaintGoalBanner(row, canvas) || PaintSign(row, canvas) ||
           PaintLevelName(row, canvas) || PaintPlainWords(row, canvas);
}

}  // namespace art
