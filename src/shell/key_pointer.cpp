#include "shell/key_pointer.h"

namespace mukur3 {

KeyPointer::KeyPointer(TableView& view, const Engine& engine, std::function<void(Point)> hover)
    : view_(view), engine_(engine), hover_(std::move(hover)) {
    view_.focusAt = [this](Point p) { return focus(p); };
}

Point KeyPointer::at() const {
    if (at_) return *at_;
    return view_.toTable(view_.mapFromGlobal(QCursor::pos()));
}

void KeyPointer::set(Point p, const QCursor& hand) {
    const bool moved = at() != p;
    if (!at_) mouseAtKeys_ = QCursor::pos();
    at_ = p;
    view_.setKeyPointer(p, hand);
    if (!moved || hoverPending_) return;
    hoverPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            hoverPending_ = false;
            if (at_) hover_(*at_);
        },
        Qt::QueuedConnection);
}

void KeyPointer::mouse(const QMouseEvent& event) {
    if (!at_) return;
    const QPoint at = event.globalPosition().toPoint();
    if (event.type() == QEvent::MouseMove) {
        // The toolkit makes up moves where the pointer stands, when a window opens or closes under it.
        if (at == mouseAtKeys_ || !view_.rect().contains(view_.mapFromGlobal(at))) return;
    } else if (event.type() != QEvent::MouseButtonPress) {
        return;  // a double click's second press acts where the first one left the pointer
    }
    at_.reset();
    view_.setKeyPointer(std::nullopt);
}

std::optional<Rect> KeyPointer::focus(Point p) const {
    const int pile = engine_.pileUnder(p);
    if (pile < 0) return std::nullopt;
    const Board& board = engine_.board;
    if (board.empty(pile)) return engine_.layout.pile(pile);
    const Rect top = engine_.CardRect(pile);
    if (top.contains(p) || !engine_.kind().is(pile, PileRole::Column)) return top;
    // Above the top card of a column the keys take the run from the card that shows there.
    for (int slot = board.count(pile) - 2; slot >= 0; --slot) {
        if (engine_.CardRect(pile, slot).contains(p)) return unite(engine_.CardRect(pile, slot), top);
    }
    return top;
}

}  // namespace mukur3
