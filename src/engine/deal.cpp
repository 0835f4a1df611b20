// A new game: shuffle, gather into the stock, deal the table for the kind and level.
#include "engine/deal.h"

#include <array>

#include "engine/animation.h"
#include "engine/engine.h"

namespace mukur3 {

std::array<Card, kDeckSize> shuffledDeck(Random& random) {
    // Draw deck indexes until every one is taken; a taken index is simply drawn again.
    std::array<Card, kDeckSize> deck{};
    std::array<bool, kDeckSize> taken{};
    for (std::size_t drawn = 0; drawn < deck.size();) {
        const int d = random.next() % kDeckSize;
        if (taken[static_cast<std::size_t>(d)]) continue;
        taken[static_cast<std::size_t>(d)] = true;
        deck[drawn++] = makeCard(d % kMonths, d / kMonths);
    }
    return deck;
}

Board dealt(const Settings& settings, std::uint32_t deal) {
    Random random;
    random.seed(deal);
    const std::array<Card, kDeckSize> deck = shuffledDeck(random);
    const Kind& kind = kindOf(settings);
    Board board;
    board.foundationEnd = kind.foundationEnd();
    board.tableauEnd = kind.tableauEnd();
    for (auto& pile : board.pileCards)
        pile.fill(kNoCard);
    for (auto card = deck.rbegin(); card != deck.rend(); ++card)
        board.push(kStock, *card);
    kind.deal(settings.Level, [&](int pile, bool faceDown) {
        const Card card = board.pop(kStock);
        board.at(kStock, board.count(kStock)) = kNoCard;
        board.push(pile, makeCard(cardMonth(card), cardInMonth(card), faceDown));
    });
    return board;
}

void Engine::newGame(std::optional<std::uint32_t> deal) {
    abandonGame();
    host_.setPointer(layout.pointerHome);
    practice = settings.bPractice;
    board.startTime = host_.timeOfDay();
    board.score = 0;
    showScore();
    shuffleAndGather(deal);
    repaint();
    board.pileCount[kStock] = kDeckSize;
    int stockSlot = kDeckSize - 1;  // every card comes from the top of the stock
    kind().deal(settings.Level, [&](int pile, bool faceDown) { dealCard(pile, stockSlot--, faceDown); });
    repaint();
    host_.setPointer(layout.pointerHome);
}

void Engine::clearBoard(bool draw) {
    board.fanCount = 0;
    game.forgetHistory();
    dropUndo();
    for (auto& pile : board.pileCards)
        pile.fill(kNoCard);
    board.pileCount.fill(0);
    board.undoPileCount.fill(0);
    Rect area;
    if (draw) {
        repaint();
        area = stockWasteArea();
    }
    for (const Card card : shuffledDeck(random)) {
        board.push(kWaste, card);
        if (settings.bAnime && draw) {
            paint(board, true);
            host_.showArea(area);
        }
    }
}

void Engine::shuffleAndGather(std::optional<std::uint32_t> deal) {
    // A deal is numbered by the seed it is shuffled from: a number asked for, or the host's choice
    // starting from the calendar clock.
    dealNumber = deal ? *deal : host_.chooseDeal(static_cast<std::uint32_t>(host_.calendarSeconds()));
    random.seed(dealNumber);
    clearBoard(true);
    const Rect area = stockWasteArea();
    bool animate = showsFrames();
    // The waste turns over into the stock: the first card shuffled ends on top.
    for (int i = 0; i < kDeckSize; ++i) {
        board.at(kStock, i) = board.at(kWaste, kDeckSize - 1 - i);
        board.at(kWaste, kDeckSize - 1 - i) = kNoCard;
        ++board.pileCount[kStock];
        --board.pileCount[kWaste];
        if (animate) {
            // Each click costs a pause; a left click ends the animation.
            while (const auto event = host_.pollInput(InputFilter::Mouse)) {
                tickWait(1);
                if (event->isLeftPress()) animate = false;
            }
            if (host_.stopRequested()) animate = false;
        }
        const int gathered = i + 1;
        if (animate || gathered % 8 == 0 || gathered >= kDeckSize - 2) {
            paint(board, true);
            host_.showArea(area);
        }
    }
    dropUndo();
}

void Engine::dealCard(int pile, int stockSlot, bool faceDown) {
    const Card stockCard = board.at(kStock, stockSlot);
    const Card card = makeCard(cardMonth(stockCard), cardInMonth(stockCard), faceDown);
    const Rect from = CardRect(kStock, stockSlot);
    board.at(pile, board.count(pile)) = card;
    --board.pileCount[kStock];
    paint(board);  // the stock one shorter, the target not yet grown
    ++board.pileCount[static_cast<std::size_t>(pile)];
    board.at(kStock, stockSlot) = kNoCard;
    if (stockSlot > kDeckSize - 3) dealAnimating_ = settings.bAnime;  // the first two cards of a deal
    const Rect to = CardRect(pile);
    if (dealAnimating_) {
        sound(Sound::Fly);
        Flight flight(host_, cardPicture(card), from);
        std::uint32_t lastFrame = 0;
        const int first = showsFrames() ? 19 : 0;  // instant: the last frame alone
        for (int n = first; n >= 0;) {
            if (n < first) pauseFrom(lastFrame, 20);
            const Rect r = interpolate(to, from, n, 20);
            flight.moveTo({r.left, r.top});
            lastFrame = host_.tickCount();
            if (n == 0) break;
            // A left click stops the flight at once and the animation for the rest of the deal.
            bool clicked = false;
            while (const auto event = host_.pollInput(InputFilter::Mouse))
                clicked |= event->isLeftPress();
            clicked |= host_.stopRequested();
            if (clicked) dealAnimating_ = false;
            n = clicked ? 0 : n - 1;
        }
        host_.showArea(flight.last());
    } else {
        host_.showArea(from.grown(3, 3));
    }
    host_.drawCardOnView(to, card);
    if (!faceDown) sound(Sound::Place);
}

}  // namespace mukur3
