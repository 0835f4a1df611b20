/*
 * Keeps one game's state apart from any window. commit records the statistics key at the first
 * move and, in practice, pushes the position before each move onto the undo history while clearing
 * redo. Outside practice, takeBackOneStep returns to the board's one-step copy at half the score;
 * in practice, undo and redo move whole positions between the two histories at no cost. finish
 * hands out a result once and then resets counting, and practice drops it. saved and resume carry
 * the board over an exit, turning the clock into time played and back.
 */
#include "engine/game.h"

#include <algorithm>
#include <cmath>

#include "engine/score.h"

namespace mukur3 {

void Game::commit(const Settings& settings, const Move& move) {
    // The key is taken only at the first move, so changing settings later in the same game leaves
    // the counted key unchanged.
    if (!counting_) counting_ = StatisticsKey::of(settings);
    if (practice) {
        undoHistory_.push_back(position());
        redoHistory_.clear();
    }
    apply(board, settings, move);
}

bool Game::canUndo() const {
    return practice ? !undoHistory_.empty() : board.undoAvailable;
}

bool Game::canRedo() const {
    return practice && !redoHistory_.empty();
}

void Game::takeBackOneStep() {
    board.pileCards = board.undoPileCards;
    board.pileCount = board.undoPileCount;
    board.undoAvailable = false;
    board.fanCount = 0;  // a spread three-card turn shows closed
    // Integer division truncates toward zero: 7 becomes 3, and -7 becomes -3.
    board.score /= 2;    // the price of taking a move back
}

bool Game::undo() {
    return stepThrough(undoHistory_, redoHistory_);
}

bool Game::redo() {
    return stepThrough(redoHistory_, undoHistory_);
}

bool Game::stepThrough(std::vector<Position>& from, std::vector<Position>& to) {
    if (!practice || from.empty()) return false;
    // The current position goes onto the other history first. With undo history [A, B] at position
    // C, undo leaves [A], restores B and puts C on redo.
    to.push_back(position());
    const Position next = from.back();
    from.pop_back();
    restore(next);
    return true;
}

void Game::forgetHistory() {
    undoHistory_.clear();
    redoHistory_.clear();
}

bool Game::startPractice() {
    if (practice) return false;
    practice = true;  // the one-step copy gives way to the history, which starts here
    return true;
}

std::optional<GameResult> Game::finish(bool cleared, double endTime) {
    if (practice) counting_.reset();
    if (!counting_) return std::nullopt;
    // A negative span counts as zero. Days become whole seconds: 0.01 days gives 864.
    const double days = std::max(0.0, elapsedDays(board.startTime, endTime));
    const GameResult result{*counting_, cleared, board.score,
                            static_cast<std::uint32_t>(std::lround(days * 86400))};
    counting_.reset();
    return result;
}

Game::Position Game::position() const {
    return {board.pileCards, board.pileCount, board.fanCount, board.score};
}

// A practice undo or redo costs nothing: the score is the position's.
void Game::restore(const Position& p) {
    board.pileCards = p.pileCards;
    board.pileCount = p.pileCount;
    board.fanCount = p.fanCount;
    board.score = p.score;
    board.undoAvailable = false;  // the history stands for the one-step copy
}

SavedGame Game::saved(const Settings& settings, double timeOfDay) const {
    SavedGame game;
    game.kind = settings.GAME;
    game.level = settings.Level;
    game.draw = settings.MEKURI;
    game.pairing = settings.SETCARD;
    game.deal = dealNumber;
    game.practice = practice;
    for (std::size_t pile = 0; pile < board.pileCards.size(); ++pile) {
        for (std::size_t slot = 0; slot < board.pileCards[pile].size(); ++slot) {
            // Slots past a pile's count are saved as kNoCard. The undo copy is saved only while it
            // is available.
            const bool inPile = static_cast<std::int32_t>(slot) < board.pileCount[pile];
            const bool inUndo = static_cast<std::int32_t>(slot) < board.undoPileCount[pile];
            game.pileCards[pile][slot] = inPile ? board.pileCards[pile][slot] : kNoCard;
            game.undoPileCards[pile][slot] =
                inUndo && board.undoAvailable ? board.undoPileCards[pile][slot] : kNoCard;
        }
    }
    game.pileCount = board.pileCount;
    game.undoAvailable = board.undoAvailable;
    if (board.undoAvailable) game.undoPileCount = board.undoPileCount;
    game.fanCount = board.fanCount;
    game.score = board.score;
    const double elapsed = elapsedDays(board.startTime, timeOfDay);
    // Keeps the elapsed time below one whole day, as the largest double under 1.0.
    game.elapsed = std::clamp(elapsed, 0.0, std::nextafter(1.0, 0.0));
    return game;
}

void Game::resume(const SavedGame& game, double timeOfDay) {
    board.pileCards = game.pileCards;
    board.pileCount = game.pileCount;
    board.undoPileCards = game.undoPileCards;
    board.undoPileCount = game.undoPileCount;
    board.undoAvailable = game.undoAvailable;
    board.fanCount = game.fanCount;
    board.score = game.score;
    // The clock goes on from the time played; a start before midnight reads as the day before.
    board.startTime = timeOfDay - game.elapsed;
    // A clock reading of 0.1 with 0.3 played gives -0.2, which becomes 0.8 on the day before.
    if (board.startTime < 0) board.startTime += 1.0;
    board.currentTime = timeOfDay;
    // A saved game without a deal number resumes as deal 0.
    dealNumber = game.deal.value_or(0);
    practice = game.practice;
}

}  // namespace mukur3
