// Turning cards from the stock one or three at a time, and turning the waste back over.
#include <cmath>

#include "engine/animation.h"
#include "engine/engine.h"

namespace mukur3 {

namespace {

// Grown by trunc(fx × i) px left and right and trunc(fy × i) px up and down.
Rect swollen(const Rect& r, double fx, double fy) {
    return r.grown(static_cast<int>(std::trunc(fx)), static_cast<int>(std::trunc(fy)));
}

}  // namespace

void Engine::clickStock() {
    const Board before = board;
    if (!board.empty(kStock)) {
        commit(Move::draw());
        if (settings.drawsThree()) {
            animateDrawThree(before);
        } else {
            animateDrawOne();
        }
    } else if (!board.empty(kWaste)) {
        host_.setPointer(layout.pointerHome);
        commit(Move::recycle());
        animateRecycle(before);
    }
    paint(board);
}

// The card lifts off the stock, folds over and lands face up on the waste.
void Engine::animateDrawOne() {
    sound(Sound::Turn);
    if (showsFrames()) {
        const Card card = board.top(kWaste);
        Board scene = board;
        --scene.pileCount[kWaste];
        paint(scene, true);
        const Rect stock = CardRect(kStock);
        const Rect waste = CardRect(kWaste);
        const Rect area = unite(stock, waste).grown(15, 25);
        auto frame = [&](const Rect& r, Card c) {
            const Sprite sprite{Sprite::Kind::CardImage, r, c, 0};
            host_.drawFrame(area, {&sprite, 1});
        };
        const Card back = static_cast<Card>(card | kFaceDownBit);
        Rect r = stock;
        for (int i = 1; i <= 9; ++i) {  // lift
            r = swollen(stock, 1.5 * i, 2.5 * i);
            frame(r, back);
            tickWait(1);
        }
        for (int i = 0; i < 5; ++i) {  // fold
            r.left += 17;
            frame(r, back);
            tickWait(1);
        }
        r.left = r.right - 10;
        for (int i = 0; i < 5; ++i) {  // unfold
            tickWait(1);
            r.right += 15;
            frame(r, card);
            tickWait(1);
        }
        for (int n = 9; n >= 0; --n) {  // settle
            frame(swollen(waste, 1.5 * n, 2.5 * n), card);
            tickWait(1);
        }
    }
    if (settings.bAnime) sound(Sound::Place);  // as the card settles
    repaint();
}

// The spread of the last turn closes a step at a time, then each card rises off the stock and
// slides onto the waste.
void Engine::animateDrawThree(const Board& before) {
    Board scene = before;
    while (scene.fanCount - 1 > 0) {
        --scene.fanCount;
        paint(scene);
        host_.showArea(layout.stockAreaWide);
        tickWait(settings.bAnime ? 3 : 1);
    }
    scene.fanCount = 0;
    const int n = board.count(kWaste) - before.count(kWaste);
    if (!settings.bAnime) {
        sound(Sound::Turn);
        repaint();
        return;
    }
    for (int j = 0; j < n; ++j) {
        scene.pop(kStock);
        paint(scene, true);
        scene.push(kWaste, board.at(kWaste, before.count(kWaste) + j));
        ++scene.fanCount;
        sound(Sound::Turn);
        if (!showsFrames()) continue;
        const Card card = scene.top(kWaste);
        const Rect stock = cardRect(layout, scene, settings, kStock, -1);
        auto frame = [&](const Rect& r, Card c) {
            const Sprite sprite{Sprite::Kind::CardImage, r, c, 0};
            host_.drawFrame(layout.stockAreaWide, {&sprite, 1});
        };
        Rect rise = stock;
        for (int i = 0; i <= 5; ++i) {
            tickWait(1);
            rise = swollen(stock, i * (j + 2), i * (j + 2.5));
            frame(rise, static_cast<Card>(card | kFaceDownBit));
        }
        const Rect waste = cardRect(layout, scene, settings, kWaste, -1);
        for (int step = 1; step <= 5; ++step) {
            tickWait(1);
            frame(interpolate(rise, waste, step, 5), card);
        }
    }
    repaint();
}

// The waste turns over into the stock card by card; any click ends the animation.
void Engine::animateRecycle(const Board& before) {
    Board scene = before;
    scene.fanCount = 0;
    const int h = before.count(kWaste);
    sound(Sound::Turn);
    bool animate = showsFrames();
    const Rect stock = layout.pile(kStock);
    const Rect waste = layout.pile(kWaste);
    for (int i = 0; i < h; ++i) {
        const Card card = scene.pop(kWaste);
        paint(scene, true);
        scene.push(kStock, card);
        Flight flight(host_, cardPicture(static_cast<Card>(card | kFaceDownBit)), waste);
        for (int n = animate ? 5 : 1; n >= 0; --n) {
            const int x = stock.left + static_cast<int>(std::trunc(n * 0.2 * (waste.left - stock.left)));
            flight.moveTo({x, stock.top});
            if (!animate) continue;
            tickWait(1);
            bool clicked = false;
            while (host_.pollInput(InputFilter::Mouse))
                clicked = true;
            if (clicked || host_.stopRequested()) animate = false;
        }
    }
    sound(Sound::Turn);
}

void Engine::toggleDrawThree() {
    settings.MEKURI = settings.drawsThree() ? 0 : 1;
    board.fanCount = 0;
    repaint();
}

}  // namespace mukur3
