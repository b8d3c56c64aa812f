#include "tests/support/monsters_stall_search.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "board/cell_sides.h"
#include "board/square_grid.h"
#include "board/tile_base.h"
#include "board/tile_group.h"
#include "board/tile_tray.h"
#include "screens/blocks_screen.h"
#include "tests/support/stall_cell_cover.h"

namespace {

using Sides = std::array<int, 4>;

Sides SidesOf(const TileBase& tile) {
    std::vector<int> v;
    tile.GetSides(v);
    Sides s{};
    for (int k = 0; k < 4 && k < static_cast<int>(v.size()); ++k) s[k] = v[k];
    return s;
}

Sides Clockwise(Sides s, int turns) {
    for (int k = 0; k < turns % 4; ++k) s = {s[3], s[0], s[1], s[2]};
    return s;
}

Point Turned(Point offset, int turns) {
    for (int k = 0; k < turns % 4; ++k) offset = {-offset.y, offset.x};
    return offset;
}

// Two touching values the board reports as a mismatched edge: empty cells,
// blank and black sides never are.
bool BadFit(int a, int b) {
    const auto quiet = [](int v) { return v == -1 || v == 0 || v == kBlackSide; };
    return !quiet(a) && !quiet(b) && a != b;
}

// A side that lets its tile be captured: the capture pass's test.
bool Fits(int own, int facing) {
    return own != kBlackSide && facing != kBlackSide && facing != -1 && (own == facing || own == 0 || facing == 0);
}

StallPiece PieceOfGroup(const TileGroup& group, StallPiece::From from) {
    StallPiece piece;
    piece.from = from;
    piece.monsterId = group.GetMonsterId();
    if (group.GetTileCount() == 0) return piece;
    const Point first = group.GetTile(0)->GetCentre();
    for (int i = 0; i < group.GetTileCount(); ++i) {
        const Point at = group.GetTile(i)->GetCentre();
        // Whole cells from the first tile, rounded: a turning group is off by a pixel.
        const auto cells = [](int d) { return d >= 0 ? (d + 32) / 64 : -((-d + 32) / 64); };
        piece.cells.push_back({cells(at.x - first.x), cells(at.y - first.y)});
        piece.sides.push_back(SidesOf(*group.GetTile(i)));
    }
    return piece;
}

StallPiece SingleOffBoard(const TileBase& tile, StallPiece::From from, int place = 0) {
    StallPiece piece;
    piece.from = from;
    piece.place = place;
    piece.cells = {{0, 0}};
    piece.sides = {SidesOf(tile)};
    return piece;
}

// The arrangement search: every playable cell gets a tile or stays empty,
// the most constrained cell first; identical single tiles are one kind with
// a count, and a tile's turns that give the same sides are tried once.
class Solver {
public:
    Solver(const StallPosition& position, long long maxNodes, bool pinMonsters)
        : pos_(position), maxNodes_(maxNodes), pinMonsters_(pinMonsters) {
        for (int y = 0; y < pos_.rows; ++y)
            for (int x = 0; x < pos_.columns; ++x)
                if (pos_.playable[pos_.Index({x, y})]) {
                    cellOf_.push_back(static_cast<int>(cells_.size()));
                    cells_.push_back({x, y});
                } else {
                    cellOf_.push_back(-1);
                }
        const int count = static_cast<int>(cells_.size());
        nb_.assign(count, {-1, -1, -1, -1});
        frame_.assign(count, {kOutsideGrid, kOutsideGrid, kOutsideGrid, kOutsideGrid});
        for (int c = 0; c < count; ++c)
            for (int s = 0; s < 4; ++s) {
                const Point n{cells_[c].x + kSideDx[s], cells_[c].y + kSideDy[s]};
                if (pos_.Playable(n))
                    nb_[c][s] = cellOf_[pos_.Index(n)];
                else
                    frame_[c][s] = pos_.frame[pos_.Index(cells_[c])][s];
            }
        kind_.assign(count, kUnassigned);
        sideAt_.assign(count, {});
        target_.assign(count, 0);
        owner_.assign(count, {-1, 0});
        for (std::size_t i = 0; i < pos_.fixedCells.size(); ++i) {
            const int c = CellAt(pos_.fixedCells[i]);
            if (c < 0) continue;
            kind_[c] = kFixed;
            sideAt_[c] = pos_.fixedSides[i];
        }

        // The board's pieces must stay on it; the pieces still to come (a
        // held tile first, the waiting monster, the dealt tile, then the tray
        // in the order it deals) go down one after the other until none is
        // left or the board is full, when capture time comes.
        int free = 0;
        for (int c = 0; c < count; ++c) free += kind_[c] == kUnassigned ? 1 : 0;
        int boardCells = 0;
        int lying = 0;
        for (const StallPiece& piece : pos_.pieces) {
            if (OnBoard(piece)) boardCells += static_cast<int>(piece.cells.size());
            if (piece.from == StallPiece::From::Board) lying += static_cast<int>(piece.cells.size());
        }
        // Without a free cell a lifted piece can only go back where it was.
        inPlace_ = free == lying;
        // A black tile from the tray goes down by itself on a cell the game
        // draws, or is thrown away when no cell suits it; it never makes a
        // bad fit. So the search leaves black tiles out and waits for that
        // many fewer of the last pieces that would fill the board: what it
        // rules out, no draw of the game allows.
        int room = free - boardCells;
        int pieceCells = boardCells;
        bool fits = true;
        std::vector<int> queued;
        for (int p = 0; p < static_cast<int>(pos_.pieces.size()); ++p) {
            const StallPiece& piece = pos_.pieces[p];
            if (OnBoard(piece)) {
                if (piece.cells.size() == 1)
                    AddSingle(p);
                else
                    AddMonster(p);
                continue;
            }
            if (room == 0) continue;
            if (piece.cells.size() == 1 && piece.sides[0] == Sides{kBlackSide, kBlackSide, kBlackSide, kBlackSide}) {
                ++blackLeftOut_;
                continue;
            }
            const int size = static_cast<int>(piece.cells.size());
            if (size > room) {
                // It can never go down, and the board is not full.
                fits = false;
                room = 0;
                continue;
            }
            room -= size;
            queued.push_back(p);
        }
        // Black tiles the game puts down fill the board that much sooner.
        const int sooner = std::max(0, blackLeftOut_ - room);
        queued.resize(std::max(0, static_cast<int>(queued.size()) - sooner));
        if (blackLeftOut_ > 0) fits = true;
        for (int p : queued) {
            const StallPiece& piece = pos_.pieces[p];
            pieceCells += static_cast<int>(piece.cells.size());
            trayNeeded_ += piece.from == StallPiece::From::Tray ? 1 : 0;
            if (piece.cells.size() == 1)
                AddSingle(p);
            else
                AddMonster(p);
        }
        // Tiles that cannot move must already be at peace with each other
        // and with the frame.
        for (int c = 0; c < count; ++c)
            for (int side = 0; side < 4 && kind_[c] == kFixed; ++side)
                if (!SideOk(c, side, sideAt_[c][side], false)) fits = false;
        if (!fits) pieceCells = free + 1;
        empties_ = free - pieceCells;

        // What lies on each cell now, tried first so that the arrangement
        // found keeps as much of the board as it can.
        now_.assign(count, {kEmpty, -1, 0, 0});
        for (int c = 0; c < count; ++c)
            if (kind_[c] == kFixed) now_[c] = {kFixed, -1, 0, 0};
        for (int t = 0; t < static_cast<int>(kinds_.size()); ++t)
            for (int p : kinds_[t].pieces)
                if (pos_.pieces[p].from == StallPiece::From::Board) {
                    const int c = CellAt(pos_.pieces[p].cells[0]);
                    for (int r = 0; r < static_cast<int>(kinds_[t].turns.size()); ++r)
                        if (c >= 0 && kinds_[t].turns[r].sides == pos_.pieces[p].sides[0]) now_[c] = {kSingle, t, r, 0};
                }
        for (int u = 0; u < static_cast<int>(units_.size()); ++u) {
            const StallPiece& piece = pos_.pieces[units_[u].piece];
            if (piece.from != StallPiece::From::Board) continue;
            for (int j = 0; j < static_cast<int>(piece.cells.size()); ++j)
                if (const int c = CellAt(piece.cells[j]); c >= 0) now_[c] = {kMonster, u, 0, j};
        }
        for (Unit& unit : units_)
            if (pos_.pieces[unit.piece].from == StallPiece::From::Board) FindReach(unit, free - lying);
        cellWeight_.assign(cells_.size(), 1);
        kindWeight_.assign(kinds_.size(), 1);
        unitWeight_.assign(units_.size(), 1);
    }

    int TrayNeeded() const { return trayNeeded_; }
    int BlackLeftOut() const { return blackLeftOut_; }
    long long Nodes() const { return nodes_; }
    bool BoundHit() const { return nodes_ > maxNodes_; }
    bool PassOver() const { return nodes_ > passLimit_; }

    // First with few tiles taken off their cells or turned (0, 1, 2, ...),
    // each such pass on a small share of the nodes, so that the arrangement
    // found reads as a few moves; then without a limit, the search that
    // answers the question.
    bool Solve() {
        if (empties_ < 0) return false;
        for (int changes = 0; changes <= kCheapPasses; ++changes) {
            changesLeft_ = changes;
            passLimit_ = std::min(maxNodes_, nodes_ + maxNodes_ / (4 * (kCheapPasses + 1)));
            if (Search()) return true;
        }
        changesLeft_ = -1;
        passLimit_ = maxNodes_;
        return Search();
    }

    // The deeper search for a position the first left at its bound: no
    // passes with few changes, and the cells and pieces that ended branches
    // most often are chosen sooner (on a board whose tiles mostly clash, the
    // few that fit almost nowhere decide early what cannot be).
    void Weigh() { weighed_ = true; }
    bool SolveWeighed() {
        if (empties_ < 0) return false;
        Weigh();
        changesLeft_ = -1;
        passLimit_ = maxNodes_;
        return Search();
    }

    // Every placement of monster unit u, each searched on with that monster
    // needing all its sides to fit.
    bool SolveDestroying(int u) {
        if (empties_ < 0) return false;
        changesLeft_ = -1;
        passLimit_ = maxNodes_;
        for (int r = 0; r < static_cast<int>(units_[u].shapes.size()); ++r)
            for (int c = 0; c < static_cast<int>(cells_.size()); ++c) {
                if (++nodes_ > maxNodes_) return false;
                std::vector<int> at;
                if (!MonsterFits(u, r, 0, c, true, &at)) continue;
                PlaceMonster(u, r, at, true);
                if (Search()) return true;
                RemoveMonster(at);
                if (BoundHit()) return false;
            }
        return false;
    }

    int UnitCount() const { return static_cast<int>(units_.size()); }
    int UnitMonsterId(int u) const { return pos_.pieces[units_[u].piece].monsterId; }

    // Where each piece placed goes; identical single tiles stay where one
    // of them already lies when they can, so that few moves are listed.
    std::vector<StallMove> Moves() const {
        std::vector<StallMove> moves;
        for (const Unit& unit : units_) moves.push_back({unit.piece, cells_[unit.anchor], unit.shapes[unit.rot].turns});
        for (int t = 0; t < static_cast<int>(kinds_.size()); ++t) {
            std::vector<int> spots;
            for (int c = 0; c < static_cast<int>(cells_.size()); ++c)
                if (kind_[c] == kSingle && owner_[c].first == t) spots.push_back(c);
            std::vector<int> sources = kinds_[t].pieces;
            std::vector<int> spotSource(spots.size(), -1);
            for (std::size_t i = 0; i < spots.size(); ++i)
                for (std::size_t j = 0; j < sources.size(); ++j) {
                    const StallPiece& piece = pos_.pieces[sources[j]];
                    if (sources[j] >= 0 && piece.from == StallPiece::From::Board &&
                        piece.cells[0] == cells_[spots[i]]) {
                        spotSource[i] = sources[j];
                        sources[j] = -1;
                        break;
                    }
                }
            std::size_t next = 0;
            for (std::size_t i = 0; i < spots.size(); ++i) {
                if (spotSource[i] < 0) {
                    while (sources[next] < 0) ++next;
                    spotSource[i] = sources[next++];
                }
                const Sides& from = pos_.pieces[spotSource[i]].sides[0];
                int turns = 0;
                while (turns < 4 && Clockwise(from, turns) != sideAt_[spots[i]]) ++turns;
                moves.push_back({spotSource[i], cells_[spots[i]], turns});
            }
        }
        std::sort(moves.begin(), moves.end(), [](const StallMove& a, const StallMove& b) { return a.piece < b.piece; });
        return moves;
    }

private:
    static constexpr int kCheapPasses = 8;
    static constexpr int kUnassigned = -2;
    static constexpr int kEmpty = -1;
    static constexpr int kFixed = 0;
    static constexpr int kSingle = 1;
    static constexpr int kMonster = 2;

    struct Turn {
        Sides sides;
        int turns;
    };
    struct Kind {
        std::vector<Turn> turns;  // distinct sides only
        int left = 0;
        std::vector<int> pieces;
    };
    struct Shape {
        std::vector<Point> offsets;  // from the first tile
        std::vector<Sides> sides;
        int turns = 0;
    };
    struct Unit {
        int piece = 0;
        std::vector<Shape> shapes;  // distinct turns only
        bool placed = false;
        int anchor = 0;
        int rot = 0;
        // Per turn and first tile's cell, whether it can get there (empty:
        // anywhere, for a monster off the board).
        std::vector<char> reach;
    };
    struct Option {
        int what;  // kEmpty, kSingle or kMonster
        int index;
        int rot;
        int tile;
    };

    static bool OnBoard(const StallPiece& piece) {
        return piece.from == StallPiece::From::Board || piece.from == StallPiece::From::HeldMonster;
    }

    int CellAt(Point p) const { return pos_.Playable(p) ? cellOf_[pos_.Index(p)] : -1; }

    void AddSingle(int p) {
        const Sides& s = pos_.pieces[p].sides[0];
        for (Kind& kind : kinds_)
            for (const Turn& turn : kind.turns)
                if (turn.sides == s) {
                    ++kind.left;
                    kind.pieces.push_back(p);
                    return;
                }
        Kind kind;
        for (int k = 0; k < 4; ++k) {
            const Sides turned = Clockwise(s, k);
            if (std::none_of(kind.turns.begin(), kind.turns.end(), [&](const Turn& t) { return t.sides == turned; }))
                kind.turns.push_back({turned, k});
        }
        kind.left = 1;
        kind.pieces.push_back(p);
        kinds_.push_back(kind);
    }

    void AddMonster(int p) {
        const StallPiece& piece = pos_.pieces[p];
        Unit unit;
        unit.piece = p;
        for (int k = 0; k < 4; ++k) {
            Shape shape;
            shape.turns = k;
            for (std::size_t j = 0; j < piece.cells.size(); ++j) {
                shape.offsets.push_back(
                    Turned({piece.cells[j].x - piece.cells[0].x, piece.cells[j].y - piece.cells[0].y}, k));
                shape.sides.push_back(Clockwise(piece.sides[j], k));
            }
            // A turn that gives the same cells with the same sides, seen
            // from any of its tiles, is the same piece on the board.
            bool seen = false;
            for (const Shape& other : unit.shapes)
                for (std::size_t a = 0; a < other.offsets.size() && !seen; ++a) {
                    const Point shift{other.offsets[a].x, other.offsets[a].y};
                    bool same = true;
                    for (std::size_t j = 0; j < shape.offsets.size() && same; ++j) {
                        const Point o{shape.offsets[j].x + shift.x, shape.offsets[j].y + shift.y};
                        const auto it = std::find(other.offsets.begin(), other.offsets.end(), o);
                        same = it != other.offsets.end() && other.sides[it - other.offsets.begin()] == shape.sides[j];
                    }
                    seen = same;
                }
            if (!seen) unit.shapes.push_back(shape);
        }
        units_.push_back(unit);
    }

    bool SideOk(int c, int s, int v, bool selfTarget) const {
        const int n = nb_[c][s];
        if (n >= 0) {
            if (kind_[n] == kUnassigned) return true;
            if (kind_[n] == kEmpty) return !selfTarget;
            const int w = sideAt_[n][(s + 2) % 4];
            if (BadFit(v, w)) return false;
            return !(selfTarget || target_[n]) || Fits(v, w);
        }
        const int f = frame_[c][s];
        if (f == kOutsideGrid) return true;
        return !BadFit(v, f) && (!selfTarget || Fits(v, f));
    }

    bool TileOk(int c, const Sides& sides) const {
        for (int s = 0; s < 4; ++s)
            if (!SideOk(c, s, sides[s], false)) return false;
        return true;
    }

    bool EmptyOk(int c) const {
        if (emptiesUsed_ >= empties_) return false;
        for (int s = 0; s < 4; ++s)
            if (nb_[c][s] >= 0 && target_[nb_[c][s]]) return false;
        return true;
    }

    // Monster unit u turned as shapes[r] with its tile k on cell c: every
    // cell free and every outer side quiet (fitting, for the target).
    bool MonsterFits(int u, int r, int k, int c, bool asTarget, std::vector<int>* at) const {
        const Shape& shape = units_[u].shapes[r];
        const Point base{cells_[c].x - shape.offsets[k].x, cells_[c].y - shape.offsets[k].y};
        int local[8];
        const int n = static_cast<int>(shape.offsets.size());
        for (int j = 0; j < n; ++j) {
            const int cell = CellAt({base.x + shape.offsets[j].x, base.y + shape.offsets[j].y});
            if (cell < 0 || kind_[cell] != kUnassigned) return false;
            local[j] = cell;
        }
        for (int j = 0; j < n; ++j)
            for (int s = 0; s < 4; ++s) {
                const int next = nb_[local[j]][s];
                if (next >= 0 && std::find(local, local + n, next) != local + n) continue;
                if (!SideOk(local[j], s, shape.sides[j][s], asTarget)) return false;
            }
        if (at != nullptr) at->assign(local, local + n);
        return true;
    }

    void PlaceMonster(int u, int r, const std::vector<int>& at, bool asTarget) {
        Unit& unit = units_[u];
        unit.placed = true;
        unit.rot = r;
        unit.anchor = at[0];
        for (std::size_t j = 0; j < at.size(); ++j) {
            kind_[at[j]] = kMonster;
            sideAt_[at[j]] = unit.shapes[r].sides[j];
            owner_[at[j]] = {u, static_cast<int>(j)};
            target_[at[j]] = asTarget ? 1 : 0;
        }
    }

    void RemoveMonster(const std::vector<int>& at) {
        for (int c : at) {
            units_[owner_[c].first].placed = false;
            kind_[c] = kUnassigned;
            target_[c] = 0;
        }
    }

    // Without a free cell nothing moves; a pinned monster on the board only
    // turns where it lies.
    bool MayGo(int u, int r, const std::vector<int>& at) const {
        const bool pinned = pinMonsters_ && pos_.pieces[units_[u].piece].from == StallPiece::From::Board;
        if (inPlace_ || pinned) return OwnCells(u, at);
        return units_[u].reach.empty() || units_[u].reach[r * cells_.size() + at[0]];
    }

    // The places a monster on the board can get to: lifted and put down
    // again, its new cells outside its old ones must be free then, and no
    // more cells are ever free than now (pieces still to come only take
    // cells). Other monsters in the way are not counted against it, so the
    // places found are all it could reach and maybe more.
    void FindReach(Unit& unit, int holes) const {
        const int count = static_cast<int>(cells_.size());
        const int shapes = static_cast<int>(unit.shapes.size());
        std::vector<std::vector<int>> places(shapes * count);
        for (int r = 0; r < shapes; ++r)
            for (int c = 0; c < count; ++c) {
                std::vector<int> at;
                for (const Point offset : unit.shapes[r].offsets) {
                    const int cell = CellAt({cells_[c].x + offset.x, cells_[c].y + offset.y});
                    if (cell < 0 || kind_[cell] == kFixed) break;
                    at.push_back(cell);
                }
                if (at.size() == unit.shapes[r].offsets.size()) places[r * count + c] = at;
            }
        unit.reach.assign(shapes * count, 0);
        const int start = CellAt(pos_.pieces[unit.piece].cells[0]);
        if (start < 0) return;
        std::vector<int> queue{start};
        unit.reach[start] = 1;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const std::vector<int>& from = places[queue[next]];
            for (int p = 0; p < shapes * count; ++p) {
                if (unit.reach[p] || places[p].empty()) continue;
                int outside = 0;
                for (int cell : places[p]) outside += std::find(from.begin(), from.end(), cell) == from.end() ? 1 : 0;
                if (outside > holes) continue;
                unit.reach[p] = 1;
                queue.push_back(p);
            }
        }
    }

    bool OwnCells(int u, const std::vector<int>& at) const {
        return std::all_of(at.begin(), at.end(), [&](int c) { return now_[c].what == kMonster && now_[c].index == u; });
    }

    // The options of cell c, at most limit of them (all when out is given).
    int Options(int c, int limit, std::vector<Option>* out) const {
        int count = 0;
        std::vector<int> at;
        for (int t = 0; t < static_cast<int>(kinds_.size()); ++t) {
            if (kinds_[t].left == 0 || (inPlace_ && !(now_[c].what == kSingle && now_[c].index == t))) continue;
            for (int r = 0; r < static_cast<int>(kinds_[t].turns.size()); ++r)
                if (TileOk(c, kinds_[t].turns[r].sides)) {
                    if (out != nullptr) out->push_back({kSingle, t, r, 0});
                    if (++count >= limit) return count;
                }
        }
        for (int u = 0; u < static_cast<int>(units_.size()); ++u) {
            if (units_[u].placed) continue;
            for (int r = 0; r < static_cast<int>(units_[u].shapes.size()); ++r)
                for (int k = 0; k < static_cast<int>(units_[u].shapes[r].offsets.size()); ++k)
                    if (MonsterFits(u, r, k, c, false, &at) && MayGo(u, r, at)) {
                        if (out != nullptr) out->push_back({kMonster, u, r, k});
                        if (++count >= limit) return count;
                    }
        }
        if (EmptyOk(c)) {
            if (out != nullptr) out->push_back({kEmpty, 0, 0, 0});
            ++count;
        }
        return count;
    }

    struct Choice {
        int cell;
        Option option;
    };

    // The rest of the search from here depends only on the cells still
    // free, what their assigned neighbours show them, and the pieces and
    // empty cells left: a position proven dead once is not searched again
    // however the settled part of the board was filled.
    bool Search() {
        std::string key = OpenKey();
        if (dead_.count(key) != 0) return false;
        if (SearchHere()) return true;
        if (!PassOver() && dead_.size() < kMostDead) dead_.insert(std::move(key));
        return false;
    }

    std::string OpenKey() const {
        const int cellCount = static_cast<int>(cells_.size());
        std::string key;
        key.reserve(cellCount / 8 + 64);
        for (int c = 0; c < cellCount; c += 8) {
            unsigned bits = 0;
            for (int b = 0; b < 8 && c + b < cellCount; ++b) bits |= kind_[c + b] == kUnassigned ? 1u << b : 0u;
            key.push_back(static_cast<char>(bits));
        }
        for (int c = 0; c < cellCount; ++c) {
            if (kind_[c] != kUnassigned) continue;
            for (int s = 0; s < 4; ++s) {
                const int n = nb_[c][s];
                if (n < 0 || kind_[n] == kUnassigned) continue;
                const int shown =
                    kind_[n] == kEmpty ? 0xffff : (sideAt_[n][(s + 2) % 4] & 0x7fff) | (target_[n] ? 0x8000 : 0);
                key.push_back(static_cast<char>(shown & 0xff));
                key.push_back(static_cast<char>(shown >> 8));
            }
        }
        for (const Kind& kind : kinds_) key.push_back(static_cast<char>(kind.left));
        for (const Unit& unit : units_) key.push_back(unit.placed ? 1 : 0);
        key.push_back(static_cast<char>(emptiesUsed_));
        key.push_back(static_cast<char>(changesLeft_));
        return key;
    }

    // One look at every free cell: a cell with nothing it can take, a tile
    // with too few cells it can go to, a monster with no place, more cells
    // that must stay empty than may, or free cells that cannot all be given
    // something at once, end the branch. Otherwise it branches on the cell
    // or on the piece with the fewest choices.
    bool SearchHere() {
        const int cellCount = static_cast<int>(cells_.size());
        const int kindCount = static_cast<int>(kinds_.size());
        const int unitCount = static_cast<int>(units_.size());
        std::vector<int> kindCells(kindCount, 0);
        std::vector<int> unitPlaces(unitCount, 0);
        int best = -1;
        long long bestCount = 1 << 30;
        long long bestWeight = 1;
        int mustStayEmpty = 0;
        std::vector<int> at;
        // The cover's sources: the kinds, then the monsters, then the empty cell.
        std::vector<int> capacity;
        for (const Kind& kind : kinds_) capacity.push_back(kind.left);
        for (const Unit& unit : units_)
            capacity.push_back(unit.placed ? 0 : static_cast<int>(unit.shapes[0].offsets.size()));
        capacity.push_back(empties_ - emptiesUsed_);
        int freeCells = 0;
        for (int c = 0; c < cellCount; ++c) freeCells += kind_[c] == kUnassigned ? 1 : 0;
        cover_.Reset(freeCells, capacity);
        // Each place of each monster looked at once, for every cell it covers.
        monsterPlaces_.assign(cellCount, 0);
        monsterOver_.assign(cellCount * unitCount, 0);
        for (int u = 0; u < unitCount; ++u) {
            if (units_[u].placed) continue;
            for (int r = 0; r < static_cast<int>(units_[u].shapes.size()); ++r)
                for (int c = 0; c < cellCount; ++c)
                    if (kind_[c] == kUnassigned && MonsterFits(u, r, 0, c, false, &at) && MayGo(u, r, at)) {
                        ++unitPlaces[u];
                        for (int cell : at) {
                            ++monsterPlaces_[cell];
                            monsterOver_[cell * unitCount + u] = 1;
                        }
                    }
        }
        int coverCell = 0;
        for (int c = 0; c < cellCount; ++c) {
            if (kind_[c] != kUnassigned) continue;
            int count = 0;
            for (int t = 0; t < kindCount; ++t) {
                if (kinds_[t].left == 0 || (inPlace_ && !(now_[c].what == kSingle && now_[c].index == t))) continue;
                int fitting = 0;
                for (const Turn& turn : kinds_[t].turns) fitting += TileOk(c, turn.sides) ? 1 : 0;
                kindCells[t] += fitting > 0 ? 1 : 0;
                count += fitting;
                if (fitting > 0) cover_.Allow(coverCell, t);
            }
            count += monsterPlaces_[c];
            for (int u = 0; u < unitCount; ++u)
                if (monsterOver_[c * unitCount + u]) cover_.Allow(coverCell, kindCount + u);
            if (count == 0) ++mustStayEmpty;
            if (EmptyOk(c)) {
                ++count;
                cover_.Allow(coverCell, kindCount + unitCount);
            }
            ++coverCell;
            if (count == 0) {
                if (weighed_) ++cellWeight_[c];
                return false;
            }
            if (weighed_ ? count * bestWeight < bestCount * cellWeight_[c] : count < bestCount) {
                best = c;
                bestCount = count;
                bestWeight = weighed_ ? cellWeight_[c] : 1;
            }
        }
        if (best < 0) return true;
        if (mustStayEmpty > empties_ - emptiesUsed_) return false;
        int piece = -1;
        bool pieceIsUnit = false;
        long long pieceCount = bestCount;
        long long pieceWeight = bestWeight;
        // Fewer choices first; on the deeper search, weighed by how often
        // each cell or piece has ended a branch before.
        const auto fewer = [&](long long choices, long long weight) {
            return weighed_ ? choices * pieceWeight < pieceCount * weight : choices < pieceCount;
        };
        for (int t = 0; t < kindCount; ++t) {
            if (kinds_[t].left > kindCells[t]) {
                if (weighed_) ++kindWeight_[t];
                return false;
            }
            if (kinds_[t].left == 1 && fewer(kindCells[t], kindWeight_[t]))
                piece = t, pieceCount = kindCells[t], pieceWeight = kindWeight_[t];
        }
        for (int u = 0; u < unitCount; ++u) {
            if (units_[u].placed) continue;
            if (unitPlaces[u] == 0) {
                if (weighed_) ++unitWeight_[u];
                return false;
            }
            if (fewer(unitPlaces[u], unitWeight_[u]))
                piece = u, pieceIsUnit = true, pieceCount = unitPlaces[u], pieceWeight = unitWeight_[u];
        }
        if (!cover_.CoversAll()) return false;

        std::vector<Choice> choices;
        if (piece < 0) {
            std::vector<Option> options;
            Options(best, 1 << 30, &options);
            for (const Option& option : options) choices.push_back({best, option});
        } else {
            for (int c = 0; c < cellCount; ++c) {
                if (kind_[c] != kUnassigned) continue;
                if (pieceIsUnit) {
                    for (int r = 0; r < static_cast<int>(units_[piece].shapes.size()); ++r)
                        if (MonsterFits(piece, r, 0, c, false, &at) && MayGo(piece, r, at))
                            choices.push_back({c, {kMonster, piece, r, 0}});
                } else if (!inPlace_ || (now_[c].what == kSingle && now_[c].index == piece)) {
                    for (int r = 0; r < static_cast<int>(kinds_[piece].turns.size()); ++r)
                        if (TileOk(c, kinds_[piece].turns[r].sides)) choices.push_back({c, {kSingle, piece, r, 0}});
                }
            }
        }
        const auto same = [&](const Choice& choice) {
            const Option& now = now_[choice.cell];
            const Option& o = choice.option;
            return o.what == now.what &&
                   (o.what == kEmpty || (o.index == now.index && o.rot == now.rot && o.tile == now.tile));
        };
        std::stable_partition(choices.begin(), choices.end(), same);
        for (const Choice& choice : choices) {
            if (++nodes_ > passLimit_) return false;
            const int cell = choice.cell;
            const Option& option = choice.option;
            const bool change = now_[cell].what != kEmpty && !same(choice);
            if (change && changesLeft_ == 0) continue;
            if (change && changesLeft_ > 0) --changesLeft_;
            if (option.what == kEmpty) {
                kind_[cell] = kEmpty;
                ++emptiesUsed_;
                if (Search()) return true;
                --emptiesUsed_;
                kind_[cell] = kUnassigned;
            } else if (option.what == kSingle) {
                Kind& kind = kinds_[option.index];
                kind_[cell] = kSingle;
                sideAt_[cell] = kind.turns[option.rot].sides;
                owner_[cell] = {option.index, option.rot};
                --kind.left;
                if (Search()) return true;
                ++kind.left;
                kind_[cell] = kUnassigned;
            } else {
                std::vector<int> placed;
                MonsterFits(option.index, option.rot, option.tile, cell, false, &placed);
                PlaceMonster(option.index, option.rot, placed, false);
                if (Search()) return true;
                RemoveMonster(placed);
            }
            if (change && changesLeft_ >= 0) ++changesLeft_;
            if (PassOver()) return false;
        }
        return false;
    }

    const StallPosition& pos_;
    long long maxNodes_;
    long long nodes_ = 0;
    std::vector<Point> cells_;
    std::vector<int> cellOf_;
    std::vector<std::array<int, 4>> nb_;
    std::vector<std::array<int, 4>> frame_;
    std::vector<int> kind_;
    std::vector<Sides> sideAt_;
    std::vector<char> target_;
    std::vector<std::pair<int, int>> owner_;
    std::vector<Kind> kinds_;
    std::vector<Unit> units_;
    std::vector<Option> now_;
    bool pinMonsters_ = false;
    bool inPlace_ = false;
    int changesLeft_ = -1;
    long long passLimit_ = 0;
    int empties_ = 0;
    int emptiesUsed_ = 0;
    int trayNeeded_ = 0;
    int blackLeftOut_ = 0;
    StallCellCover cover_;
    std::vector<int> monsterPlaces_;  // per cell, the monster places over it
    std::vector<char> monsterOver_;   // per cell and monster, whether one is
    bool weighed_ = false;
    std::vector<long long> cellWeight_;
    std::vector<long long> kindWeight_;
    std::vector<long long> unitWeight_;

    static constexpr std::size_t kMostDead = 1000000;
    std::unordered_set<std::string> dead_;
};

std::string PieceName(const StallPiece& piece) {
    char text[64];
    switch (piece.from) {
    case StallPiece::From::Board:
        if (piece.monsterId != 0)
            std::snprintf(text, sizeof text, "monster %d at (%d,%d)", piece.monsterId, piece.cells[0].x,
                          piece.cells[0].y);
        else
            std::snprintf(text, sizeof text, "tile (%d,%d)", piece.cells[0].x, piece.cells[0].y);
        break;
    case StallPiece::From::Held:
        std::snprintf(text, sizeof text, "held tile");
        break;
    case StallPiece::From::Dealt:
        std::snprintf(text, sizeof text, "dealt tile");
        break;
    case StallPiece::From::WaitingMonster:
        std::snprintf(text, sizeof text, "waiting monster %d", piece.monsterId);
        break;
    case StallPiece::From::HeldMonster:
        std::snprintf(text, sizeof text, "held monster %d", piece.monsterId);
        break;
    case StallPiece::From::Tray:
        std::snprintf(text, sizeof text, "tray tile %d", piece.place);
        break;
    }
    return text;
}

}  // namespace

StallPosition ReadStallPosition(const CSquareGrid& board, const std::vector<StallPiece>& offBoard) {
    StallPosition position;
    position.columns = board.GetColumns();
    position.rows = board.GetRows();
    position.playable.assign(position.columns * position.rows, 0);
    position.frame.assign(position.columns * position.rows, {});
    for (int y = 0; y < position.rows; ++y)
        for (int x = 0; x < position.columns; ++x) {
            position.playable[position.Index({x, y})] = board.IsCellPlayable(x, y) ? 1 : 0;
            for (int s = 0; s < 4; ++s) {
                const int nx = x + kSideDx[s];
                const int ny = y + kSideDy[s];
                position.frame[position.Index({x, y})][s] =
                    nx >= 0 && ny >= 0 && nx < position.columns && ny < position.rows
                        ? board.GetEdge(nx, ny, (s + 2) % 4)
                        : kOutsideGrid;
            }
        }
    std::vector<int> monsterPiece;
    for (int i = 0; i < board.GetTileCount(); ++i) {
        const TileBase& tile = *board.GetTile(i);
        Point cell;
        board.GetTileCell(i, cell);
        if (!tile.IsMovable()) {
            position.fixedCells.push_back(cell);
            position.fixedSides.push_back(SidesOf(tile));
            continue;
        }
        const int id = tile.GetMonsterId();
        if (id != 0) {
            if (id >= static_cast<int>(monsterPiece.size())) monsterPiece.resize(id + 1, -1);
            if (monsterPiece[id] < 0) {
                monsterPiece[id] = static_cast<int>(position.pieces.size());
                StallPiece piece;
                piece.monsterId = id;
                position.pieces.push_back(piece);
            }
            position.pieces[monsterPiece[id]].cells.push_back(cell);
            position.pieces[monsterPiece[id]].sides.push_back(SidesOf(tile));
            continue;
        }
        StallPiece piece;
        piece.cells = {cell};
        piece.sides = {SidesOf(tile)};
        position.pieces.push_back(piece);
    }
    for (const StallPiece& piece : offBoard) position.pieces.push_back(piece);
    return position;
}

StallPosition ReadStallPosition(const BlocksScreen& screen) {
    // In the order they go down: a monster lifted off the board, a held
    // tile, the waiting monster, the dealt tile, the tray from its last place.
    std::vector<StallPiece> offBoard;
    const TileBase* waiting = screen.GetWaitingTile();
    const TileGroup* monster = screen.GetWaitingMonster();
    const TileGroup* held = screen.GetHeldMonster();
    if (held != nullptr && held != monster && held->GetTileCount() > 0)
        offBoard.push_back(PieceOfGroup(*held, StallPiece::From::HeldMonster));
    if (screen.GetHeldTile() != nullptr && screen.GetHeldTile() != waiting)
        offBoard.push_back(SingleOffBoard(*screen.GetHeldTile(), StallPiece::From::Held));
    if (monster != nullptr && monster->GetTileCount() > 0)
        offBoard.push_back(PieceOfGroup(*monster, StallPiece::From::WaitingMonster));
    if (waiting != nullptr) offBoard.push_back(SingleOffBoard(*waiting, StallPiece::From::Dealt));
    if (const TileTray* tray = screen.GetTray())
        for (int place = screen.GetTrayCount(); place >= 1; --place)
            if (const TileBase* tile = tray->GetTile(place))
                offBoard.push_back(SingleOffBoard(*tile, StallPiece::From::Tray, place));
    return ReadStallPosition(*dynamic_cast<const CSquareGrid*>(screen.GetBoard()), offBoard);
}

namespace {

// One search; the weighed one chooses the cells and pieces that ended
// branches most often sooner and skips the passes with few changes.
StallSearchResult SearchOnce(const StallPosition& position, long long maxNodes, bool destroy, bool pinMonsters,
                             bool weighed) {
    StallSearchResult result;
    Solver solver(position, maxNodes, pinMonsters);
    result.trayTilesNeeded = solver.TrayNeeded();
    result.blackTilesLeftOut = solver.BlackLeftOut();
    if (!destroy) {
        const bool found = weighed ? solver.SolveWeighed() : solver.Solve();
        result.nodes = std::min(solver.Nodes(), maxNodes);
        result.answer = found               ? StallSearchResult::Answer::Found
                        : solver.BoundHit() ? StallSearchResult::Answer::BoundReached
                                            : StallSearchResult::Answer::None;
        if (found) result.moves = solver.Moves();
        return result;
    }
    // One search per monster, each with a fresh solver and what is left of
    // the node budget.
    bool bound = false;
    for (int u = 0; u < solver.UnitCount(); ++u) {
        Solver one(position, maxNodes - result.nodes, pinMonsters);
        if (weighed) one.Weigh();
        const bool found = one.SolveDestroying(u);
        result.nodes += std::min(one.Nodes(), maxNodes - result.nodes);
        if (found) {
            result.answer = StallSearchResult::Answer::Found;
            result.moves = one.Moves();
            result.destroyedMonster = one.UnitMonsterId(u);
            return result;
        }
        if (one.BoundHit()) {
            bound = true;
            break;
        }
    }
    result.answer = bound ? StallSearchResult::Answer::BoundReached : StallSearchResult::Answer::None;
    return result;
}

}  // namespace

StallSearchResult SearchStall(const StallPosition& position, long long maxNodes, bool destroy, bool pinMonsters,
                              long long deeperNodes) {
    const StallSearchResult first = SearchOnce(position, maxNodes, destroy, pinMonsters, false);
    if (first.answer != StallSearchResult::Answer::BoundReached || deeperNodes <= 0) return first;
    StallSearchResult deeper = SearchOnce(position, deeperNodes, destroy, pinMonsters, true);
    deeper.nodes += first.nodes;
    return deeper;
}

std::vector<std::pair<Point, std::array<int, 4>>> PlacedTiles(const StallPosition& position, const StallMove& move) {
    std::vector<std::pair<Point, std::array<int, 4>>> tiles;
    const StallPiece& piece = position.pieces[move.piece];
    for (std::size_t j = 0; j < piece.cells.size(); ++j) {
        const Point offset =
            Turned({piece.cells[j].x - piece.cells[0].x, piece.cells[j].y - piece.cells[0].y}, move.turns);
        tiles.push_back({{move.cell.x + offset.x, move.cell.y + offset.y}, Clockwise(piece.sides[j], move.turns)});
    }
    return tiles;
}

std::vector<Point> PlacedCells(const StallPosition& position, const StallMove& move) {
    std::vector<Point> cells;
    for (const auto& [cell, sides] : PlacedTiles(position, move)) cells.push_back(cell);
    return cells;
}

namespace {

// Who stands where while the board's pieces are taken to their cells, and
// the steps taken so far.
struct BoardState {
    std::vector<int> owner;  // a piece's index, -2 for a fixed tile, -1 free
    std::vector<Point> at;
    std::vector<int> turned;
    std::vector<char> done;  // per board move
    std::size_t steps = 0;
};

// A small search over which piece moves next: every piece whose cells are
// free goes straight to them; when none can, one piece still to move (a
// single tile or a whole monster) is set aside on free cells, those no piece
// left is bound for first, and the search goes on from there. Positions met
// before with as many set-asides left are not searched again.
class BoardOrder {
public:
    BoardOrder(const StallPosition& position, std::vector<StallMove> moves, std::vector<StallStep>& steps)
        : pos_(position), moves_(std::move(moves)), steps_(steps) {
        state_.owner.assign(pos_.columns * pos_.rows, -1);
        for (Point c : pos_.fixedCells) state_.owner[pos_.Index(c)] = -2;
        state_.at.assign(pos_.pieces.size(), Point{-1, -1});
        state_.turned.assign(pos_.pieces.size(), 0);
        for (int p = 0; p < static_cast<int>(pos_.pieces.size()); ++p) {
            const StallPiece& piece = pos_.pieces[p];
            if (piece.from != StallPiece::From::Board) continue;
            state_.at[p] = piece.cells[0];
            for (Point c : piece.cells) state_.owner[pos_.Index(c)] = p;
        }
        state_.done.assign(moves_.size(), 0);
    }

    bool Solve() {
        for (int asides = 0; asides <= kMostAsides; ++asides) {
            seen_.clear();
            if (Search(asides)) {
                steps_.resize(state_.steps);
                return true;
            }
            if (nodes_ > kMaxNodes) return false;
        }
        return false;
    }

    // For monsters that wait on each other or on cells crowded with single
    // tiles: the monsters walk to their cells one after the other (in every
    // order, and after one of them first walked aside to a place it can
    // reach), each step of a walk clearing its new cells by putting the
    // single tiles there on free cells no monster is bound for; the single
    // tiles then find their cells as above.
    bool SolveByWalks() {
        const BoardState start = state_;
        Sweep();
        std::vector<std::size_t> monsters;
        for (std::size_t i = 0; i < moves_.size(); ++i)
            if (!state_.done[i] && pos_.pieces[moves_[i].piece].cells.size() > 1) monsters.push_back(i);
        if (monsters.empty()) {
            state_ = start;
            return false;
        }
        const BoardState swept = state_;
        std::vector<std::pair<std::size_t, std::pair<Point, int>>> asides{{moves_.size(), {}}};
        for (std::size_t i : monsters)
            for (const auto& place : Walk(moves_[i].piece, nullptr)) asides.push_back({i, place});
        int tries = 0;
        for (const auto& [aside, place] : asides) {
            state_ = swept;
            if (aside < moves_.size()) {
                std::vector<std::pair<Point, int>> path = Walk(moves_[aside].piece, &place);
                if (path.empty() || !TakeWalk(moves_[aside].piece, path)) continue;
            }
            const BoardState ready = state_;
            std::vector<std::size_t> order = monsters;
            do {
                if (++tries > kMostWalkTries) break;
                state_ = ready;
                bool walked = true;
                for (std::size_t i : order) {
                    const std::pair<Point, int> target{moves_[i].cell, moves_[i].turns};
                    std::vector<std::pair<Point, int>> path = Walk(moves_[i].piece, &target);
                    if (path.empty() || !TakeWalk(moves_[i].piece, path)) {
                        walked = false;
                        break;
                    }
                    state_.done[i] = 1;
                }
                if (walked && FinishSingles()) {
                    steps_.resize(state_.steps);
                    return true;
                }
            } while (std::next_permutation(order.begin(), order.end()));
            if (tries > kMostWalkTries) break;
        }
        state_ = start;
        return false;
    }

    // Where a piece may go: free cells or its own.
    bool CanGo(int p, const std::vector<Point>& cells) const {
        return std::all_of(cells.begin(), cells.end(), [&](Point c) {
            return pos_.Playable(c) && (state_.owner[pos_.Index(c)] == -1 || state_.owner[pos_.Index(c)] == p);
        });
    }

    std::vector<Point> CellsOf(int p, Point first, int turns) const { return PlacedCells(pos_, {p, first, turns}); }

    // Moves piece p with its first tile to `to`, `turns` more quarter turns.
    void Go(int p, Point to, int turns) {
        if (state_.at[p].x >= 0)
            for (Point c : CellsOf(p, state_.at[p], state_.turned[p])) state_.owner[pos_.Index(c)] = -1;
        for (Point c : CellsOf(p, to, (state_.turned[p] + turns) % 4)) state_.owner[pos_.Index(c)] = p;
        steps_.resize(state_.steps);
        steps_.push_back({p, state_.at[p], to, turns});
        state_.steps = steps_.size();
        state_.at[p] = to;
        state_.turned[p] = (state_.turned[p] + turns) % 4;
    }

private:
    static constexpr int kMostAsides = 8;
    static constexpr long long kMaxNodes = 200000;
    static constexpr int kMostWalkTries = 2000;
    static constexpr long long kMostSingleNodes = 20000;

    // Every piece whose cells are free goes straight to them, until none can.
    void Sweep() {
        for (bool moved = true; moved;) {
            moved = false;
            for (std::size_t i = 0; i < moves_.size(); ++i) {
                if (state_.done[i]) continue;
                const StallMove& move = moves_[i];
                if (!CanGo(move.piece, CellsOf(move.piece, move.cell, move.turns))) continue;
                const int turns = (move.turns - state_.turned[move.piece] + 4) % 4;
                if (!(state_.at[move.piece] == move.cell && turns == 0)) Go(move.piece, move.cell, turns);
                state_.done[i] = 1;
                moved = true;
            }
        }
    }

    bool Search(int asides) {
        const BoardState entry = state_;
        Sweep();
        if (std::all_of(state_.done.begin(), state_.done.end(), [](char d) { return d != 0; })) return true;
        if (asides == 0 || ++nodes_ > kMaxNodes || !Unseen(asides)) {
            state_ = entry;
            return false;
        }
        const BoardState settled = state_;
        for (const auto& [wanted, i, cell, turns] : Asides()) {
            const int p = moves_[i].piece;
            Go(p, cell, (turns - state_.turned[p] + 4) % 4);
            if (Search(asides - 1)) return true;
            state_ = settled;
            if (nodes_ > kMaxNodes) break;
        }
        state_ = entry;
        return false;
    }

    // The single tiles left, once the monsters stand where they are bound.
    bool FinishSingles() {
        const BoardState entry = state_;
        for (int asides = 0; asides <= kMostAsides; ++asides) {
            seen_.clear();
            nodes_ = 0;
            if (Search(asides)) return true;
            if (nodes_ > kMostSingleNodes) break;
        }
        state_ = entry;
        return false;
    }

    // A place of piece p: its first tile's cell and its turns from how it
    // was read.
    using Place = std::pair<Point, int>;

    // Cells a monster may walk over: free, its own, or a single tile's that
    // can be put elsewhere.
    bool Walkable(int p, const std::vector<Point>& cells) const {
        return std::all_of(cells.begin(), cells.end(), [&](Point c) {
            if (!pos_.Playable(c)) return false;
            const int owner = state_.owner[pos_.Index(c)];
            return owner == -1 || owner == p || (owner >= 0 && pos_.pieces[owner].cells.size() == 1);
        });
    }

    // The shortest walk of monster p to `to` (empty when there is none;
    // without `to`, every place it can reach, nearest first, as one-place
    // walks). A step may take no more new cells than the board has free.
    std::vector<Place> Walk(int p, const Place* to) const {
        int holes = 0;
        for (int cell = 0; cell < static_cast<int>(state_.owner.size()); ++cell)
            holes += state_.owner[cell] == -1 && pos_.playable[cell] ? 1 : 0;
        const int cellCount = pos_.columns * pos_.rows;
        const auto code = [&](const Place& place) { return place.second * cellCount + pos_.Index(place.first); };
        std::vector<int> cameFrom(4 * cellCount, -2);
        const Place start{state_.at[p], state_.turned[p]};
        std::vector<Place> queue{start};
        cameFrom[code(start)] = -1;
        for (std::size_t next = 0; next < queue.size(); ++next) {
            const Place from = queue[next];
            if (to != nullptr && from == *to) break;
            const std::vector<Point> old = CellsOf(p, from.first, from.second);
            for (int turns = 0; turns < 4; ++turns)
                for (int cell = 0; cell < cellCount; ++cell) {
                    const Place place{{cell % pos_.columns, cell / pos_.columns}, turns};
                    if (cameFrom[code(place)] != -2) continue;
                    const std::vector<Point> cells = CellsOf(p, place.first, place.second);
                    if (!Walkable(p, cells)) continue;
                    int outside = 0;
                    for (Point c : cells) outside += std::find(old.begin(), old.end(), c) == old.end() ? 1 : 0;
                    if (outside > holes) continue;
                    cameFrom[code(place)] = code(from);
                    queue.push_back(place);
                }
        }
        if (to == nullptr) {
            std::vector<Place> places(queue.begin() + 1, queue.end());
            return places;
        }
        if (cameFrom[code(*to)] == -2) return {};
        std::vector<Place> path;
        for (int at = code(*to); at != code(start); at = cameFrom[at])
            path.push_back({{(at % cellCount) % pos_.columns, (at % cellCount) / pos_.columns}, at / cellCount});
        std::reverse(path.begin(), path.end());
        return path;
    }

    // Each step: the single tiles on the new cells go to free cells off the
    // walk and off every cell a monster still moving is bound for where
    // there are such, then the monster steps. A single tile moved off the
    // cell it was bound for is bound for it again.
    bool TakeWalk(int p, const std::vector<Place>& path) {
        std::vector<char> avoid(state_.owner.size(), 0);
        for (std::size_t i = 0; i < moves_.size(); ++i)
            if (!state_.done[i] && pos_.pieces[moves_[i].piece].cells.size() > 1)
                for (Point c : CellsOf(moves_[i].piece, moves_[i].cell, moves_[i].turns)) avoid[pos_.Index(c)] = 1;
        for (const Place& place : path)
            for (Point c : CellsOf(p, place.first, place.second)) avoid[pos_.Index(c)] = 1;
        for (const Place& place : path) {
            const std::vector<Point> old = CellsOf(p, state_.at[p], state_.turned[p]);
            const std::vector<Point> cells = CellsOf(p, place.first, place.second);
            for (Point c : cells) {
                const int owner = state_.owner[pos_.Index(c)];
                if (owner < 0 || owner == p) continue;
                int spot = -1;
                for (int pass = 0; pass < 2 && spot < 0; ++pass)
                    for (int cell = 0; cell < static_cast<int>(state_.owner.size()) && spot < 0; ++cell) {
                        const Point free{cell % pos_.columns, cell / pos_.columns};
                        if (state_.owner[cell] != -1 || !pos_.Playable(free) || (pass == 0 && avoid[cell])) continue;
                        if (std::find(cells.begin(), cells.end(), free) != cells.end()) continue;
                        if (std::find(old.begin(), old.end(), free) != old.end()) continue;
                        spot = cell;
                    }
                if (spot < 0) return false;
                Go(owner, {spot % pos_.columns, spot / pos_.columns}, 0);
                for (std::size_t i = 0; i < moves_.size(); ++i)
                    if (moves_[i].piece == owner) state_.done[i] = 0;
            }
            Go(p, place.first, (place.second - state_.turned[p] + 4) % 4);
        }
        return true;
    }

    bool Unseen(int asides) {
        std::string key(state_.owner.begin(), state_.owner.end());
        for (int t : state_.turned) key.push_back(static_cast<char>(t));
        const auto [it, fresh] = seen_.emplace(key, asides);
        if (!fresh && it->second >= asides) return false;
        it->second = asides;
        return true;
    }

    // Every place a piece still to move can be set aside on, the ones that
    // take fewest cells some piece left is bound for first.
    std::vector<std::tuple<int, std::size_t, Point, int>> Asides() const {
        std::vector<char> bound(state_.owner.size(), 0);
        for (std::size_t i = 0; i < moves_.size(); ++i)
            if (!state_.done[i])
                for (Point c : CellsOf(moves_[i].piece, moves_[i].cell, moves_[i].turns)) bound[pos_.Index(c)] = 1;
        std::vector<std::tuple<int, std::size_t, Point, int>> asides;
        for (std::size_t i = 0; i < moves_.size(); ++i) {
            if (state_.done[i]) continue;
            const int p = moves_[i].piece;
            const bool single = pos_.pieces[p].cells.size() == 1;
            for (int cell = 0; cell < pos_.columns * pos_.rows; ++cell) {
                const Point c{cell % pos_.columns, cell / pos_.columns};
                for (int turns = 0; turns < (single ? 1 : 4); ++turns) {
                    const int absolute = single ? state_.turned[p] : turns;
                    if (c == state_.at[p] && absolute == state_.turned[p]) continue;
                    const std::vector<Point> cells = CellsOf(p, c, absolute);
                    if (!CanGo(p, cells)) continue;
                    int wanted = 0;
                    for (Point w : cells) wanted += bound[pos_.Index(w)];
                    asides.emplace_back(wanted, i, c, absolute);
                }
            }
        }
        std::stable_sort(asides.begin(), asides.end(),
                         [](const auto& a, const auto& b) { return std::get<0>(a) < std::get<0>(b); });
        return asides;
    }

    const StallPosition& pos_;
    std::vector<StallMove> moves_;
    std::vector<StallStep>& steps_;
    BoardState state_;
    std::unordered_map<std::string, int> seen_;
    long long nodes_ = 0;
};

}  // namespace

std::vector<StallStep> OrderStallMoves(const StallPosition& position, const std::vector<StallMove>& moves) {
    std::vector<StallMove> board;
    std::vector<StallMove> coming;
    for (const StallMove& move : moves)
        (position.pieces[move.piece].from == StallPiece::From::Board ? board : coming).push_back(move);
    std::vector<StallStep> steps;
    BoardOrder order(position, board, steps);
    if (!order.Solve() && !order.SolveByWalks()) return {};
    for (const StallMove& move : coming) {
        if (!order.CanGo(move.piece, order.CellsOf(move.piece, move.cell, move.turns))) return {};
        order.Go(move.piece, move.cell, move.turns);
    }
    return steps;
}

bool BoardAcceptsArrangement(CSquareGrid& board, const StallPosition& position, const std::vector<StallMove>& moves) {
    std::vector<int> kept;
    for (int x = 0; x < position.columns; ++x)
        for (int y = 0; y < position.rows; ++y)
            for (int s = 0; s < 4; ++s) kept.push_back(board.GetEdge(x, y, s));
    for (int y = 0; y < position.rows; ++y)
        for (int x = 0; x < position.columns; ++x)
            if (position.Playable({x, y}) && std::find(position.fixedCells.begin(), position.fixedCells.end(),
                                                       Point{x, y}) == position.fixedCells.end())
                for (int s = 0; s < 4; ++s) board.SetEdge(x, y, s, -1);
    for (const StallMove& move : moves)
        for (const auto& [cell, sides] : PlacedTiles(position, move))
            for (int s = 0; s < 4; ++s) board.SetEdge(cell.x, cell.y, s, sides[s]);
    std::vector<Point> mismatched;
    const bool accepted = board.FindMismatchedEdges(mismatched);
    std::size_t next = 0;
    for (int x = 0; x < position.columns; ++x)
        for (int y = 0; y < position.rows; ++y)
            for (int s = 0; s < 4; ++s) board.SetEdge(x, y, s, kept[next++]);
    return accepted;
}

std::string StallEvidence(const BlocksScreen& screen, long long maxNodes, long long deeperNodes) {
    auto* board = dynamic_cast<CSquareGrid*>(screen.GetBoard());
    if (board == nullptr) return "no board to search";
    const StallPosition position = ReadStallPosition(screen);
    const StallSearchResult quiet = SearchStall(position, maxNodes, false, false, deeperNodes);
    int trayTiles = 0;
    int monsters = 0;
    for (const StallPiece& piece : position.pieces) {
        trayTiles += piece.from == StallPiece::From::Tray ? 1 : 0;
        monsters += piece.cells.size() > 1 ? 1 : 0;
    }
    char text[160];
    std::snprintf(text, sizeof text, " (%d tray tiles, %d of them before capture time", trayTiles,
                  quiet.trayTilesNeeded);
    std::string tray = text;
    if (quiet.blackTilesLeftOut > 0) tray += ", " + std::to_string(quiet.blackTilesLeftOut) + " black left to the game";
    tray += ")";
    if (quiet.answer == StallSearchResult::Answer::BoundReached) {
        std::snprintf(text, sizeof text, "search bound reached: no arrangement without a bad fit found in %lld nodes",
                      quiet.nodes);
        return text + tray;
    }
    if (quiet.answer == StallSearchResult::Answer::None) {
        std::snprintf(text, sizeof text, "no arrangement without a bad fit exists from there (searched %lld nodes)",
                      quiet.nodes);
        return text + tray;
    }
    // A layout whose moves find no order (a monster's move may need more
    // free cells than the board has) is tried again with the monsters on
    // the board left where they lie; the layout that destroys a monster, when
    // its moves come in order, serves too.
    StallSearchResult chosen = quiet;
    std::vector<StallStep> steps = OrderStallMoves(position, quiet.moves);
    long long nodes = quiet.nodes;
    if (steps.empty()) {
        const StallSearchResult pinned = SearchStall(position, maxNodes, false, true, deeperNodes);
        nodes += pinned.nodes;
        if (pinned.answer == StallSearchResult::Answer::Found) {
            steps = OrderStallMoves(position, pinned.moves);
            if (!steps.empty()) chosen = pinned;
        }
    }
    std::string destroyed;
    if (monsters == 0) {
        destroyed = "No monster to destroy";
    } else {
        StallSearchResult destroy = SearchStall(position, maxNodes, true, false, deeperNodes);
        if (destroy.answer == StallSearchResult::Answer::Found) {
            std::vector<StallStep> destroySteps = OrderStallMoves(position, destroy.moves);
            if (destroySteps.empty()) {
                const StallSearchResult pinned = SearchStall(position, maxNodes, true, true, deeperNodes);
                destroy.nodes += pinned.nodes;
                if (pinned.answer == StallSearchResult::Answer::Found) {
                    destroySteps = OrderStallMoves(position, pinned.moves);
                    if (!destroySteps.empty()) destroy = pinned;
                }
            }
            if (steps.empty() && !destroySteps.empty()) {
                chosen = destroy;
                steps = destroySteps;
            }
            std::snprintf(text, sizeof text, "One such arrangement destroys monster %d (%lld nodes%s)",
                          destroy.destroyedMonster, destroy.nodes,
                          destroySteps.empty() ? ", no order of its moves found" : ", its moves in order");
        } else if (destroy.answer == StallSearchResult::Answer::None) {
            std::snprintf(text, sizeof text, "None destroys a monster (searched %lld nodes)", destroy.nodes);
        } else {
            std::snprintf(text, sizeof text, "Whether one destroys a monster: search bound reached (%lld nodes)",
                          destroy.nodes);
        }
        destroyed = text;
    }

    std::string line = steps.empty() ? "undecided: an arrangement without a bad fit exists" + tray +
                                           " but no order of moves that reaches it was found"
                                     : "player's weakness: an arrangement without a bad fit exists" + tray;
    line += BoardAcceptsArrangement(*board, position, chosen.moves) ? ", the board finds no mismatch in it"
                                                                    : ", BUT THE BOARD FINDS A MISMATCH IN IT";
    std::snprintf(text, sizeof text, " (%lld nodes):", nodes);
    line += text;
    int listed = 0;
    if (steps.empty()) {
        for (const StallMove& move : chosen.moves) {
            const StallPiece& piece = position.pieces[move.piece];
            if (piece.from == StallPiece::From::Board && piece.cells[0] == move.cell && move.turns == 0) continue;
            std::snprintf(text, sizeof text, "%s %s to (%d,%d)", listed++ == 0 ? "" : ";", PieceName(piece).c_str(),
                          move.cell.x, move.cell.y);
            line += text;
            if (move.turns != 0) line += " turned " + std::to_string(move.turns);
        }
    }
    for (const StallStep& step : steps) {
        StallPiece piece = position.pieces[step.piece];
        if (step.from.x >= 0) {
            piece.from = StallPiece::From::Board;
            for (Point& c : piece.cells)
                c = {c.x - piece.cells[0].x + step.from.x, c.y - piece.cells[0].y + step.from.y};
        }
        std::snprintf(text, sizeof text, "%s %s to (%d,%d)", listed++ == 0 ? "" : ";", PieceName(piece).c_str(),
                      step.to.x, step.to.y);
        line += text;
        if (step.turns != 0) line += " turned " + std::to_string(step.turns);
    }
    if (listed == 0) line += " the board as it is";
    return line + ". " + destroyed;
}

std::string DescribeStallPosition(const StallPosition& position) {
    const auto side = [](int v) { return v == kBlackSide ? std::string("B") : std::to_string(v); };
    const auto sides = [&](const std::array<int, 4>& s) { return side(s[0]) + side(s[1]) + side(s[2]) + side(s[3]); };
    std::vector<std::string> cells(position.columns * position.rows, "     ");
    for (int i = 0; i < position.columns * position.rows; ++i)
        if (position.playable[i]) cells[i] = "  .  ";
    for (std::size_t i = 0; i < position.fixedCells.size(); ++i)
        cells[position.Index(position.fixedCells[i])] = sides(position.fixedSides[i]) + "*";
    std::string off;
    for (const StallPiece& piece : position.pieces) {
        const char mark = piece.monsterId != 0 ? static_cast<char>('a' + (piece.monsterId - 1) % 26) : ' ';
        if (piece.from == StallPiece::From::Board) {
            for (std::size_t j = 0; j < piece.cells.size(); ++j)
                cells[position.Index(piece.cells[j])] = sides(piece.sides[j]) + mark;
            continue;
        }
        off += " " + PieceName(piece) + ":";
        for (std::size_t j = 0; j < piece.cells.size(); ++j)
            off += " " + sides(piece.sides[j]) +
                   (piece.cells.size() > 1
                        ? "@" + std::to_string(piece.cells[j].x) + "," + std::to_string(piece.cells[j].y)
                        : "");
    }
    std::string text;
    for (int y = 0; y < position.rows; ++y) {
        std::string line;
        for (int x = 0; x < position.columns; ++x) line += cells[position.Index({x, y})] + " ";
        text += line + "\n";
    }
    return text + "off the board:" + off + "\n";
}
