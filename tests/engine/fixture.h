// An engine on the headless host, with a board that tests lay out card by card.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/engine.h"
#include "engine/headless_host.h"
#include "engine/input_controller.h"
#include "formats/card_names.h"

namespace mukur3::test {

using Events = std::vector<HeadlessHost::Event>;
using EventKind = HeadlessHost::Event::Kind;

inline HeadlessHost::Event soundEvent(Sound id) {
    return {EventKind::Sound, static_cast<int>(id)};
}

// Face-up card of month m (0 = January) and card within the month k.
constexpr Card up(int m, int k) {
    return makeCard(m, k);
}
constexpr Card down(int m, int k) {
    return makeCard(m, k, true);
}

class EngineTest : public ::testing::Test {
  protected:
    Settings settings;
    HeadlessHost host;
    Engine engine{settings, host};
    InputController controller{engine, host};
    Board& board = engine.board;

    // The driver's part: what the last call set going (a drag, an animation) plays out on the
    // virtual clock, taking the input queued for it.
    void settle() { host.settle(controller); }

    EngineTest() { board.cardPoints = parseCardNames(embeddedCardNameTable()).cardPoints; }

    // A started engine on the view of the worked example, with nothing dealt and no events.
    void startKind(int kind, int width = 552, int height = 406) {
        settings.GAME = static_cast<std::uint8_t>(kind);
        engine.start();
        engine.resizeView(width, height);
        host.takeEvents();
    }

    // Empties the table, then puts the given cards on a pile, bottom first.
    void clearTable() {
        for (auto& pile : board.pileCards)
            pile.fill(kNoCard);
        board.pileCount.fill(0);
        board.fanCount = 0;
    }
    void setPile(int pile, std::initializer_list<Card> cards) {
        board.pileCount[static_cast<std::size_t>(pile)] = 0;
        for (Card c : cards)
            board.push(pile, c);
    }
    std::vector<Card> pile(int p) const {
        return {board.pileCards[static_cast<std::size_t>(p)].begin(),
                board.pileCards[static_cast<std::size_t>(p)].begin() + board.count(p)};
    }

    void queueMove(int x, int y) {
        host.queueInput({InputEvent::Kind::MouseMove, MouseButton::Left, {x, y}});
    }
    void queueDown(int x, int y) {
        host.queueInput({InputEvent::Kind::MouseDown, MouseButton::Left, {x, y}});
    }
    void queueUp(int x, int y) { host.queueInput({InputEvent::Kind::MouseUp, MouseButton::Left, {x, y}}); }
    static InputEvent keyEvent(Key key, bool shift = false) {
        InputEvent e{InputEvent::Kind::KeyDown, MouseButton::Left, {}, key};
        e.shift = shift;
        return e;
    }
    void queueKey(Key key, bool shift = false) { host.queueInput(keyEvent(key, shift)); }

    // Drags the top card of `from` by the pointer from the centre of its card to the centre of
    // `to`'s top card (or of the place its next card would take). pressTo only presses, the move
    // and the release queued.
    void pressTo(int from, int to) {
        const Rect a = engine.CardRect(from);
        const Rect b = board.empty(to) ? engine.layout.pile(to) : engine.CardRect(to);
        const Point start{a.left + 30, a.top + 50};
        queueMove(b.left + 30, b.top + 50);
        queueUp(b.left + 30, b.top + 50);
        host.setPointer(start);
        engine.pressPile(from, start.x, start.y);
    }
    void dragTo(int from, int to) {
        pressTo(from, to);
        settle();
    }
    void press(int pileNumber) {
        const Rect a = engine.CardRect(pileNumber);
        host.setPointer({a.left + 30, a.top + 50});
        engine.pressPile(pileNumber, a.left + 30, a.top + 50);
    }
    void click(int pileNumber) {
        press(pileNumber);
        settle();
    }

    int sounds(Sound id) {
        int n = 0;
        for (const auto& e : host.takeEvents())
            n += e == soundEvent(id) ? 1 : 0;
        return n;
    }
};

}  // namespace mukur3::test
