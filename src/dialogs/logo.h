// The splash: a borderless window shaped like the three fanned cards of the logo picture, shown
// while the main window is being built.
#pragma once

#include <QImage>
#include <QPolygon>
#include <QWidget>

namespace mukur3 {

class TLogo : public QWidget {
  public:
    // The window's outline: the three cards at (0, 0), (44, 16) and (89, 33), 61 × 100 each but the
    // last one a pixel taller.
    static QPolygon shape();

    // Visible from its creation on, at (371, 303) on the screen, 307 × 205, cut to `shape()`;
    // clicks outside the shape reach the window beneath, and a click inside does not close it.
    TLogo();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;  // bitmap 9999; when it is missing the window paints nothing
};

}  // namespace mukur3
