/*
 * Drives the engine at game level: startup, choosing a kind, layout, undo and redo, and save and
 * resume. Outside practice, undo is the board's single undo copy; in practice the game's history
 * answers undo and redo, and showRestored repaints afterwards.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/score.h"

namespace mukur3 {

void Engine::start() {
    // The clock seeds the shuffle. clearBoard(false) shuffles without animation, and the two
    // counts are then zeroed so the table starts empty.
    random.seed(static_cast<std::uint32_t>(host_.calendar().seconds));
    clearBoard(false);
    board.pileCount[kStock] = 0;
    board.pileCount[kWaste] = 0;
    SelectGameKind(settings.GAME);
}

void Engine::SelectGameKind(int kind) {
    abandonGame();  // the table empties
    // Any kind other than 1 or 2 is stored as 0.
    settings.GAME = static_cast<std::uint8_t>(kind == 1 || kind == 2 ? kind : 0);
    // A deal of one kind is no position of another: the table empties, and its undo copy with it.
    board.pileCount.fill(0);
    board.fanCount = 0;
    // This is read before the history is forgotten, so the undo command is switched off only if it
    // was on.
    const bool undoShown = canUndo();
    game.forgetHistory();
    if (undoShown) dropUndo();
    board.foundationEnd = this->kind().foundationEnd();
    board.tableauEnd = this->kind().tableauEnd();
    Step reframe = Step::of(Step::Kind::Reframe);
    reframe.value = static_cast<int>(gameKind(settings));
    output({reframe});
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
    // Draw-three grows the area by 70 and 50 px on every side. Draw-one extends it 50 px toward
    // the side given by YAMA 2 to 5, or 50 px to the right otherwise.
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
    // The area is clamped at the view's origin. A negative stockAreaLimit means no limit;
    // otherwise the bottom is cut at the top of that pile.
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
    game.takeBackOneStep();
    host_.setUndoEnabled(false);
    showScore();
    repaint();
}

void Engine::MenuUndoClick() {
    // A refusal is reported only when there is no undo copy and game.counts() is true; otherwise
    // nothing happens.
    if (!practice) {
        if (board.undoAvailable) {
            undoMove();
        } else if (game.counts()) {
            host_.report(GameEvent::of(GameEvent::Kind::UndoRefused));
        }
        return;
    }
    if (game.undo()) showRestored();
}

void Engine::MenuRedoClick() {
    if (game.redo()) showRestored();
}

bool Engine::canUndo() const {
    return game.canUndo();
}

bool Engine::canRedo() const {
    return game.canRedo();
}

void Engine::startPractice() {
    if (!game.startPractice()) return;
    host_.setUndoEnabled(canUndo());
    showScore();
}

void Engine::showRestored() {
    host_.setUndoEnabled(canUndo());
    showScore();
    repaint();
}

bool Engine::inProgress() const {
    // True only when all 48 cards are on the table and the kind does not call the board cleared.
    // An emptied table therefore counts as no game.
    return board.totalCards() == kDeckSize && !kind().isCleared(board);
}

SavedGame Engine::savedGame() {
    return game.saved(settings, host_.calendar().timeOfDay);
}

void Engine::resumeGame(const SavedGame& kept) {
    // The settings are restored before SelectGameKind, which reads them for the kind and layout.
    // game.resume comes after, since SelectGameKind empties the table.
    settings.Level = kept.level;
    settings.MEKURI = kept.draw;
    settings.SETCARD = kept.pairing;
    SelectGameKind(kept.kind);
    game.resume(kept, host_.calendar().timeOfDay);
    host_.setUndoEnabled(canUndo());
    showScore();
    showClock();
    repaint();
}

}  // namespace mukur3
