// The finales and the clear sequence, played on the headless host's virtual clock. Cards are drawn
// as plain blocks of a colour of their own, so a picture tells exactly which card lies where.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "dialogs/clear_sequence.h"
#include "dialogs/finales.h"
#include "engine/headless_host.h"
#include "engine/input_controller.h"

namespace mukur3 {
namespace {

constexpr QRgb kTable = 0xFF008000;
constexpr QRgb kBack = 0xFF404040;

QRgb cardColour(int cardInMonth, int month) {
    if (month < 0 || month > 11 || cardInMonth < 0 || cardInMonth > 3) return kBack;
    return qRgb(20 * month + 10, 60 * cardInMonth + 10, 200);
}

// The headless host with the window's part of the end of a cleared game: the flash, the banner
// and the finale draw on the stage, and a repaint shows the empty table there (a board's cards are
// not drawn). It keeps the view as the play-again question comes over it.
class StageHost : public HeadlessHost {
  public:
    FinaleStage* stage = nullptr;
    std::vector<InputEvent> afterBanner;  // input that comes while the sequence runs
    QImage viewAtQuestion;

    void paintTable(const Board& board, bool stockOnly) override {
        HeadlessHost::paintTable(board, stockOnly);
        stage->tableBuffer.fill(kTable);
    }
    void showArea(const Rect& area) override {
        HeadlessHost::showArea(area);
        const QRect r(area.left, area.top, area.width(), area.height());
        QPainter p(&stage->view);
        p.drawImage(r.topLeft(), stage->tableBuffer, r);
    }
    void playClearSequence(int finale) override {
        HeadlessHost::playClearSequence(finale);
        stage->engine.endClearedGame(finale);
        viewAtQuestion = stage->view.copy();  // where the window asks whether to play again
    }
    void flashTable() override { mukur3::flashTable(*stage); }
    void showClearBanner() override {
        mukur3::showClearBanner(*stage);
        for (const InputEvent& e : afterBanner)
            queueInput(e);
    }
    void playFinale(int finale) override { mukur3::playFinale(*stage, finale); }
};

class FinaleTest : public ::testing::Test {
  protected:
    Settings settings;
    StageHost host;
    Engine engine{settings, host};
    InputController controller{engine, host};
    QImage table{900, 740, QImage::Format_RGB32};
    QImage view;
    int presents = 0;
    FinaleStage stage{engine,
                      host,
                      host,
                      view,
                      table,
                      [this](const QRect&) { ++presents; },
                      [](QPainter& p, const QRect& r, int k, int m) { p.fillRect(r, cardColour(k, m)); }};

    FinaleTest() { host.stage = &stage; }

    // An empty table of w × h; the score's factor is 1, so bonus points count as they are.
    void setTable(int w, int h) {
        table.fill(kTable);
        view = QImage(w, h, QImage::Format_RGB32);
        view.fill(kTable);
        engine.random.seed(20261212);
        engine.resizeView(w, h);
        engine.board.startTime = 0.0;
        engine.board.currentTime = 0.5;
        engine.board.score = 0;
    }

    void queueMoves(int n) {
        for (int i = 0; i < n; ++i)
            host.queueInput({InputEvent::Kind::MouseMove, MouseButton::Left, {5, 5}, Key::Enter});
    }
    void queueKey() { host.queueInput({InputEvent::Kind::KeyDown, MouseButton::Left, {}, Key::Other}); }

    void play(int finale, int w, int h) { Finales(stage).play(finale, w, h, (w - 60) / 11, (h - 100) / 3); }

    // Whether the grid cell of card (m, k) shows that card, judged by its inner pixels.
    static bool shows(const QImage& image, int w, int h, int m, int k, int rowShift = 0) {
        const int colStep = (w - 60) / 11;
        const int rowStep = (h - 100) / 3 - rowShift;
        for (const QPoint at : {QPoint(3, 3), QPoint(24, 50), QPoint(44, 96)}) {  // left of the next column
            if (image.pixel(QPoint(m * colStep, k * rowStep) + at) != cardColour(k, m)) return false;
        }
        return true;
    }
};

TEST_F(FinaleTest, EachFinalePlayedToTheEndAddsItsBonusAndReleasesTheMouse) {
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
        play(c.finale, c.w, c.h);
        EXPECT_EQ(engine.board.score, c.bonus);
        EXPECT_FALSE(host.captured);
    }
}

TEST_F(FinaleTest, TheGridFinalesLeaveEveryCardInItsCellOnTheViewAndTheTable) {
    for (const int finale : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "finale " << finale);
        setTable(585, 463);  // rows over 120 apart: the rolling cards come 10 px closer
        play(finale, 585, 463);
        const int shift = finale == 1 ? 10 : 0;
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                EXPECT_TRUE(shows(view, 585, 463, m, k, shift)) << m << "," << k;
                EXPECT_TRUE(shows(table, 585, 463, m, k, shift)) << m << "," << k;
            }
        }
    }
    // The burst's last frame is the grid, but its cards never reach the table itself.
    setTable(585, 400);
    play(2, 585, 400);
    EXPECT_TRUE(shows(view, 585, 400, 11, 3));
    EXPECT_TRUE(shows(view, 585, 400, 0, 0));
    EXPECT_EQ(table.pixel(30, 50), kTable);
}

TEST_F(FinaleTest, TheRolledCardLandsWithAShadowAndAWhiteBorder) {
    setTable(900, 463);
    play(1, 900, 463);
    const int tx = 10 * 76;         // November, clear of December's card on its right
    const int ty = 3 * (121 - 10);  // the bottom row
    EXPECT_EQ(view.pixel(tx, ty), qRgb(255, 255, 255));
    EXPECT_EQ(view.pixel(tx + 59, ty + 50), qRgb(255, 255, 255));
    EXPECT_EQ(view.pixel(tx + 64, ty + 50), qRgb(0, 0, 0));   // the shadow's band on the right
    EXPECT_EQ(view.pixel(tx + 30, ty + 104), qRgb(0, 0, 0));  // and below
    EXPECT_EQ(view.pixel(tx + 69, ty + 50), kTable);
    EXPECT_EQ(table.pixel(tx + 64, ty + 50), qRgb(0, 0, 0));
}

TEST_F(FinaleTest, ABreakLetsTheCardInFlightLandAndStopsTheBonus) {
    for (const int finale : {1, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "finale " << finale);
        setTable(585, 400);
        queueMoves(300);  // moves are dropped; the key then breaks in the middle of the finale
        queueKey();
        play(finale, 585, 400);
        EXPECT_FALSE(host.captured);
        int landed = 0;
        while (landed < 48 && shows(view, 585, 400, landed / 4, landed % 4))
            ++landed;
        ASSERT_GT(landed, 1);
        ASSERT_LT(landed, 48);
        for (int i = landed; i < 48; ++i)
            EXPECT_FALSE(shows(view, 585, 400, i / 4, i % 4)) << "card " << i << " after the break";
        const int lastMonth = (landed - 1) / 4;
        EXPECT_EQ(engine.board.score, 100 * lastMonth * (lastMonth + 1) / 2);
        EXPECT_EQ(host.queuedInput(), 0u);
    }
}

TEST_F(FinaleTest, ABreakFreezesTheBouncingAndTheBilliardsAtOnce) {
    for (const int finale : {0, 5}) {
        SCOPED_TRACE(testing::Message() << "finale " << finale);
        setTable(585, 400);
        queueKey();
        play(finale, 585, 400);
        EXPECT_EQ(engine.board.score, 0);
        EXPECT_EQ(presents, 0);  // not a single frame
        EXPECT_EQ(view.pixel(300, 200), kTable);
        EXPECT_FALSE(host.captured);
        presents = 0;
    }
    // A click too; a press of another button is only taken out of the queue.
    setTable(585, 400);
    host.queueInput({InputEvent::Kind::MouseDown, MouseButton::Right, {5, 5}, Key::Enter});
    host.queueInput({InputEvent::Kind::MouseDown, MouseButton::Left, {5, 5}, Key::Enter});
    play(0, 585, 400);
    EXPECT_EQ(presents, 1);
}

TEST_F(FinaleTest, TheBurstCannotBeBrokenAndLeavesTheQueueAlone) {
    setTable(585, 400);
    queueKey();
    play(2, 585, 400);
    EXPECT_EQ(engine.board.score, 11400);
    EXPECT_EQ(presents, 19);
    EXPECT_EQ(host.queuedInput(), 1u);
}

// A closing window ends a finale where it is: no bonus after the stop, no time on the clock, and
// no frame but those that land the card in flight (the tumbling card shows the hops it has left).
TEST_F(FinaleTest, AStopEndsEachFinaleAtOnceWithNoMoreBonus) {
    for (const int finale : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "finale " << finale);
        setTable(585, 400);
        host.stopping = false;
        std::int32_t scoreAtStop = -1;
        std::uint32_t ticksAtStop = 0;
        int framesAfter = 0;
        stage.present = [&](const QRect&) {
            if (host.stopping) {
                ++framesAfter;
            } else if (engine.board.score >= 300) {  // the third month has begun
                host.stopping = true;
                scoreAtStop = engine.board.score;
                ticksAtStop = host.tickCount();
            }
        };
        play(finale, 585, 400);
        EXPECT_GE(scoreAtStop, 300);
        EXPECT_EQ(engine.board.score, scoreAtStop);
        EXPECT_EQ(host.tickCount(), ticksAtStop);
        EXPECT_LE(framesAfter, 10);
        EXPECT_FALSE(host.captured);
    }
    // Stopped before it begins, none plays, not even the burst that nothing else breaks.
    for (int finale = 0; finale < 6; ++finale) {
        setTable(585, 400);
        presents = 0;
        stage.present = [this](const QRect&) { ++presents; };
        host.stopping = true;
        play(finale, 585, 400);
        EXPECT_EQ(engine.board.score, 0) << "finale " << finale;
        EXPECT_EQ(presents, 0) << "finale " << finale;
    }
}

TEST_F(FinaleTest, TheBilliardsEndWithTheFourDecemberCardsInTheirSlots) {
    setTable(600, 480);
    play(5, 600, 480);
    const int cx0 = (600 - 60) / 2;
    const int cy0 = (480 - 100) / 2;
    for (int y = 0; y < 480; ++y) {
        for (int x = 0; x < 600; ++x) {
            QRgb expected = kTable;
            for (int q = 0; q < 4; ++q) {
                if (QRect(cx0 - 180 + 120 * q, cy0, 60, 100).contains(x, y)) expected = cardColour(q, 11);
            }
            ASSERT_EQ(view.pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(FinaleTest, InGame1TheBouncingCardsStartFromTheFoundations) {
    setTable(585, 400);
    std::vector<QRect> drawn;
    stage.DrawCard = [&](QPainter&, const QRect& r, int, int) { drawn.push_back(r); };
    Finales(stage).bounceFinale(585, 400, 47, 100);
    ASSERT_FALSE(drawn.empty());
    const Rect& foundation = engine.layout.pile(2);
    // The first frame moves the card by its first speed: at most 4 across and 4 down.
    EXPECT_LE(std::abs(drawn.front().left() - foundation.left), 4);
    EXPECT_GE(drawn.front().top() - foundation.top, 0);
    EXPECT_LE(drawn.front().top() - foundation.top, 4);
}

// The whole end of a cleared game in Game1 on a 585 × 400 table, the score's factor 1.
class ClearSequenceTest : public FinaleTest {
  protected:
    static constexpr int kBonus[6] = {6600, 6600, 11400, 6600, 6600, 7920};

    void SetUp() override {
        engine.start();
        setTable(585, 400);
    }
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
    bool viewIsEmptyTable(const QImage& image) const {
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 585; ++x) {
                if (image.pixel(x, y) != kTable) return false;
            }
        }
        return true;
    }
};

// The double click's first click sends the last card home; its second press and release come
// while the card flies, before the clear begins. They break nothing: the finale plays to its end.
TEST_F(ClearSequenceTest, TheSecondClickOfAWinningDoubleClickBreaksNoFinale) {
    for (int finale = 0; finale < 6; ++finale) {
        SCOPED_TRACE(testing::Message() << "finale " << finale);
        setTable(585, 400);
        lastCardLeft();
        engine.random.seed(seedChoosing(finale));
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
        ASSERT_NE(std::ranges::find(events, HeadlessHost::Event{HeadlessHost::Event::Kind::Clear, finale}),
                  events.end());
        EXPECT_EQ(engine.board.score, 1 + kBonus[finale]);
        EXPECT_EQ(host.queuedInput(), 0u);
        if (finale == 1 || finale == 3 || finale == 4) {
            for (int i = 0; i < 48; ++i)
                EXPECT_TRUE(shows(host.viewAtQuestion, 585, 400, i / 4, i % 4)) << "card " << i;
        }
    }
}

// A click once the sequence runs still breaks the finale (all but the burst) at once, and the
// play-again question comes over the empty table: no card the finale drew is left on it.
TEST_F(ClearSequenceTest, AClickDuringTheSequenceBreaksTheFinaleAndLeavesTheTableEmpty) {
    host.afterBanner = {{InputEvent::Kind::MouseDown, MouseButton::Left, {5, 5}}};
    for (int finale = 0; finale < 6; ++finale) {
        SCOPED_TRACE(testing::Message() << "finale " << finale);
        setTable(585, 400);
        engine.endClearedGame(finale);
        if (finale == 2) {
            EXPECT_EQ(engine.board.score, kBonus[2]);
            EXPECT_EQ(host.queuedInput(), 1u);  // left for the next loop, as the burst leaves it
            host.take(InputFilter::MouseAndKeys);
            continue;
        }
        EXPECT_EQ(engine.board.score, 0);
        EXPECT_TRUE(viewIsEmptyTable(view));
        EXPECT_FALSE(host.captured);
    }
}

// With the animation off the card goes home at once, and the double click's second press comes
// only as the sequence runs. It completes a click made before the clear: no break.
TEST_F(ClearSequenceTest, TheSecondPressOfADoubleClickIsNoBreak) {
    // As the window queues it: the press, then the double click, both marked.
    InputEvent second{InputEvent::Kind::MouseDown, MouseButton::Left, {5, 5}};
    second.doubleClick = true;
    host.afterBanner = {second, second, {InputEvent::Kind::MouseUp, MouseButton::Left, {5, 5}}};
    for (const int finale : {0, 1, 3, 4, 5}) {
        SCOPED_TRACE(testing::Message() << "finale " << finale);
        setTable(585, 400);
        engine.endClearedGame(finale);
        EXPECT_EQ(engine.board.score, kBonus[finale]);
    }
}

}  // namespace
}  // namespace mukur3
