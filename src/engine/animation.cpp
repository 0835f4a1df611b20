/*
 * Builds sprite pictures for moving cards and the engine's output helpers. Each sound, beep or
 * repaint becomes a one-frame timeline, with an optional scene, passed to play. A flight hands its
 * picture and start and end rectangles to flightTimeline.
 */
#include "engine/animation.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"
#include "engine/timeline.h"

namespace mukur3 {

Picture cardPicture(Card card) {
    return {Sprite::image(cardAt(0, 0), card)};
}

Picture runPicture(std::span<const Card> cards, int step) {
    // Example: three cards with step 20 give a height of kCardHeight + 40. The span must not be
    // empty, since front() is read for the background colour.
    const int height = kCardHeight + step * (static_cast<int>(cards.size()) - 1);
    Picture picture;
    picture.push_back(Sprite::fill({0, 0, kCardWidth, height}, isRedCard(cards.front()) ? kRed : kBlack));
    int y = 0;
    for (Card c : cards) {
        picture.push_back(Sprite::image(cardAt(0, y), c));
        y += step;
    }
    return picture;
}

Rect pictureBounds(const Picture& picture) {
    // The picture must hold at least one sprite, because the first rectangle seeds the union.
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
    // Example: a.left 0, b.left 100, i 1, n 3 gives 33. At i = n the result is exactly b; n must
    // not be 0.
    auto edge = [&](int from, int to) { return from + (to - from) * i / n; };
    return {edge(a.left, b.left), edge(a.top, b.top), edge(a.right, b.right), edge(a.bottom, b.bottom)};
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
    // The whole table is painted as scene 0, from a copy of the current board, and then the view
    // rectangle is shown.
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
    // A copy is painted, so the real board is unchanged. Taking from the waste also removes one
    // fan position, floored at 0.
    scene.pileCount[static_cast<std::size_t>(pile)] -= cards;
    if (pile == kWaste) scene.fanCount = std::max(scene.fanCount - 1, 0);
    paint(scene);
}

void Engine::fly(const Picture& picture, const Rect& from, const Rect& to, int first, int last,
                 int denominator, bool pause) {
    play(flightTimeline(picture, from, to, first, last, denominator, pause, settings));
}

}  // namespace mukur3
