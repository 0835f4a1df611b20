#include "exhaustive.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/kinds/kind.h"
#include "engine/move.h"

namespace mukur3::test {

namespace {

// Every pile's cards, each pile ended by a byte no card has.
std::string wholePosition(const Board& board) {
    std::string key;
    for (int p = 0; p < kPiles; ++p) {
        for (int slot = 0; slot < board.count(p); ++slot)
            key.push_back(static_cast<char>(board.at(p, slot)));
        key.push_back(static_cast<char>(kNoCard));
    }
    return key;
}

}  // namespace

ExhaustiveResult searchEveryMove(const Board& start, const Settings& settings, std::uint64_t maxPositions) {
    const Kind& kind = kindOf(settings);
    struct Frame {
        Board board;
        std::vector<Move> moves;
        std::size_t next = 0;
    };
    ExhaustiveResult result;
    std::unordered_set<std::string> seen{wholePosition(start)};
    std::vector<Frame> path;
    path.push_back({start, legalMoves(start, settings)});
    result.positions = 1;
    if (kind.isCleared(start)) {
        result.clears = true;
        return result;
    }
    while (!path.empty()) {
        Frame& top = path.back();
        if (top.next == top.moves.size()) {
            path.pop_back();
            continue;
        }
        Board board = top.board;
        apply(board, settings, top.moves[top.next++]);
        if (kind.isCleared(board)) {
            result.clears = true;
            return result;
        }
        if (!seen.insert(wholePosition(board)).second) continue;
        if (++result.positions > maxPositions) return result;
        std::vector<Move> moves = legalMoves(board, settings);
        path.push_back({board, std::move(moves)});
    }
    result.clears = false;
    return result;
}

}  // namespace mukur3::test
