// Turning cards from the stock one or three at a time, and turning the waste back over.
#include "engine/engine.h"

namespace mukur3 {

void Engine::clickStock() {
    const Board before = board;
    if (!board.empty(kStock)) {
        commit(Move::draw());
        play(settings.drawsThree() ? drawThreeTimeline(before, board, settings, layout)
                                   : drawOneTimeline(board, settings, layout));
    } else if (!board.empty(kWaste)) {
        host_.setPointer(layout.pointerHome);
        commit(Move::recycle());
        play(recycleTimeline(before, settings, layout));
    }
    paint(board);
}

void Engine::toggleDrawThree() {
    settings.MEKURI = settings.drawsThree() ? 0 : 1;
    board.fanCount = 0;
    repaint();
}

}  // namespace mukur3
