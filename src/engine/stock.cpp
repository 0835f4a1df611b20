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

Card turnedUp(Card stockCard) {
    return makeCard(cardMonth(stockCard), cardInMonth(stockCard));
}

}  // namespace

void Engine::clickStock() {
    if (!board.empty(kStock)) {
        saveUndo();
        if (settings.MEKURI == 1) {
            drawThree();
        } else {
            drawOne();
        }
    } else if (!board.empty(kWaste)) {
        recycleWaste();
    }
    host_.paintTable(false);
}

void Engine::drawOne() {
    const Card card = turnedUp(board.pop(kStock));
    sound(kSoundTurn);
    if (settings.bAnime) {
        host_.paintTable(true);
        const Rect stock = CardRect(kStock);
        const Rect waste = CardRect(kWaste, board.count(kWaste));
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
        sound(kSoundPlace);
    }
    board.push(kWaste, card);
    repaint();
}

void Engine::drawThree() {
    if (board.empty(kStock)) return;
    // The previous fan closes a step at a time.
    while (board.fanCount - 1 > 0) {
        --board.fanCount;
        host_.paintTable(false);
        host_.showArea(layout.stockAreaWide);
        tickWait(settings.bAnime ? 3 : 1);
    }
    board.fanCount = 0;
    const int n = std::min(3, board.count(kStock));
    if (settings.bAnime) {
        for (int j = 0; j < n; ++j) {
            const Card card = turnedUp(board.pop(kStock));
            host_.paintTable(true);
            board.push(kWaste, card);
            ++board.fanCount;
            sound(kSoundTurn);
            const Rect stock = CardRect(kStock);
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
            const Rect waste = CardRect(kWaste);
            for (int step = 1; step <= 5; ++step) {
                tickWait(1);
                frame(interpolate(rise, waste, step, 5), card);
            }
        }
    } else {
        board.fanCount = n;
        sound(kSoundTurn);
        for (int j = 0; j < n; ++j)
            board.push(kWaste, turnedUp(board.pop(kStock)));
    }
    repaint();
}

void Engine::recycleWaste() {
    host_.setPointer(layout.pointerHome);
    board.fanCount = 0;
    dropUndo();  // a recycle cannot be undone
    const int h = board.count(kWaste);
    sound(kSoundTurn);
    bool animate = settings.bAnime;
    const Rect stock = layout.pile(kStock);
    const Rect waste = layout.pile(kWaste);
    for (int i = 0; i < h; ++i) {
        // The waste turns over as a whole: the first card drawn is the stock's top again.
        const Card card = board.at(kWaste, h - 1 - i);
        board.at(kWaste, h - 1 - i) = kNoCard;
        --board.pileCount[kWaste];
        host_.paintTable(true);
        board.at(kStock, i) = card;
        ++board.pileCount[kStock];
        Flight flight(host_, cardPicture(static_cast<Card>(card | kFaceDownBit)), waste);
        for (int n = animate ? 5 : 1; n >= 0; --n) {
            const int x = stock.left + static_cast<int>(std::trunc(n * 0.2 * (waste.left - stock.left)));
            flight.moveTo({x, stock.top});
            if (!animate) continue;
            tickWait(1);
            // Any click turns the animation off for the rest of the recycle.
            bool clicked = false;
            while (host_.pollInput(InputFilter::Mouse))
                clicked = true;
            if (clicked || host_.stopRequested()) animate = false;
        }
    }
    sound(kSoundTurn);
    board.pileCount[kWaste] = 0;
}

void Engine::toggleDrawThree() {
    settings.MEKURI = settings.MEKURI == 1 ? 0 : 1;
    board.fanCount = 0;
    repaint();
}

}  // namespace mukur3
