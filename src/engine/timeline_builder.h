// Builds a timeline in the order its animation runs: what a frame shows, the time passing before
// it, where it takes input. Shared by the builders of the card animations and of the finales.
#pragma once

#include <utility>

#include "engine/timeline.h"

namespace mukur3 {

// Appends frames to a timeline in the order the animation runs.
class Builder {
  public:
    explicit Builder(Timeline& timeline) : t_(timeline) {}

    void group(bool resetsCut = false) {
        t_.groups.emplace_back().resetsCut = resetsCut;
        quiet_ = false;
    }
    // What follows is the group's quiet frames.
    void quiet() { quiet_ = true; }

    void pause(int n = 1, std::uint32_t ms = 21) {
        if (n <= 0) return;
        Frame* f = open();
        if (!f || !f->steps.empty() || f->takesInput || (f->pauses > 0 && f->pauseMs != ms)) f = &next();
        f->pauses += n;
        f->pauseMs = ms;
    }
    void takeInput() {
        Frame* f = open();
        if (!f || !f->steps.empty() || f->takesInput) f = &next();
        f->takesInput = true;
    }
    // Ends the frame: what follows is drawn as a frame of its own even with no pause between.
    void cut() { next(); }

    void paint(const Board& scene, bool stockOnly = false) {
        t_.scenes.push_back(scene);
        Step s = of(Step::Kind::PaintTable);
        s.scene = static_cast<int>(t_.scenes.size()) - 1;
        s.stockOnly = stockOnly;
        add(std::move(s));
    }
    void show(const Rect& area) { add(of(Step::Kind::ShowArea, area)); }
    void drawCard(const Rect& rect, Card card) {
        Step s = of(Step::Kind::DrawCard, rect);
        s.card = card;
        add(std::move(s));
    }
    void sprites(const Rect& area, Picture picture) {
        Step s = of(Step::Kind::DrawSprites, area);
        s.sprites = std::move(picture);
        add(std::move(s));
    }
    void sprite(const Rect& area, const Rect& at, Card card) { sprites(area, {Sprite::image(at, card)}); }
    void flightFrom(const Rect& start) { add(of(Step::Kind::FlightFrom, start)); }
    void flightTo(const Picture& picture, Point topLeft) {
        Step s = of(Step::Kind::FlightTo);
        s.sprites = placed(picture, topLeft);
        add(std::move(s));
    }
    void showFlight() { add(of(Step::Kind::ShowFlight)); }
    void sound(Sound id) {
        Step s = of(Step::Kind::PlaySound);
        s.sound = id;
        add(std::move(s));
    }
    void onView(Picture picture) {
        Step s = of(Step::Kind::DrawOnView);
        s.sprites = std::move(picture);
        add(std::move(s));
    }
    void onTable(Picture picture) {
        Step s = of(Step::Kind::DrawOnTable);
        s.sprites = std::move(picture);
        add(std::move(s));
    }
    // A step that carries only a number: points, the break hint.
    void mark(Step::Kind kind, int value = 0) {
        Step s = of(kind);
        s.value = value;
        add(std::move(s));
    }
    // What follows is a segment of its own, which a cut may skip as a whole.
    void segment() {
        ++segment_;
        Frame* f = open();
        if (!f) return;
        if (f->steps.empty() && !f->takesInput && f->pauses == 0) {
            f->segment = segment_;
        } else {
            next();
        }
    }
    Timeline& timeline() { return t_; }

  private:
    static Step of(Step::Kind kind, const Rect& rect = {}) { return Step::of(kind, rect); }
    Timeline& t_;
    bool quiet_ = false;
    int segment_ = 0;

    std::vector<Frame>& frames() {
        if (t_.groups.empty()) group();
        return quiet_ ? t_.groups.back().quiet : t_.groups.back().frames;
    }
    Frame* open() {
        std::vector<Frame>& f = frames();
        return f.empty() ? nullptr : &f.back();
    }
    Frame& next() {
        Frame& f = frames().emplace_back();
        f.segment = segment_;
        return f;
    }
    void add(Step step) {
        Frame* f = open();
        (f ? *f : next()).steps.push_back(std::move(step));
    }
};

}  // namespace mukur3
