#include "engine/animation.h"

#include <algorithm>

#include "engine/engine.h"

namespace mukur3 {

Picture cardPicture(Card card) {
    return {Sprite{Sprite::Kind::CardImage, cardAt(0, 0), card, 0}};
}

Picture runPicture(std::span<const Card> cards, int step) {
    const int height = kCardHeight + step * (static_cast<int>(cards.size()) - 1);
    Picture picture;
    picture.push_back(
        {Sprite::Kind::Fill, {0, 0, kCardWidth, height}, kNoCard, isRedCard(cards.front()) ? kRed : kBlack});
    int y = 0;
    for (Card c : cards) {
        picture.push_back({Sprite::Kind::CardImage, cardAt(0, y), c, 0});
        y += step;
    }
    return picture;
}

Rect pictureBounds(const Picture& picture) {
    Rect bounds = picture.front().rect;
    for (const Sprite& s : picture)
        bounds = unite(bounds, s.rect);
    return bounds;
}

Picture placed(const Picture& picture, Point topLeft) {
    Picture moved = picture;
    for (Sprite& s : moved)
        s.rect = s.rect.moved(topLeft.x, topLeft.y);
    return moved;
}

Rect interpolate(const Rect& a, const Rect& b, int i, int n) {
    auto edge = [&](int from, int to) { return from + (to - from) * i / n; };
    return {edge(a.left, b.left), edge(a.top, b.top), edge(a.right, b.right), edge(a.bottom, b.bottom)};
}

Flight::Flight(Host& host, Picture picture, const Rect& start)
    : host_(host), picture_(std::move(picture)), last_(start) {}

void Flight::moveTo(Point topLeft) {
    const Picture frame = placed(picture_, topLeft);
    const Rect next = pictureBounds(frame);
    if (next == last_) return;
    host_.drawFrame(unite(last_, next), frame);
    last_ = next;
}

namespace {

// The share of each pause an animation waits, in quarters. With the animation off the pauses that
// are left (the closing spread, the finales) keep their length.
std::uint32_t pauseQuarters(const Settings& s) {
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

}  // namespace

std::uint32_t Engine::pauseFrom(std::uint32_t mark, std::uint32_t ms) {
    const std::uint32_t wait = ms * pauseQuarters(settings) / 4;
    for (;;) {
        const std::uint32_t now = host_.tickCount();
        const std::uint32_t elapsed = now - mark;
        if (elapsed >= wait || host_.stopRequested()) return now;
        host_.sleep(wait - elapsed);
    }
}

void Engine::tickWait(int steps) {
    std::uint32_t mark = host_.tickCount();
    for (steps = std::min(steps, 500); steps > 0 && !host_.stopRequested(); --steps)
        mark = pauseFrom(mark, 21);  // more than 20 ms
}

bool Engine::showsFrames() const {
    return settings.bAnime && animationSpeed(settings) != AnimationSpeed::Instant;
}

void Engine::sound(Sound id) {
    if (settings.bWave) host_.playSound(id);
}

void Engine::repaint() {
    paint(board);
    host_.showArea(layout.viewRect);
}

void Engine::paint(const Board& scene, bool stockOnly) {
    host_.paintTable(scene, stockOnly);
}

void Engine::paintWithout(int pile, int cards) {
    Board scene = board;
    scene.pileCount[static_cast<std::size_t>(pile)] -= cards;
    if (pile == kWaste) scene.fanCount = std::max(scene.fanCount - 1, 0);
    paint(scene);
}

void Engine::fly(const Picture& picture, const Rect& from, const Rect& to, int first, int last,
                 int denominator, bool pause) {
    Flight flight(host_, picture, from);
    if (!showsFrames()) first = last;
    for (int i = first; i <= last; ++i) {
        const Rect r = interpolate(from, to, i, denominator);
        flight.moveTo({r.left, r.top});
        if (pause) tickWait(1);
    }
}

void Engine::animateTurnOver(int pile) {
    paintWithout(pile, 1);
    sound(Sound::Turn);
    if (!showsFrames()) return;
    Rect r = CardRect(pile);
    const Rect area = r.grown(12, 12);
    const Card face = board.top(pile);
    auto frame = [&](Card card) {
        const Sprite sprite{Sprite::Kind::CardImage, r, card, 0};
        host_.drawFrame(area, {&sprite, 1});
        tickWait(1);
    };
    // Closing to edge-on, then opening on the face.
    for (int i = 0; i < 10; ++i) {
        r = {r.left + 3, r.top - 1, r.right - 3, r.bottom + 1};
        frame(static_cast<Card>(face | kFaceDownBit));
    }
    for (int i = 0; i < 10; ++i) {
        r = {r.left - 3, r.top + 1, r.right + 3, r.bottom - 1};
        frame(face);
    }
}

}  // namespace mukur3
