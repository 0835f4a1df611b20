// The game's own pointer, which the keys move over the table and the view draws: the system
// pointer stays where the player left it, since some desktops do not let a program move it. The
// mouse takes the pointer back by a press, or by moving from where it stood over the table.
#pragma once

#include <QCursor>
#include <QMouseEvent>
#include <QObject>
#include <functional>
#include <optional>

#include "engine/engine.h"
#include "view/table_view.h"

namespace mukur3 {

class KeyPointer : public QObject {
  public:
    // `hover` answers the pointer's new place as a mouse moved there would (popup, cursor shape);
    // it is called from the event loop.
    KeyPointer(TableView& view, const Engine& engine, std::function<void(Point)> hover);

    // The keys' pointer while they have it, else the mouse's, in table units.
    Point at() const;
    bool held() const { return at_.has_value(); }
    void set(Point p, const QCursor& hand);
    // A real mouse event of the view.
    void mouse(const QMouseEvent& event);
    // The card, run or empty spot the keys act on at `p`, for its frame.
    std::optional<Rect> focus(Point p) const;

  private:
    TableView& view_;
    const Engine& engine_;
    std::function<void(Point)> hover_;
    std::optional<Point> at_;
    QPoint mouseAtKeys_;  // where the system pointer stood when the keys took over
    bool hoverPending_ = false;
};

}  // namespace mukur3
