#include <algorithm>
#include <set>

#include "engine/deal.h"
#include "fixture.h"

namespace mukur3::test {
namespace {

class DealTest : public EngineTest {
  protected:
    std::vector<int> faceDownCounts(int first, int last) const {
        std::vector<int> counts;
        for (int p = first; p <= last; ++p) {
            const auto cards = pile(p);
            counts.push_back(
                static_cast<int>(std::ranges::count_if(cards, [](Card c) { return !isFaceUp(c); })));
        }
        return counts;
    }
    void deal(int kind, int level) {
        startKind(kind);
        settings.Level = level;
        settings.bAnime = false;
        host.setCalendarSeconds(1'700'000'000 + 97 * level + kind);
        engine.newGame();
    }
    void expectWholeDeck() const {
        std::set<int> seen;
        for (int p = 0; p < kPiles; ++p) {
            for (Card c : pile(p))
                seen.insert(cardIndex(c));
        }
        EXPECT_EQ(seen.size(), 48u);
        EXPECT_EQ(board.totalCards(), 48);
    }
};

TEST_F(DealTest, Game1LevelsDealMoreFaceDownCards) {
    const std::vector<std::vector<int>> faceDown = {
        {0, 0, 1, 2, 3, 4, 5}, {0, 1, 1, 2, 3, 4, 5}, {0, 1, 2, 2, 3, 4, 5}, {0, 1, 2, 3, 3, 4, 5},
        {0, 1, 2, 3, 4, 4, 5}, {0, 1, 2, 3, 4, 5, 5}, {0, 1, 2, 3, 4, 5, 6},
    };
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        deal(0, level);
        EXPECT_EQ(faceDownCounts(6, 12), faceDown[static_cast<std::size_t>(level)]);
        for (int p = 6; p <= 12; ++p)
            EXPECT_TRUE(isFaceUp(board.top(p)));
        EXPECT_EQ(board.count(0), 26 - level);
        expectWholeDeck();
    }
}

TEST_F(DealTest, Game2LevelsDealMoreFaceDownCards) {
    const std::vector<std::vector<int>> faceDown = {
        {4, 5, 4, 5, 4, 5}, {5, 5, 4, 5, 4, 5}, {6, 6, 5, 5, 5, 5}, {6, 6, 6, 5, 5, 5},
        {6, 6, 6, 6, 5, 5}, {6, 6, 6, 6, 6, 5}, {6, 6, 6, 6, 6, 6},
    };
    const int stockLeft[] = {15, 14, 10, 9, 8, 7, 6};
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        deal(1, level);
        EXPECT_EQ(faceDownCounts(6, 11), faceDown[static_cast<std::size_t>(level)]);
        for (int p = 6; p <= 11; ++p)
            EXPECT_TRUE(isFaceUp(board.top(p)));
        EXPECT_EQ(board.count(0), stockLeft[level]);
        expectWholeDeck();
    }
}

TEST_F(DealTest, Game3LevelsTurnFewerPyramidCardsUp) {
    const std::vector<std::set<int>> faceUp = {
        {6, 9, 11, 16, 18, 20}, {6, 9, 11, 16, 18}, {6, 9, 11, 18}, {6, 11, 18}, {6, 18}, {6}, {},
    };
    for (int level = 0; level < 7; ++level) {
        SCOPED_TRACE(level);
        deal(2, level);
        std::set<int> up;
        for (int p = 6; p <= 26; ++p) {
            ASSERT_EQ(board.count(p), 1);
            if (isFaceUp(board.top(p))) up.insert(p);
        }
        EXPECT_EQ(up, faceUp[static_cast<std::size_t>(level)]);
        for (int p = 27; p <= 33; ++p)
            EXPECT_TRUE(isFaceUp(board.top(p)));
        EXPECT_EQ(board.count(0), 20);
        expectWholeDeck();
    }
}

TEST_F(DealTest, CardsComeOffTheTopOfTheShuffledStockInDealOrder) {
    startKind(0);
    settings.bAnime = false;
    host.setCalendarSeconds(424242);
    engine.shuffleAndGather();
    const std::vector<Card> stock = pile(0);
    ASSERT_EQ(stock.size(), 48u);
    // The shuffle puts face-up bytes in the stock.
    EXPECT_TRUE(std::ranges::all_of(stock, [](Card c) { return isFaceUp(c); }));

    engine.newGame();  // the same calendar seconds: the same deck
    const int order[] = {12, 11, 10, 9, 8, 12, 11, 10, 9, 12, 11, 10, 12, 11, 12, 6, 7, 8, 9, 10, 11, 12};
    std::array<int, kPiles> dealt{};
    for (int i = 0; i < 22; ++i) {
        const int p = order[i];
        const Card c = board.at(p, dealt[static_cast<std::size_t>(p)]++);
        EXPECT_EQ(cardIndex(c), cardIndex(stock[static_cast<std::size_t>(47 - i)])) << "card " << i;
        EXPECT_EQ(isFaceUp(c), i >= 15) << "card " << i;
    }
    EXPECT_EQ(pile(0), std::vector<Card>(stock.begin(), stock.begin() + 26));
    EXPECT_FALSE(board.undoAvailable);
    EXPECT_EQ(host.pointer(), engine.layout.pointerHome);
}

// The pure deal lays exactly what the engine's deal lays, animated or not, for every kind and level.
TEST_F(DealTest, ThePureDealIsTheEnginesDeal) {
    for (int kind = 0; kind < 3; ++kind) {
        for (int level = 0; level <= 6; ++level) {
            for (const bool animated : {false, true}) {
                deal(kind, level);
                settings.bAnime = animated;
                const std::uint32_t number = 4'000'000'000u + static_cast<std::uint32_t>(97 * level + kind);
                engine.newGame(number);
                const Board pure = dealt(settings, number);
                SCOPED_TRACE(testing::Message()
                             << "kind " << kind << " level " << level << " animated " << animated);
                EXPECT_EQ(pure.pileCards, board.pileCards);
                EXPECT_EQ(pure.pileCount, board.pileCount);
                EXPECT_EQ(pure.foundationEnd, board.foundationEnd);
                EXPECT_EQ(pure.tableauEnd, board.tableauEnd);
            }
        }
    }
}

TEST_F(DealTest, ShuffleDrawsDeckIndexesUntilAllAreTaken) {
    // The first index drawn ends on top of the stock: d mod 12 is the month, d div 12 the card.
    startKind(0);
    host.setCalendarSeconds(7);
    Random reference;
    reference.seed(7);
    const int first = reference.next() % 48;
    settings.bAnime = false;
    engine.shuffleAndGather();
    EXPECT_EQ(board.top(0), makeCard(first % 12, first / 12));
}

TEST_F(DealTest, SoundsOfADeal) {
    struct Case {
        bool anime, wave;
        int fly, place;
    };
    // Game1 level A deals 22 cards, 7 of them face up.
    const Case cases[] = {{true, true, 22, 7}, {false, true, 0, 7}, {true, false, 0, 0}};
    for (const Case& c : cases) {
        startKind(0);
        settings.bAnime = c.anime;
        settings.bWave = c.wave;
        engine.newGame();
        const Events events = host.takeEvents();
        EXPECT_EQ(std::ranges::count(events, soundEvent(Sound::Fly)), c.fly);
        EXPECT_EQ(std::ranges::count(events, soundEvent(Sound::Place)), c.place);
    }
}

TEST_F(DealTest, AClickStopsTheFlightAndTheDealAnimation) {
    for (const int speed : {0, 1}) {  // normal and fast
        SCOPED_TRACE(speed);
        startKind(0);
        settings.bAnime = false;
        engine.shuffleAndGather();
        settings.bAnime = true;
        settings.AnimeSpeed = static_cast<std::uint8_t>(speed);
        host.takeEvents();
        while (host.pollInput(InputFilter::MouseAndKeys)) {
        }
        auto dealNext = [&](int slot) {
            const int framesBefore = host.frames;
            engine.dealCard(12, slot, true);
            return host.frames - framesBefore;
        };
        // A click during the first card ends its flight; the second card flies again.
        queueDown(0, 0);
        EXPECT_EQ(dealNext(47), 2);  // the first frame, then the last one
        queueKey(Key::Space);        // keys wait for the deal to end; only mouse messages are taken
        EXPECT_EQ(dealNext(46), 20);
        // A click during a later card ends the animation for the rest of the deal.
        queueDown(0, 0);
        EXPECT_EQ(dealNext(45), 2);
        EXPECT_EQ(dealNext(44), 0);
        EXPECT_EQ(sounds(Sound::Fly), 3);
        EXPECT_EQ(host.queuedInput(), 1u);
    }
}

TEST_F(DealTest, AFlightPacesItsFramesByTheTickCount) {
    startKind(0);
    settings.bAnime = false;
    engine.shuffleAndGather();
    settings.bAnime = true;
    const std::uint32_t before = host.tickCount();
    engine.dealCard(12, 47, false);
    EXPECT_GE(host.tickCount() - before, 19u * 20u);
}

// The animation speed scales every pause, counted on the host's virtual clock: fast waits a
// quarter, instant none and flies each dealt card in one frame. It applies only with the animation on.
TEST_F(DealTest, PausesFollowTheAnimationSpeed) {
    struct Case {
        bool anime;
        std::uint8_t speed;
        std::uint32_t dealTicks;  // Game1 level A: 22 cards of 19 pauses of 20 ms
        std::uint32_t waitTicks;  // a wait of 10 steps
        int dealFrames;           // -1: one frame a step of the flight, as at the normal speed
    };
    const Case cases[] = {
        {true, 0, 22 * 19 * 20, 10 * 21, -1},
        {true, 1, 22 * 19 * 5, 10 * 5, -1},
        {true, 2, 0, 0, 22},
        {true, 7, 22 * 19 * 20, 10 * 21, -1},  // unknown: normal
        {false, 1, 0, 10 * 21, 0},
        {false, 2, 0, 10 * 21, 0},
    };
    int normalFrames = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bAnime " << c.anime << ", speed " << int{c.speed});
        startKind(0);
        settings.bAnime = c.anime;
        settings.AnimeSpeed = c.speed;
        std::uint32_t before = host.tickCount();
        const int framesBefore = host.frames;
        engine.newGame();
        EXPECT_EQ(host.tickCount() - before, c.dealTicks);
        const int frames = host.frames - framesBefore;
        if (c.dealFrames >= 0) {
            EXPECT_EQ(frames, c.dealFrames);
        } else if (normalFrames == 0) {
            normalFrames = frames;
            EXPECT_GT(frames, 22 * 10);
        } else {
            EXPECT_EQ(frames, normalFrames);  // the same frames, shorter pauses
        }
        expectWholeDeck();
        EXPECT_EQ(sounds(Sound::Fly), c.anime ? 22 : 0);
        before = host.tickCount();
        engine.tickWait(10);
        EXPECT_EQ(host.tickCount() - before, c.waitTicks);
    }
}

}  // namespace
}  // namespace mukur3::test
