// Picking cards up, dragging them with the mouse or the keys, and applying the drop.
#include "engine/animation.h"
#include "engine/engine.h"

namespace mukur3 {

// One press, while it lasts.
struct Engine::Drag {
    int origin = 0;
    std::vector<Card> cards;  // the dragged card, or the run from its base card up
    Picture picture;          // relative to the top-left of `home`
    Rect home;                // where the card or run lies on its pile
    Point press;              // the pointer at the press
    Point offset;             // how far the pointer has moved since
    bool cancelled = false;
    bool clickOnly = false;
    Rect shown;  // the area the last frame drew

    bool isRun() const { return cards.size() > 1; }
    Card card() const { return cards.front(); }
    Rect place() const { return home.moved(offset.x, offset.y); }
    // A single card is lifted 5 px up-left over its black shadow; it drops with both.
    Rect cardPlace() const { return isRun() ? place() : place().moved(-5, -5); }
    Rect dropRect() const {
        const Rect r = place();
        return isRun() ? r : Rect{r.left - 5, r.top - 5, r.right, r.bottom};
    }
};

int Engine::dropTarget(Card card, const Rect& rect) const {
    return rules().dropTarget(*this, card, rect);
}

bool Engine::isHighlightTarget(int origin, Card card, const Rect& rect) const {
    return rules().isHighlightTarget(origin, dropTarget(card, rect));
}

int Engine::dragTarget(const Drag& drag) const {
    const int target = dropTarget(drag.card(), drag.dropRect());
    // A foundation is built one card at a time: a run never goes there.
    const bool foundation = target >= kFirstFoundation && target < board.foundationEnd;
    return drag.isRun() && foundation ? 0 : target;
}

void Engine::pressPile(int pile, int x, int y) {
    if (pile <= 0 || pile >= board.tableauEnd || board.empty(pile)) return;
    const bool game1 = gameKind(settings) == 0;
    const bool pyramid = gameKind(settings) == 2;
    if (!CardRect(pile).contains({x, y})) {
        if (game1 && pile >= kFirstTableau && pile <= 12) dragRun(pile, x, y);
        return;
    }
    if (!isFaceUp(board.top(pile))) {
        if (!pyramid || isPyramidUncovered(board, pile)) turnOver(pile);
        return;
    }
    if (pyramid && !isPyramidUncovered(board, pile)) return;
    dragSingle(pile, x, y);
}

void Engine::turnOver(int pile) {
    const Card card = board.top(pile);
    if ((card & (kFaceDownBit | kReservedBit)) != kFaceDownBit) return;
    board.at(pile, board.count(pile) - 1) = static_cast<Card>(card & ~kFaceDownBit);
    dropUndo();  // a turned card cannot be taken back
    if (settings.bAnime) animateTurnOver(pile);
    host_.drawCardOnView(CardRect(pile), board.top(pile));
    sound(kSoundPlace);
    host_.paintTable(false);
}

void Engine::drawDrag(Drag& drag) {
    const Point p = host_.pointer();
    drag.offset = {p.x - drag.press.x, p.y - drag.press.y};
    const Rect card = drag.cardPlace();
    Picture frame;
    if (!drag.isRun()) frame.push_back({Sprite::Kind::Fill, drag.place(), kNoCard, kBlack});
    for (const Sprite& s : placed(drag.picture, {card.left, card.top}))
        frame.push_back(s);
    if (rules().isHighlightTarget(drag.origin, dragTarget(drag))) {
        frame.push_back(
            {Sprite::Kind::Outline, {card.left + 1, card.top + 1, card.right, card.bottom}, kNoCard, 0});
    }
    const Rect area = pictureBounds(frame);
    if (area.overlaps(drag.shown)) {
        host_.drawFrame(unite(drag.shown, area), frame);
    } else {
        host_.showArea(drag.shown);
        host_.drawFrame(area, frame);
    }
    drag.shown = area;
}

// Follows the pointer until the button is released or a drop or cancel key is pressed.
void Engine::dragLoop(Drag& drag) {
    const int origin = drag.origin;
    paintWithout(origin, static_cast<int>(drag.cards.size()));
    host_.captureMouse();
    drag.shown = drag.home;
    drawDrag(drag);
    for (;;) {
        const InputEvent event = host_.waitInput(InputFilter::MouseAndKeys);
        if (host_.stopRequested()) {
            drag.cancelled = true;
            break;
        }
        if (event.isLeftRelease()) {
            const Point p = host_.pointer();
            drag.offset = {p.x - drag.press.x, p.y - drag.press.y};
            drag.clickOnly = p == drag.press;
            break;
        }
        if (event.isMouse()) {
            drawDrag(drag);
            continue;
        }
        bool done = false;
        switch (event.key) {
            case Key::Escape:
            case Key::End:
                drag.cancelled = true;
                [[fallthrough]];
            case Key::Enter:
            case Key::Space:
            case Key::Num5:
                host_.beep(2);
                done = true;
                break;
            case Key::Left:
            case Key::Num4:
                NudgePointer(-30, 0);
                break;
            case Key::Up:
            case Key::Num8:
                NudgePointer(0, -30);
                break;
            case Key::Right:
            case Key::Num6:
                NudgePointer(30, 0);
                break;
            case Key::Down:
            case Key::Num2:
                NudgePointer(0, 30);
                break;
            case Key::Num1:
                NudgePointer(-21, 21);
                break;
            case Key::Num3:
                NudgePointer(21, 21);
                break;
            case Key::Num7:
                NudgePointer(-21, -21);
                break;
            case Key::Num9:
                NudgePointer(21, -21);
                break;
            default:
                continue;
        }
        if (done) break;
        drawDrag(drag);
    }
    host_.releaseMouse();
}

void Engine::dragSingle(int origin, int x, int y) {
    Drag drag;
    drag.origin = origin;
    drag.cards = {board.top(origin)};
    drag.picture = cardPicture(drag.card());
    drag.home = CardRect(origin);
    drag.press = {x, y};
    dragLoop(drag);
    const int target = dragTarget(drag);
    if (rules().removesPairs()) {
        applyPairDrop(drag, target);
    } else {
        applyBuildDrop(drag, target);
    }
}

void Engine::dragRun(int origin, int x, int y) {
    // Each covered card shows a 20 px strip above the strip of the card on it.
    Rect strip = CardRect(origin);
    strip.bottom = strip.top + 20;
    int base = -1;
    for (int slot = board.count(origin) - 2; slot >= 0 && base < 0; --slot) {
        strip = strip.moved(0, -20);
        if (!isFaceUp(board.at(origin, slot))) return;
        if (strip.contains({x, y})) base = slot;
    }
    if (base < 0) return;
    Drag drag;
    drag.origin = origin;
    for (int slot = base; slot < board.count(origin); ++slot)
        drag.cards.push_back(board.at(origin, slot));
    drag.picture = runPicture(drag.cards);
    const Rect top = CardRect(origin);
    const Rect bottom = CardRect(origin, base);
    drag.home = {bottom.left, bottom.top, top.right, top.bottom};
    drag.press = {x, y};
    dragLoop(drag);
    const int target = dragTarget(drag);
    if (!drag.cancelled && target != 0) {
        saveUndo();
        sound(kSoundPlace);
        board.pileCount[static_cast<std::size_t>(origin)] -= static_cast<int>(drag.cards.size());
        for (Card c : drag.cards)
            board.push(target, c);
    } else if (settings.bAnime) {
        sound(kSoundFly);
        fly(drag.picture, drag.place(), drag.home, 1, 29, 30, false);
    }
    repaint();
}

void Engine::applyBuildDrop(const Drag& drag, int target) {
    const int origin = drag.origin;
    const Card card = drag.card();
    if (!drag.clickOnly && !drag.cancelled && target != 0 && target != origin) {
        saveUndo();
        sound(kSoundPlace);
        board.pop(origin);
        board.push(target, card);
        const bool fromFoundation = origin >= kFirstFoundation && origin < kFirstTableau;
        const bool toFoundation = target >= kFirstFoundation && target < kFirstTableau;
        if (origin == kWaste) board.fanCount = std::max(board.fanCount - 1, 0);
        if (fromFoundation) {
            addPoints(-1000);
        } else if (toFoundation) {
            addPoints(board.points(card));  // from a column or the waste
        }
    }
    if (drag.clickOnly) autoMoveToFoundation(origin);
    if (checkCleared()) return;
    repaint();
}

void Engine::applyPairDrop(const Drag& drag, int target) {
    const int origin = drag.origin;
    const Card card = drag.card();
    if (drag.cancelled || target == 0 || target == origin || target == -origin) {
        if (settings.bAnime) {
            sound(kSoundFly);
            fly(drag.picture, drag.cardPlace(), drag.home, 1, 9, 10, true);
        }
        repaint();
        return;
    }
    saveUndo();
    sound(kSoundPlace);
    if (target > 0) {
        // An empty column or a free spot takes the card as its only card.
        board.pop(origin);
        board.at(target, 0) = card;
        board.pileCount[static_cast<std::size_t>(target)] = 1;
        if (origin == kWaste) board.fanCount = std::max(board.fanCount - 1, 0);
        repaint();
        return;
    }
    const int partnerPile = -target;
    const Rect dropped = CardRect(partnerPile);
    const Card partner = board.top(partnerPile);
    board.pop(origin);
    board.pop(partnerPile);
    if (origin == kWaste || partnerPile == kWaste) board.fanCount = std::max(board.fanCount - 1, 0);
    const int partnerHome = gameKind(settings) == 1 ? 3 : 2;
    if (settings.bAnime) {
        host_.paintTable(false);
        fly(cardPicture(card), dropped, CardRect(2, board.count(2)), 0, 10, 10, true);
        board.push(2, card);
        host_.paintTable(false);
        host_.showArea(unite(dropped, CardRect(2)));
        fly(cardPicture(partner), dropped, CardRect(partnerHome, board.count(partnerHome)), 1, 20, 20, true);
        board.push(partnerHome, partner);
    } else {
        board.push(2, card);
        board.push(partnerHome, partner);
    }
    addPoints(board.points(card) * board.points(partner));
    if (checkCleared()) return;
    repaint();
}

void Engine::autoMoveToFoundation(int pile) {
    // Only the waste and the columns give cards up to a foundation; a foundation's own top card
    // moving to another foundation would score again for nothing.
    const bool source = pile == kWaste || (pile >= kFirstTableau && pile <= 12);
    if (gameKind(settings) != 0 || !source || board.empty(pile)) return;
    const Card card = board.top(pile);
    if (!isFaceUp(card)) return;
    int foundation = kFirstFoundation;
    while (foundation <= 5 && !foundationTakes(board, foundation, card))
        ++foundation;
    if (foundation > 5) return;
    const Rect from = CardRect(pile);
    saveUndo();
    addPoints(board.points(card));
    board.pop(pile);
    if (pile == kWaste) board.fanCount = std::max(board.fanCount - 1, 0);
    board.push(foundation, card);
    if (settings.bAnime) {
        sound(kSoundFly);
        paintWithout(foundation, 1);
        fly(cardPicture(card), from, CardRect(foundation), 1, 7, 8, true);
    }
    repaint();
    sound(kSoundPlace);
}

}  // namespace mukur3
