/*
 * Scores boards and runs a beam search over the player's moves. SearchMoves builds a Search, whose
 * Run expands the kept boards one move at a time; Expand and MoveMonster change a board in place,
 * hand each variant to Look for scoring, then put the cells back. Look copies just the boards
 * worth keeping, into one of two beams, and remembers the best board with the waiting piece down.
 * ScoreBoard rates a standing board, and ScoreAfterCapture rates what remains once capture has
 * removed its tiles. Both get their view of each tile side from Classify, so they agree on what
 * fits.
 */
#include "tests/support/monsters_move_search.h"

#include <algorithm>

namespace {

// Weights of the board's score.
constexpr int kBadFit = 1000;
// Sides shared by two tiles of one monster score nothing, so these three weights apply to a
// monster's outline only.
constexpr int kMonsterSideFits = 20;
constexpr int kMonsterSideOpen = -6;
constexpr int kMonsterSideDead = -40;  // against a black tile or a frame it can never fit
constexpr int kMonsterWhole = 100;     // per tile of a monster that would be destroyed
constexpr int kTileSideFits = 3;
constexpr int kTileSideDead = -3;
constexpr int kTileWhole = 8;      // a single tile that capture time takes away
constexpr int kTileCleared = 2;    // a single tile a bomb takes away
constexpr int kBlackCleared = 30;  // a black tile a bomb takes away
// Capture time: a monster destroyed, and an empty cell on the board left.
constexpr int kMonsterDestroyed = 3000;
constexpr int kEmptyAfterCapture = 6;
// An empty cell by the number of coloured sides round it: the more, the
// fewer tiles can fill it without a bad fit.
constexpr int kDemand[5] = {0, 0, -10, -40, -120};
// Multiplies the demand of an empty cell beside a monster tile: three coloured sides cost 40 * 3 =
// 120 there instead of 40.
constexpr int kDemandNearMonster = 3;

// What a side of the tile on cell i faces.
enum class Facing { Fits, Open, Dead, Bad, Inner };

// Expects a filled cell c with index i. The checks run from the grid's edge to the frame to the
// neighbouring tile, because a cell outside the grid has no index to look up. Bad is a clash that
// counts as a bad fit; Dead is allowed but can never count towards a whole tile while that
// neighbour stays.
Facing Classify(const BoardModel& m, Point c, int i, int side) {
    const Point q{c.x + kSteps[side].x, c.y + kSteps[side].y};
    if (!m.Inside(q)) return Facing::Fits;  // the edge of the grid fits without a test
    const int v = m.sides[i][side];
    if (!m.Playable(q)) {
        const int f = m.frame[i][side];
        // A frame side of -1 is told apart before the comparisons, so it is never a bad fit, only
        // a side that cannot fit.
        if (f == -1) return Facing::Dead;
        if (!Compatible(v, f)) return Facing::Bad;
        return Fit(v, f) ? Facing::Fits : Facing::Dead;
    }
    const int j = m.Index(q);
    if (!m.filled[j]) return Facing::Open;
    // Tested before the sides are compared, so whatever is stored on the joints inside a monster
    // can't raise a bad fit.
    if (m.monster[i] != 0 && m.monster[j] == m.monster[i]) return Facing::Inner;
    // The neighbour's touching side is the opposite one: side 1 here meets side 3 there, and side
    // 3 meets (3 + 2) % 4 = 1.
    const int w = m.sides[j][(side + 2) % 4];
    if (!Compatible(v, w)) return Facing::Bad;
    return Fit(v, w) ? Facing::Fits : Facing::Dead;
}

// The board as it stands, and how it got there.
struct Node {
    // The score is kept without the cost of the path, which adds up separately; Value joins them.
    // placed is true once the waiting piece is down, and from the start when there is none.
    BoardModel m;
    bool placed = false;
    int cost = 0;
    int score = 0;
    int badFits = 0;
    std::vector<SearchMove> path;
};

// The cells a move changes, kept to be put back after a look at the board.
struct Saved {
    Point cell;
    char filled;
    std::array<int, 4> sides;
    int monster;
    char movable;
    int bomb;
};

// Holds the state of one search: boards seen, the two beams, the best board and the count of
// boards looked at. None of it is reset by Run, so a new search needs a new object. The waiting
// piece is held by reference and must outlive it.
class Search {
public:
    Search(const WaitingPiece& waiting, const SearchLimits& limits) : waiting_(waiting), limits_(limits) {
        if (waiting_.kind == WaitingPiece::Kind::Monster)
            for (int turns = 0; turns < 4; ++turns) {
                // The four orientations of a waiting monster are the same on every board, so they
                // are worked out once here.
                TurnMonsterLeft(waiting_.cells, waiting_.monsterSides, turns, &turnedCells_[turns],
                                &turnedSides_[turns]);
            }
    }

    SearchResult Run(const BoardModel& start) {
        SearchResult result;
        Node root;
        root.m = start;
        // Save, Restore and the placing code index the bomb list for any cell, so a board without
        // one gets a list of zeros.
        if (root.m.bomb.empty()) root.m.bomb.assign(root.m.filled.size(), 0);
        root.placed = waiting_.kind == WaitingPiece::Kind::None;
        root.score = ScoreBoard(start, &root.badFits);
        const int startScore = root.score;
        // The lowest bit of the key tells a board with the piece down from the same cells without
        // it; Look builds its keys the same way. Seeding the start keeps moves that lead back to
        // it from being taken up again.
        seen_.push_back(BoardFingerprint(start) ^ (root.placed ? 1 : 0));
        std::vector<Node> beam{root};
        // Each pass adds one move to every path. Up to twice the beam width is expanded per pass,
        // as both beams feed the next one.
        for (int depth = 0; depth < limits_.depth && !beam.empty() && nodes_ < limits_.nodes; ++depth) {
            next_[0].clear(), next_[1].clear();
            for (Node& node : beam) {
                Expand(node);
                if (nodes_ >= limits_.nodes) break;
            }
            beam = std::move(next_[0]);
            for (Node& node : next_[1]) beam.push_back(std::move(node));
            next_[0].clear(), next_[1].clear();
        }
        result.nodesUsed = nodes_;
        if (!found_) return result;
        // With nothing waiting, staying put is a choice, so a best board that merely equals the
        // start after its costs is not reported. A waiting piece has to go somewhere, so there the
        // best placing is returned even if it scores below the start.
        if (waiting_.kind == WaitingPiece::Kind::None && Value(best_) <= startScore) return result;
        result.found = true;
        result.moves = best_.path;
        result.score = Value(best_);
        result.badFits = best_.badFits;
        return result;
    }

private:
    static int Value(const Node& n) { return n.score - n.cost; }

    // A board after one more move: it becomes the best when it is, and goes
    // into the next beam when it is among the best there and has not been
    // seen before. Boards with the piece set down and boards without have a
    // beam each, so that neither crowds the other out. Only such boards are
    // copied.
    void Look(const Node& node, const SearchMove& move, int cost, bool placed) {
        if (nodes_ >= limits_.nodes) return;
        // The limit counts boards scored, including those dropped below as too poor or already
        // seen.
        ++nodes_;
        int badFits = 0;
        int score = ScoreBoard(node.m, &badFits);
        // Capture time comes at once: nothing more is moved on this board.
        const bool captured = placed && limits_.captureAfterPlacing && badFits == 0;
        // The bad-fit test uses the board before capture; the score then becomes that of the board
        // after it.
        if (captured) score = ScoreAfterCapture(node.m);
        const int value = score - node.cost - cost;
        // Boards still holding the waiting piece can enter a beam but never become the best. A tie
        // keeps the earlier board.
        const bool better = placed && (!found_ || value > Value(best_));
        std::vector<Node>& next = next_[placed ? 1 : 0];
        // The beam is sorted with the highest value first, so the last entry is the one to beat.
        // The beam width must be at least 1, since back() needs an entry.
        const bool inBeam = static_cast<int>(next.size()) < limits_.beam || value > Value(next.back());
        if (!better && !inBeam) return;
        const std::uint64_t key = BoardFingerprint(node.m) ^ (placed ? 1 : 0);
        // The fingerprint is taken only for boards that passed the cheaper value test, and the
        // first path to reach a board keeps it.
        if (std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return;
        seen_.push_back(key);
        Node child;
        child.score = score;
        child.cost = node.cost + cost;
        child.placed = placed;
        child.badFits = badFits;
        child.m = node.m;
        child.path = node.path;
        child.path.push_back(move);
        if (better) best_ = child, found_ = true;
        // A captured board can win but is not searched further, because its stored model still
        // shows the tiles that capture takes.
        if (!inBeam || captured) return;
        // Inserting before the first lower value keeps the order: with a width of 2 and values 50
        // and 30, a 40 goes between them and the 30 drops out.
        auto at = std::find_if(next.begin(), next.end(), [value](const Node& n) { return Value(n) < value; });
        next.insert(at, std::move(child));
        if (static_cast<int>(next.size()) > limits_.beam) next.pop_back();
    }

    // Covers the five per-cell lists that placing, turning and clearing touch. A new per-cell list
    // that moves change would have to be added here and in Restore.
    static Saved Save(const BoardModel& m, Point c) {
        const int i = m.Index(c);
        return {c, m.filled[i], m.sides[i], m.monster[i], m.movable[i], m.bomb[i]};
    }
    static void Restore(BoardModel& m, const Saved& s) {
        const int i = m.Index(s.cell);
        m.filled[i] = s.filled, m.sides[i] = s.sides, m.monster[i] = s.monster, m.movable[i] = s.movable;
        m.bomb[i] = s.bomb;
    }

    // Tries every single move from this board. Each trial edits node.m itself and must be undone
    // before the next one, or later trials would start from a wrong board. Moves of pieces already
    // lying there are tried even while a piece waits, so a path can make room first and place
    // afterwards.
    void Expand(Node& node) {
        BoardModel& m = node.m;
        const bool quiet = node.badFits == 0;
        // Under placeOnlyWithoutBadFit, a board with a bad fit skips placing and can only be
        // improved by the moves further down.
        if (!node.placed && waiting_.kind == WaitingPiece::Kind::Tile && (quiet || !limits_.placeOnlyWithoutBadFit)) {
            for (int y = 0; y < m.rows; ++y)
                for (int x = 0; x < m.columns; ++x) {
                    const Point c{x, y};
                    if (!m.Free(c)) continue;
                    const Saved s = Save(m, c);
                    for (int turns = 0; turns < 4; ++turns) {
                        m.Put(c, Clockwise(waiting_.sides, turns), 0, true);
                        m.bomb[m.Index(c)] = waiting_.bomb;
                        // Placing costs one point per click, 0 to 3, whatever moveCost is.
                        Look(node, {SearchMove::Kind::PlaceTile, {-1, -1}, c, turns, 0}, turns, true);
                    }
                    // One restore after all four turns is enough, since each Put overwrites the
                    // last. It comes before the limit check so that leaving early still hands back
                    // the board unchanged.
                    Restore(m, s);
                    if (nodes_ >= limits_.nodes) return;
                }
        }
        if (!node.placed && waiting_.kind == WaitingPiece::Kind::Monster) {
            for (int turns = 0; turns < 4; ++turns)
                for (int y = 0; y < m.rows; ++y)
                    for (int x = 0; x < m.columns; ++x) {
                        const std::vector<Point>& cells = turnedCells_[turns];
                        // x and y are the top-left of the turned monster's bounding box, the same
                        // point that goes into the move's `to`.
                        if (!m.AllFree(cells, x, y)) continue;
                        for (std::size_t k = 0; k < cells.size(); ++k) {
                            m.Put({x + cells[k].x, y + cells[k].y}, turnedSides_[turns][k], waiting_.monsterId, true);
                            m.bomb[m.Index({x + cells[k].x, y + cells[k].y})] = 0;
                        }
                        Look(node, {SearchMove::Kind::PlaceMonster, {-1, -1}, {x, y}, turns, waiting_.monsterId},
                             2 * turns, true);
                        // AllFree showed these cells to be empty beforehand, so emptying them
                        // again undoes the placing.
                        for (const Point& d : cells) m.Clear({x + d.x, y + d.y});
                    }
        }
        if (nodes_ >= limits_.nodes) return;
        std::vector<int> monstersSeen;
        for (int y = 0; y < m.rows; ++y)
            for (int x = 0; x < m.columns; ++x) {
                const Point c{x, y};
                const int i = m.Index(c);
                if (!m.playable[i] || !m.filled[i] || !m.movable[i]) continue;
                if (m.monster[i] != 0) {
                    const int id = m.monster[i];
                    // A monster is met once per tile in this scan, but its moves concern the whole
                    // piece, so later tiles of the same id are skipped.
                    if (std::find(monstersSeen.begin(), monstersSeen.end(), id) != monstersSeen.end()) continue;
                    monstersSeen.push_back(id);
                    MoveMonster(node, id);
                    continue;
                }
                const Saved from = Save(m, c);
                // Starts at 1 because zero turns is the same board. The cost multiplies before it
                // halves: a moveCost of 5 gives 2, 5 and 7, and a moveCost of 1 gives 0, 1 and 1.
                for (int turns = 1; turns < 4; ++turns) {
                    m.sides[i] = Clockwise(from.sides, turns);
                    Look(node, {SearchMove::Kind::Turn, c, c, turns, 0}, turns * limits_.moveCost / 2, node.placed);
                }
                Restore(m, from);
                // The tile is lifted once for all its targets. Its own cell then counts as free,
                // which is why the target loop has to rule it out.
                m.Clear(c);
                for (int ty = 0; ty < m.rows; ++ty)
                    for (int tx = 0; tx < m.columns; ++tx) {
                        const Point to{tx, ty};
                        if (to == c || !m.Free(to)) continue;
                        const Saved s = Save(m, to);
                        for (int turns = 0; turns < 4; ++turns) {
                            // The sides and the bomb come from the saved copy, as the source cell
                            // has already been cleared.
                            m.Put(to, Clockwise(from.sides, turns), 0, true);
                            m.bomb[m.Index(to)] = from.bomb;
                            Look(node, {SearchMove::Kind::MoveTile, c, to, turns, 0},
                                 limits_.moveCost + turns * limits_.moveCost / 2, node.placed);
                        }
                        Restore(m, s);
                    }
                Restore(m, from);
                if (nodes_ >= limits_.nodes) return;
            }
    }

    // Tries every shift of the monster as it lies, then every place for its three other
    // orientations. A single immovable tile holds the whole monster in place.
    void MoveMonster(Node& node, int id) {
        BoardModel& m = node.m;
        const std::vector<Point> cells = MonsterCells(m, id);
        for (const Point& c : cells)
            if (!m.movable[m.Index(c)]) return;
        std::vector<Saved> saved;
        for (const Point& c : cells) saved.push_back(Save(m, c));
        // Lifting the monster first lets it move onto cells it partly covers now, such as one step
        // to the side.
        for (const Point& c : cells) m.Clear(c);
        // A full board width and height each way covers every possible shift; AllFree rejects
        // those that don't land on free cells.
        for (int dy = -m.rows; dy <= m.rows; ++dy)
            for (int dx = -m.columns; dx <= m.columns; ++dx) {
                if (dx == 0 && dy == 0) continue;
                if (!m.AllFree(cells, dx, dy)) continue;
                for (const Saved& s : saved) {
                    m.Put({s.cell.x + dx, s.cell.y + dy}, s.sides, id, true);
                    m.bomb[m.Index({s.cell.x + dx, s.cell.y + dy})] = s.bomb;
                }
                // `to` carries an offset here, not a cell. A shift costs two moves, 4 with the
                // default moveCost.
                Look(node, {SearchMove::Kind::MoveMonster, cells.front(), {dx, dy}, 0, id}, 2 * limits_.moveCost,
                     node.placed);
                for (const Point& c : cells) m.Clear({c.x + dx, c.y + dy});
            }
        // Lifted, turned in the hand and set down anywhere it lies free.
        std::vector<Point> offsets;
        std::vector<std::array<int, 4>> sides;
        // Turning works on offsets from the bounding box's corner, so cells and sides are rebased
        // first, kept in the same order.
        const Point corner = BoxCorner(cells);
        for (const Saved& s : saved)
            offsets.push_back({s.cell.x - corner.x, s.cell.y - corner.y}), sides.push_back(s.sides);
        std::vector<Point> turnedCells;
        std::vector<std::array<int, 4>> turnedSides;
        for (int turns = 1; turns < 4; ++turns) {
            TurnMonsterLeft(offsets, sides, turns, &turnedCells, &turnedSides);
            for (int y = 0; y < m.rows; ++y)
                for (int x = 0; x < m.columns; ++x) {
                    if (!m.AllFree(turnedCells, x, y)) continue;
                    for (std::size_t k = 0; k < turnedCells.size(); ++k) {
                        const Point c{x + turnedCells[k].x, y + turnedCells[k].y};
                        m.Put(c, turnedSides[k], id, true);
                        m.bomb[m.Index(c)] = 0;
                    }
                    // The cost grows with the turns: 6, 8 and 10 with the default moveCost. `from`
                    // names a cell the monster held before it was lifted.
                    Look(node, {SearchMove::Kind::TurnMonster, cells.front(), {x, y}, turns, id},
                         (2 + turns) * limits_.moveCost, node.placed);
                    for (const Point& d : turnedCells) m.Clear({x + d.x, y + d.y});
                }
        }
        // Puts the original tiles back only after both groups of trials, since the cells stay
        // lifted throughout.
        for (const Saved& s : saved) Restore(m, s);
    }

    const WaitingPiece& waiting_;
    SearchLimits limits_;
    std::vector<Point> turnedCells_[4];
    std::vector<std::array<int, 4>> turnedSides_[4];
    std::vector<std::uint64_t> seen_;
    std::vector<Node> next_[2];
    Node best_;
    bool found_ = false;
    int nodes_ = 0;
};

// Bombs that go off at capture time (a bomb tile whose four sides fit): the
// monster tiles round them count as hit, and the single tiles go, black ones
// too, which nothing else takes away. Marks them in *hit; their worth.
int Blasts(const BoardModel& m, const std::vector<char>& whole, std::vector<char>* hit) {
    // Both callers pass a *hit that starts as a copy of whole. Tiles that fit on their own are
    // thus already marked and earn nothing extra here.
    int score = 0;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            const int i = m.Index({x, y});
            // Looks at whole, not at *hit, so a bomb caught in another's blast does not go off
            // unless it fits on all four sides itself.
            if (!m.playable[i] || !m.filled[i] || !whole[i] || m.bomb[i] == 0 || m.monster[i] != 0) continue;
            // Kind 4 reaches two cells. The squared distance must stay below 5, so (2, 0) with 4
            // is in and (2, 1) with 5 is out: 12 cells at most, against the 8 neighbours of the
            // other kinds.
            const int r = m.bomb[i] == 4 ? 2 : 1;
            for (int dx = -r; dx <= r; ++dx)
                for (int dy = -r; dy <= r; ++dy) {
                    const Point q{x + dx, y + dy};
                    if ((dx == 0 && dy == 0) || dx * dx + dy * dy >= 5 || !m.Playable(q)) continue;
                    const int j = m.Index(q);
                    if (!m.filled[j] || (*hit)[j]) continue;
                    (*hit)[j] = 1;
                    if (m.monster[j] == 0) score += m.sides[j][0] == kBlack ? kBlackCleared : kTileCleared;
                }
        }
    return score;
}

// Per monster id: its tiles on the board, and those not hit.
void CountMissed(const BoardModel& m, const std::vector<char>& hit, std::vector<int>* size, std::vector<int>* missed) {
    for (std::size_t i = 0; i < m.filled.size(); ++i) {
        const int id = m.monster[i];
        if (!m.playable[i] || !m.filled[i] || id <= 0) continue;
        // The lists grow to the highest id met. Slot 0 stays empty, which is why readers start at
        // id 1.
        if (static_cast<int>(size->size()) <= id) size->resize(id + 1, 0), missed->resize(id + 1, 0);
        ++(*size)[id];
        (*missed)[id] += hit[i] ? 0 : 1;
    }
}

}  // namespace

// One pass rates each playable cell: empty ones by how hard they are to fill, filled ones side by
// side. Whole monsters and bombs come after it, because they depend on tiles the pass may not have
// reached yet.
int ScoreBoard(const BoardModel& m, int* badFits) {
    int score = 0;
    int frameBad = 0, tileBad = 0;
    const bool bombs = !m.bomb.empty();
    // Tiles whose four sides fit (capture time takes them, or hits them when
    // they belong to a monster). The buffers live on: the search scores
    // many boards of one size.
    thread_local std::vector<char> whole, hit;
    thread_local std::vector<int> size, missed;
    whole.assign(m.playable.size(), 0);
    // Cleared so that the later resize calls fill with zeros rather than keep counts from the
    // previous board.
    size.clear(), missed.clear();
    bool armed = false;
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            const Point c{x, y};
            const int i = m.Index(c);
            if (!m.playable[i]) continue;
            if (!m.filled[i]) {
                int coloured = 0;
                bool nearMonster = false;
                for (int side = 0; side < 4; ++side) {
                    const Point q{x + kSteps[side].x, y + kSteps[side].y};
                    // The grid's edge adds no demand, as any side fits against it.
                    if (!m.Inside(q)) continue;
                    int v = -1;
                    if (!m.Playable(q)) {
                        v = m.frame[i][side];
                    } else if (m.filled[m.Index(q)]) {
                        v = m.sides[m.Index(q)][(side + 2) % 4];
                        nearMonster = nearMonster || m.monster[m.Index(q)] != 0;
                    }
                    // Black sides and values of 0 or less don't count as coloured.
                    if (v > 0 && v != kBlack) ++coloured;
                }
                score += kDemand[coloured] * (nearMonster ? kDemandNearMonster : 1);
                continue;
            }
            const int id = m.monster[i];
            int fitting = 0;
            for (int side = 0; side < 4; ++side) {
                const Facing f = Classify(m, c, i, side);
                fitting += f == Facing::Fits || f == Facing::Inner ? 1 : 0;
                if (f == Facing::Bad) {
                    const Point q{x + kSteps[side].x, y + kSteps[side].y};
                    // A clash between two tiles is met from both of them, one with the frame just
                    // once, so they are counted apart.
                    ++(m.Playable(q) ? tileBad : frameBad);
                }
                if (id > 0) {
                    score += f == Facing::Fits   ? kMonsterSideFits
                             : f == Facing::Open ? kMonsterSideOpen
                             : f == Facing::Dead ? kMonsterSideDead
                                                 : 0;
                } else {
                    score += f == Facing::Fits ? kTileSideFits : f == Facing::Dead ? kTileSideDead : 0;
                }
            }
            // Inner sides count as fitting, so a tile deep inside a monster can be whole. A single
            // tile with four fits earns 4 * 3 + 8 = 20.
            whole[i] = fitting == 4;
            if (id == 0 && whole[i]) score += kTileWhole;
            if (id > 0) {
                if (static_cast<int>(size.size()) <= id) size.resize(id + 1, 0), missed.resize(id + 1, 0);
                ++size[id];
                missed[id] += whole[i] ? 0 : 1;
            }
            armed = armed || (bombs && whole[i] && m.bomb[i] != 0 && id == 0);
        }
    // A blast can hit monster tiles that don't fit, so the counts are made afresh from hit.
    // Without an armed bomb, those from the pass stand.
    if (armed) {
        hit = whole;
        score += Blasts(m, whole, &hit);
        size.clear(), missed.clear();
        CountMissed(m, hit, &size, &missed);
    }
    for (std::size_t id = 1; id < size.size(); ++id)
        if (size[id] > 0 && missed[id] == 0) score += kMonsterWhole * size[id];
    // One frame clash and one clash between tiles give 1 + 2 / 2 = 2 bad fits, which take 2000 off
    // the score.
    const int bad = frameBad + tileBad / 2;
    if (badFits != nullptr) *badFits = bad;
    return score - kBadFit * bad;
}

// Finds the tiles that would go, removes them from a copy and scores that copy, so m stays as it
// was.
int ScoreAfterCapture(const BoardModel& m) {
    std::vector<char> whole(m.playable.size(), 0);
    for (int y = 0; y < m.rows; ++y)
        for (int x = 0; x < m.columns; ++x) {
            const int i = m.Index({x, y});
            if (!m.playable[i] || !m.filled[i]) continue;
            int fitting = 0;
            for (int side = 0; side < 4; ++side) {
                const Facing f = Classify(m, {x, y}, i, side);
                fitting += f == Facing::Fits || f == Facing::Inner ? 1 : 0;
            }
            whole[i] = fitting == 4;
        }
    std::vector<char> hit = whole;
    // Only the marks in hit are needed; the worth of the blasts is dropped, since the cleared
    // cells are rated through the board left behind.
    if (!m.bomb.empty()) Blasts(m, whole, &hit);
    std::vector<int> size, missed;
    CountMissed(m, hit, &size, &missed);
    BoardModel left = m;
    int destroyed = 0;
    for (std::size_t id = 1; id < size.size(); ++id) destroyed += size[id] > 0 && missed[id] == 0 ? 1 : 0;
    int empty = 0;
    for (std::size_t i = 0; i < m.filled.size(); ++i) {
        if (!m.playable[i]) continue;
        const int id = m.monster[i];
        // A single tile goes when it is hit, a monster tile only when no tile of its monster was
        // missed. The filled test comes first because ids on empty cells were not counted and may
        // have no slot in missed.
        const bool goes = m.filled[i] && (id == 0 ? hit[i] != 0 : missed[id] == 0);
        // Emptying the cell is enough: scoring checks filled before it reads a cell's sides,
        // monster or bomb.
        if (goes) left.filled[i] = 0;
        empty += left.filled[i] ? 0 : 1;
    }
    // Two monsters destroyed and 30 empty cells give 6000 + 180 on top of the remaining board's
    // score.
    return kMonsterDestroyed * destroyed + ScoreBoard(left, nullptr) + kEmptyAfterCapture * empty;
}

// Each call starts with a fresh Search, so nothing seen in one look carries over to the next.
SearchResult SearchMoves(const BoardModel& m, const WaitingPiece& waiting, const SearchLimits& limits) {
    return Search(waiting, limits).Run(m);
}

void TurnMonsterLeft(const std::vector<Point>& cells, const std::vector<std::array<int, 4>>& sides, int turns,
                     std::vector<Point>* turnedCells, std::vector<std::array<int, 4>>* turnedSides) {
    *turnedCells = TurnedMonsterCells(cells, turns);
    turnedSides->clear();
    // Sides are turned in the order of the cells, and callers pair the two lists by index, so both
    // must keep that order.
    for (const std::array<int, 4>& s : sides) turnedSides->push_back(Clockwise(s, turns));
}

// Finds the monster by its id rather than by move.from, and builds the result on a copy, so m
// changes only when the move succeeds.
bool PutTurnedMonster(BoardModel& m, const SearchMove& move) {
    const std::vector<Point> cells = MonsterCells(m, move.monsterId);
    if (cells.empty()) return false;
    const Point corner = BoxCorner(cells);
    std::vector<Point> offsets;
    std::vector<std::array<int, 4>> sides;
    for (const Point& c : cells)
        offsets.push_back({c.x - corner.x, c.y - corner.y}), sides.push_back(m.sides[m.Index(c)]);
    std::vector<Point> turnedCells;
    std::vector<std::array<int, 4>> turnedSides;
    TurnMonsterLeft(offsets, sides, move.turns, &turnedCells, &turnedSides);
    BoardModel after = m;
    for (const Point& c : cells) after.Clear(c);
    // The monster's old cells are cleared by now, so it may be set down over the place it came
    // from.
    if (!after.AllFree(turnedCells, move.to.x, move.to.y)) return false;
    for (std::size_t k = 0; k < turnedCells.size(); ++k)
        after.Put({move.to.x + turnedCells[k].x, move.to.y + turnedCells[k].y}, turnedSides[k], move.monsterId, true);
    m = std::move(after);
    return true;
}
