#include "engine/engine.h"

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
    switch (kind) {
        case 1:
            settings.GAME = 1;
            board.foundationEnd = 4;
            board.tableauEnd = 12;
            break;
        case 2:
            settings.GAME = 2;
            board.foundationEnd = 3;
            board.tableauEnd = 34;
            break;
        default:
            settings.GAME = 0;
            board.foundationEnd = 6;
            board.tableauEnd = 13;
            break;
    }
    host_.reframeCards(settings.GAME);
    LayoutBoard(layout.viewRect.width(), layout.viewRect.height());
}

void Engine::LayoutBoard(int width, int height) {
    layoutBoard(layout, gameKind(settings), width, height);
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
    if (settings.MEKURI == 1) {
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
    switch (gameKind(settings)) {
        case 0:
            area.bottom = std::min(area.bottom, layout.pile(kFirstTableau).top);
            break;
        case 1:
            area.bottom = std::min(area.bottom, layout.pile(2).top);
            break;
        default:
            break;
    }
    return area;
}

void Engine::saveUndo() {
    board.undoPileCards = board.pileCards;
    board.undoPileCount = board.pileCount;
    board.undoAvailable = true;
    host_.setUndoEnabled(true);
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
    if (board.undoAvailable) undoMove();
}

}  // namespace mukur3
