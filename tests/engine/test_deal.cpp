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
        settle();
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
    settle();
    const std::vector<Card> stock = pile(0);
    ASSERT_EQ(stock.size(), 48u);
    // The shuffle puts face-up bytes in the stock.
    EXPECT_TRUE(std::ranges::all_of(stock, [](Card c) { return isFaceUp(c); }));

    engine.newGame();
    settle();  // the same calendar seconds: the same deck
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
                settle();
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
    settle();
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
        settle();
        const Events events = host.takeEvents();
        EXPECT_EQ(std::ranges::count(events, soundEvent(Sound::Fly)), c.fly);
        EXPECT_EQ(std::ranges::count(events, soundEvent(Sound::Place)), c.place);
    }
}

// Each dealt card flies in 20 frames, 20 ms apart, and takes the mouse input before each frame but
// the first; without the animation it is only drawn where it lands.
TEST_F(DealTest, EachCardFliesInTwentyFrames) {
    startKind(0);
    settings.bAnime = false;
    engine.shuffleAndGather();
    settle();
    settings.bAnime = true;
    Board dealing = engine.board;
    const Timeline deal = dealTimeline(dealing, settings, engine.layout);
    ASSERT_EQ(deal.groups.size(), 22u);  // Game1 level A
    EXPECT_EQ(deal.frameCount(), 22 * 20);
    EXPECT_EQ(deal.duration(), 22u * 19 * 20);
    for (std::size_t g = 0; g < deal.groups.size(); ++g) {
        const Group& card = deal.groups[g];
        EXPECT_EQ(card.resetsCut, g < 2);
        ASSERT_EQ(card.frames.size(), 20u);
        for (std::size_t f = 1; f < card.frames.size(); ++f) {
            EXPECT_EQ(card.frames[f].pauses, 1);
            EXPECT_EQ(card.frames[f].pauseMs, 20u);
            EXPECT_TRUE(card.frames[f].takesInput);
        }
        for (const Frame& frame : card.quiet)
            EXPECT_EQ(frame.pauses, 0);
    }
    EXPECT_TRUE(samePiles(dealing, dealt(settings, engine.dealNumber)));
}

// A left click ends the flight of the card in the air; after the first two cards it also ends the
// animation for the rest of the deal. Keys wait for the deal to end.
TEST_F(DealTest, AClickStopsTheFlightAndTheDealAnimation) {
    for (const int speed : {0, 1}) {  // normal and fast
        SCOPED_TRACE(speed);
        const std::uint32_t flight = speed == 0 ? 19 * 20 : 19 * 5;
        startKind(0);
        settings.bAnime = true;
        settings.AnimeSpeed = static_cast<std::uint8_t>(speed);
        const std::uint32_t start = host.tickCount();  // the shuffle and gather take no time
        const InputEvent click{InputEvent::Kind::MouseDown, MouseButton::Left, {0, 0}};
        // During the first card; during the third, after the second has flown whole.
        host.queueInputAt(start + flight / 4, click);
        host.queueInputAt(start + flight / 4 + flight + flight / 2, click);
        host.queueInputAt(start + flight / 4, {InputEvent::Kind::KeyDown, MouseButton::Left, {}, Key::Space});
        host.takeEvents();
        host.breakHints.clear();
        engine.newGame();
        settle();
        EXPECT_EQ(sounds(Sound::Fly), 3);
        expectWholeDeck();
        // The deal said a click finishes it, and stopped saying so at its end, cut short or not.
        EXPECT_EQ(host.breakHints, (std::vector<int>{2, 0}));
        EXPECT_EQ(host.queuedInput(), 1u);  // the key
        EXPECT_LT(host.tickCount() - start, 3 * flight);
        while (host.take(InputFilter::MouseAndKeys)) {
        }
    }
}

// The animation speed scales every pause, counted on the host's virtual clock: fast waits a
// quarter, instant none and flies each dealt card in one frame. It applies only with the animation on.
TEST_F(DealTest, PausesFollowTheAnimationSpeed) {
    struct Case {
        bool anime;
        std::uint8_t speed;
        std::uint32_t dealTicks;  // Game1 level A: 22 cards of 19 pauses of 20 ms
        std::uint32_t waitTicks;  // a wait of 10 steps of a finale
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
        settle();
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
        Timeline wait;  // ten steps of a finale
        wait.groups.emplace_back().frames.emplace_back().pauses = 10;
        before = host.tickCount();
        engine.player().add(std::move(wait));
        settle();
        EXPECT_EQ(host.tickCount() - before, c.waitTicks);
    }
}

}  // namespace
}  // namespace mukur3::test
