// The end of a cleared game, its timelines played on the headless host's virtual clock and drawn
// by the table painter. Cards are plain blocks of a colour of their own, so a picture tells exactly
// which card lies where.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "engine/engine.h"
#include "engine/finales.h"
#include "engine/headless_host.h"
#include "engine/input_controller.h"
#include "qtsupport/table_painter.h"

namespace mukur3 {
namespace {

QRgb cardColour(int cardInMonth, int month) {
    return qRgb(20 * month + 10, 60 * cardInMonth + 10, 200);
}

CardFaces blockFaces() {
    CardFaces faces;
    for (int i = 0; i < kDeckSize; ++i) {
        faces[static_cast<std::size_t>(i)] = QImage(kCardWidth, kCardHeight, QImage::Format_RGB32);
        faces[static_cast<std::size_t>(i)].fill(cardColour(i % 4, i / 4));
    }
    return faces;
}

// The headless host with the window's drawing: the view's picture and the off-screen table's,
// drawn by the painter. Like the window, it has the engine end a cleared game when told of one.
class DrawingHost : public HeadlessHost {
  public:
    Engine* engine = nullptr;
    const TablePainter* painter = nullptr;
    QImage view;
    QImage table;
    int presents = 0;                     // frames that draw cards or sprites on the view
    int landings = 0;                     // cards that came to rest on the table
    std::vector<InputEvent> atBreakHint;  // input that comes once the finale may be broken off

    void draw(const Step& step, const Board* scene) override {
        HeadlessHost::draw(step, scene);
        painter->draw(view, table, step, scene);
        presents += step.kind == Step::Kind::DrawOnView || step.kind == Step::Kind::DrawSprites;
        landings += step.kind == Step::Kind::DrawOnTable;
    }
    void report(const GameEvent& event) override {
        HeadlessHost::report(event);
        if (event.kind == GameEvent::Kind::Cleared) engine->endClearedGame(event.finale);
        if (event.kind != GameEvent::Kind::Breakable) return;
        for (const InputEvent& e : atBreakHint)
            queueInput(e);
    }
};

class FinaleTest : public ::testing::Test {
  protected:
    Settings settings;
    DrawingHost host;
    Engine engine{settings, host};
    InputController controller{engine, host};
    CardFaces faces = blockFaces();
    QImage back{kCardWidth, kCardHeight, QImage::Format_RGB32};
    TablePainter painter{engine, faces, back};
    QImage emptyTable;

    FinaleTest() {
        host.engine = &engine;
        host.painter = &painter;
        back.fill(qRgb(64, 64, 64));
        engine.start();
    }

    // An empty table of w × h on the view; the score's factor is 1, so bonus points count as they are.
    void setTable(int w, int h) {
        engine.resizeView(w, h);
        emptyTable = QImage(w, h, QImage::Format_RGB32);
        painter.PaintTable(emptyTable, {0, 0}, engine.board, false);
        host.view = emptyTable;
        host.table = emptyTable;
        host.presents = 0;
        host.landings = 0;
        engine.random.seed(20261212);
        engine.board.startTime = 0.0;
        engine.board.currentTime = 0.5;
        engine.board.score = 0;
    }

    void queueMoves(int n) {
        for (int i = 0; i < n; ++i)
            host.queueInput({InputEvent::Kind::MouseMove, MouseButton::Left, {5, 5}, Key::Enter});
    }
    void queueKey() { host.queueInput({InputEvent::Kind::KeyDown, MouseButton::Left, {}, Key::Other}); }

    Timeline finale(int n) {
        return finaleTimeline(n, engine.board, engine.layout, engine.kind(), engine.random);
    }
    void play(int n) {
        engine.player().add(finale(n));
        host.settle(controller);
    }

    // Whether the grid cell of card (m, k) shows that card, judged by its inner pixels.
    static bool shows(const QImage& image, int m, int k, int rowShift = 0) {
        const int colStep = (image.width() - 60) / 11;
        const int rowStep = (image.height() - 100) / 3 - rowShift;
        for (const QPoint at : {QPoint(3, 3), QPoint(24, 50), QPoint(44, 96)}) {  // left of the next column
            if (image.pixel(QPoint(m * colStep, k * rowStep) + at) != cardColour(k, m)) return false;
        }
        return true;
    }
};

TEST_F(FinaleTest, EachFinalePlayedToTheEndAddsItsBonus) {
    struct Case {
        int finale;
        int w, h;
        int bonus;
    };
    for (const Case c : {Case{0, 585, 400, 6600}, Case{1, 585, 400, 6600}, Case{2, 585, 400, 11400},
                         Case{3, 585, 400, 6600}, Case{4, 585, 400, 6600}, Case{5, 600, 480, 7920},
                         // Only small tables have room for the billiards: the others bounce.
                         Case{5, 601, 400, 6600}, Case{5, 600, 481, 6600}, Case{7, 585, 400, 6600}}) {
        SCOPED_TRACE(testing::Message() << "finale " << c.finale << " on " << c.w << "x" << c.h);
        setTable(c.w, c.h);
        play(c.finale);
        EXPECT_EQ(engine.board.score, c.bonus);
    }
}

// The frames and their times, as values: each finale's pace.
TEST_F(FinaleTest, TheTimelinesCarryTheirFramesAndPauses) {
    setTable(585, 400);
    const Timeline flash = clearFlashTimeline(engine.board, engine.layout);
    EXPECT_EQ(flash.duration(), 5u * 21);  // the negative stays five steps
    EXPECT_TRUE(flash.groups[0].frames[0].takesInput);
    const Timeline banner = clearBannerTimeline(engine.layout);
    EXPECT_EQ(banner.frameCount(), 8);  // 16 px grown by 1.7 until twice the table's 400
    const Timeline burst = finale(2);
    EXPECT_EQ(burst.frameCount(), 19);
    EXPECT_EQ(burst.cut.by, CutRule::By::Nothing);
    // The billiards: 23 + 22 + … + 12 crowd frames, then ten for each card to its slot.
    setTable(600, 480);
    const Timeline billiard = finale(5);
    EXPECT_EQ(billiard.frameCount(), (23 + 12) * 12 / 2 + 48 * 10);
    EXPECT_EQ(billiard.duration(), static_cast<std::uint32_t>(billiard.frameCount()) * 21);
}

TEST_F(FinaleTest, TheGridFinalesLeaveEveryCardInItsCellOnTheViewAndTheTable) {
    for (const int n : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "finale " << n);
        setTable(585, 463);  // rows over 120 apart: the rolling cards come 10 px closer
        play(n);
        const int shift = n == 1 ? 10 : 0;
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_TRUE(shows(host.view, m, k, shift)) << m << "," << k;
                EXPECT_TRUE(shows(host.table, m, k, shift)) << m << "," << k;
            }
        }
    }
    // The burst's last frame is the grid, but its cards never reach the table itself.
    setTable(585, 400);
    play(2);
    EXPECT_TRUE(shows(host.view, 11, 3));
    EXPECT_TRUE(shows(host.view, 0, 0));
    EXPECT_EQ(host.table.pixel(30, 50), emptyTable.pixel(30, 50));
}

TEST_F(FinaleTest, TheRolledCardLandsWithAShadowAndAWhiteBorder) {
    setTable(900, 463);
    play(1);
    const int tx = 10 * 76;         // November, clear of December's card on its right
    const int ty = 3 * (121 - 10);  // the bottom row
    EXPECT_EQ(host.view.pixel(tx, ty), qRgb(255, 255, 255));
    EXPECT_EQ(host.view.pixel(tx + 59, ty + 50), qRgb(255, 255, 255));
    EXPECT_EQ(host.view.pixel(tx + 64, ty + 50), qRgb(0, 0, 0));   // the shadow's band on the right
    EXPECT_EQ(host.view.pixel(tx + 30, ty + 104), qRgb(0, 0, 0));  // and below
    EXPECT_EQ(host.view.pixel(tx + 69, ty + 50), emptyTable.pixel(tx + 69, ty + 50));
    EXPECT_EQ(host.table.pixel(tx + 64, ty + 50), qRgb(0, 0, 0));
}

// Each look takes one event: the moves are dropped one by one, and the key then breaks in the
// middle of the finale. The card under way lands; no card after it starts, and its month's bonus
// is the last.
TEST_F(FinaleTest, ABreakLetsTheCardInFlightLandAndStopsTheBonus) {
    for (const int n : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "finale " << n);
        setTable(585, 400);
        queueMoves(300);
        queueKey();
        play(n);
        const int lastCard = host.landings;
        ASSERT_GT(lastCard, 1);
        ASSERT_LT(lastCard, 48);
        const int lastMonth = (lastCard - 1) / 4;
        EXPECT_EQ(engine.board.score, 100 * lastMonth * (lastMonth + 1) / 2);
        EXPECT_EQ(host.queuedInput(), 0u);
        EXPECT_EQ(host.view, emptyTable);  // and then the empty table again
    }
}

TEST_F(FinaleTest, ABreakFreezesTheBouncingAndTheBilliardsAtOnce) {
    for (const int n : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "finale " << n);
        setTable(585, 400);
        queueKey();
        play(n);
        EXPECT_EQ(engine.board.score, 0);
        EXPECT_EQ(host.presents, 0);  // not a single frame
        EXPECT_EQ(host.view, emptyTable);
    }
    // A click too; a press of another button is only taken out of the queue.
    setTable(585, 400);
    host.queueInput({InputEvent::Kind::MouseDown, MouseButton::Right, {5, 5}, Key::Enter});
    host.queueInput({InputEvent::Kind::MouseDown, MouseButton::Left, {5, 5}, Key::Enter});
    play(0);
    EXPECT_EQ(host.presents, 1);
}

TEST_F(FinaleTest, TheBurstCannotBeBrokenAndLeavesTheQueueAlone) {
    setTable(585, 400);
    queueKey();
    play(2);
    EXPECT_EQ(engine.board.score, 11400);
    EXPECT_EQ(host.presents, 19);
    EXPECT_EQ(host.queuedInput(), 1u);
}

TEST_F(FinaleTest, TheBilliardsEndWithTheFourDecemberCardsInTheirSlots) {
    setTable(600, 480);
    play(5);
    const int cx0 = (600 - 60) / 2;
    const int cy0 = (480 - 100) / 2;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 600; ++x) {
            QRgb expected = emptyTable.pixel(x, y);
            for (int q = 0; q < 4; ++q) {
                if (QRect(cx0 - 180 + 120 * q, cy0, 60, 100).contains(x, y)) expected = cardColour(q, 11);
            }
            ASSERT_EQ(host.view.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(FinaleTest, InGame1TheBouncingCardsStartFromTheFoundations) {
    setTable(585, 400);
    const Timeline t = finale(0);
    const Step* first = nullptr;
    for (const Frame& f : t.groups[0].frames) {
        for (const Step& s : f.steps) {
            if (!first && s.kind == Step::Kind::DrawOnView) first = &s;
        }
    }
    ASSERT_NE(first, nullptr);
    const Rect drawn = first->sprites[0].rect;
    const Rect& foundation = engine.layout.pile(2);
    // The first frame moves the card by its first speed: at most 4 across and 4 down.
    EXPECT_LE(std::abs(drawn.left - foundation.left), 4);
    EXPECT_GE(drawn.top - foundation.top, 0);
    EXPECT_LE(drawn.top - foundation.top, 4);
}

// The whole end of a cleared game in Game1 on a 585 × 400 table, the score's factor 1.
class ClearSequenceTest : public FinaleTest {
  protected:
    static constexpr int kBonus[6] = {6600, 6600, 11400, 6600, 6600, 7920};

    void SetUp() override { setTable(585, 400); }
    // Every card on its foundation but December's last, which lies alone on the first column.
    void lastCardLeft() {
        engine.board.pileCount.fill(0);
        for (int f = 0; f < 4; ++f) {
            for (int m = 0; m < (f == 3 ? 11 : 12); ++m)
                engine.board.push(2 + f, makeCard(m, f));
        }
        engine.board.push(6, makeCard(11, 3));
    }
    // A seed whose first draw chooses `finale`.
    static std::uint32_t seedChoosing(int finale) {
        for (std::uint32_t seed = 0;; ++seed) {
            Random r;
            r.seed(seed);
            if (r.next() % 6 == finale) return seed;
        }
    }
};

// The double click's first click sends the last card home; its second press and release come
// while the card flies, before the clear begins. They break nothing: the finale plays to its end.
TEST_F(ClearSequenceTest, TheSecondClickOfAWinningDoubleClickBreaksNoFinale) {
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(testing::Message() << "finale " << n);
        setTable(585, 400);
        lastCardLeft();
        engine.random.seed(seedChoosing(n));
        const Rect card = engine.CardRect(6);
        const Point at{card.left + 30, card.top + 50};
        host.queueInput({InputEvent::Kind::MouseUp, MouseButton::Left, at});
        host.queueInput({InputEvent::Kind::MouseDown, MouseButton::Left, at});
        host.queueInput({InputEvent::Kind::MouseUp, MouseButton::Left, at});
        queueKey();  // a key pressed before the clear is no break either
        host.setPointer(at);
        engine.ViewMouseDown(MouseButton::Left, at.x, at.y);
        host.settle(controller);
        const auto events = host.takeEvents();
        ASSERT_NE(std::ranges::find(events, HeadlessHost::Event{HeadlessHost::Event::Kind::Clear, n}),
                  events.end());
        EXPECT_EQ(engine.board.score, 1 + kBonus[n]);
        EXPECT_EQ(host.queuedInput(), 0u);
        if (n == 1 || n == 3 || n == 4) {
            for (int i = 0; i < 48; ++i)
                EXPECT_TRUE(shows(host.view, i / 4, i % 4)) << "card " << i;
        }
        EXPECT_EQ(engine.highScores.hiScore[0], engine.board.score);
        engine.highScores = {};
    }
}

// A click once the sequence runs still breaks the finale (all but the burst) at once, and the
// play-again question comes over the empty table: no card the finale drew is left on it.
TEST_F(ClearSequenceTest, AClickDuringTheSequenceBreaksTheFinaleAndLeavesTheTableEmpty) {
    host.atBreakHint = {{InputEvent::Kind::MouseDown, MouseButton::Left, {5, 5}}};
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(testing::Message() << "finale " << n);
        setTable(585, 400);
        engine.endClearedGame(n);
        host.settle(controller);
        if (n == 2) {
            EXPECT_EQ(engine.board.score, kBonus[2]);
            EXPECT_EQ(host.queuedInput(), 1u);  // left for after, as the burst leaves it
            host.take(InputFilter::MouseAndKeys);
            continue;
        }
        EXPECT_EQ(engine.board.score, 0);
        EXPECT_EQ(host.view, emptyTable);
    }
}

// With the animation off the card goes home at once, and the double click's second press comes
// only as the sequence runs. It completes a click made before the clear: no break.
TEST_F(ClearSequenceTest, TheSecondPressOfADoubleClickIsNoBreak) {
    // As the window queues it: the press, then the double click, both marked.
    InputEvent second{InputEvent::Kind::MouseDown, MouseButton::Left, {5, 5}};
    second.doubleClick = true;
    host.atBreakHint = {second, second, {InputEvent::Kind::MouseUp, MouseButton::Left, {5, 5}}};
    for (const int n : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "finale " << n);
        setTable(585, 400);
        engine.endClearedGame(n);
        host.settle(controller);
        EXPECT_EQ(engine.board.score, kBonus[n]);
    }
}

}  // namespace
}  // namespace mukur3
