// Picking cards up, dragging them with the mouse or the keys, and making the move a drop asks for.
#include <algorithm>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/progress.h"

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

// Here, where a drag is a whole type.
Engine::Engine(Settings& s, Host& host) : settings(s), host_(host) {
    player_.reached = [this](const Step& step) {
        if (step.kind == Step::Kind::AddPoints) addPoints(step.value);
        if (step.kind == Step::Kind::Finished) finishClearedGame();
    };
}
Engine::~Engine() = default;

DropTarget Engine::dropTarget(Card card, const Rect& rect) const {
    return kind().dropTarget(table(), card, rect);
}

bool Engine::isHighlightTarget(int origin, Card card, const Rect& rect) const {
    const DropTarget target = dropTarget(card, rect);
    return target && target.pile != origin;
}

DropTarget Engine::dragTarget(const Drag& drag) const {
    const DropTarget target = dropTarget(drag.card(), drag.dropRect());
    // A foundation is built one card at a time: a run never goes there.
    return drag.isRun() && kind().is(target.pile, PileRole::Foundation) ? DropTarget::none() : target;
}

void Engine::commit(const Move& move) {
    game.commit(settings, move);
    host_.setUndoEnabled(canUndo());
    showScore();
}

void Engine::playMove(const Move& move) {
    if (!isLegal(board, settings, move)) return;
    commit(move);
    repaint();
    checkCleared();
}

void Engine::showMove(const Move& move) {
    if (!isLegal(board, settings, move)) return;
    switch (move.type) {
        case Move::Type::Draw:
        case Move::Type::Recycle:
            return clickStock();
        case Move::Type::TurnOver:
            return turnOver(move.from);
        case Move::Type::Single:
            flyCard(move);
            break;
        case Move::Type::Run:
        case Move::Type::Pair:
            commit(move);
            repaint();
            sound(Sound::Place);
            break;
    }
    checkCleared();
}

void Engine::pressPile(int pile, int x, int y) {
    const PileRole role = kind().role(pile);
    if (role == PileRole::Unused || role == PileRole::Stock || board.empty(pile)) return;
    if (!CardRect(pile).contains({x, y})) {
        if (kind().movesRuns() && role == PileRole::Column) dragRun(pile, x, y);
        return;
    }
    if (!kind().isFree(board, pile)) return;
    if (!isFaceUp(board.top(pile))) {
        turnOver(pile);
        return;
    }
    dragSingle(pile, x, y);
}

void Engine::turnOver(int pile) {
    const Move move = Move::turnOver(pile);
    if (!isLegal(board, settings, move)) return;
    commit(move);
    play(turnOverTimeline(board, settings, layout, pile));
}

void Engine::drawDrag(Drag& drag) {
    const Point p = host_.pointer();
    drag.offset = {p.x - drag.press.x, p.y - drag.press.y};
    const Rect card = drag.cardPlace();
    Picture frame;
    if (!drag.isRun()) frame.push_back(Sprite::fill(drag.place(), kBlack));
    for (const Sprite& s : placed(drag.picture, {card.left, card.top}))
        frame.push_back(s);
    const DropTarget target = dragTarget(drag);
    if (target && target.pile != drag.origin) {
        frame.push_back(Sprite::outline({card.left + 1, card.top + 1, card.right, card.bottom}));
    }
    const Rect area = pictureBounds(frame);
    std::vector<Step> steps;
    if (!area.overlaps(drag.shown)) steps.push_back(Step::of(Step::Kind::ShowArea, drag.shown));
    steps.push_back(
        Step::of(Step::Kind::DrawSprites, area.overlaps(drag.shown) ? unite(drag.shown, area) : area));
    steps.back().sprites = std::move(frame);
    output(std::move(steps));
    drag.shown = area;
}

void Engine::startDrag(std::unique_ptr<Drag> drag) {
    drag_ = std::move(drag);
    paintWithout(drag_->origin, static_cast<int>(drag_->cards.size()));
    host_.captureMouse(true);
    drag_->shown = drag_->home;
    drawDrag(*drag_);
}

void Engine::dragInput(const InputEvent& event) {
    if (!drag_) return;
    Drag& drag = *drag_;
    if (event.isLeftRelease()) {
        const Point p = host_.pointer();
        drag.offset = {p.x - drag.press.x, p.y - drag.press.y};
        drag.clickOnly = isClick(drag.press, p);
        return finishDrag();
    }
    if (event.isMouse()) return drawDrag(drag);
    switch (event.key) {
        case Key::Escape:
        case Key::End:
            drag.cancelled = true;
            [[fallthrough]];
        case Key::Enter:
        case Key::Space:
        case Key::Num5:
            beep(2);
            return finishDrag();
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
        case Key::Tab:
            carryToNextPlace(drag, event.shift);
            break;
        default:
            return;
    }
    drawDrag(drag);
}

// The held card or run goes over the next pile (the previous one `back`) in the keys' order where
// the rules take it, wrapping round; it lies as the arrows would have carried it, so that the drop
// makes that move. The search starts from the place it would drop on now, else from its own pile;
// the drag's offset follows the pointer again as it is drawn.
void Engine::carryToNextPlace(Drag& drag, bool back) {
    const std::vector<Move> moves = legalMoves(board, settings);
    const int count = static_cast<int>(drag.cards.size());
    const auto legalTo = [&](int pile) {
        return std::ranges::any_of(moves, [&](const Move& m) {
            if (m.from != drag.origin || m.to != pile) return false;
            return drag.isRun() ? m.type == Move::Type::Run && m.count == count
                                : m.type == Move::Type::Single || m.type == Move::Type::Pair;
        });
    };
    // Lying on the pile's top card, or on its spot while it is empty.
    const auto offsetTo = [&](int pile) {
        const Rect r = board.empty(pile) ? layout.pile(pile) : CardRect(pile);
        return Point{r.left - drag.home.left, r.top - drag.home.top};
    };
    const DropTarget now = dragTarget(drag);
    int pile = now ? now.pile : drag.origin;
    for (std::size_t n = 0; n < kind().pileOrder().size(); ++n) {
        pile = back ? PrevPile(pile) : NextPile(pile);
        if (pile == drag.origin || !legalTo(pile)) continue;
        drag.offset = offsetTo(pile);
        if (const DropTarget there = dragTarget(drag); there && there.pile == pile) {
            host_.setPointer({drag.press.x + drag.offset.x, drag.press.y + drag.offset.y});
            return;
        }
    }
}

// The drop (or the cancel) makes its move at once; the flights home and of pairs play after.
void Engine::finishDrag() {
    host_.captureMouse(false);
    const std::unique_ptr<Drag> held = std::move(drag_);
    const Drag& drag = *held;
    const DropTarget target = dragTarget(drag);
    if (drag.isRun()) {
        const int origin = drag.origin;
        const Move move = Move::run(origin, static_cast<int>(drag.cards.size()), target.pile);
        if (!drag.cancelled && target && isLegal(board, settings, move)) {
            commit(move);
            sound(Sound::Place);
        } else if (settings.bAnime) {
            sound(Sound::Fly);
            fly(drag.picture, drag.place(), drag.home, 1, 29, 30, false);
        }
        repaint();
    } else if (kind().removesPairs()) {
        applyPairDrop(drag, target);
    } else {
        applyBuildDrop(drag, target);
    }
}

void Engine::dragSingle(int origin, int x, int y) {
    Drag drag;
    drag.origin = origin;
    drag.cards = {board.top(origin)};
    drag.picture = cardPicture(drag.card());
    drag.home = CardRect(origin);
    drag.press = {x, y};
    startDrag(std::make_unique<Drag>(std::move(drag)));
}

void Engine::dragRun(int origin, int x, int y) {
    // Each covered card shows a strip above the card on it, as deep as the column's step.
    int base = -1;
    for (int slot = board.count(origin) - 2; slot >= 0 && base < 0; --slot) {
        if (!isFaceUp(board.at(origin, slot))) return;
        Rect strip = CardRect(origin, slot);
        strip.bottom = CardRect(origin, slot + 1).top;
        if (strip.contains({x, y})) base = slot;
    }
    if (base < 0) return;
    Drag drag;
    drag.origin = origin;
    for (int slot = base; slot < board.count(origin); ++slot)
        drag.cards.push_back(board.at(origin, slot));
    const Rect top = CardRect(origin);
    const Rect bottom = CardRect(origin, base);
    drag.picture = runPicture(drag.cards, CardRect(origin, base + 1).top - bottom.top);
    drag.home = {bottom.left, bottom.top, top.right, top.bottom};
    drag.press = {x, y};
    startDrag(std::make_unique<Drag>(std::move(drag)));
}

void Engine::applyBuildDrop(const Drag& drag, DropTarget target) {
    const int origin = drag.origin;
    if (!drag.clickOnly && !drag.cancelled && target && target.pile != origin) {
        commit(Move::card(origin, target.pile));
        sound(Sound::Place);
    }
    if (drag.clickOnly) autoMoveToFoundation(origin);
    if (checkCleared()) return;
    repaint();
}

void Engine::applyPairDrop(const Drag& drag, DropTarget target) {
    const int origin = drag.origin;
    if (drag.cancelled || !target || target.pile == origin) {
        if (settings.bAnime) {
            sound(Sound::Fly);
            fly(drag.picture, drag.cardPlace(), drag.home, 1, 9, 10, true);
        }
        repaint();
        return;
    }
    if (target.action == DropTarget::Action::Place) {
        // An empty column or a free spot takes the card as its only card.
        commit(Move::card(origin, target.pile));
        sound(Sound::Place);
        repaint();
        return;
    }
    const Move pair = Move::pair(origin, target.pile);
    const Rect dropped = CardRect(target.pile);
    commit(pair);
    sound(Sound::Place);
    if (settings.bAnime)
        play(pairTimeline(board, settings, layout, kind().pairPile(), kind().partnerHome(), dropped));
    if (checkCleared()) return;
    repaint();
}

void Engine::finishByItself() {
    if (!finishesByItself(board, settings)) return;
    while (const auto pile = nextCardHome(board, settings))
        autoMoveToFoundation(*pile);
    checkCleared();
}

void Engine::autoMoveToFoundation(int pile) {
    // Only the waste and the columns give cards up to a foundation; a foundation's own top card
    // moving to another foundation would score again for nothing.
    const PileRole role = kind().role(pile);
    if (role != PileRole::Waste && role != PileRole::Column) return;
    if (board.empty(pile) || !isFaceUp(board.top(pile))) return;
    const Table t = table();
    const Card card = board.top(pile);
    const auto order = kind().pileOrder();
    const auto foundation = std::ranges::find_if(
        order, [&](int p) { return kind().is(p, PileRole::Foundation) && kind().canPlace(t, card, p); });
    if (foundation == order.end()) return;
    flyCard(Move::card(pile, *foundation));
}

void Engine::flyCard(const Move& move) {
    const Card card = board.top(move.from);
    const Rect from = CardRect(move.from);
    commit(move);
    if (settings.bAnime) {
        sound(Sound::Fly);
        paintWithout(move.to, 1);
        fly(cardPicture(card), from, CardRect(move.to), 1, 7, 8, true);
    }
    repaint();
    sound(Sound::Place);
}

}  // namespace mukur3
