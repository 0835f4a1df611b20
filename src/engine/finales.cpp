// The finales read like the animations they draw: a pause is time passing, a takeInput is where a
// key or a click may break the finale off, and nothing here waits.
#include "engine/finales.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/timeline_builder.h"

namespace mukur3 {
namespace {

constexpr int kW = kCardWidth;
constexpr int kH = kCardHeight;
constexpr std::uint32_t kBlackColour = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kLightBlue = 0xFFFF00;  // 0x00BBGGRR
// Frames that once ran as fast as they drew stay on the screen for one refresh of it.
constexpr std::uint32_t kDisplayFrameMs = 16;

// A remainder by zero is taken as 0, so degenerate views still play.
int mod(int a, int b) {
    return b == 0 ? 0 : a % b;
}

int trunc(double x) {
    return static_cast<int>(std::trunc(x));
}

Card faceOf(int cardInMonth, int month) {
    return makeCard(month, cardInMonth);
}

constexpr Card kBack = makeCard(0, 0, true);

// One step of a card moving along an axis between 0 and `end`: at a wall it stops there and turns
// back. Whether it hit one.
bool moveBetweenWalls(int& position, int& speed, int end) {
    position += speed;
    if (position >= 0 && position <= end) return false;
    position = position < 0 ? 0 : end;
    speed = -speed;
    return true;
}

Rect box(int x, int y, int w, int h) {
    return {x, y, x + w, y + h};
}

class FinaleBuilder {
  public:
    FinaleBuilder(Timeline& t, const Layout& layout, const Kind& kind, Random& random)
        : b_(t), layout_(layout), kind_(kind), random_(random) {
        const Rect& view = layout.viewRect;
        w_ = view.width();
        h_ = view.height();
        colStep_ = (w_ - 60) / 11;
        rowStep_ = (h_ - 100) / 3;
        t.cut.by = CutRule::By::PressOrKey;
        t.cut.then = CutRule::Then::RestOfSegment;
        t.cut.takes = 1;  // one event each time the finale looks
    }

    void play(int finale) {
        switch (finale) {
            case 1:
                return roll();
            case 2:
                return burst();
            case 3:
                return flip();
            case 4:
                return quarters();
            case 5:
                return billiard();
            default:
                return bounce();
        }
    }

  private:
    Builder b_;
    const Layout& layout_;
    const Kind& kind_;
    Random& random_;
    int w_ = 0;
    int h_ = 0;
    int colStep_ = 0;
    int rowStep_ = 0;

    int next() { return random_.next(); }
    void points(int n) { b_.mark(Step::Kind::AddPoints, n); }
    // The card stays where it landed when the view is repainted.
    void land(const Rect& cell, Card card) {
        b_.segment();
        b_.onTable({Sprite::image(cell, card)});
        b_.show(cell);
    }

    // Cards leap out one by one and bounce along the bottom edge, leaving trails. A break stops it
    // at once.
    void bounce() {
        b_.timeline().cut.then = CutRule::Then::QuietFromThisGroup;
        // A kind that builds foundations bounces its cards off them, a card within the month each.
        std::vector<int> foundations;
        for (int pile : kind_.pileOrder()) {
            if (kind_.is(pile, PileRole::Foundation)) foundations.push_back(pile);
        }
        for (int m = 0; m < 12; ++m) {
            points(100 * m);
            for (int k = 0; k < 4; ++k) {
                const int dx = next() % (2 * k + 8) - 4;
                int vy = next() % 5;
                const int damping = next() % 3 + 6;
                const int gravity = next() % 2 + 1;
                int steps = next() % (10 * k + 50) + 50;
                int x = 0;
                int y = 0;
                if (static_cast<std::size_t>(k) < foundations.size()) {
                    const Rect& foundation = layout_.pile(foundations[static_cast<std::size_t>(k)]);
                    x = foundation.left;
                    y = foundation.top;
                } else {
                    x = mod(next(), w_ - kW);
                    y = mod(next(), h_ / 3);
                }
                while (steps > 0) {
                    b_.takeInput();
                    b_.pause();
                    y += vy;
                    x -= dx;
                    b_.onView({Sprite::image(cardAt(x, y), faceOf(k, m))});  // never erased: a trail
                    --steps;
                    vy += gravity;
                    if (vy > 0 && y > h_ - kH) vy = -(vy * damping) / 12;
                    if (x < -kW || x > w_) steps = 0;
                }
            }
        }
    }

    // Each card rolls in from the right along its row, a quarter turn per step, and lands with a
    // black shadow and a white border. A break ends the hop under way; the card still lands.
    void roll() {
        const int rowStep = rowStep_ > 120 ? rowStep_ - 10 : rowStep_;
        struct Pose {
            int turn;
            int dx, dy;  // from the hop's base
        };
        // Rolling leftward over its corners; the lying poses rest on the same bottom line.
        constexpr std::array<Pose, 4> poses{{{1, -100, 40}, {0, -160, 0}, {-1, -260, 40}, {2, -320, 0}}};
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                b_.group();  // a break lets the card under way land, and no card after it start
                if (k == 0) points(100 * m);
                const int tx = m * colStep_;
                const int ty = k * rowStep;
                for (int hops = std::max((w_ - 60 * m) / 320, 1) + 1; hops > 0; --hops) {
                    b_.segment();
                    const int base = 320 * hops + tx;
                    for (int p = 0; p < 4; ++p) {
                        const Pose& pose = poses[static_cast<std::size_t>(p)];
                        const bool lying = pose.turn % 2 != 0;
                        const Rect area = box(base + pose.dx, ty + pose.dy, lying ? kH : kW, lying ? kW : kH);
                        Sprite card = Sprite::image(area, faceOf(k, m));
                        card.turn = pose.turn;
                        b_.takeInput();
                        b_.onView({card});
                        b_.pause(hops == 1 ? p + 2 : 1);  // the last hop slows down
                        b_.show(area);
                    }
                }
                b_.segment();
                const Rect cell = cardAt(tx, ty);
                b_.onTable({Sprite::fill({tx + 16, ty + 16, tx + 69, ty + 109}, kBlackColour),
                            Sprite::image(cell, faceOf(k, m)), Sprite::border(cell, kWhite)});
                b_.show(box(tx, ty, kW + 9, kH + 9));
            }
        }
    }

    // All 48 cards grow together out of the centre into the grid. It cannot be broken off.
    void burst() {
        b_.timeline().cut.by = CutRule::By::Nothing;
        const int x0 = w_ / 2 - 3;
        const int y0 = h_ / 2 - 5;
        for (int i = 1; i <= 19; ++i) {
            if (i > 1) b_.pause(1, kDisplayFrameMs);
            points(60 * i);
            Picture cards;
            for (int m = 0; m < 12; ++m) {
                for (int k = 0; k < 4; ++k) {
                    const double dx = (m * colStep_ - x0) / 19.0;
                    const double dy = (k * rowStep_ - y0) / 19.0;
                    cards.push_back(Sprite::image(box(trunc(i * dx + x0), trunc(i * dy + y0),
                                                      trunc(i * 60 / 19.0), trunc(i * 100 / 19.0)),
                                                  faceOf(k, m)));
                }
            }
            b_.sprites(layout_.viewRect, std::move(cards));
            b_.cut();
        }
    }

    // Each card tumbles in from the right one card width per hop, back and face in turn. A break
    // ends the half-turn under way; the card tumbles on and lands.
    void flip() {
        constexpr std::array<int, 6> widths{5, 20, 30, 40, 50, 60};
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                b_.group();  // a break lets the card under way land, and no card after it start
                if (k == 0) points(100 * m);
                const int tx = m * colStep_;
                const int ty = k * rowStep_;
                int hops = std::max((w_ - 60 * m) / 60, 2);
                if (hops % 2 == 0) ++hops;  // the first hop and the last show the back
                for (; hops > 0; --hops) {
                    const int x = 60 * hops + tx;
                    const int xp = x - 60;
                    const Card shown = hops % 2 == 1 ? kBack : faceOf(k, m);
                    auto frame = [&](const Rect& cell, const Rect& side) {
                        b_.takeInput();
                        if (hops < 3) b_.pause();
                        b_.sprites(cell, {Sprite::image(side, shown)});
                    };
                    b_.segment();
                    for (int s = 5; s >= 0; --s)  // squeezed against the cell's left edge
                        frame(cardAt(x, ty), box(x, ty, widths[static_cast<std::size_t>(s)], kH));
                    b_.segment();
                    b_.show(cardAt(x, ty));
                    b_.segment();
                    for (int s = 1; s <= 5; ++s) {  // growing leftward from the next cell's right edge
                        const int width = widths[static_cast<std::size_t>(s)];
                        frame(cardAt(xp, ty), box(xp + 60 - width, ty, width, kH));
                    }
                }
                land(cardAt(tx, ty), faceOf(k, m));
            }
        }
    }

    // The four quarters of each card fly in from the table's four corners and join at its place.
    // A break ends the quarters' step under way; the card still comes together and lands.
    void quarters() {
        struct Quarter {
            Rect part;    // of the card; its top-left is also the offset in the card's cell
            Point start;  // on the view
        };
        const std::array<Quarter, 4> quarters{{
            {box(0, 0, 30, 50), {0, 0}},
            {box(30, 50, 30, 50), {w_ - 30, h_ - 50}},
            {box(30, 0, 30, 50), {w_ - 30, 0}},
            {box(0, 50, 30, 50), {0, h_ - 50}},
        }};
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                b_.group();  // a break lets the card under way land, and no card after it start
                if (k == 0) points(100 * m);
                const Point cell{m * colStep_, k * rowStep_};
                std::array<Rect, 4> shown;
                for (int s = 20; s >= 0; --s) {
                    b_.segment();
                    for (std::size_t q = 0; q < 4; ++q) {
                        const Point target{cell.x + quarters[q].part.left, cell.y + quarters[q].part.top};
                        const double vx = (quarters[q].start.x - target.x) * 0.05;
                        const double vy = (quarters[q].start.y - target.y) * 0.05;
                        shown[q] = box(trunc(s * vx + target.x), trunc(s * vy + target.y), 30, 50);
                        Sprite piece = Sprite::image(shown[q], faceOf(k, m));
                        piece.part = quarters[q].part;
                        b_.takeInput();
                        b_.onView({piece});
                    }
                    if (s == 0) break;
                    b_.segment();
                    b_.pause(s < 3 ? 2 : s < 7 ? 1 : 0);
                    for (std::size_t q = 0; q < 4; ++q) {
                        b_.takeInput();
                        b_.show(shown[q]);
                    }
                }
                land(cardAt(cell.x, cell.y), faceOf(k, m));
            }
        }
    }

    // The months' cards join a crowd bouncing off the table's edges, flashing yellow at each wall;
    // then one by one they line up in four slots in the middle. Only small tables have room for
    // it. A break stops it at once.
    void billiard() {
        if (w_ > 600 || h_ > 480) return bounce();
        Timeline& t = b_.timeline();
        t.cut.then = CutRule::Then::QuietFromThisGroup;
        t.cut.takes = 48;  // it looks once for every card of a frame
        struct Ball {
            int x = 0;
            int y = 0;
            int vx = 0;
            int vy = 0;
            bool active = false;
        };
        std::array<Ball, 48> balls;  // month × 4 + card in the month
        for (Ball& ball : balls) {
            ball.vx = next() % 31 - 15;
            ball.vy = next() % 31 - 15;
            ball.x = mod(next(), w_ - kW);
            ball.y = mod(next(), h_ - kH);
        }
        const int cx0 = (w_ - kW) / 2;
        const int cy0 = (h_ - kH) / 2;
        auto slot = [&](int q) { return Point{cx0 - 180 + 120 * q, cy0}; };

        // One frame; `placed` is put on its slot instead of moved.
        auto frame = [&](bool outlines, int placed) {
            Picture picture;
            for (int i = 0; i < 48; ++i) {
                Ball& ball = balls[static_cast<std::size_t>(i)];
                if (!ball.active) continue;
                bool hit = false;
                if (i == placed) {
                    const Point corner = slot(i % 4);
                    ball.x = corner.x;
                    ball.y = corner.y;
                } else {
                    const bool across = moveBetweenWalls(ball.x, ball.vx, w_ - kW);
                    const bool down = moveBetweenWalls(ball.y, ball.vy, h_ - kH);
                    hit = across || down;
                }
                const Rect at = cardAt(ball.x, ball.y);
                picture.push_back(Sprite::image(at, faceOf(i % 4, i / 4)));
                if (outlines && hit) {
                    picture.push_back(
                        Sprite::outline({at.left + 1, at.top + 1, at.right - 1, at.bottom - 1}));
                    picture.push_back(Sprite::outline(at));
                }
            }
            b_.takeInput();
            b_.sprites(layout_.viewRect, std::move(picture));
            b_.pause();
        };

        int frames = 24;
        for (int m = 0; m < 12; ++m) {
            points(120 * m);
            for (int k = 0; k < 4; ++k)
                balls[static_cast<std::size_t>(m * 4 + k)].active = true;
            --frames;
            for (int f = 0; f < frames; ++f)
                frame(true, -1);
        }
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                const int i = m * 4 + k;
                Ball& ball = balls[static_cast<std::size_t>(i)];
                ball.vx = trunc((slot(k).x - ball.x) * 0.1);
                ball.vy = trunc((slot(k).y - ball.y) * 0.1);
                for (int f = 1; f <= 10; ++f)
                    frame(false, f == 10 ? i : -1);
                ball.vx = 0;
                ball.vy = 0;
                for (int earlier = 0; earlier < m; ++earlier)  // each slot shows only its latest card
                    balls[static_cast<std::size_t>(earlier * 4 + k)].active = false;
            }
        }
    }
};

}  // namespace

Timeline clearFlashTimeline(const Board& cleared, const Layout& layout) {
    Timeline t;
    t.cut.keys = true;
    Builder b(t);
    b.takeInput();
    b.paint(cleared);
    b.sprites(layout.viewRect, {Sprite::negative(layout.viewRect)});
    b.pause(5);
    b.show(layout.viewRect);
    return t;
}

Timeline clearBannerTimeline(const Layout& layout) {
    Timeline t;
    Builder b(t);
    const Rect& view = layout.viewRect;
    int n = 0;
    for (int size = 16; size < 2 * view.height(); size = static_cast<int>(size * 1.7)) {
        if (n > 0) b.pause(1, kDisplayFrameMs);
        const int pixels = size * 4 / 3;  // points at 96 dots per inch
        b.sprites(view, {Sprite::text({n, n}, pixels, kBlackColour),
                         Sprite::text({5 * n + 2, 3 * n + 1}, pixels, kLightBlue)});
        b.cut();
        ++n;
    }
    return t;
}

Timeline finaleTimeline(int finale, const Board& empty, const Layout& layout, const Kind& kind,
                        Random& random) {
    Timeline t;
    FinaleBuilder(t, layout, kind, random).play(finale);
    // Broken off, it leaves a cut-off picture, maybe a lone card: the table shows empty again.
    Builder b(t);
    b.group();
    b.quiet();
    b.paint(empty);
    b.show(layout.viewRect);
    return t;
}

}  // namespace mukur3
