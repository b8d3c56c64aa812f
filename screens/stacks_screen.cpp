/*
 * Sets up a round of the Stacks game from a level record, turns mouse and keys into orders and
 * moves play on to the next wave. The constructor builds the pictures, the well, the tile stack,
 * the score panel and the time bonus, in that order, since the stack needs the board. Input does
 * not turn or shift the falling tile itself: it queues orders and changes the fall speed. Both the
 * constructor and NextWave fill the stack, add gem tiles for colours not yet collected and only
 * then deal in.
 */
#include "screens/stacks_screen.h"

#include <algorithm>
#include <string>

#include "board/gem.h"
#include "board/square_grid.h"
#include "board/stacks_well.h"
#include "board/tile_base.h"
#include "board/tile_stack.h"
#include "engine/command_words.h"
#include "engine/effects/fade_in.h"
#include "engine/effects/move_with_bounce.h"
#include "engine/int_to_string.h"
#include "engine/palette.h"
#include "engine/random.h"
#include "engine/renderer.h"
#include "engine/sound_manager.h"
#include "engine/widgets/menu_tools.h"
#include "platform/debug_log.h"
#include "platform/virtual_keys.h"
#include "player/player.h"
#include "screens/game_screen_effects.h"
#include "screens/game_screen_layout.h"
#include "screens/left_counter.h"
#include "screens/objective_counter.h"
#include "screens/score_panel.h"
#include "screens/stacks_help_screen.h"
#include "screens/stacks_screen_layout.h"
#include "screens/time_bonus_counter.h"
#include "screens/tuto_pop_up.h"

using namespace game_effects;
using namespace game_layout;
using namespace stacks_layout;

namespace {

// A picture in a group of its own, shown at once (the menu helpers make
// their pictures hidden).
void CreateShown(MenuPicture& picture, std::string_view path, Point position) {
    picture.Create(path, position);
    picture.SetOpacity(100);
}

// A wave index past a list is a corrupt record: at() throws.
int WaveValue(const std::vector<int>& list, int wave) {
    return list.at(static_cast<std::size_t>(wave));
}

}  // namespace

// The level record is read at once and must not be null; the player may be.
StacksScreen::StacksScreen(const StacksLevel* level, Player* player)
    : GameScreen("StacksScreen", false, player), level_(level) {
    // Each level gets its own images for the play colours.
    ShuffleColourDigits();
    SetBackground("Data/Images/FondEllipse.png");
    linesLeft_ = level_->linesToMake;
    // The two extra columns are the side walls: an inner width of 4 gives columns 0 to 5, with 0
    // and 5 as walls.
    columns_ = level_->innerWidth + 2;
    rows_ = kStacksWellRows;
    const int firstColours = WaveValue(level_->waveColourCounts, 0);
    const int firstBlank = WaveValue(level_->waveBlankPercents, 0);
    const int firstBombs = WaveValue(level_->waveBombPercents, 0);
    const int firstBlacks = WaveValue(level_->waveBlackCounts, 0);

    if (g_Renderer != nullptr) {
        for (MenuPicture& decoration : decorations_) {
            decoration.Create(kDecorationImage, {0, 0});
            decoration.SetOpacity(0);
            decoration.GetGroup()->SetScale(kDecorationScale, kDecorationScale);
            // The y value is drawn first.
            const int y = RandomInt(kDecorationSpanY) - kDecorationMargin;
            const int x = RandomInt(kDecorationSpanX) - kDecorationMargin;
            decoration.SetPosition({x, y});
            decoration.GetGroup()->SetAngle(static_cast<float>(RandomInt(360)));
        }
        CreateShown(logo_, kLogoImage, kLogoPosition);
        logo_.SetOpacity(0);
        logo_.SetEffect(std::make_unique<FadeIn>(kNoDelay, kLogoFadeInTicks, kLogoOpacity, kNoOpacity));
        // A width without a frame picture gives null, and the screen then goes without one.
        if (const FrameLayout* frame = FrameFor(columns_)) {
            CreateShown(frame_, frame->image, {frame->rest.x, 0});
            // The start lies one picture height above the top edge, so the sprite must exist
            // before it can be measured.
            frame_.SetPosition({frame->rest.x, -ImageSize(frame_.GetSprite()).height});
            frame_.SetEffect(std::make_unique<MoveWithBounce>(frame->rest.x, frame->rest.y, 0, 30, "Window"));
        }
    }
    const StacksWellBorders borders = BuildStacksWellBorders(columns_);
    // One pawn per colour that the level ever plays.
    const int pawnCount = level_->waveColourCounts.back();
    // Colours count from 1 and this list from 0: colour c has entry c - 1.
    colourCollected_.assign(static_cast<std::size_t>(pawnCount), 0);
    for (int c = 1; c <= pawnCount; ++c) {
        auto pawn = std::make_unique<MenuPicture>();
        if (g_Renderer != nullptr) {
            // The picture number comes from the shuffled table, so the shuffle has to come before
            // the pawns and the score panel.
            pawn->Create("Data/Images/GemmePion" + IntToString(g_ColourDigits[c]) + ".png", PawnPosition(c));
            pawn->SetOpacity(0);
            pawn->SetEffect(std::make_unique<FadeIn>(kPawnFadeInBase + kPawnFadeInGap * c, kPawnFadeInTicks,
                                                     kFullOpacity, kNoOpacity));
        }
        // Added without a renderer too, so the list keeps one entry per colour.
        pawns_.push_back(std::move(pawn));
    }

    const Point origin = StacksWellOrigin(columns_);
    auto board = std::make_unique<CSquareGrid>(
        columns_, rows_, origin.x, origin.y, firstColours, firstColours + 1, level_->rightColour, level_->bottomColour,
        level_->leftColour, borders.top, borders.right, borders.bottom, borders.left, firstBlank, 0, firstBombs, false);
    // Taken before the move below empties the owning pointer; the board itself lives on in the
    // Screen base.
    CGrid* grid = board.get();
    SetBoard(std::move(board));
    // The blank percentage is shared out 8 : 4 : 2 : 1. 30 gives 16, 8, 4 and 2; with 20 the
    // divisions round down to 10, 5, 2 and 1, which makes 18.
    grid->SetOneBlankPercent(firstBlank * 8 / 15);
    grid->SetTwoBlankPercent(firstBlank * 4 / 15);
    grid->SetThreeBlankPercent(firstBlank * 2 / 15);
    grid->SetFourBlankPercent(firstBlank / 15);

    fallSpeed_ = baseSpeed_ = startSpeed_ = kStartSpeed;

    const std::size_t presets = level_->presetCells.size();
    for (std::size_t i = 0; i < presets; ++i) {
        const LevelCell cell = level_->presetCells[i];
        // The colours run parallel to the cells; a shorter colour list makes at() throw.
        std::unique_ptr<TileBase> tile = grid->NewTile(true, level_->presetColours.at(i), false, true);
        tile->Anchor(false);
        // PlaceTile is handed the owning pointer itself, which may be empty afterwards, so the
        // address is noted first.
        TileBase* placed = tile.get();
        // The well's own column counts from the left wall.
        if (grid->PlaceTile(tile, cell.column + 1, cell.row, true, nullptr) && i == presets / 2) {
            // The middle tile of the list, the third of five, gives the point; if it cannot be
            // placed, the point is left as it was.
            presetPoint_ = placed->GetPosition();
        }
    }

    tileStack_ =
        std::make_unique<TileStack>(grid, columns_ * kTilesPerColumn, kStackCount, kStackRect.left, kStackRect.top,
                                    kStackRect.right, kStackRect.bottom, firstBombs, firstBlacks);
    // Nothing is collected yet, so the first fill gets a gem tile for each colour, up to
    // kMaxGemTiles.
    AddMissingGemTiles();
    tileStack_->DealIn();

    scorePanel_ = std::make_unique<ScorePanel>(firstColours, kScorePanelPosition.x, kScorePanelPosition.y, false);

    if (g_Renderer != nullptr) {
        CreateShown(banner_, kBannerImage, {0, kBannerStartY});
        // Starts one banner width left of the screen, just out of sight.
        banner_.SetPosition({-ImageSize(banner_.GetSprite()).width, kBannerStartY});
        banner_.SetEffect(std::make_unique<MoveWithBounce>(kBannerRest.x, kBannerRest.y, 0, 30, "Goal"));
        menuButton_.Create(kMenuButton, kMenuFadeStep);
        gemsBonus_.Create("Data/Images/GemsSpecialBonus.png", kGemsBonusPosition);
        bonusValue_.Create(BonusValueImage(firstColours * 100), kBonusValuePosition);
        emptyBoxes_.Create("Data/Images/BonusForEmptyBoxes.png", kEmptyBoxesPosition);
        winPicture_.Create("Data/Images/YouWin.png", kYouWinPosition);
        gameOver_.Create("Data/Images/GameOver.png", kGameOverPosition);
    }

    // Longer and wider levels with more colours give more time.
    const int t = level_->linesToMake * level_->innerWidth * firstColours * firstColours;
    // The colours count twice: 10 lines, an inner width of 4 and 5 colours give 10 * 4 * 25 = 1000
    // and a bonus of 1500.
    int bonus = static_cast<int>(static_cast<float>(t) * 1.5f);
    // Rounds up to a whole multiple of the step and leaves exact multiples alone. With a step of
    // 5, 1501 would become 1505.
    bonus = (bonus + kTimeBonusStep - 1) / kTimeBonusStep * kTimeBonusStep;
    timeBonus_ = std::make_unique<TimeBonusCounter>(kTimeBonusPosition.x, kTimeBonusPosition.y, bonus);

    if (g_SoundManager != nullptr) {
        for (const SoundEntry& sound : kSounds) {
            g_SoundManager->Load("Data/Sounds/" + std::string(sound.name) + ".wav", std::string(sound.name),
                                 sound.channel);
        }
    }
}

StacksScreen::~StacksScreen() {
    if (g_SoundManager != nullptr) {
        // Walks the same list as the loading loop, so a sound added there is released here as
        // well.
        for (const SoundEntry& sound : kSounds) {
            g_SoundManager->Unload(std::string(sound.name));
        }
    }
    // The tiles and the stack go before the board they were made by; the
    // Screen base deletes the board last.
    fallingTile_.reset();
    incomingTile_.reset();
    tileStack_.reset();
}

std::unique_ptr<Screen> StacksScreen::MakeHelpScreen(bool /*timed*/) const {
    return std::make_unique<StacksHelpScreen>();
}

void StacksScreen::OnHelpClosed() {
    // Only the first closing starts the intro; help opened again later leaves the state alone.
    if (introState_ == IntroState::NotStarted) {
        introState_ = IntroState::BannerSliding;
    }
}

void StacksScreen::OnLButtonUp(unsigned flags, int x, int y) {
    if (HelpTakesLButtonUp(flags, x, y) || CardTakesLButtonUp(flags, x, y)) {
        return;
    }
    // The release counts as a menu click only over the button; anywhere else it turns the tile, as
    // Space does.
    if (menuHovered_) {
        SetCommand(command::kMenu);
    } else {
        // Waits in the queue until a falling tile can take it.
        orders_.emplace_back(kTurnOrder, 0, 0, 0, 0, kOrderSpeed);
    }
    PlayMenuSound("Take");
}

void StacksScreen::OnKeyDown(unsigned key, unsigned, unsigned) {
    // The game stands still under a card or the help screen.
    if (tutoPopUp_ || helpScreen_) {
        return;
    }
    PlayMenuSound("Take");
    // Down arrives once per press, never as auto-repeats.
    if (key == platform::vk::kDown && fallSpeed_ < baseSpeed_ + kDownSpeedGain) {
        // The speed is set, not added to, so repeated presses do not build up, and the test above
        // keeps a faster fall from being slowed.
        fallSpeed_ = baseSpeed_ + kDownSpeedGain;
    }
}

void StacksScreen::OnKeyUp(unsigned key, unsigned repeatCount, unsigned flags) {
    // The help screen takes only clicks; the game's keys wait until it closes.
    if (CardTakesKeyUp(key, repeatCount, flags) || helpScreen_) {
        return;
    }
    // Stands before the check for a falling tile, so Escape also works between two tiles.
    if (key == platform::vk::kEscape) {
        SetCommand(command::kMenu);
    }
    CGrid* board = GetBoard();
    if (!fallingTile_ || board == nullptr) {
        return;
    }
    if (key == platform::vk::kLeft || key == platform::vk::kRight) {
        int newColumn = column_;
        if (key == platform::vk::kLeft && column_ > 0) {
            newColumn = column_ - 1;
        } else if (key == platform::vk::kRight && column_ < columns_ - 1) {
            newColumn = column_ + 1;
        }
        // At the edge of the well the column stays the same and no order is queued.
        if (newColumn == column_) {
            return;
        }
        // Probe the new column at the tile's height, then put it back: the
        // move itself is carried out by the update.
        const Point at = fallingTile_->GetPosition();
        const int x = board->GetColumnX(newColumn);
        fallingTile_->SetPosition(x, at.y);
        const bool free = board->CanTileBeAt(fallingTile_.get());
        fallingTile_->SetPosition(at.x, at.y);
        if (free) {
            // Changes at once, before the tile has moved, so a second key press counts from the
            // column already ordered: two quick presses to the right from column 2 aim at 3 and
            // then 4.
            column_ = newColumn;
            orders_.emplace_back(kMoveOrder, 0, 0, x, at.y, kOrderSpeed);
        }
    } else if (key == platform::vk::kSpace) {
        orders_.emplace_back(kTurnOrder, 0, 0, 0, 0, kOrderSpeed);
    } else if (key == platform::vk::kDown) {
        fallSpeed_ = baseSpeed_;
    }
}

void StacksScreen::OnMouseMove(unsigned, int x, int y) {
    if (tutoPopUp_) {
        return;
    }
    UpdateMenuHover(x, y, resultState_ == ResultState::Playing);
}

// Returns false only when the board or the level record is missing. Running out of waves is not a
// failure: play goes on with the last one.
bool StacksScreen::NextWave() {
    CGrid* board = GetBoard();
    if (board == nullptr || level_ == nullptr) {
        // Nothing is left to play, which is no win: the caller leaves no word.
        platform::WriteDebugLine(board == nullptr ? "Stacks: no board, so no next wave"
                                                  : "Stacks: no level record, so no next wave");
        return false;
    }
    const int lastWave = static_cast<int>(level_->waveColourCounts.size()) - 1;
    // With three waves the index stops at 2, since min(3, 2) is 2.
    waveIndex_ = std::min(waveIndex_ + 1, lastWave);
    const int blank = WaveValue(level_->waveBlankPercents, waveIndex_);
    // The board gets the new wave's values before the refill, so that tiles made for it can follow
    // them.
    board->SetColourCount(WaveValue(level_->waveColourCounts, waveIndex_));
    board->SetOneBlankPercent(blank * 8 / 15);
    board->SetTwoBlankPercent(blank * 4 / 15);
    board->SetThreeBlankPercent(blank * 2 / 15);
    board->SetFourBlankPercent(blank / 15);
    board->SetBlackPercent(0);
    tileStack_->RefillIfEmpty(WaveValue(level_->waveBombPercents, waveIndex_),
                              WaveValue(level_->waveBlackCounts, waveIndex_));
    AddMissingGemTiles();
    tileStack_->DealIn();
    return true;
}

void StacksScreen::AddMissingGemTiles() {
    std::vector<int> missing;
    // Lower colours come first, so when more are missing than kMaxGemTiles allows, the higher ones
    // wait for a later fill.
    for (int c = 1; c <= static_cast<int>(colourCollected_.size()) && missing.size() < kMaxGemTiles; ++c) {
        if (colourCollected_[static_cast<std::size_t>(c - 1)] == 0) {
            missing.push_back(c);
        }
    }
    const int n = static_cast<int>(missing.size());
    const int capacity = tileStack_->GetCapacity();
    // Spread evenly through the fill, never at its very front.
    for (int i = 0; i < n; ++i) {
        // With a capacity of 48 and three missing colours the spacing is 47 / 5 = 9, which gives
        // places 19, 28 and 37. The last place stays below the capacity, and with nothing missing
        // the loop does not run.
        tileStack_->PutGemTile((capacity - 1) / (n + 2) * (i + 2) + 1, missing[static_cast<std::size_t>(i)]);
    }
}

bool StacksScreen::IsPlayerOnFirstLevels() const {
    // Without a player the answer is false.
    return player_ != nullptr && player_->GetStacksLevel() <= 1;
}
