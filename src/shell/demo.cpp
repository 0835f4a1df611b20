/*
 * Plays the solver's winning line as a demo. start asks the worker for a line from a copy of the
 * position and rules, and its answer starts a practice game and plays the first move. Each later
 * move comes from next, until the table leaves the line or stop cancels the search.
 */
#include "shell/demo.h"

namespace mukur3 {

void Demo::start() {
    const Board& board = engine_.board;
    if (running_ || board.totalCards() != kDeckSize || engine_.kind().isCleared(board)) return;
    running_ = true;
    say_(tr("デモ: 手順を探しています…"));
    // These are copies, so the line is built against the position that was asked about even if the
    // board changes before the answer comes.
    const Board position = board;
    const Settings rules = engine_.settings;
    worker_.requestHint(position, rules, [this, position, rules](const Hint& hint) {
        if (hint.verdict != Verdict::Winnable) {
            running_ = false;
            say_(tr("デモ: ここからクリアする手順が見つかりませんでした"));
            return;
        }
        line_ = KnownLine(position, rules, hint.line);
        engine_.startPractice();  // played for the player: no score of theirs
        say_(tr("デモ中: キーかクリックで止まります"));
        next();
    });
}

void Demo::stop() {
    if (!running_) return;
    worker_.cancel();
    running_ = false;
    line_ = {};
    say_(tr("デモを止めました"));
}

void Demo::next() {
    // While the search is still out there is no line yet to follow.
    if (!running_ || worker_.pending()) return;
    const auto move = line_.nextFrom(engine_.board, engine_.settings);
    if (!move) {
        running_ = false;
        line_ = {};
        return;
    }
    play_(*move);
}

}  // namespace mukur3
