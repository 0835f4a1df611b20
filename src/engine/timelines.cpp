// The builders of every card animation. Each reads like the animation it describes: a step is
// what the output shows, a pause is time passing, and nothing here waits.
#include <cmath>

#include "engine/kinds/kind.h"
#include "engine/timeline.h"
#include "engine/timeline_builder.h"

namespace mukur3 {

namespace {

// Grown by trunc(fx) px left and right and trunc(fy) px up and down.
Rect swollen(const Rect& r, double fx, double fy) {
    // Truncation is toward zero: the drawOneTimeline swell at i = 3 asks for 4.5 and 7.5 and grows
    // the rect by 4 and 7.
    return r.grown(static_cast<int>(std::trunc(fx)), static_cast<int>(std::trunc(fy)));
}

// The same card with kFaceDownBit set, so it is drawn as its back while in motion.
Card backOf(Card card) {
    return static_cast<Card>(card | kFaceDownBit);
}

// Without frames only the last position is drawn. With pause, every frame but the first waits one
// pause and a closing pause follows the last, so first 0 and last 10 cost 11 pauses.
void addFlight(Builder& b, const Picture& picture, const Rect& from, const Rect& to, int first, int last,
               int denominator, bool pause, bool frames) {
    b.flightFrom(from);
    if (!frames) first = last;
    for (int i = first; i <= last; ++i) {
        if (i > first && pause) b.pause();
        const Rect r = interpolate(from, to, i, denominator);
        b.flightTo(picture, {r.left, r.top});
    }
    // The last frame's pause: what follows waits for it.
    if (pause && first <= last) b.pause();
}

}  // namespace

// This counts steps rather than frames: a frame with two flights counts twice, and quiet frames
// are left out.
int Timeline::frameCount() const {
    int n = 0;
    for (const Group& g : groups) {
        for (const Frame& f : g.frames) {
            for (const Step& s : f.steps)
                n += s.kind == Step::Kind::FlightTo || s.kind == Step::Kind::DrawSprites;
        }
    }
    return n;
}

// Each pause is scaled by quarters with integer division before it is summed: a 21 ms pause at
// quarters 1 lasts 21 * 1 / 4 = 5 ms. A timeline that starts cut is timed by its quiet frames.
std::uint32_t Timeline::duration(std::uint32_t quarters) const {
    std::uint32_t ms = 0;
    for (const Group& g : groups) {
        for (const Frame& f : startsCut ? g.quiet : g.frames)
            ms += static_cast<std::uint32_t>(f.pauses) * (f.pauseMs * quarters / 4);
    }
    return ms;
}

std::uint32_t pauseQuarters(const Settings& s) {
    // With the animation off the pauses that are left (the closing spread, the finales) keep their
    // length.
    if (!s.bAnime) return 4;
    switch (animationSpeed(s)) {
        case AnimationSpeed::Fast:
            return 1;
        case AnimationSpeed::Instant:
            return 0;
        case AnimationSpeed::Normal:
            break;
    }
    return 4;
}

bool showsFrames(const Settings& s) {
    return s.bAnime && animationSpeed(s) != AnimationSpeed::Instant;
}

// Without the animation only the card and the final table are drawn. With it, the table is first
// painted one card short on the pile, so the turning sprite is drawn over an empty place.
Timeline turnOverTimeline(const Board& after, const Settings& settings, const Layout& layout, int pile) {
    Timeline t;
    Builder b(t);
    const Rect home = cardRect(layout, after, settings, pile, -1);
    if (settings.bAnime) {
        Board without = after;
        --without.pileCount[static_cast<std::size_t>(pile)];
        b.paint(without);
        b.sound(Sound::Turn);
        if (showsFrames(settings)) {
            Rect r = home;
            const Rect area = r.grown(12, 12);
            const Card face = after.top(pile);
            // Closing to edge-on, then opening on the face.
            for (int i = 0; i < 10; ++i) {
                // Each step takes 3 px off each side and adds 1 px above and below. After ten
                // steps the card is 60 px narrower and 20 px taller; the second loop undoes
                // exactly that and ends on home, and the 12 px margin of area covers the 10 px it
                // grows up and down.
                r = {r.left + 3, r.top - 1, r.right - 3, r.bottom + 1};
                b.sprite(area, r, backOf(face));
                b.pause();
            }
            for (int i = 0; i < 10; ++i) {
                r = {r.left - 3, r.top + 1, r.right + 3, r.bottom - 1};
                b.sprite(area, r, face);
                b.pause();
            }
        }
    }
    b.drawCard(home, after.top(pile));
    b.sound(Sound::Place);
    b.paint(after);
    return t;
}

// The waste is painted one card short (stock pile only) while the card moves as a sprite, and the
// final paint puts the card in place. The swell reaches trunc(13.5) = 13 and trunc(22.5) = 22 px,
// inside the area's 15 and 25 px margins.
Timeline drawOneTimeline(const Board& after, const Settings& settings, const Layout& layout) {
    Timeline t;
    Builder b(t);
    b.sound(Sound::Turn);
    if (showsFrames(settings)) {
        const Card card = after.top(kWaste);
        Board scene = after;
        --scene.pileCount[kWaste];
        b.paint(scene, true);
        const Rect stock = cardRect(layout, after, settings, kStock, -1);
        const Rect waste = cardRect(layout, after, settings, kWaste, -1);
        const Rect area = unite(stock, waste).grown(15, 25);
        // The card lifts off the stock, folds over and lands face up on the waste.
        Rect r = stock;
        for (int i = 1; i <= 9; ++i) {
            r = swollen(stock, 1.5 * i, 2.5 * i);
            b.sprite(area, r, backOf(card));
            b.pause();
        }
        for (int i = 0; i < 5; ++i) {
            // The left edge moves 85 px over five frames, folding the back toward the waste.
            r.left += 17;
            b.sprite(area, r, backOf(card));
            b.pause();
        }
        // The face opens from a 10 px strip and widens by 75 px over five frames, each waiting two
        // pauses.
        r.left = r.right - 10;
        for (int i = 0; i < 5; ++i) {
            b.pause();
            r.right += 15;
            b.sprite(area, r, card);
            b.pause();
        }
        // The card shrinks from the same swell down to the waste's own rect, so the last sprite
        // matches where the card is then painted.
        for (int n = 9; n >= 0; --n) {
            b.sprite(area, swollen(waste, 1.5 * n, 2.5 * n), card);
            b.pause();
        }
    }
    if (settings.bAnime) b.sound(Sound::Place);  // as the card settles
    b.paint(after);
    b.show(layout.viewRect);
    return t;
}

Timeline drawThreeTimeline(const Board& before, const Board& after, const Settings& settings,
                           const Layout& layout) {
    Timeline t;
    Builder b(t);
    // The spread of the last turn closes a step at a time.
    Board scene = before;
    // A spread of 3 is painted at 2 and at 1 before it drops to 0; a spread of 1 or 0 paints
    // nothing here. With the animation off, each step still waits one full pause.
    while (scene.fanCount - 1 > 0) {
        --scene.fanCount;
        b.paint(scene);
        b.show(layout.stockAreaWide);
        b.pause(settings.bAnime ? 3 : 1);
    }
    scene.fanCount = 0;
    // This is fewer than three when the stock runs short.
    const int n = after.count(kWaste) - before.count(kWaste);
    if (!settings.bAnime) {
        b.sound(Sound::Turn);
        b.paint(after);
        b.show(layout.viewRect);
        return t;
    }
    // Each card rises off the stock and slides onto the waste.
    for (int j = 0; j < n; ++j) {
        scene.pop(kStock);
        b.paint(scene, true);
        scene.push(kWaste, after.at(kWaste, before.count(kWaste) + j));
        ++scene.fanCount;
        b.sound(Sound::Turn);
        if (!showsFrames(settings)) continue;
        const Card card = scene.top(kWaste);
        const Rect stock = cardRect(layout, scene, settings, kStock, -1);
        Rect rise = stock;
        for (int i = 0; i <= 5; ++i) {
            b.pause();
            // Later cards rise higher: at i = 5 the first grows by 10 and 12 px, the third by 20
            // and 22.
            rise = swollen(stock, i * (j + 2), i * (j + 2.5));
            b.sprite(layout.stockAreaWide, rise, backOf(card));
        }
        const Rect waste = cardRect(layout, scene, settings, kWaste, -1);
        for (int step = 1; step <= 5; ++step) {
            b.pause();
            b.sprite(layout.stockAreaWide, interpolate(rise, waste, step, 5), card);
        }
    }
    b.paint(after);
    b.show(layout.viewRect);
    return t;
}

Timeline recycleTimeline(const Board& before, const Settings& settings, const Layout& layout) {
    Timeline t;
    // Any mouse input plays the rest of the current card's group without pauses, then the quiet
    // frames of the cards after it. When frames are not shown, only the quiet frames run.
    t.cut = {CutRule::By::AnyMouse, CutRule::Then::RestOfGroupAtOnce, false};
    t.startsCut = !showsFrames(settings);
    Builder b(t);
    Board scene = before;
    scene.fanCount = 0;
    b.group();
    b.sound(Sound::Turn);
    b.quiet();
    b.sound(Sound::Turn);
    const Rect stock = layout.pile(kStock);
    const Rect waste = layout.pile(kWaste);
    // The card's left edge n fifths of the way from the stock to the waste, truncated: with the
    // stock at 10 and the waste at 110, x(3) is 70.
    auto x = [&](int n) {
        return stock.left + static_cast<int>(std::trunc(n * 0.2 * (waste.left - stock.left)));
    };
    // The waste's top card is popped first and pushed onto the stock first, so the order reverses
    // and the last card popped lies on top.
    for (int i = before.count(kWaste); i > 0; --i) {
        const Card card = scene.pop(kWaste);
        const Picture back = cardPicture(backOf(card));
        b.group();
        // Each frame waits, then any mouse input ends the animation.
        for (int n = 5; n >= 0; --n) {
            if (n == 5) {
                b.paint(scene, true);
                b.flightFrom(waste);
            }
            b.flightTo(back, {x(n), stock.top});
            b.pause();
            b.takeInput();
        }
        // Cut short, a card shows only its last two positions.
        b.quiet();
        b.paint(scene, true);
        b.flightFrom(waste);
        b.flightTo(back, {x(1), stock.top});
        b.flightTo(back, {x(0), stock.top});
        scene.push(kStock, card);
    }
    b.group();
    b.sound(Sound::Turn);
    b.quiet();
    b.sound(Sound::Turn);
    return t;
}

Timeline shuffleTimeline(const Board& empty, const std::vector<Card>& shuffled, const Settings& settings,
                         const Layout& layout, const Rect& area) {
    Timeline t;
    Builder b(t);
    b.paint(empty);
    b.show(layout.viewRect);
    // No pauses are added between cards, so all of the deck's paints land in one frame.
    if (!settings.bAnime) return t;
    Board scene = empty;
    for (const Card card : shuffled) {
        scene.push(kWaste, card);
        b.paint(scene, true);
        b.show(area);
    }
    return t;
}

Timeline gatherTimeline(const Board& shuffled, const Settings& settings, const Rect& area) {
    Timeline t;
    t.cut = {CutRule::By::LeftPress, CutRule::Then::QuietFromThisGroup, true};
    t.startsCut = !showsFrames(settings);
    Builder b(t);
    Board scene = shuffled;
    // The waste turns over into the stock: the first card shuffled ends on top. Each mouse input
    // costs a pause; a left click ends the animation.
    for (int i = 0; i < kDeckSize; ++i) {
        scene.at(kStock, i) = scene.at(kWaste, kDeckSize - 1 - i);
        scene.at(kWaste, kDeckSize - 1 - i) = kNoCard;
        ++scene.pileCount[kStock];
        --scene.pileCount[kWaste];
        b.group();
        // Input is taken before the card's paint, so a cut at this card plays this card's quiet
        // frames and those after it.
        b.takeInput();
        b.paint(scene, true);
        b.show(area);
        b.quiet();
        const int gathered = i + 1;
        // Cut short, the table is repainted only after every eighth card and after each of the
        // last three, the last of which shows the full stock.
        if (gathered % 8 == 0 || gathered >= kDeckSize - 2) {
            b.paint(scene, true);
            b.show(area);
        }
    }
    return t;
}

Timeline dealTimeline(Board& board, const Settings& settings, const Layout& layout) {
    Timeline t;
    t.cut = {CutRule::By::LeftPress, CutRule::Then::JumpToGroupEnd, false};
    t.startsCut = !settings.bAnime;
    Builder b(t);
    // The stock counts every card again. Each callback then takes the card in stockSlot, sets its
    // face-down flag as the kind's deal asks, and moves it to the top of pile.
    board.pileCount[kStock] = kDeckSize;
    int stockSlot = kDeckSize - 1;  // every card comes from the top of the stock
    kindOf(settings).deal(settings.Level, [&](int pile, bool faceDown) {
        const Card stockCard = board.at(kStock, stockSlot);
        const Card card = makeCard(cardMonth(stockCard), cardInMonth(stockCard), faceDown);
        const Rect from = cardRect(layout, board, settings, kStock, stockSlot);
        board.at(pile, board.count(pile)) = card;
        --board.pileCount[kStock];
        const Board scene = board;  // the stock one shorter, the target not yet grown
        ++board.pileCount[static_cast<std::size_t>(pile)];
        board.at(kStock, stockSlot) = kNoCard;
        const Rect to = cardRect(layout, board, settings, pile, -1);
        // The first two cards of a deal fly even after a click.
        b.group(stockSlot > kDeckSize - 3);
        // The break hint is marked 2 before the first card and 0 once the deal is over.
        if (stockSlot == kDeckSize - 1) b.mark(Step::Kind::BreakHint, 2);
        b.paint(scene);
        b.sound(Sound::Fly);
        b.flightFrom(from);
        const Picture picture = cardPicture(card);
        const int first = showsFrames(settings) ? 19 : 0;  // instant: the last frame alone
        // Frames 19 down to 0 carry the card from the stock to the pile in twentieths. Each frame
        // after the first waits 20 ms and then takes input, so a left press jumps to the group's
        // last frame.
        for (int n = first; n >= 0; --n) {
            if (n < first) {
                b.pause(1, 20);
                b.takeInput();
            }
            const Rect r = interpolate(to, from, n, 20);
            b.flightTo(picture, {r.left, r.top});
        }
        b.showFlight();
        b.drawCard(to, card);
        if (!faceDown) b.sound(Sound::Place);
        // Cut short, or with the animation off, a card shows only the scene, the stock area and
        // the card landing.
        b.quiet();
        b.paint(scene);
        b.show(from.grown(3, 3));
        b.drawCard(to, card);
        if (!faceDown) b.sound(Sound::Place);
        --stockSlot;
    });
    b.mark(Step::Kind::BreakHint, 0);
    return t;
}

Timeline flightTimeline(const Picture& picture, const Rect& from, const Rect& to, int first, int last,
                        int denominator, bool pause, const Settings& settings) {
    Timeline t;
    Builder b(t);
    addFlight(b, picture, from, to, first, last, denominator, pause, showsFrames(settings));
    return t;
}

Timeline pairTimeline(const Board& after, const Settings& settings, const Layout& layout, int pairPile,
                      int partnerHome, const Rect& dropped) {
    Timeline t;
    Builder b(t);
    const bool frames = showsFrames(settings);
    // When the partner lay on the pair pile itself, it is on top there, so the dropped card sits
    // just below it.
    const int cardSlot = after.count(pairPile) - (partnerHome == pairPile ? 2 : 1);
    const int partnerSlot = after.count(partnerHome) - 1;
    Board scene = after;
    // Both cards are taken off the scene, twice from one pile when they share it, so each flight
    // passes over an empty place.
    --scene.pileCount[static_cast<std::size_t>(pairPile)];
    --scene.pileCount[static_cast<std::size_t>(partnerHome)];
    b.paint(scene);
    addFlight(b, cardPicture(after.at(pairPile, cardSlot)), dropped,
              cardRect(layout, after, settings, pairPile, cardSlot), 0, 10, 10, true, frames);
    // The dropped card is put back before the partner flies, so it shows beneath the partner's
    // flight.
    ++scene.pileCount[static_cast<std::size_t>(pairPile)];
    b.paint(scene);
    b.show(unite(dropped, cardRect(layout, after, settings, pairPile, -1)));
    // The partner's flight also starts from dropped, at its first twentieth, and costs 20 pauses.
    addFlight(b, cardPicture(after.at(partnerHome, partnerSlot)), dropped,
              cardRect(layout, after, settings, partnerHome, partnerSlot), 1, 20, 20, true, frames);
    return t;
}

}  // namespace mukur3
