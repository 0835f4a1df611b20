// Which pile a press, a double click, a hover or a key acts on, and what it calls.
#include <algorithm>
#include <ranges>

#include "engine/engine.h"

namespace mukur3 {

void Engine::ViewMouseDown(MouseButton button, int x, int y) {
    host_.hidePopup();
    const Point p{x, y};
    if (button != MouseButton::Left) {
        if (board.count(kStock) + board.count(kWaste) >= 1) PointerToPile(kStock);
        return;
    }
    // The empty stock spot still answers: a press there turns the waste back over.
    if (CardRect(kStock).contains(p)) {
        clickStock();
        return;
    }
    if (!board.empty(kWaste) && CardRect(kWaste).contains(p)) {
        pressPile(kWaste, x, y);
        return;
    }
    for (int pile = kFirstFoundation; pile < board.foundationEnd; ++pile) {
        if (!board.empty(pile) && CardRect(pile).contains(p)) {
            pressPile(pile, x, y);
            return;
        }
    }
    // Highest first: lower pyramid rows are drawn over the rows above them.
    for (int pile = board.tableauEnd - 1; pile >= kFirstTableau; --pile) {
        if (!board.empty(pile) && PileExtent(pile).contains(p)) {
            pressPile(pile, x, y);
            return;
        }
    }
}

void Engine::ViewDblClick() {
    host_.hidePopup();
    const Point p = host_.pointer();
    int pile = -1;
    if (CardRect(kWaste).contains(p)) {
        pile = kWaste;
    } else {
        for (int column = kFirstTableau; column <= 12 && pile < 0; ++column) {
            if (CardRect(column).contains(p)) pile = column;
        }
    }
    if (pile < 0) return;
    autoMoveToFoundation(pile);
    checkCleared();
}

void Engine::ViewMouseMove(int x, int y) {
    const Point p{x, y};
    // The pile's card gets the hand; a new card gets its popup.
    auto hover = [&](int pile) {
        host_.setCursor(Cursor::Hand);
        if (pile == host_.popupPile()) return;
        if (host_.popupPile() != -1) host_.hidePopup();
        host_.showPopup(pile, p);
    };
    switch (gameKind(settings)) {
        case 0:
            for (int pile = kStock; pile <= 12; ++pile) {
                if (board.empty(pile) || !PileExtent(pile).contains(p)) continue;
                host_.setCursor(Cursor::Hand);
                if (!CardRect(pile).contains(p)) {
                    host_.hidePopup();  // the covered part of a column
                } else if (pile != kStock && pile != host_.popupPile()) {
                    host_.hidePopup();
                    host_.showPopup(pile, p);
                }
                return;
            }
            break;
        case 1:
            for (int pile = kStock; pile <= 11; ++pile) {
                if (!board.empty(pile) && CardRect(pile).contains(p)) return hover(pile);
            }
            break;
        default:
            if (!board.empty(kStock) && CardRect(kStock).contains(p)) {
                host_.setCursor(Cursor::Hand);
                return;
            }
            if (!board.empty(kWaste) && CardRect(kWaste).contains(p)) return hover(kWaste);
            for (int pile = kLastPyramid; pile >= kFirstTableau; --pile) {
                if (!board.empty(pile) && CardRect(pile).contains(p)) return hover(pile);
            }
            break;
    }
    if (host_.popupPile() != -1) host_.hidePopup();
    host_.setCursor(Cursor::Arrow);
}

int Engine::pileUnder(Point p) const {
    // Over every pile of the kind, the one drawn on top first where piles overlap. A pile reaches as
    // far as its cards: the top card of a long column lies below the column's spot, and the keys
    // must be able to take it.
    for (int pile : rules().pileOrder() | std::views::reverse) {
        if (layout.pile(pile).contains(p) || (!board.empty(pile) && PileExtent(pile).contains(p)))
            return pile;
    }
    return -1;
}

void Engine::FormKeyDown(Key key, bool shift) {
    host_.hidePopup();
    const Point p = host_.pointer();
    const int under = pileUnder(p);
    switch (key) {
        case Key::Backspace:
            MenuUndoClick();
            break;
        case Key::Enter:
            if (under == kStock) {
                clickStock();
            } else if (under > 0) {
                pressPile(under, p.x, p.y);
            }
            break;
        case Key::Space:
        case Key::Num5:
            clickStock();
            break;
        case Key::Home:
        case Key::Num0:
            PointerToPile(kStock);
            break;
        case Key::Left:
        case Key::Num4:
            if (shift) {
                PointerToPile(PrevPile(under));
            } else {
                NudgePointer(-20, 0);
            }
            break;
        case Key::Right:
        case Key::Num6:
            if (shift) {
                PointerToPile(NextPile(under));
            } else {
                NudgePointer(20, 0);
            }
            break;
        case Key::Up:
        case Key::Num8:
            NudgePointer(0, shift ? -60 : -20);
            break;
        case Key::Down:
        case Key::Num2:
            NudgePointer(0, shift ? 60 : 20);
            break;
        case Key::NumPlus:
        case Key::F11:
            break;
        default:
            return;
    }
    host_.paintTable(false);
}

void Engine::PointerToPile(int pile) {
    host_.hidePopup();
    const Rect r = CardRect(pile);
    host_.setPointer({r.left + 30, r.top + 50});
}

void Engine::NudgePointer(int dx, int dy) {
    const Point q = host_.pointer();
    if (layout.viewRect.contains(q)) host_.setPointer({q.x + dx, q.y + dy});
}

int Engine::NextPile(int pile) const {
    const auto order = rules().pileOrder();
    const auto it = std::ranges::find(order, pile);
    if (it == order.end()) return kStock;
    return std::next(it) == order.end() ? order.front() : *std::next(it);
}

int Engine::PrevPile(int pile) const {
    const auto order = rules().pileOrder();
    const auto it = std::ranges::find(order, pile);
    if (it == order.end()) return kStock;
    return it == order.begin() ? order.back() : *std::prev(it);
}

}  // namespace mukur3
