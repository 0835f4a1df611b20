#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/score.h"

namespace mukur3 {

Engine::Engine(Settings& s, Host& host) : settings(s), host_(host) {}

void Engine::start() {
    random.seed(static_cast<std::uint32_t>(host_.calendarSeconds()));
    clearBoard(false);
    board.pileCount[kStock] = 0;
    board.pileCount[kWaste] = 0;
    SelectGameKind(settings.GAME);
}

void Engine::SelectGameKind(int kind) {
    abandonGame();  // the table empties
    settings.GAME = static_cast<std::uint8_t>(kind == 1 || kind == 2 ? kind : 0);
    // A deal of one kind is no position of another: the table empties, and its undo copy with it.
    board.pileCount.fill(0);
    board.fanCount = 0;
    const bool undoShown = canUndo();
    forgetHistory();
    if (undoShown) dropUndo();
    board.foundationEnd = this->kind().foundationEnd();
    board.tableauEnd = this->kind().tableauEnd();
    host_.reframeCards(gameKind(settings));
    LayoutBoard(layout.viewRect.width(), layout.viewRect.height());
}

void Engine::LayoutBoard(int width, int height) {
    layoutBoard(layout, kind(), width, height);
}

void Engine::resizeView(int width, int height) {
    layout.viewRect = {0, 0, width, height};
    LayoutBoard(width, height);
}

Rect Engine::CardRect(int pile, int index, int slot) const {
    return cardRect(layout, board, settings, pile, index, slot);
}

Rect Engine::PileExtent(int pile) const {
    return pileExtent(layout, board, settings, pile);
}

Rect Engine::stockWasteArea() const {
    Rect area = unite(layout.pile(kStock), layout.pile(kWaste));
    if (settings.drawsThree()) {
        area = area.grown(70, 50);
    } else {
        switch (settings.YAMA) {
            case 2:
                area = {area.left - 50, area.top - 50, area.right, area.bottom};
                break;
            case 3:
                area = {area.left, area.top - 50, area.right + 50, area.bottom};
                break;
            case 4:
                area = {area.left - 50, area.top, area.right, area.bottom + 50};
                break;
            case 5:
                area = {area.left, area.top, area.right + 50, area.bottom + 50};
                break;
            default:
                area.right += 50;
                break;
        }
    }
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    if (const int limit = kind().stockAreaLimit(); limit >= 0) {
        area.bottom = std::min(area.bottom, layout.pile(limit).top);
    }
    return area;
}

void Engine::dropUndo() {
    board.undoAvailable = false;
    host_.setUndoEnabled(false);
}

void Engine::undoMove() {
    board.pileCards = board.undoPileCards;
    board.pileCount = board.undoPileCount;
    dropUndo();
    board.fanCount = 0;  // a spread three-card turn shows closed
    board.score /= 2;    // the price of taking a move back
    showScore();
    repaint();
}

void Engine::MenuUndoClick() {
    if (!practice) {
        if (board.undoAvailable) undoMove();
        return;
    }
    if (undoHistory_.empty()) return;
    redoHistory_.push_back(position());
    const Position before = undoHistory_.back();
    undoHistory_.pop_back();
    restorePosition(before);
}

void Engine::MenuRedoClick() {
    if (!practice || redoHistory_.empty()) return;
    undoHistory_.push_back(position());
    const Position after = redoHistory_.back();
    redoHistory_.pop_back();
    restorePosition(after);
}

bool Engine::canUndo() const {
    return practice ? !undoHistory_.empty() : board.undoAvailable;
}

bool Engine::canRedo() const {
    return practice && !redoHistory_.empty();
}

void Engine::startPractice() {
    if (practice) return;
    practice = true;
    // The one-step copy gives way to the history, which starts here.
    host_.setUndoEnabled(canUndo());
    showScore();
}

Engine::Position Engine::position() const {
    return {board.pileCards, board.pileCount, board.fanCount, board.score};
}

// A practice undo or redo costs nothing: the score is the position's.
void Engine::restorePosition(const Position& p) {
    board.pileCards = p.pileCards;
    board.pileCount = p.pileCount;
    board.fanCount = p.fanCount;
    board.score = p.score;
    board.undoAvailable = false;  // the history stands for the one-step copy
    host_.setUndoEnabled(canUndo());
    showScore();
    repaint();
}

void Engine::forgetHistory() {
    undoHistory_.clear();
    redoHistory_.clear();
}

bool Engine::inProgress() const {
    return board.totalCards() == kDeckSize && !kind().isCleared(board);
}

SavedGame Engine::savedGame() {
    SavedGame game;
    game.kind = settings.GAME;
    game.level = settings.Level;
    game.draw = settings.MEKURI;
    game.pairing = settings.SETCARD;
    game.deal = dealNumber;
    game.practice = practice;
    for (std::size_t pile = 0; pile < board.pileCards.size(); ++pile) {
        for (std::size_t slot = 0; slot < board.pileCards[pile].size(); ++slot) {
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
    const double elapsed = elapsedDays(board.startTime, host_.timeOfDay());
    game.elapsed = std::clamp(elapsed, 0.0, std::nextafter(1.0, 0.0));
    return game;
}

void Engine::resumeGame(const SavedGame& game) {
    settings.Level = game.level;
    settings.MEKURI = game.draw;
    settings.SETCARD = game.pairing;
    SelectGameKind(game.kind);
    board.pileCards = game.pileCards;
    board.pileCount = game.pileCount;
    board.undoPileCards = game.undoPileCards;
    board.undoPileCount = game.undoPileCount;
    board.undoAvailable = game.undoAvailable;
    board.fanCount = game.fanCount;
    board.score = game.score;
    // The clock goes on from the time played; a start before midnight reads as the day before.
    board.startTime = host_.timeOfDay() - game.elapsed;
    if (board.startTime < 0) board.startTime += 1.0;
    board.currentTime = host_.timeOfDay();
    dealNumber = game.deal.value_or(0);
    practice = game.practice;
    host_.setUndoEnabled(canUndo());
    showScore();
    host_.showElapsed(elapsedDays(board.startTime, board.currentTime));
    repaint();
}

}  // namespace mukur3
