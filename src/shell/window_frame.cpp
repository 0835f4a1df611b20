/*
 * Sizes and places the main window with the sizing functions' arithmetic, feeding them what only
 * the live window knows: the frame the window manager adds, the height of the bars above and below
 * the table, and the screen's free area. moved records the offset from the frame's corner to the
 * inside, which bounds subtracts so that a kept position names the frame's corner, as place moves
 * the window back there. While the window is full screen, applyLimits lifts every size limit.
 */
#include "shell/window_frame.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <vector>

namespace mukur3 {

namespace {

Extent extent(QSize size) {
    return {size.width(), size.height()};
}

QSize qSize(Extent size) {
    return {size.width, size.height};
}

}  // namespace

WindowFrame::WindowFrame(QMainWindow& window, TableView& view, QWidget& toolBar, const int& percent)
    : window_(window), view_(view), toolBar_(toolBar), percent_(percent) {}

void WindowFrame::place(const WindowBounds& kept) {
    std::vector<WindowBounds> freeAreas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        freeAreas.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const WindowBounds placed = placeWindow(kept, screen.width(), screen.height(), freeAreas);
    // As the window is kept: X and Y are the frame's corner, W and H the inside.
    window_.move(placed.x, placed.y);
    window_.resize(placed.width, placed.height);
}

WindowBounds WindowFrame::bounds() const {
    // Full screen is for this run: the window is kept as it was around it.
    const QRect inside = window_.isFullScreen() ? window_.normalGeometry() : window_.geometry();
    // frameOffset_ stays zero until moved has seen the window out of full screen.
    const QPoint corner = inside.topLeft() - frameOffset_;
    return {corner.x(), corner.y(), inside.width(), inside.height()};
}

void WindowFrame::moved() {
    applyLimits();  // the frame is known once the window manager has placed the window
    if (!window_.isFullScreen())
        frameOffset_ = window_.geometry().topLeft() - window_.frameGeometry().topLeft();
}

void WindowFrame::applyLimits() {
    if (window_.isFullScreen()) {
        window_.setMinimumSize(0, 0);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    const SizeLimits limits = sizeLimits(percent_, frame(), chrome(), freeScreenArea());
    window_.setMinimumSize(qSize(limits.smallest));
    window_.setMaximumSize(limits.largest ? qSize(*limits.largest) : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

bool WindowFrame::fits(int percent) const {
    return scaleFits(percent, frame(), chrome(), freeScreenArea());
}

void WindowFrame::toggleFullScreen() {
    if (window_.isFullScreen()) {
        window_.showNormal();
        // Back out of full screen, the limits for the stored scale apply again.
        applyLimits();
    } else {
        applyLimits();
        window_.showFullScreen();
    }
}

void WindowFrame::scaleTable() {
    // With a fixed percentage the view's size plays no part; otherwise the table fits the view in
    // 5% steps.
    view_.setScale(tableScale(percent_, extent(view_.size())));
}

Extent WindowFrame::frame() const {
    // For example, an 802 by 630 frame around an 800 by 600 inside gives 2 by 30.
    return extent(window_.frameGeometry().size() - window_.size());
}

Extent WindowFrame::chrome() const {
    int height = window_.menuBar()->sizeHint().height();
    // A hidden tool bar takes no room; the menu bar always counts.
    if (!toolBar_.isHidden()) height += toolBar_.height();
    if (!window_.statusBar()->isHidden()) height += window_.statusBar()->sizeHint().height();
    return {0, height};
}

std::optional<Extent> WindowFrame::freeScreenArea() const {
    // A window without a screen gives no free area, which the sizing functions treat as unknown.
    if (const QScreen* shown = window_.screen()) return extent(shown->availableSize());
    return std::nullopt;
}

}  // namespace mukur3
