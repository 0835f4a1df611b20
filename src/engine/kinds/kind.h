// A game kind: its piles by role and where they lie, its deal, and the rule questions a move asks.
// Each kind is one small class in its own file; everything outside asks by role, never by pile
// number. A new kind is one file plus its row in kKinds below.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "engine/board.h"
#include "engine/geometry.h"
#include "engine/settings.h"
#include "engine/translatable.h"

namespace mukur3 {

enum class PileRole : std::uint8_t {
    Unused,
    Stock,
    Waste,
    Foundation,  // built up one card at a time
    PairPile,    // where removed pairs go; its top card may be played again
    Column,
    Pyramid,  // the pyramid's bottom row doubles as free spots
};

// Where a dropped card goes: nowhere, onto a pile, or away together with a pile's top card.
struct DropTarget {
    enum class Action : std::uint8_t { None, Place, Pair };
    Action action = Action::None;
    int pile = 0;

    static constexpr DropTarget none() { return {}; }
    static constexpr DropTarget place(int pile) { return {Action::Place, pile}; }
    static constexpr DropTarget pair(int pile) { return {Action::Pair, pile}; }
    explicit operator bool() const { return action != Action::None; }
    friend bool operator==(const DropTarget&, const DropTarget&) = default;
};

// What a pointer position is looked up for: each has its own order of piles and reach.
enum class Hit : std::uint8_t { Press, DoubleClick, Hover, Keys };

// How much of a pile a hit test looks at.
enum class Reach : std::uint8_t {
    TopCard,           // the top card's rectangle, when there is a card
    TopCardEvenEmpty,  // the top card's place, even with no card
    Cards,             // the spot and every card on it, when there is a card
    SpotOrCards,       // the spot, or every card on it
};

// Deals the next stock card onto a pile.
using DealFn = std::function<void(int pile, bool faceDown)>;

// What a rule question needs: the board, the settings and, for the drop's rectangles, the layout.
struct Table {
    const Board& board;
    const Settings& settings;
    const Layout& layout;
    Rect cardRect(int pile, int index = -1) const {
        return mukur3::cardRect(layout, board, settings, pile, index);
    }
    Rect extent(int pile) const { return pileExtent(layout, board, settings, pile); }
};

class Kind {
  public:
    virtual ~Kind() = default;
    virtual GameKind id() const = 0;

    // Piles.
    virtual PileRole role(int pile) const = 0;
    bool is(int pile, PileRole r) const { return role(pile) == r; }
    // The piles after the foundations or pair piles, and after the columns or pyramid (the board
    // keeps both, as the driver shows them).
    virtual int foundationEnd() const = 0;
    virtual int tableauEnd() const = 0;
    // Every pile in play, in the keyboard's stepping order.
    virtual std::span<const int> pileOrder() const = 0;

    // Layout: the spots of every pile for a W × H view, the pointer's home, and how far below its
    // spot the n-th card of a column lies (n = 1 for the bottom card); a long column may close up
    // to stay within the layout's view.
    virtual void layout(Layout& layout, int width, int height) const = 0;
    virtual int cardOffset(const Layout& layout, const Board& board, int pile, int n) const = 0;
    // The stock and waste repaint area stops above this pile's spot (−1: no limit).
    virtual int stockAreaLimit() const = 0;

    // The deal for a level.
    virtual void deal(int level, const DealFn& dealNext) const = 0;

    // Rule questions, pure.
    virtual bool removesPairs() const = 0;
    virtual bool movesRuns() const { return false; }
    // A pile whose top card a press may take or turn (the pyramid's covered cards may not).
    virtual bool isFree(const Board& board, int pile) const;
    // Can `card` be placed on `target`, or pair with its top card? Origin-free: a card never goes
    // back onto its own pile, which the caller checks.
    virtual bool canPlace(const Table& t, Card card, int target) const = 0;
    virtual bool canPair(const Table& t, Card card, int target) const;
    // The rectangle-overlap choice of a dropped card's target, in the order players know.
    virtual DropTarget dropTarget(const Table& t, Card card, const Rect& rect) const = 0;
    // Where a pair goes: the dragged card to the pair pile, its partner to the partner's home.
    int pairPile() const { return kFirstFoundation; }
    virtual int partnerHome() const { return pairPile(); }
    virtual bool isCleared(const Board& board) const = 0;
    // Why the kind's own piles are not as its deal and moves build them (a foundation out of
    // order, say), or null; positionProblem asks this after what every kind shares.
    virtual const char* buildProblem(const Board& board) const = 0;

    // Input: the piles a hit test tries, in order, and how much of each it looks at.
    virtual std::span<const int> hitOrder(Hit hit) const = 0;
    virtual Reach reach(Hit hit, int pile) const;
    // Hovering a card's covered part shows no popup (only long columns have one).
    virtual bool popupOnHover(int pile) const { return pile != kStock; }

    // Painting: card faces framed by building colour; spots marked open for a card.
    virtual bool framesByColour() const { return false; }
    virtual bool isMarkedOpen(const Board& board, int level, int pile) const;
};

// Each kind's rules, from its own file.
const Kind& game1();
const Kind& game2();
const Kind& game3();

// The game kinds in the order of their stored numbers, one row each: the name the menus, the
// options and the statistics show, what the game is in a line, and the rules. A new kind is its own
// file, its row here, and its search with its row in solver/games.h.
struct KindRow {
    GameKind id;
    const char* name;
    const char* description;  // translated in the context "GameKinds"
    const Kind& (*rules)();
};
inline constexpr std::array<KindRow, kGameKinds> kKinds{{
    {GameKind::Game1, "Game1",
     MUKUR3_TRANSLATE_NOOP("GameKinds", "4つの組札に、1月から12月まで月の順に札を積み上げます"), game1},
    {GameKind::Game2, "Game2",
     MUKUR3_TRANSLATE_NOOP("GameKinds", "6つの列から、ペアになる札を2枚ずつ取り除きます"), game2},
    {GameKind::Game3, "Game3",
     MUKUR3_TRANSLATE_NOOP("GameKinds", "28枚のピラミッドから、ペアになる札を2枚ずつ取り除きます"), game3},
}};
static_assert(rowsAtStoredNumbers(kKinds));
inline const KindRow& kindRow(GameKind kind) {
    return kKinds[static_cast<std::size_t>(kind)];
}

// The kind the settings play (a stored number without a kind plays as Game1).
const Kind& kindFor(GameKind kind);
inline const Kind& kindOf(const Settings& settings) {
    return kindFor(gameKind(settings));
}

// Why the piles are no position of play for the kind, or null when they are one: every card once,
// as a plain card byte, on the kind's piles, face down only on its table, and each pile as the rules
// build it. The one check of a position from outside the rules (a kept game, the solver's input).
const char* positionProblem(const Board& board, const Kind& kind);

// The face-down cards at the bottom of a pile, below its first face-up one.
int faceDownAtBottom(const Board& board, int pile);
// A table pile holds at most this many face-down cards: the deals lay no more.
inline constexpr int kMaxFaceDown = 7;

// A Game1 foundation starts with a January card and goes on with the same card of the next month.
bool foundationTakes(const Board& board, int pile, Card card);

// Game3's pyramid: rows 1..7 of piles 6..33; a pile of rows 1..6 is covered by the two piles below it.
inline constexpr int kPyramidApex = 6;
inline constexpr int kFirstBottomRow = 27;  // row 7, also the free spots
inline constexpr int kLastPyramid = 33;
int pyramidRow(int pile);
bool isPyramidUncovered(const Board& board, int pile);

// Game3 free spots of the bottom row: marked once the rows above them are cleared (the level
// allowing), open to a card while they are also empty.
bool isFreeSpotCleared(const Board& board, int level, int spot);
bool isFreeSpotOpen(const Board& board, int level, int spot);

// Two cards pair when they share a month, or when their months add up to 13, as the settings say.
bool cardsPair(Card a, Card b, const Settings& settings);

}  // namespace mukur3
