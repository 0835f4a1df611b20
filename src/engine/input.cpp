// Which pile a press, a double click, a hover or a key acts on, and what it calls.
#include <algorithm>
#include <cstdlib>

#include "engine/engine.h"

namespace mukur3 {

void Engine::ViewMouseDown(MouseButton button, int x, int y) {
    // Any press first hides the name popup.
    host_.showPopup(std::nullopt);
    if (button != MouseButton::Left) {
        // A right or middle press only moves the pointer to the stock, and only while the stock or
        // the waste holds a card.
        if (board.count(kStock) + board.count(kWaste) >= 1) PointerToPile(kStock);
        return;
    }
    const int pile = pileAt({x, y}, Hit::Press);
    if (pile < 0) return;
    if (kind().is(pile, PileRole::Stock)) {
        clickStock();
    } else {
        pressPile(pile, x, y);
    }
}

void Engine::ViewDblClick() {
    host_.showPopup(std::nullopt);
    // The pile is found at the host's pointer, not at coordinates passed in with the event.
    const int pile = pileAt(host_.pointer(), Hit::DoubleClick);
    if (pile < 0) return;
    autoMoveToFoundation(pile);
    checkCleared();
}

void Engine::ViewMouseMove(int x, int y) {
    const Point p{x, y};
    const int pile = pileAt(p, Hit::Hover);
    if (pile < 0) {
        // The popup is hidden only when one is shown.
        if (host_.popupPile() != -1) host_.showPopup(std::nullopt);
        host_.setCursor(Cursor::Arrow);
        return;
    }
    // The pile's card gets the hand; a new card gets its popup, the covered part of a column none.
    host_.setCursor(Cursor::Hand);
    if (!CardRect(pile).contains(p)) {
        host_.showPopup(std::nullopt);
    } else if (kind().popupOnHover(pile) && pile != host_.popupPile()) {
        host_.showPopup(std::nullopt);
        host_.showPopup(pile, p);
    }
}

bool Engine::isClick(Point press, Point release) const {
    // A hand that clicks moves the pointer by a pixel or two.
    return std::abs(release.x - press.x) + std::abs(release.y - press.y) < host_.startDragDistance();
}

bool Engine::reaches(int pile, Point p, Reach reach) const {
    switch (reach) {
        case Reach::TopCard:
            // TopCard needs a card. TopCardEvenEmpty tests the top card's rectangle even on an
            // empty pile. Cards tests the whole extent of a non-empty pile. SpotOrCards also
            // accepts the bare spot.
            return !board.empty(pile) && CardRect(pile).contains(p);
        case Reach::TopCardEvenEmpty:
            return CardRect(pile).contains(p);
        case Reach::Cards:
            return !board.empty(pile) && PileExtent(pile).contains(p);
        case Reach::SpotOrCards:
            return layout.pile(pile).contains(p) || (!board.empty(pile) && PileExtent(pile).contains(p));
    }
    return false;
}

int Engine::pileAt(Point p, Hit hit) const {
    // Where piles overlap, each kind tries first the one drawn on top.
    for (int pile : kind().hitOrder(hit)) {
        if (reaches(pile, p, kind().reach(hit, pile))) return pile;
    }
    // −1 means no pile reaches the point; callers test for a negative pile.
    return -1;
}

void Engine::FormKeyDown(Key key, bool shift) {
    // Tab returns before the popup is hidden and before the repaint.
    if (key == Key::Tab) return;  // it only carries a held card
    host_.showPopup(std::nullopt);
    const Point p = host_.pointer();
    const int under = pileUnder(p);
    switch (key) {
        case Key::Backspace:
            MenuUndoClick();
            break;
        case Key::Enter:
            // Enter acts like a press on whatever pile lies under the pointer, with the stock
            // taking its own click path.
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
            // With Shift, the arrows jump to the neighbouring pile in the kind's stepping order;
            // without it they move the pointer by 20 px.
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
            // Shift makes vertical steps 60 px, the same as the card height of 100 px would not
            // give, so a press of Shift+Up moves three plain steps.
            NudgePointer(0, shift ? -60 : -20);
            break;
        case Key::Down:
        case Key::Num2:
            NudgePointer(0, shift ? 60 : 20);
            break;
        case Key::NumPlus:
        // NumPlus and F11 do nothing here but still fall through to the repaint.
        case Key::F11:
            break;
        default:
            // Any other key returns without a repaint.
            return;
    }
    paint(board);
}

void Engine::PointerToPile(int pile) {
    host_.showPopup(std::nullopt);
    const Rect r = CardRect(pile);
    // Adding 30 and 50 puts the pointer at the centre of the 60 × 100 card.
    host_.setPointer({r.left + 30, r.top + 50});
}

void Engine::NudgePointer(int dx, int dy) {
    const Point q = host_.pointer();
    // The pointer moves only while it is inside the view, but one step may carry it outside, after
    // which further nudges do nothing.
    if (layout.viewRect.contains(q)) host_.setPointer({q.x + dx, q.y + dy});
}

int Engine::NextPile(int pile) const {
    const auto order = kind().pileOrder();
    const auto it = std::ranges::find(order, pile);
    // A pile outside the kind's order, such as −1 when nothing is under the pointer, steps to the
    // stock.
    if (it == order.end()) return kStock;
    // Stepping wraps around: in Game2's order the pile after 11 is 0.
    return std::next(it) == order.end() ? order.front() : *std::next(it);
}

int Engine::PrevPile(int pile) const {
    const auto order = kind().pileOrder();
    const auto it = std::ranges::find(order, pile);
    if (it == order.end()) return kStock;
    // Stepping back from the first pile in the order wraps to the last.
    return it == order.begin() ? order.back() : *std::prev(it);
}

}  // namespace mukur3
