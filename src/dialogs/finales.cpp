#include "dialogs/finales.h"

#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>

#include "qtsupport/table_picture.h"

namespace mukur3 {
namespace {

constexpr int kCardW = 60;
constexpr int kCardH = 100;

// A remainder by zero is taken as 0, so degenerate views still play.
int mod(int a, int b) {
    return b == 0 ? 0 : a % b;
}

int trunc(double x) {
    return static_cast<int>(std::trunc(x));
}

}  // namespace

void Finales::play(int finale, int w, int h, int colStep, int rowStep) {
    if (s_.host.stopRequested()) return;  // no bonus once the window is closing, not even the burst's
    switch (finale) {
        case 1:
            return rollFinale(w, h, colStep, rowStep);
        case 2:
            return burstFinale(w, h, colStep, rowStep);
        case 3:
            return flipFinale(w, h, colStep, rowStep);
        case 4:
            return quartersFinale(w, h, colStep, rowStep);
        case 5:
            return billiardFinale(w, h, colStep, rowStep);
        default:
            return bounceFinale(w, h, colStep, rowStep);
    }
}

bool Finales::pollBreak() {
    const auto event = s_.input.take(InputFilter::MouseAndKeys);
    const bool requested =
        s_.host.stopRequested() || (event && ((event->isLeftPress() && !event->doubleClick) ||
                                              event->kind == InputEvent::Kind::KeyDown));
    broken_ = broken_ || requested;
    return requested;
}

QImage Finales::cardPicture(int cardInMonth, int month) const {
    QImage card(kCardW, kCardH, QImage::Format_RGB32);
    QPainter p(&card);
    s_.DrawCard(p, card.rect(), cardInMonth, month);
    return card;
}

void Finales::restore(QImage& canvas, const QRect& area) const {
    copyArea(canvas, s_.tableBuffer, area);
}

void Finales::restoreOnView(const QRect& area) {
    restore(s_.view, area);
    s_.present(area);
}

void Finales::drawOnView(const QRect& rect, int cardInMonth, int month) {
    QPainter p(&s_.view);
    s_.DrawCard(p, rect, cardInMonth, month);
    p.end();
    s_.present(rect);
}

void Finales::landCard(const QRect& rect, int cardInMonth, int month) {
    QPainter p(&s_.tableBuffer);
    s_.DrawCard(p, rect, cardInMonth, month);
    p.end();
    drawOnView(rect, cardInMonth, month);
}

// Cards leap out one by one and bounce along the bottom edge, leaving trails.
void Finales::bounceFinale(int w, int h, int, int) {
    const MouseCapture capture(s_.host);
    // A kind that builds foundations bounces its cards off them, a card within the month each.
    std::vector<int> foundations;
    for (int pile : s_.engine.kind().pileOrder()) {
        if (s_.engine.kind().is(pile, PileRole::Foundation)) foundations.push_back(pile);
    }
    for (int m = 0; m < 12 && !broken_; ++m) {
        s_.engine.addPoints(100 * m);
        for (int k = 0; k < 4 && !broken_; ++k) {
            const int dx = next() % (2 * k + 8) - 4;
            int vy = next() % 5;
            const int damping = next() % 3 + 6;
            const int gravity = next() % 2 + 1;
            int steps = next() % (10 * k + 50) + 50;
            int x = 0;
            int y = 0;
            if (static_cast<std::size_t>(k) < foundations.size()) {
                const Rect& foundation = s_.engine.layout.pile(foundations[static_cast<std::size_t>(k)]);
                x = foundation.left;
                y = foundation.top;
            } else {
                x = mod(next(), w - kCardW);
                y = mod(next(), h / 3);
            }
            while (steps > 0) {
                if (pollBreak()) return;
                s_.engine.tickWait(1);
                y += vy;
                x -= dx;
                drawOnView({x, y, kCardW, kCardH}, k, m);  // never erased: every card leaves a trail
                --steps;
                vy += gravity;
                if (vy > 0 && y > h - kCardH) vy = -(vy * damping) / 12;
                if (x < -kCardW || x > w) steps = 0;
            }
        }
    }
}

// Each card rolls in from the right along its row, a quarter turn per step, and lands with a black
// shadow and a white border.
void Finales::rollFinale(int w, int, int colStep, int rowStep) {
    const MouseCapture capture(s_.host);
    if (rowStep > 120) rowStep -= 10;
    struct Pose {
        QImage picture;
        QPoint offset;  // from the hop's base
    };
    for (int m = 0; m < 12 && !broken_; ++m) {
        s_.engine.addPoints(100 * m);
        for (int k = 0; k < 4 && !broken_; ++k) {
            const QImage card = cardPicture(k, m);
            // Rolling leftward over its corners; the lying poses rest on the same bottom line.
            const std::array<Pose, 4> poses{{
                {card.transformed(QTransform().rotate(90)), {-100, 40}},
                {card, {-160, 0}},
                {card.transformed(QTransform().rotate(-90)), {-260, 40}},
                {card.mirrored(true, true), {-320, 0}},
            }};
            const int tx = m * colStep;
            const int ty = k * rowStep;
            for (int hops = std::max((w - 60 * m) / 320, 1) + 1; hops > 0; --hops) {
                const int base = 320 * hops + tx;
                for (int p = 0; p < 4; ++p) {
                    if (pollBreak()) break;
                    const Pose& pose = poses[static_cast<std::size_t>(p)];
                    const QRect area(QPoint(base, ty) + pose.offset, pose.picture.size());
                    QPainter painter(&s_.view);
                    painter.drawImage(area.topLeft(), pose.picture);
                    painter.end();
                    s_.present(area);
                    s_.engine.tickWait(hops == 1 ? p + 2 : 1);  // the last hop slows down
                    restoreOnView(area);
                }
            }
            for (QImage* canvas : {&s_.view, &s_.tableBuffer}) {
                QPainter p(canvas);
                p.fillRect(QRect(QPoint(tx + 16, ty + 16), QPoint(tx + 68, ty + 108)), Qt::black);
                s_.DrawCard(p, {tx, ty, kCardW, kCardH}, k, m);
                p.setPen(QPen(Qt::white, 1));
                p.setBrush(Qt::NoBrush);
                p.drawRect(tx, ty, kCardW - 1, kCardH - 1);
            }
            s_.present({tx, ty, kCardW + 9, kCardH + 9});
        }
    }
}

// All 48 cards grow together out of the centre into the grid. It cannot be broken off.
void Finales::burstFinale(int w, int h, int colStep, int rowStep) {
    const int x0 = w / 2 - 3;
    const int y0 = h / 2 - 5;
    const QRect view(0, 0, w, h);
    for (int i = 1; i <= 19; ++i) {
        s_.engine.addPoints(60 * i);
        restore(s_.view, view);
        QPainter p(&s_.view);
        for (int m = 0; m < 12; ++m) {
            for (int k = 0; k < 4; ++k) {
                const double dx = (m * colStep - x0) / 19.0;
                const double dy = (k * rowStep - y0) / 19.0;
                const int x = trunc(i * dx + x0);
                const int y = trunc(i * dy + y0);
                s_.DrawCard(p, {x, y, trunc(i * 60 / 19.0), trunc(i * 100 / 19.0)}, k, m);
            }
        }
        p.end();
        s_.present(view);
    }
}

// Each card tumbles in from the right one card width per hop, back and face in turn.
void Finales::flipFinale(int w, int, int colStep, int rowStep) {
    const MouseCapture capture(s_.host);
    constexpr std::array<int, 6> widths{5, 20, 30, 40, 50, 60};
    for (int m = 0; m < 12 && !broken_; ++m) {
        s_.engine.addPoints(100 * m);
        for (int k = 0; k < 4 && !broken_; ++k) {
            const int tx = m * colStep;
            const int ty = k * rowStep;
            int hops = std::max((w - 60 * m) / 60, 2);
            if (hops % 2 == 0) ++hops;  // the first hop and the last show the back
            for (; hops > 0; --hops) {
                const int x = 60 * hops + tx;
                const int xp = x - 60;
                const bool back = hops % 2 == 1;
                const QRect leaving(x, ty, kCardW, kCardH);
                const QRect entering(xp, ty, kCardW, kCardH);
                auto frame = [&](const QRect& cell, const QRect& side) {
                    if (hops < 3) s_.engine.tickWait(1);
                    restore(s_.view, cell);
                    QPainter p(&s_.view);
                    if (back) {
                        s_.DrawCard(p, side, -1, -1);
                    } else {
                        s_.DrawCard(p, side, k, m);
                    }
                    p.end();
                    s_.present(cell);
                };
                for (int s = 5; s >= 0; --s) {  // squeezed against the cell's left edge
                    if (pollBreak()) break;
                    frame(leaving, {x, ty, widths[static_cast<std::size_t>(s)], kCardH});
                }
                restoreOnView(leaving);
                for (int s = 1; s <= 5; ++s) {  // growing leftward from the next cell's right edge
                    if (pollBreak()) break;
                    const int width = widths[static_cast<std::size_t>(s)];
                    frame(entering, {xp + 60 - width, ty, width, kCardH});
                }
            }
            landCard({tx, ty, kCardW, kCardH}, k, m);
        }
    }
}

// The four quarters of each card fly in from the table's four corners and join at its place.
void Finales::quartersFinale(int w, int h, int colStep, int rowStep) {
    const MouseCapture capture(s_.host);
    struct Quarter {
        QRect part;    // of the card picture; its top-left is also the offset in the card's cell
        QPoint start;  // on the view
    };
    const std::array<Quarter, 4> quarters{{
        {{0, 0, 30, 50}, {0, 0}},
        {{30, 50, 30, 50}, {w - 30, h - 50}},
        {{30, 0, 30, 50}, {w - 30, 0}},
        {{0, 50, 30, 50}, {0, h - 50}},
    }};
    for (int m = 0; m < 12 && !broken_; ++m) {
        s_.engine.addPoints(100 * m);
        for (int k = 0; k < 4 && !broken_; ++k) {
            const QImage card = cardPicture(k, m);
            const QPoint cell(m * colStep, k * rowStep);
            std::array<QRect, 4> shown;
            for (int s = 20; s >= 0; --s) {
                for (std::size_t q = 0; q < 4; ++q) {
                    if (pollBreak()) break;
                    const QPoint target = cell + quarters[q].part.topLeft();
                    const double vx = (quarters[q].start.x() - target.x()) * 0.05;
                    const double vy = (quarters[q].start.y() - target.y()) * 0.05;
                    shown[q] = QRect(trunc(s * vx + target.x()), trunc(s * vy + target.y()), 30, 50);
                    QPainter p(&s_.view);
                    p.drawImage(shown[q].topLeft(), card, quarters[q].part);
                    p.end();
                    s_.present(shown[q]);
                }
                if (s == 0) break;
                if (s < 3) {
                    s_.engine.tickWait(2);
                } else if (s < 7) {
                    s_.engine.tickWait(1);
                }
                for (std::size_t q = 0; q < 4; ++q) {
                    if (pollBreak()) break;
                    restoreOnView(shown[q]);
                }
            }
            landCard({cell.x(), cell.y(), kCardW, kCardH}, k, m);
        }
    }
}

// The months' cards join a crowd bouncing off the table's edges, flashing yellow at each wall; then
// one by one they line up in four slots in the middle. Only small tables have room for it.
void Finales::billiardFinale(int w, int h, int colStep, int rowStep) {
    if (w > 600 || h > 480) return bounceFinale(w, h, colStep, rowStep);
    const MouseCapture capture(s_.host);
    struct Ball {
        int x = 0;
        int y = 0;
        int vx = 0;
        int vy = 0;
        bool active = false;
    };
    std::array<Ball, 48> balls;  // month × 4 + card in the month
    for (Ball& b : balls) {
        b.vx = next() % 31 - 15;
        b.vy = next() % 31 - 15;
        b.x = mod(next(), w - kCardW);
        b.y = mod(next(), h - kCardH);
    }
    const int cx0 = (w - kCardW) / 2;
    const int cy0 = (h - kCardH) / 2;
    auto slot = [&](int q) { return QPoint(cx0 - 180 + 120 * q, cy0); };
    const QRect view(0, 0, w, h);

    // One frame; `placed` is put on its slot instead of moved. False when broken off.
    auto frame = [&](bool outlines, int placed) {
        restore(s_.view, view);
        QPainter p(&s_.view);
        p.setPen(QPen(QColor(255, 255, 0), 2));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 48; ++i) {
            if (pollBreak()) return false;  // the last picture stays on the view
            Ball& b = balls[static_cast<std::size_t>(i)];
            if (!b.active) continue;
            bool hit = false;
            if (i == placed) {
                const QPoint corner = slot(i % 4);
                b.x = corner.x();
                b.y = corner.y();
            } else {
                b.x += b.vx;
                b.y += b.vy;
                if (b.x < 0) {
                    b.x = 0;
                    b.vx = -b.vx;
                    hit = true;
                } else if (b.x + kCardW > w) {
                    b.x = w - kCardW;
                    b.vx = -b.vx;
                    hit = true;
                }
                if (b.y < 0) {
                    b.y = 0;
                    b.vy = -b.vy;
                    hit = true;
                } else if (b.y + kCardH > h) {
                    b.y = h - kCardH;
                    b.vy = -b.vy;
                    hit = true;
                }
            }
            s_.DrawCard(p, {b.x, b.y, kCardW, kCardH}, i % 4, i / 4);
            if (outlines && hit) {
                p.drawPolyline(QPolygon(
                    {{b.x, b.y}, {b.x, b.y + 99}, {b.x + 59, b.y + 99}, {b.x + 59, b.y}, {b.x, b.y}}));
                p.drawPolyline(QPolygon({{b.x + 1, b.y + 1},
                                         {b.x + 1, b.y + 98},
                                         {b.x + 58, b.y + 98},
                                         {b.x + 58, b.y + 1},
                                         {b.x + 1, b.y + 1}}));
            }
        }
        p.end();
        s_.present(view);
        s_.engine.tickWait(1);
        return true;
    };

    int frames = 24;
    for (int m = 0; m < 12; ++m) {
        s_.engine.addPoints(120 * m);
        for (int k = 0; k < 4; ++k)
            balls[static_cast<std::size_t>(m * 4 + k)].active = true;
        --frames;
        for (int f = 0; f < frames; ++f) {
            if (!frame(true, -1)) return;
        }
    }
    for (int m = 0; m < 12; ++m) {
        for (int k = 0; k < 4; ++k) {
            const int i = m * 4 + k;
            Ball& b = balls[static_cast<std::size_t>(i)];
            b.vx = trunc((slot(k).x() - b.x) * 0.1);
            b.vy = trunc((slot(k).y() - b.y) * 0.1);
            for (int f = 1; f <= 10; ++f) {
                if (!frame(false, f == 10 ? i : -1)) return;
            }
            b.vx = 0;
            b.vy = 0;
            for (int earlier = 0; earlier < m; ++earlier)  // each slot shows only its latest card
                balls[static_cast<std::size_t>(earlier * 4 + k)].active = false;
        }
    }
}

}  // namespace mukur3
