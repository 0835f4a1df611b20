/*
 * Gives hints: a solved line's first move when solve() proves the board winnable, otherwise, when
 * the verdict is unknown, a guess among the legal moves ranked by likelihood. KnownLine replays a
 * given line once, keeping the board before each move, so a later board can be matched to its next
 * move. findWinnableDeal solves consecutive deal numbers until one is proven winnable or the tries
 * run out.
 */
#include "solver/hint.h"

#include <algorithm>

#include "engine/kinds/kind.h"

namespace mukur3 {

namespace {

// Lower is better.
int likelihood(const Board& board, const Kind& kind, const Move& move) {
    // Ranks run from 0 to 6; moves onto a foundation and pairs rank best, and moves that only
    // shift cards about rank worst.
    switch (move.type) {
        case Move::Type::Pair:
            return 0;
        case Move::Type::TurnOver:
            return 1;
        case Move::Type::Single:
        case Move::Type::Run: {
            if (kind.is(move.to, PileRole::Foundation)) return 0;
            if (kind.is(move.from, PileRole::Foundation)) return 6;  // back off a foundation
            // left counts the cards staying under the moved ones, so the card at left - 1 is the
            // one the move lays bare.
            const int left = board.count(move.from) - move.count;
            if (left > 0 && !isFaceUp(board.at(move.from, left - 1))) return 2;  // frees a face-down card
            if (kind.is(move.from, PileRole::Waste)) return 3;
            return 6;  // only shifts cards about
        }
        case Move::Type::Draw:
            return 4;
        case Move::Type::Recycle:
            return 5;
    }
    return 6;
}

}  // namespace

std::optional<Move> likelyMove(const Board& board, const Settings& settings) {
    const std::vector<Move> moves = legalMoves(board, settings);
    if (moves.empty()) return std::nullopt;
    const Kind& kind = kindOf(settings);
    // min_element keeps the first of equal ranks, so ties go to the order legalMoves gives.
    return *std::ranges::min_element(moves, {}, [&](const Move& m) { return likelihood(board, kind, m); });
}

Hint findHint(const Board& board, const Settings& settings, const SolveLimits& limits) {
    Hint hint;
    SolveResult solved = solve(board, settings, limits);
    hint.verdict = solved.verdict;
    if (solved.verdict == Verdict::Winnable && !solved.line.empty()) {
        hint.move = solved.line.front();
        hint.line = std::move(solved.line);
    } else if (solved.verdict == Verdict::Unknown) {
        hint.move = likelyMove(board, settings);
        hint.guessed = hint.move.has_value();
    }
    return hint;
}

KnownLine::KnownLine(const Board& start, const Settings& settings, std::vector<Move> line)
    : line_(std::move(line)), settings_(settings) {
    Board board = start;
    positions_.reserve(line_.size());
    for (const Move& move : line_) {
        // positions_[i] is the board just before line_[i], so a match gives the move to play from
        // it.
        positions_.push_back(board);
        apply(board, settings_, move);
    }
}

std::optional<Move> KnownLine::nextFrom(const Board& board, const Settings& settings) const {
    if (settings.GAME != settings_.GAME || settings.Level != settings_.Level ||
        settings.MEKURI != settings_.MEKURI || settings.SETCARD != settings_.SETCARD)
        return std::nullopt;
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        if (samePiles(positions_[i], board)) return line_[i];
    }
    return std::nullopt;
}

DealChoice findWinnableDeal(const Settings& settings, std::uint32_t first, int tries, SolveLimits perTry) {
    DealChoice choice;
    // Deal numbers run first, first + 1, …, and a tries of zero or less still solves one deal. A
    // cancel returns before solving the deal it has just set.
    for (choice.tries = 1;; ++choice.tries) {
        choice.deal = first + static_cast<std::uint32_t>(choice.tries - 1);
        if (perTry.cancel != nullptr && perTry.cancel->load()) return choice;
        const SolveResult result = solve(dealFor(settings, choice.deal), settings, perTry);
        choice.proven = result.verdict == Verdict::Winnable;
        if (choice.proven || choice.tries >= tries) return choice;
    }
}

}  // namespace mukur3
