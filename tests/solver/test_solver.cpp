// The solver's verdicts on small positions whose answer is known (each checked again by the
// exhaustive search), its lines replayed through the rules, its budgets, and its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "deals.h"
#include "engine/kinds/kind.h"
#include "engine/random.h"
#include "engine/saved_game.h"
#include "exhaustive.h"
#include "solver/games.h"
#include "solver/solver.h"

namespace mukur3::test {
namespace {

// Months as players count them, 1 = January; k is the card within the month, 0..3.
constexpr Card up(int month, int k) {
    return makeCard(month - 1, k);
}
constexpr Card down(int month, int k) {
    return makeCard(month - 1, k, true);
}

// A position: the piles listed, bottom card first, and every other card put away where the kind
// keeps cleared cards: in Game1 on the foundations by suit, up to `heights`; in the pair games on
// the pair pile (in Game2 both in turn) in order of month, under any cards listed there.
struct Position {
    Settings settings;
    Board board;
};

Position makePosition(GameKind kind, std::initializer_list<std::pair<int, std::vector<Card>>> piles,
                      std::array<int, 4> heights = {}) {
    Position p;
    p.settings.GAME = static_cast<std::uint8_t>(kind);
    p.settings.bAnime = false;
    std::array<bool, kDeckSize> listed{};
    for (const auto& [pile, cards] : piles) {
        for (Card c : cards)
            listed[static_cast<std::size_t>(cardIndex(c))] = true;
    }
    if (kind == GameKind::Game1) {
        for (int suit = 0; suit < 4; ++suit) {
            for (int month = 1; month <= heights[static_cast<std::size_t>(suit)]; ++month)
                p.board.push(kFirstFoundation + suit, up(month, suit));
        }
    } else {
        int next = 0;
        for (int month = 1; month <= kMonths; ++month) {
            for (int k = 0; k < kCardsPerMonth; ++k) {
                if (listed[static_cast<std::size_t>(cardIndex(up(month, k)))]) continue;
                const bool other = kind == GameKind::Game2 && next++ % 2 == 1;
                p.board.push(other ? kFirstFoundation + 1 : kFirstFoundation, up(month, k));
            }
        }
    }
    for (const auto& [pile, cards] : piles) {
        for (Card c : cards)
            p.board.push(pile, c);
    }
    return p;
}

Position atLevel(Position p, int level) {
    p.settings.Level = level;
    return p;
}

// The line replayed through the rules: every move legal, the table clear at the end.
void expectLineClears(const Position& p, const std::vector<Move>& line) {
    Board board = p.board;
    for (const Move& move : line) {
        ASSERT_TRUE(isLegal(board, p.settings, move)) << moveText(move);
        apply(board, p.settings, move);
    }
    EXPECT_TRUE(kindOf(p.settings).isCleared(board));
}

bool fromFoundationToColumn(const Move& m) {
    const Kind& game1 = kindFor(GameKind::Game1);
    return m.type == Move::Type::Single && game1.is(m.from, PileRole::Foundation) &&
           game1.is(m.to, PileRole::Column);
}
bool fromPairPile(const Move& m) {
    return m.from == kFirstFoundation || m.from == kFirstFoundation + 1;
}

struct Case {
    const char* name;
    Position position;
    Verdict verdict;
    bool (*lineNeeds)(const Move&) = nullptr;  // a kind of move the winning line must make
};

std::vector<Case> knownPositions() {
    std::vector<Case> cases;
    // Game1: the Decembers last, each on a column of its own.
    cases.push_back({"Game1 Decembers on the columns",
                     makePosition(GameKind::Game1,
                                  {{6, {up(12, 0)}}, {7, {up(12, 1)}}, {9, {up(12, 2)}}, {12, {up(12, 3)}}},
                                  {11, 11, 11, 11}),
                     Verdict::Winnable});
    // Game1: the red November lies on the October it waits for; only a black December, taken back
    // down from its foundation to an empty column, can hold the November meanwhile.
    cases.push_back({"Game1 a card back off a foundation",
                     makePosition(GameKind::Game1, {{6, {down(10, 1), up(11, 1)}}, {kStock, {up(12, 1)}}},
                                  {12, 9, 12, 12}),
                     Verdict::Winnable, fromFoundationToColumn});
    // Game1: the Januaries and Decembers lie face down under the four Februaries, and no other card
    // can go anywhere.
    std::vector<Card> rest;
    for (int month = 3; month <= 11; ++month) {
        for (int k = 0; k < kCardsPerMonth; ++k)
            rest.push_back(up(month, k));
    }
    cases.push_back({"Game1 nothing moves",
                     makePosition(GameKind::Game1, {{6, {down(1, 0), down(12, 0), up(2, 0)}},
                                                    {7, {down(1, 1), down(12, 1), up(2, 1)}},
                                                    {8, {down(1, 2), down(12, 2), up(2, 2)}},
                                                    {9, {down(1, 3), down(12, 3), up(2, 3)}},
                                                    {kStock, rest}}),
                     Verdict::Unwinnable});
    // Game2: the last card, a March, pairs with the October on top of a pair pile.
    cases.push_back({"Game2 a pair pile's top card played again",
                     makePosition(GameKind::Game2, {{8, {up(3, 0)}}, {2, {up(10, 0)}}, {3, {up(1, 0)}}}),
                     Verdict::Winnable, fromPairPile});
    // Game2: six columns, none empty, whose top cards pair with nothing in sight.
    cases.push_back({"Game2 nothing pairs",
                     makePosition(GameKind::Game2, {{6, {down(12, 0), up(1, 0)}},
                                                    {7, {down(12, 1), up(1, 1)}},
                                                    {8, {down(11, 0), up(2, 0)}},
                                                    {9, {down(11, 1), up(2, 1)}},
                                                    {10, {down(12, 2), up(3, 0)}},
                                                    {11, {down(12, 3), up(3, 1)}},
                                                    {2, {up(5, 0)}},
                                                    {3, {up(6, 0)}}}),
                     Verdict::Unwinnable});
    // Game3 at level G, spot 27 open: the May covering the face-down apex goes to the spot; then
    // the apex pairs with it, or nothing does. Only the face-down card decides.
    cases.push_back(
        {"Game3 a face-down card that pairs",
         atLevel(makePosition(GameKind::Game3, {{6, {down(8, 0)}}, {7, {up(5, 0)}}, {2, {up(1, 0)}}}), 6),
         Verdict::Winnable});
    cases.push_back(
        {"Game3 a face-down card that does not pair",
         atLevel(makePosition(GameKind::Game3, {{6, {down(4, 0)}}, {7, {up(5, 0)}}, {2, {up(1, 0)}}}), 6),
         Verdict::Unwinnable});
    // Game3 at level G: the August first in the stock pairs with the May that keeps spot 27 shut;
    // then the January goes to the spot and the December pairs with it. Draw-three play only ever
    // shows the December, which pairs with nothing.
    Position stockOfThree =
        atLevel(makePosition(GameKind::Game3,
                             {{27, {up(5, 0)}}, {kStock, {up(12, 0), up(1, 0), up(8, 0)}}, {2, {up(3, 0)}}}),
                6);
    cases.push_back({"Game3 three stock cards, draw one", stockOfThree, Verdict::Winnable});
    stockOfThree.settings.MEKURI = 1;
    cases.push_back({"Game3 three stock cards, draw three", stockOfThree, Verdict::Unwinnable});
    return cases;
}

// Each verdict as expected; a winning line clears the table through the rules; an unwinnable one
// is confirmed by the exhaustive search.
TEST(Solver, KnownPositions) {
    for (const Case& c : knownPositions()) {
        SCOPED_TRACE(c.name);
        const SolveResult r = solve(c.position.board, c.position.settings);
        EXPECT_EQ(verdictName(r.verdict), verdictName(c.verdict));
        if (r.verdict == Verdict::Winnable) expectLineClears(c.position, r.line);
        if (c.lineNeeds != nullptr) {
            EXPECT_NE(std::ranges::find_if(r.line, c.lineNeeds), r.line.end());
        }
        if (c.verdict == Verdict::Unwinnable) {
            const ExhaustiveResult e = searchEveryMove(c.position.board, c.position.settings, 1'000'000);
            EXPECT_EQ(e.clears, std::optional<bool>(false));
        }
    }
}

// Deals of every kind at levels A, D and G: a winning line replays through the rules to a clear
// table; the same search twice gives the same answer.
TEST(Solver, DealsReplayAndRepeat) {
    SolveLimits limits;
    limits.maxPositions = 20'000;
    for (int kind = 0; kind < 3; ++kind) {
        for (int level : {0, 3, 6}) {
            for (std::int64_t seed = 1; seed <= 4; ++seed) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " level " + std::to_string(level) + " seed " +
                             std::to_string(seed));
                const Position p{dealSettings(kind, level), dealFor(dealSettings(kind, level), seed)};
                const SolveResult r = solve(p.board, p.settings, limits);
                EXPECT_NE(r.stop, StopReason::LineRejected);
                if (r.verdict == Verdict::Winnable) expectLineClears(p, r.line);
                const SolveResult again = solve(p.board, p.settings, limits);
                EXPECT_EQ(again.verdict, r.verdict);
                EXPECT_EQ(again.positions, r.positions);
                EXPECT_EQ(again.line, r.line);
            }
        }
    }
}

// Deals the solver calls unwinnable (found so; their proofs are small) are unwinnable to the
// exhaustive search too.
TEST(Solver, UnwinnableDealsAgreeWithTheExhaustiveSearch) {
    struct Deal {
        int kind, level;
        std::int64_t seed;
    };
    for (const Deal& d : {Deal{0, 3, 135}, Deal{0, 6, 18}, Deal{0, 6, 91}, Deal{0, 6, 157}, Deal{1, 3, 191},
                          Deal{1, 6, 96}, Deal{1, 6, 115}}) {
        SCOPED_TRACE("kind " + std::to_string(d.kind) + " level " + std::to_string(d.level) + " seed " +
                     std::to_string(d.seed));
        const Settings settings = dealSettings(d.kind, d.level);
        const Board board = dealFor(settings, d.seed);
        EXPECT_EQ(solve(board, settings).verdict, Verdict::Unwinnable);
        EXPECT_EQ(searchEveryMove(board, settings, 100'000).clears, std::optional<bool>(false));
    }
}

// A position met in play, not only a deal: some moves into a game, the solver still answers, and
// its line starts from there.
TEST(Solver, MidGame) {
    const Settings settings = dealSettings(0, 3);
    Board board = dealFor(settings, 7);
    const SolveResult first = solve(board, settings);
    ASSERT_EQ(first.verdict, Verdict::Winnable);
    for (std::size_t i = 0; i < first.line.size() / 2; ++i)
        apply(board, settings, first.line[i]);
    const SolveResult rest = solve(board, settings);
    ASSERT_EQ(rest.verdict, Verdict::Winnable);
    expectLineClears({settings, board}, rest.line);
}

// A deal that takes the search a while (Game1, level G): the budgets stop it without a verdict.
Position hardDeal() {
    const Settings settings = dealSettings(0, 6);
    return {settings, dealFor(settings, 1)};
}

TEST(SolverBudget, PositionsMemoryAndCancel) {
    const Position p = hardDeal();
    SolveLimits limits;
    limits.maxPositions = 5'000;
    const SolveResult byPositions = solve(p.board, p.settings, limits);
    EXPECT_EQ(byPositions.verdict, Verdict::Unknown);
    EXPECT_EQ(byPositions.stop, StopReason::Positions);
    EXPECT_EQ(byPositions.positions, 5'000u);

    limits = {};
    limits.maxBytes = 256 << 10;
    const SolveResult byMemory = solve(p.board, p.settings, limits);
    EXPECT_EQ(byMemory.stop, StopReason::Memory);
    EXPECT_LE(byMemory.peakBytes, std::size_t{256} << 10);

    std::atomic<bool> cancel{true};
    limits = {};
    limits.cancel = &cancel;
    const SolveResult cancelled = solve(p.board, p.settings, limits);
    EXPECT_EQ(cancelled.stop, StopReason::Cancelled);
    EXPECT_EQ(cancelled.positions, 0u);
}

// Cancelled from another thread once it has searched some thousand positions.
TEST(SolverBudget, CancelFromAnotherThread) {
    const Position p = hardDeal();
    std::atomic<bool> cancel{false};
    std::atomic<std::uint64_t> progress{0};
    SolveLimits limits;
    limits.cancel = &cancel;
    limits.progress = &progress;
    SolveResult r;
    std::thread search([&] { r = solve(p.board, p.settings, limits); });
    while (progress.load() < 2'000)
        std::this_thread::yield();
    cancel = true;
    search.join();
    EXPECT_EQ(r.verdict, Verdict::Unknown);
    EXPECT_EQ(r.stop, StopReason::Cancelled);
    EXPECT_GE(r.positions, 2'000u);
}

// One search per thread at once: each gives what it gives alone.
TEST(Solver, ThreadsAtOnce) {
    SolveLimits limits;
    limits.maxPositions = 50'000;
    std::vector<Position> deals;
    for (int kind = 0; kind < 3; ++kind)
        deals.push_back({dealSettings(kind, 3), dealFor(dealSettings(kind, 3), 11)});
    std::vector<SolveResult> alone, together(deals.size());
    for (const Position& p : deals)
        alone.push_back(solve(p.board, p.settings, limits));
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < deals.size(); ++i)
        threads.emplace_back([&, i] { together[i] = solve(deals[i].board, deals[i].settings, limits); });
    for (std::thread& t : threads)
        t.join();
    for (std::size_t i = 0; i < deals.size(); ++i) {
        EXPECT_EQ(together[i].verdict, alone[i].verdict);
        EXPECT_EQ(together[i].positions, alone[i].positions);
        EXPECT_EQ(together[i].line, alone[i].line);
    }
}

// Every step the search takes from a position changes its key, and taking it back restores the
// piles, the stock and the key: on deals of each kind, in both draw modes, and some moves in.
TEST(SolverKey, StepsChangeItAndTakingBackRestoresIt) {
    std::size_t steps = 0;
    for (int kind = 0; kind < 3; ++kind) {
        for (int draw : {0, 1}) {
            Settings settings = dealSettings(kind, 2);
            settings.MEKURI = static_cast<std::uint8_t>(draw);
            Board board = dealFor(settings, 21);
            for (int moves = 0; moves < 30; ++moves) {
                SCOPED_TRACE("kind " + std::to_string(kind) + " draw " + std::to_string(draw) + " after " +
                             std::to_string(moves));
                const solver::KeyProbe probe = solver::probeKeys(board, settings);
                EXPECT_TRUE(probe.takesBack);
                steps += probe.afterSteps.size();
                for (const solver::Key& after : probe.afterSteps)
                    EXPECT_NE(after, probe.key);
                // On through the rules: the first move that is not a draw, or a draw.
                const std::vector<Move> legal = legalMoves(board, settings);
                if (legal.empty()) break;
                apply(board, settings, legal[static_cast<std::size_t>(moves) % legal.size()]);
            }
        }
    }
    EXPECT_GT(steps, 1000u);  // the positions had steps to take
}

// Positions alike by the rules' symmetries share a key; positions that differ do not.
TEST(SolverKey, SymmetriesAndDifferences) {
    auto keyOf = [](const Position& p) { return solver::probeKeys(p.board, p.settings).key; };
    // Game1: a lone December on any column without face-down cards.
    const std::array<int, 4> heights = {11, 11, 10, 10};
    const Position decemberOn6 = makePosition(
        GameKind::Game1,
        {{6, {up(12, 0)}}, {9, {down(11, 2), up(12, 1)}}, {kStock, {up(11, 3), up(12, 2), up(12, 3)}}},
        heights);
    const Position decemberOn8 = makePosition(
        GameKind::Game1,
        {{8, {up(12, 0)}}, {9, {down(11, 2), up(12, 1)}}, {kStock, {up(11, 3), up(12, 2), up(12, 3)}}},
        heights);
    EXPECT_EQ(keyOf(decemberOn6), keyOf(decemberOn8));
    // Draw-one play: wherever the split of stock and waste.
    Position drawn = decemberOn6;
    apply(drawn.board, drawn.settings, Move::draw());
    EXPECT_EQ(keyOf(drawn), keyOf(decemberOn6));
    // Draw-three play: one split the stock cycle comes back to, and one it does not.
    Position three = decemberOn6;
    three.settings.MEKURI = 1;
    Position threeDrawn = three;
    apply(threeDrawn.board, threeDrawn.settings, Move::draw());
    Position threeOffCycle = three;
    threeOffCycle.board.push(kWaste, threeOffCycle.board.pop(kStock));
    EXPECT_EQ(keyOf(threeDrawn), keyOf(three));
    EXPECT_NE(keyOf(threeOffCycle), keyOf(three));
    // A face-up card that differs.
    const Position otherDecember = makePosition(
        GameKind::Game1,
        {{6, {up(12, 2)}}, {9, {down(11, 2), up(12, 1)}}, {kStock, {up(11, 3), up(12, 0), up(12, 3)}}},
        heights);
    EXPECT_NE(keyOf(otherDecember), keyOf(decemberOn6));
    // Game3: two Aprils trade places on the pair pile; a pair pile with one card more.
    const Position pyramid =
        makePosition(GameKind::Game3, {{6, {down(8, 0)}}, {7, {up(5, 0)}}, {2, {up(4, 0), up(4, 1)}}});
    const Position aprilsSwapped =
        makePosition(GameKind::Game3, {{6, {down(8, 0)}}, {7, {up(5, 0)}}, {2, {up(4, 1), up(4, 0)}}});
    EXPECT_EQ(keyOf(pyramid), keyOf(aprilsSwapped));
    const Position mayOnThePile =
        makePosition(GameKind::Game3, {{6, {down(8, 0)}}, {2, {up(4, 0), up(4, 1), up(5, 0)}}});
    EXPECT_NE(keyOf(pyramid), keyOf(mayOnThePile));
}

TEST(Solver, RefusesWhatIsNoPosition) {
    Position p = makePosition(GameKind::Game1, {{6, {up(12, 0)}}}, {11, 12, 12, 12});
    Position twice = p;
    twice.board.push(7, up(12, 0));
    Position missing = p;
    missing.board.pileCount[6] = 0;
    Position unused = p;
    unused.board.pileCount[6] = 0;
    unused.board.push(20, up(12, 0));  // Game1 has no pile 20
    Position badColumn = makePosition(GameKind::Game1, {{6, {up(12, 0), up(12, 1)}}}, {11, 11, 12, 12});
    for (const Position* bad : {&twice, &missing, &unused, &badColumn})
        EXPECT_THROW(solve(bad->board, bad->settings), std::invalid_argument);
    EXPECT_NO_THROW(solve(p.board, p.settings));
}

// The kept game's reader and the solver ask one question of a position: a deal with cards moved
// about at random (on the kind's own piles, some turned) is taken by the solver exactly when it is a
// position of play, and whatever the reader takes, the solver takes.
TEST(Solver, TakesWhatThePositionCheckAndTheKeptGameReaderTake) {
    Random random;
    random.seed(20261213);
    int playable = 0, refused = 0;
    for (int kind = 0; kind < 3; ++kind) {
        Settings settings;
        settings.GAME = static_cast<std::uint8_t>(kind);
        settings.Level = 3;
        const Kind& rules = kindOf(settings);
        std::vector<int> piles;
        for (int p = 0; p < kPiles; ++p) {
            if (rules.role(p) != PileRole::Unused) piles.push_back(p);
        }
        auto any = [&](std::size_t n) { return static_cast<std::size_t>(random.next()) % n; };
        for (int trial = 0; trial < 300; ++trial) {
            Board board = dealFor(settings, 1000 + trial);
            for (int changes = 1 + static_cast<int>(any(3)); changes > 0; --changes) {
                const int from = piles[any(piles.size())];
                const int to = piles[any(piles.size())];
                if (board.empty(from) || board.count(to) >= kPileCapacity) continue;
                Card card = board.pop(from);
                if (any(4) == 0) card = static_cast<Card>(card ^ kFaceDownBit);
                board.push(to, card);
            }
            bool solverTakes = true;
            try {
                SolveLimits limits;
                limits.maxPositions = 2000;
                solve(board, settings, limits);
            } catch (const std::invalid_argument&) {
                solverTakes = false;
            }
            const bool isPosition = positionProblem(board, rules) == nullptr;
            EXPECT_EQ(solverTakes, isPosition) << "kind " << kind << " trial " << trial;
            SavedGame kept;
            kept.kind = settings.GAME;
            kept.level = settings.Level;
            kept.pileCards = board.pileCards;
            kept.pileCount = board.pileCount;
            if (decodeSavedGame(encodeSavedGame(kept)).game) {
                EXPECT_TRUE(solverTakes) << "kind " << kind << " trial " << trial;
            }
            ++(isPosition ? playable : refused);
        }
    }
    // Both sides of the question were asked.
    EXPECT_GT(playable, 100);
    EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace mukur3::test
