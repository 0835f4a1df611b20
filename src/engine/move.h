// Moves as values: what a player can do in a position, and what doing it does to the board. Pure:
// no host, no layout, no animation.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/board.h"
#include "engine/settings.h"

namespace mukur3 {

struct Move {
    // In the order the move list is sorted by.
    enum class Type : std::uint8_t {
        Draw,      // turn one card, or three, from the stock onto the waste
        Recycle,   // turn the whole waste back over into the empty stock
        TurnOver,  // turn a face-down top card face up
        Single,    // one card onto another pile (a foundation, a column, an empty column, a free spot)
        Run,       // the top `count` cards of a column onto another column
        Pair,      // the top cards of two piles away to the pair piles, `from`'s card first
    };
    Type type = Type::Draw;
    int from = -1;
    int to = -1;
    int count = 1;

    static Move draw() { return {Type::Draw}; }
    static Move recycle() { return {Type::Recycle}; }
    static Move turnOver(int pile) { return {Type::TurnOver, pile}; }
    static Move card(int from, int to) { return {Type::Single, from, to}; }
    static Move run(int from, int count, int to) { return {Type::Run, from, to, count}; }
    static Move pair(int from, int to) { return {Type::Pair, from, to}; }

    friend bool operator==(const Move&, const Move&) = default;
    friend auto operator<=>(const Move& a, const Move& b) {
        return std::tie(a.type, a.from, a.count, a.to) <=> std::tie(b.type, b.from, b.count, b.to);
    }
};

// Every move a player could make in the position, sorted.
std::vector<Move> legalMoves(const Board& board, const Settings& settings);
bool isLegal(const Board& board, const Settings& settings, const Move& move);

// The only code that changes the piles, the fan, the score and the undo copy for a move. The move
// must be legal.
void apply(Board& board, const Settings& settings, const Move& move);

// Text form: "draw", "recycle", "turn P", "card F T", "run F N T", "pair F T".
std::string moveText(const Move& move);
std::optional<Move> parseMove(std::string_view text);

}  // namespace mukur3
