#include "engine/animation.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/timeline.h"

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

std::uint32_t Engine::pauseFrom(std::uint32_t mark, std::uint32_t ms) {
    const std::uint32_t wait = ms * pauseQuarters(settings) / 4;
    for (;;) {
        const std::uint32_t now = host_.tickCount();
        const std::uint32_t elapsed = now - mark;
        if (elapsed >= wait || host_.stopRequested()) {
            if (player_.paced && wait > 0) player_.paced(mark + wait, now);
            return now;
        }
        host_.sleep(wait - elapsed);
    }
}

void Engine::tickWait(int steps) {
    std::uint32_t mark = host_.tickCount();
    for (steps = std::min(steps, 500); steps > 0 && !host_.stopRequested(); --steps)
        mark = pauseFrom(mark, 21);  // more than 20 ms
}

bool Engine::showsFrames() const {
    return mukur3::showsFrames(settings);
}

void Engine::output(std::vector<Step> steps, const Board* scene) {
    Timeline timeline;
    if (scene) timeline.scenes.push_back(*scene);
    Frame frame;
    frame.steps = std::move(steps);
    timeline.groups.emplace_back().frames.push_back(std::move(frame));
    play(std::move(timeline));
}

void Engine::sound(Sound id) {
    Step s = Step::of(Step::Kind::PlaySound);
    s.sound = id;
    output({s});
}

void Engine::beep(int type) {
    Step s = Step::of(Step::Kind::Beep);
    s.value = type;
    output({s});
}

void Engine::repaint() {
    Step s = Step::of(Step::Kind::PaintTable);
    s.scene = 0;
    output({s, Step::of(Step::Kind::ShowArea, layout.viewRect)}, &board);
}

void Engine::paint(const Board& scene, bool stockOnly) {
    Step s = Step::of(Step::Kind::PaintTable);
    s.scene = 0;
    s.stockOnly = stockOnly;
    output({s}, &scene);
}

void Engine::paintWithout(int pile, int cards) {
    Board scene = board;
    scene.pileCount[static_cast<std::size_t>(pile)] -= cards;
    if (pile == kWaste) scene.fanCount = std::max(scene.fanCount - 1, 0);
    paint(scene);
}

void Engine::fly(const Picture& picture, const Rect& from, const Rect& to, int first, int last,
                 int denominator, bool pause) {
    play(flightTimeline(picture, from, to, first, last, denominator, pause, settings));
}

}  // namespace mukur3
