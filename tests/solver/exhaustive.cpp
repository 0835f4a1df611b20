#include "exhaustive.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/kinds/kind.h"
#include "engine/move.h"

namespace mukur3::test {

namespace {

// Every pile's cards, each pile ended by a byte no card has. In draw-one play the stock and the
// waste are one sequence in drawing order, wherever the split between them. In the pair games the
// pair piles' cards count by month only: pairs go by month, so cards of one month that both lie
// there can trade places.
std::string wholePosition(const Board& board, const Settings& settings) {
    const Kind& kind = kindOf(settings);
    std::string key;
    int first = kStock;
    if (!settings.drawsThree()) {
        for (int slot = 0; slot < board.count(kWaste); ++slot)
            key.push_back(static_cast<char>(board.at(kWaste, slot)));
        for (int slot = board.count(kStock) - 1; slot >= 0; --slot)
            key.push_back(static_cast<char>(board.at(kStock, slot)));
        key.push_back(static_cast<char>(kNoCard));
        first = kWaste + 1;
    }
    for (int p = first; p < kPiles; ++p) {
        const bool byMonth = kind.is(p, PileRole::PairPile);
        for (int slot = 0; slot < board.count(p); ++slot)
            key.push_back(static_cast<char>(byMonth ? cardMonth(board.at(p, slot)) : board.at(p, slot)));
        key.push_back(static_cast<char>(kNoCard));
    }
    return key;
}

// The same cards of stock and waste, split after the first `split` in drawing order.
Board withSplit(const Board& board, int split) {
    std::vector<Card> order;
    for (int slot = 0; slot < board.count(kWaste); ++slot)
        order.push_back(board.at(kWaste, slot));
    for (int slot = board.count(kStock) - 1; slot >= 0; --slot)
        order.push_back(board.at(kStock, slot));
    Board b = board;
    b.pileCount[kStock] = 0;
    b.pileCount[kWaste] = 0;
    for (int i = 0; i < split; ++i)
        b.push(kWaste, order[static_cast<std::size_t>(i)]);
    for (int i = static_cast<int>(order.size()) - 1; i >= split; --i)
        b.push(kStock, order[static_cast<std::size_t>(i)]);
    return b;
}

// The moves of a position, each with the split of stock and waste it is made from: in draw-one
// play from every split, the draws and recycles that lead there left out.
struct SplitMove {
    int split;
    Move move;
};
std::vector<SplitMove> nextMoves(const Board& board, const Settings& settings) {
    std::vector<SplitMove> next;
    const int here = board.count(kWaste);
    for (const Move& move : legalMoves(board, settings)) {
        if (settings.drawsThree() || (move.type != Move::Type::Draw && move.type != Move::Type::Recycle))
            next.push_back({here, move});
    }
    if (settings.drawsThree()) return next;
    const int cards = board.count(kStock) + board.count(kWaste);
    for (int split = 1; split <= cards; ++split) {
        if (split == here) continue;
        for (const Move& move : legalMoves(withSplit(board, split), settings)) {
            if (move.from == kWaste || move.to == kWaste) next.push_back({split, move});
        }
    }
    return next;
}

}  // namespace

ExhaustiveResult searchEveryMove(const Board& start, const Settings& settings, std::uint64_t maxPositions) {
    const Kind& kind = kindOf(settings);
    struct Frame {
        Board board;
        std::vector<SplitMove> next;
        std::size_t at = 0;
    };
    ExhaustiveResult result;
    result.positions = 1;
    if (kind.isCleared(start)) {
        result.clears = true;
        return result;
    }
    std::unordered_set<std::string> seen{wholePosition(start, settings)};
    std::vector<Frame> path;
    path.push_back({start, nextMoves(start, settings)});
    while (!path.empty()) {
        Frame& top = path.back();
        if (top.at == top.next.size()) {
            path.pop_back();
            continue;
        }
        const SplitMove& step = top.next[top.at++];
        Board board = step.split == top.board.count(kWaste) ? top.board : withSplit(top.board, step.split);
        apply(board, settings, step.move);
        if (kind.isCleared(board)) {
            result.clears = true;
            return result;
        }
        if (!seen.insert(wholePosition(board, settings)).second) continue;
        if (++result.positions > maxPositions) return result;
        std::vector<SplitMove> next = nextMoves(board, settings);
        path.push_back({board, std::move(next)});
    }
    result.clears = false;
    return result;
}

}  // namespace mukur3::test
