// A new game: shuffle, gather into the stock, deal the table for the kind and level.
#include "engine/deal.h"

#include <array>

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
    board.startTime = host_.calendar().timeOfDay;
    board.score = 0;
    showScore();
    shuffleAndGather(deal);
    repaint();
    play(dealTimeline(board, settings, layout));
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
    const std::array<Card, kDeckSize> deck = shuffledDeck(random);
    if (draw) play(shuffleTimeline(board, {deck.begin(), deck.end()}, settings, layout, stockWasteArea()));
    for (const Card card : deck)
        board.push(kWaste, card);
}

void Engine::shuffleAndGather(std::optional<std::uint32_t> deal) {
    // A deal is numbered by the seed it is shuffled from: a number asked for, or the host's choice
    // starting from the calendar clock.
    dealNumber = deal ? *deal : static_cast<std::uint32_t>(host_.calendar().seconds);
    random.seed(dealNumber);
    clearBoard(true);
    const Board shuffled = board;
    for (int i = 0; i < kDeckSize; ++i) {
        board.at(kStock, i) = shuffled.at(kWaste, kDeckSize - 1 - i);
        board.at(kWaste, kDeckSize - 1 - i) = kNoCard;
    }
    board.pileCount[kStock] = kDeckSize;
    board.pileCount[kWaste] = 0;
    play(gatherTimeline(shuffled, settings, stockWasteArea()));
    dropUndo();
}

}  // namespace mukur3
