// The main window's frame around the table: where it opens and where it is kept, its size limits
// (which grow with a fixed scale), full screen, and the table's scale in the view.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <optional>

#include "formats/settings_text.h"
#include "shell/window_sizing.h"
#include "view/table_view.h"

namespace mukur3 {

class WindowFrame {
  public:
    // `toolBar` is the window's, under its menu; `percent` the stored table scale.
    WindowFrame(QMainWindow& window, TableView& view, QWidget& toolBar, const int& percent);

    // Opens the window where it was kept, on a screen where it is seen.
    void place(const WindowBounds& kept);
    // Where to keep the window: its frame's corner and its inside, as it was out of full screen.
    WindowBounds bounds() const;
    // The window manager has placed or framed the window.
    void moved();
    void applyLimits();
    // Whether the View menu may offer a scale on this screen.
    bool fits(int percent) const;
    void toggleFullScreen();
    // The view's scale for its size and the stored percentage.
    void scaleTable();

  private:
    QMainWindow& window_;
    TableView& view_;
    QWidget& toolBar_;
    const int& percent_;
    QPoint frameOffset_;  // from the frame's corner to the inside's, out of full screen

    Extent frame() const;
    // The menu, tool and status bars, from their own sizes: the window may not be laid out yet.
    Extent chrome() const;
    std::optional<Extent> freeScreenArea() const;
};

}  // namespace mukur3
