/*
 * Lists the moves a position allows, applies one move to the board, and turns moves to and from
 * text. legalMoves asks the game's kind about each pile in the kind's pile order. isLegal rebuilds
 * that whole list to test one move, so apply relies on its caller to have checked. apply edits the
 * piles, the waste's fan, the score and the undo copy: draws, single cards, runs and pairs save an
 * undo copy first, while a recycle or a turned card makes undo unavailable. parseMove reads back
 * the text moveText writes.
 */
#include "engine/move.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/kinds/kind.h"
#include "engine/score.h"

namespace mukur3 {

namespace {

// A press can take a pile's top card, or turn it, while the pile is in play and free.
bool canTake(const Kind& kind, const Board& board, int pile) {
    // The stock is left out here: it is only drawn from or recycled as a whole, never played from
    // by its top card.
    const PileRole role = kind.role(pile);
    return role != PileRole::Unused && role != PileRole::Stock && !board.empty(pile) &&
           kind.isFree(board, pile);
}

// Only a plain face-down byte turns over; a reserved bit keeps the card as it is.
bool isTurnable(Card card) {
    // Such a card stays face down, and since legalMoves then skips its pile, that pile offers no
    // move at all.
    return (card & (kFaceDownBit | kReservedBit)) == kFaceDownBit;
}

Card turnedUp(Card card) {
    // The card is rebuilt from its month and its place in the month alone, so no other bit it
    // carried in the stock comes with it to the waste.
    return makeCard(cardMonth(card), cardInMonth(card));
}

void saveUndo(Board& board) {
    // Only the cards and the counts are copied; the fan count and the score are left as they are.
    board.undoPileCards = board.pileCards;
    board.undoPileCount = board.pileCount;
    board.undoAvailable = true;
}

// The waste's top card left it: a spread three-card turn shows one card fewer.
void wasteShrank(Board& board) {
    board.fanCount = std::max(board.fanCount - 1, 0);
}

}  // namespace

std::vector<Move> legalMoves(const Board& board, const Settings& settings) {
    const Kind& kind = kindOf(settings);
    const Layout noLayout;  // the rule questions need no rectangles
    const Table t{board, settings, noLayout};
    std::vector<Move> moves;
    // A draw and a recycle never both appear: the recycle is offered only once the stock is empty,
    // and neither is offered when both piles are empty.
    if (!board.empty(kStock)) {
        moves.push_back(Move::draw());
    } else if (!board.empty(kWaste)) {
        moves.push_back(Move::recycle());
    }
    const auto piles = kind.pileOrder();
    for (int from : piles) {
        if (!canTake(kind, board, from)) continue;
        const Card top = board.top(from);
        // A face-down top card can only be turned: it is neither placed nor paired, and the run
        // search below is skipped for it.
        if (!isFaceUp(top)) {
            if (isTurnable(top)) moves.push_back(Move::turnOver(from));
            continue;
        }
        for (int to : piles) {
            if (to == from) continue;
            // One target can give both a Single and a Pair move when the kind allows both.
            if (kind.canPlace(t, top, to)) moves.push_back(Move::card(from, to));
            if (kind.canPair(t, top, to)) moves.push_back(Move::pair(from, to));
        }
        if (!kind.movesRuns() || !kind.is(from, PileRole::Column)) continue;
        // n grows while the card n from the top is face up. Example: a column of 5 with slots 3
        // and 4 face up and slot 2 face down offers only n = 2, because at n = 3 slot 2 stops the
        // loop.
        for (int n = 2; n <= board.count(from) && isFaceUp(board.at(from, board.count(from) - n)); ++n) {
            const Card base = board.at(from, board.count(from) - n);
            for (int to : piles) {
                // Only the run's base card is tested against the target, and runs go only from a
                // column to a column.
                if (to != from && kind.is(to, PileRole::Column) && kind.canPlace(t, base, to))
                    moves.push_back(Move::run(from, n, to));
            }
        }
    }
    // The sort is by type, then from, count and to, as Move's operator<=> orders them, so the
    // list's order does not follow the kind's pile order.
    std::ranges::sort(moves);
    return moves;
}

bool isLegal(const Board& board, const Settings& settings, const Move& move) {
    // The whole list is rebuilt for each test, so a move is legal exactly when legalMoves would
    // list it.
    const std::vector<Move> moves = legalMoves(board, settings);
    return std::ranges::find(moves, move) != moves.end();
}

void apply(Board& board, const Settings& settings, const Move& move) {
    const Kind& kind = kindOf(settings);
    switch (move.type) {
        case Move::Type::Draw: {
            saveUndo(board);
            if (!settings.drawsThree()) {
                board.push(kWaste, turnedUp(board.pop(kStock)));
                break;
            }
            // When fewer than three cards are left, all of them are drawn: with 2 in the stock, n
            // = 2 and the fan ends at 2.
            const int n = std::min(3, board.count(kStock));
            // The fan is restarted so that it counts only the cards this draw lays down.
            board.fanCount = 0;
            for (int i = 0; i < n; ++i) {
                board.push(kWaste, turnedUp(board.pop(kStock)));
                ++board.fanCount;
            }
            break;
        }
        case Move::Type::Recycle: {
            // The waste turns over as a whole: the first card drawn is the stock's top again.
            board.fanCount = 0;
            board.undoAvailable = false;  // a recycle cannot be undone
            const int h = board.count(kWaste);
            for (int i = 0; i < h; ++i) {
                // Slots are read from the waste's top down. Example with h = 3: slots 2, 1 and 0
                // are pushed in that order, so slot 0 goes last.
                board.push(kStock, board.at(kWaste, h - 1 - i));
                board.at(kWaste, h - 1 - i) = kNoCard;
            }
            // The count is zeroed only after the loop, because board.at reads the waste's slots
            // while they are moved.
            board.pileCount[kWaste] = 0;
            break;
        }
        case Move::Type::TurnOver: {
            Card& top = board.at(move.from, board.count(move.from) - 1);
            // Only the face-down bit is cleared; the month and any other bits stay as they were.
            top = static_cast<Card>(top & ~kFaceDownBit);
            board.undoAvailable = false;  // a turned card cannot be taken back
            break;
        }
        case Move::Type::Single: {
            saveUndo(board);
            const Card card = board.pop(move.from);
            board.push(move.to, card);
            if (move.from == kWaste) wasteShrank(board);
            // The two scoring cases exclude each other: a card moved from one foundation to
            // another only pays the 1000 and earns nothing for arriving.
            if (kind.is(move.from, PileRole::Foundation)) {
                addScore(board, settings, -1000);  // taking a card back down costs
            } else if (kind.is(move.to, PileRole::Foundation)) {
                addScore(board, settings, board.points(card));
            }
            break;
        }
        case Move::Type::Run: {
            saveUndo(board);
            // Example: moving 3 cards from a column of 7 gives base 4; slots 4, 5 and 6 are pushed
            // in that order, so the run keeps its order on the target.
            const int base = board.count(move.from) - move.count;
            for (int slot = base; slot < board.count(move.from); ++slot)
                board.push(move.to, board.at(move.from, slot));
            // The source count is cut back to base only after the copy, which still reads those
            // slots.
            board.pileCount[static_cast<std::size_t>(move.from)] = base;
            break;
        }
        case Move::Type::Pair: {
            saveUndo(board);
            // from's card is popped before to's card, and legalMoves never pairs a pile with
            // itself, since it skips to == from.
            const Card card = board.pop(move.from);
            const Card partner = board.pop(move.to);
            // The fan shrinks once when either card leaves the waste.
            if (move.from == kWaste || move.to == kWaste) wasteShrank(board);
            board.push(kind.pairPile(), card);
            board.push(kind.partnerHome(), partner);
            // A pair scores the product of the two cards' points.
            addScore(board, settings, board.points(card) * board.points(partner));
            break;
        }
    }
}

std::string moveText(const Move& move) {
    std::ostringstream out;
    switch (move.type) {
        case Move::Type::Draw:
            return "draw";
        case Move::Type::Recycle:
            return "recycle";
        case Move::Type::TurnOver:
            out << "turn " << move.from;
            break;
        case Move::Type::Single:
            out << "card " << move.from << ' ' << move.to;
            break;
        case Move::Type::Run:
            out << "run " << move.from << ' ' << move.count << ' ' << move.to;
            break;
        case Move::Type::Pair:
            out << "pair " << move.from << ' ' << move.to;
            break;
    }
    return out.str();
}

std::optional<Move> parseMove(std::string_view text) {
    std::vector<std::string_view> words;
    // Words are split on the space character only. A run of spaces gives empty pieces, which are
    // dropped, so "card  1 2" reads like "card 1 2".
    for (std::size_t at = 0; at < text.size();) {
        // find gives npos after the last word; the min turns that into the text's end, and at then
        // passes the end and stops the loop.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    if (words.empty()) return std::nullopt;
    std::vector<int> numbers;
    for (std::size_t i = 1; i < words.size(); ++i) {
        int value = 0;
        const auto [end, ec] = std::from_chars(words[i].data(), words[i].data() + words[i].size(), value);
        // Each number must fill its whole word: "3x" stops from_chars early and fails, and so does
        // "+3". A value too large for int gives an error code and fails too.
        if (ec != std::errc() || end != words[i].data() + words[i].size()) return std::nullopt;
        numbers.push_back(value);
    }
    // from_chars accepts a minus sign, so negative numbers are rejected here instead.
    auto pile = [](int p) { return p >= 0 && p < kPiles; };
    const std::string_view verb = words[0];
    const std::size_t n = numbers.size();
    if (verb == "draw" && n == 0) return Move::draw();
    if (verb == "recycle" && n == 0) return Move::recycle();
    if (verb == "turn" && n == 1 && pile(numbers[0])) return Move::turnOver(numbers[0]);
    if ((verb == "card" || verb == "pair") && n == 2 && pile(numbers[0]) && pile(numbers[1])) {
        return verb == "card" ? Move::card(numbers[0], numbers[1]) : Move::pair(numbers[0], numbers[1]);
    }
    // A run needs at least 2 cards, as legalMoves offers, and no more than a pile can hold.
    if (verb == "run" && n == 3 && pile(numbers[0]) && numbers[1] >= 2 && numbers[1] <= kPileCapacity &&
        pile(numbers[2])) {
        return Move::run(numbers[0], numbers[1], numbers[2]);
    }
    // Wrong word counts, unknown verbs and piles out of range all end here. A parsed move has only
    // the right shape; isLegal checks it against the board.
    return std::nullopt;
}

}  // namespace mukur3
