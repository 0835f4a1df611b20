/*
 * Finds and shows hints. ask takes the next move from the last winning line while the table is
 * still on it. Otherwise it cancels any hint and asks the worker, with a copy of the position.
 * show frames the move's cards and their destination and puts the game's pointer on the cards to
 * take. moveAt returns the move only while the pointer stays exactly there.
 */
#include "shell/hint_controller.h"

namespace mukur3 {

void HintController::ask() {
    const Board& board = engine_.board;
    if (board.totalCards() != kDeckSize || engine_.kind().isCleared(board)) return;
    const QString proven = tr("ヒント: ここからクリアできます（伏せ札を知った上で）");
    // There is no search while the last line still passes through this position, since its moves
    // are proven to win.
    if (const auto next = known_.nextFrom(board, engine_.settings)) return show(*next, proven);
    clear();
    display_.say(tr("ヒントを探しています…"));
    const Board position = board;
    const Settings rules = engine_.settings;
    worker_.requestHint(position, rules, [this, position, rules, proven](const Hint& hint) {
        // Only a winning answer replaces the known line; any other answer leaves the old one for
        // positions it still covers.
        if (hint.verdict == Verdict::Winnable) known_ = KnownLine(position, rules, hint.line);
        if (hint.verdict == Verdict::Unwinnable) {
            display_.say(tr("ここからはもうクリアできません（伏せ札を知った上で）"));
        } else if (!hint.move) {
            display_.say(tr("これ以上進める手がありません"));
        } else {
            show(*hint.move, hint.guessed ? tr("ヒント（推測）: クリアできるかは分かりません") : proven);
        }
    });
}

void HintController::clear() {
    worker_.cancel();
    move_.reset();
    display_.mark({});
}

std::optional<Move> HintController::moveAt(Point pointer) const {
    if (move_ && pointer == grip_) return move_;
    return std::nullopt;
}

// The pointer goes on the cards to take, where the keys pick them up.
void HintController::show(const Move& move, const QString& verdict) {
    const Board& board = engine_.board;
    // An empty pile is framed as its spot, since no card shows there.
    auto place = [&](int pile, int index) {
        return board.empty(pile) ? engine_.layout.pile(pile) : engine_.CardRect(pile, index);
    };
    std::vector<Rect> marks;
    if (move.type == Move::Type::Draw || move.type == Move::Type::Recycle) {
        marks.push_back(place(kStock, -1));
    } else {
        // For a run the frame spans from its base card to the top: with 7 cards on the pile and a
        // run of 3, the base is slot 4.
        const int base = move.type == Move::Type::Run ? board.count(move.from) - move.count : -1;
        Rect taken = place(move.from, base);
        if (base >= 0) taken = unite(taken, place(move.from, -1));
        marks.push_back(taken);
        if (move.to >= 0) marks.push_back(place(move.to, -1));
    }
    // The top of a run's base card is the part of it that shows.
    const Rect& first = marks.front();
    const Point middle{(first.left + first.right - 1) / 2, (first.top + first.bottom - 1) / 2};
    // A run's grip is 8 units below the frame's top, on the base card's showing strip. The middle
    // treats right as exclusive: left 100 and right 171 give x = (100 + 170) / 2 = 135.
    grip_ = move.type == Move::Type::Run ? Point{middle.x, first.top + 8} : middle;
    display_.mark(std::move(marks));
    display_.say(verdict);
    move_ = move;
    display_.point(grip_);
}

}  // namespace mukur3
