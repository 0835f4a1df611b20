#include "engine/animation.h"

#include <algorithm>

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
    return mukur3::showsFrames(settings);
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
    play(flightTimeline(picture, from, to, first, last, denominator, pause, settings));
}

// Shows a timeline as it comes, pausing on the host's clock and taking the mouse input it takes.
bool Engine::play(const Timeline& timeline) {
    bool cut = timeline.startsCut;
    Rect flight{};
    std::uint32_t mark = host_.tickCount();
    auto show = [&](const Frame& frame) {
        for (const Step& s : frame.steps) {
            switch (s.kind) {
                case Step::Kind::PaintTable:
                    paint(timeline.scenes[static_cast<std::size_t>(s.scene)], s.stockOnly);
                    break;
                case Step::Kind::ShowArea:
                    host_.showArea(s.rect);
                    break;
                case Step::Kind::DrawCard:
                    host_.drawCardOnView(s.rect, s.card);
                    break;
                case Step::Kind::DrawSprites:
                    host_.drawFrame(s.rect, s.sprites);
                    break;
                case Step::Kind::FlightFrom:
                    flight = s.rect;
                    break;
                case Step::Kind::FlightTo: {
                    const Rect next = pictureBounds(s.sprites);
                    if (next == flight) break;
                    host_.drawFrame(unite(flight, next), s.sprites);
                    flight = next;
                    break;
                }
                case Step::Kind::ShowFlight:
                    host_.showArea(flight);
                    break;
                case Step::Kind::PlaySound:
                    sound(s.sound);
                    break;
            }
        }
        mark = host_.tickCount();
    };
    auto pause = [&](const Frame& frame) {
        for (int i = 0; i < frame.pauses; ++i)
            mark = pauseFrom(mark, frame.pauseMs);
    };
    // Every mouse input waiting is taken; whether one of them cuts the animation short.
    auto cutBy = [&](const CutRule& rule) {
        bool hit = false;
        while (const auto event = host_.pollInput(InputFilter::Mouse)) {
            if (rule.pausePerInput) tickWait(1);
            hit |= rule.by == CutRule::By::AnyMouse ||
                   (rule.by == CutRule::By::LeftPress && event->isLeftPress());
        }
        return hit || host_.stopRequested();
    };
    for (const Group& group : timeline.groups) {
        if (group.resetsCut) cut = timeline.startsCut;
        if (cut) {
            for (const Frame& frame : group.quiet)
                show(frame);
            continue;
        }
        for (auto frame = group.frames.begin(); frame != group.frames.end(); ++frame) {
            pause(*frame);
            if (frame->takesInput && cutBy(timeline.cut)) {
                cut = true;
                switch (timeline.cut.then) {
                    case CutRule::Then::JumpToGroupEnd:
                        show(group.frames.back());
                        break;
                    case CutRule::Then::RestOfGroupAtOnce:
                        for (; frame != group.frames.end(); ++frame)
                            show(*frame);
                        break;
                    case CutRule::Then::QuietFromThisGroup:
                        for (const Frame& quiet : group.quiet)
                            show(quiet);
                        break;
                }
                break;
            }
            show(*frame);
        }
    }
    return cut;
}

}  // namespace mukur3
