// The six animations that play on the emptied table after a cleared game. Each shows all 48 cards
// month by month and adds bonus points as the months go by; all but the burst can be broken off
// with a key or a click, which forfeits the bonus not yet added.
#pragma once

#include <QImage>
#include <QPainter>
#include <functional>

#include "engine/engine.h"

namespace mukur3 {

// Where the finales draw and what they draw with. Everything is in table units: both pictures are
// the view's size and scale, and a painter on them draws in table units. The view's picture is
// off screen too: a frame is composed in it and then presented.
struct FinaleStage {
    Engine& engine;      // the random draws, the bonus points, the pacing, the foundations' places
    Host& host;          // the stop and mouse capture
    InputSource& input;  // a key or a click breaks a finale off
    QImage& view;        // what the player sees; `present` puts a part of it on the screen
    QImage& tableBuffer;
    std::function<void(const QRect&)> present;
    // One card stretched into a rectangle; months or cards out of range draw the back.
    std::function<void(QPainter&, const QRect&, int cardInMonth, int month)> DrawCard;
};

class Finales {
  public:
    explicit Finales(FinaleStage& stage) : s_(stage) {}

    // Plays finale 0..5; any other number plays the bouncing cards.
    void play(int finale, int w, int h, int colStep, int rowStep);

    void bounceFinale(int w, int h, int colStep, int rowStep);
    void rollFinale(int w, int h, int colStep, int rowStep);
    void burstFinale(int w, int h, int colStep, int rowStep);
    void flipFinale(int w, int h, int colStep, int rowStep);
    void quartersFinale(int w, int h, int colStep, int rowStep);
    void billiardFinale(int w, int h, int colStep, int rowStep);

    // A break was asked for; the picture on the view is then cut off where the finale stopped.
    bool broken() const { return broken_; }

  private:
    FinaleStage& s_;
    bool broken_ = false;  // a break was asked for: no further card starts, no further bonus

    // Takes one waiting event; a left press or a key asks for a break, and so does every poll once
    // the host stops. Other events are dropped, and so is the second press of a double click: its
    // first press was a break already, or came before the finale (a winning double click).
    bool pollBreak();
    int next() { return s_.engine.random.next(); }
    QImage cardPicture(int cardInMonth, int month) const;
    // The empty table's pixels back over `area` of `canvas`.
    void restore(QImage& canvas, const QRect& area) const;
    void restoreOnView(const QRect& area);
    void drawOnView(const QRect& rect, int cardInMonth, int month);
    // The landed card stays when the view is repainted.
    void landCard(const QRect& rect, int cardInMonth, int month);
};

// The mouse is captured for the window while a finale runs, so clicks anywhere can break it.
class MouseCapture {
  public:
    explicit MouseCapture(Host& host) : host_(host) { host_.captureMouse(); }
    ~MouseCapture() { host_.releaseMouse(); }
    MouseCapture(const MouseCapture&) = delete;
    MouseCapture& operator=(const MouseCapture&) = delete;

  private:
    Host& host_;
};

}  // namespace mukur3
