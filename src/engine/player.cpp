/*
 * Plays queued animation timelines one after another against the host's millisecond clock. add
 * appends a timeline and advance steps the front one until it must wait; due tells the caller when
 * advance is next needed. Each timeline runs group by group and frame by frame, each frame waiting
 * its scaled pause. A frame that takes input can be cut by the player, and after a cut, later
 * groups show only their quiet frames until a group resets the cut. show turns each step into host
 * drawing, sounds or reports, and hands points and the finish to the reached callback.
 */
#include "engine/player.h"

#include "engine/animation.h"

namespace mukur3 {

void Player::add(Timeline timeline) {
    // The new timeline starts at once only if the queue was empty; otherwise it waits behind the
    // others, since advance steps only the front.
    queue_.emplace_back().timeline = std::move(timeline);
    advance(host_.tickCount());
}

std::uint32_t Player::wait(std::uint32_t ms) const {
    // The pause setting is in quarters: with pauseQuarters 2, 100 ms becomes 50 ms; with 4, it is
    // unchanged.
    return ms * pauseQuarters(settings_) / 4;
}

std::optional<std::uint32_t> Player::due() const {
    if (queue_.empty()) return std::nullopt;
    const Playing& p = queue_.front();
    // A timeline that has not started yet is due now.
    if (!p.started) return host_.tickCount();
    if (p.showAt) return p.showAt;
    const Timeline& t = p.timeline;
    // Between groups or past the last frame nothing waits, so the front is due at its mark, which
    // has already passed.
    if (!p.inGroup || p.group >= t.groups.size()) return p.mark;
    const Group& g = t.groups[p.group];
    if (p.frame >= g.frames.size()) return p.mark;
    const Frame& f = g.frames[p.frame];
    // Example: a frame of 3 pauses of 20 ms at pauseQuarters 4 is due 60 ms after the mark.
    return p.mark + static_cast<std::uint32_t>(f.pauses) * wait(f.pauseMs);
}

void Player::advance(std::uint32_t now) {
    // What a frame sets off (the end of a cleared game) may add more: it joins the queue.
    if (advancing_) return;
    // The guard stops a nested call from stepping the front entry while the outer call is still
    // inside it; the outer loop then picks up what was added.
    advancing_ = true;
    // A timeline leaves the queue only when step reports it finished; a false return keeps it at
    // the front for the next call.
    while (!queue_.empty() && step(queue_.front(), now))
        queue_.pop_front();
    advancing_ = false;
}

int Player::takeInput(Playing& p) {
    const CutRule& rule = p.timeline.cut;
    // Key events are read only when the rule counts keys or lets a key cut; otherwise only mouse
    // events are taken.
    const InputFilter filter =
        rule.keys || rule.by == CutRule::By::PressOrKey ? InputFilter::MouseAndKeys : InputFilter::Mouse;
    int taken = 0;
    // A takes of 0 reads every waiting event. A positive takes stops at that many events or at the
    // first hit. Example: with takes 1, one event is read and the loop stops.
    while (input && (rule.takes == 0 || taken < rule.takes) && !(rule.takes > 0 && p.hit)) {
        const auto event = input(filter);
        if (!event) break;
        ++taken;
        switch (rule.by) {
            case CutRule::By::Nothing:
                break;
            case CutRule::By::AnyMouse:
                p.hit = p.hit || event->isMouse();
                break;
            case CutRule::By::LeftPress:
                p.hit = p.hit || event->isLeftPress();
                break;
            case CutRule::By::PressOrKey:
                // A press flagged as a double click does not cut; a plain left press or any key
                // press does.
                p.hit = p.hit || (event->isLeftPress() && !event->doubleClick) ||
                        event->kind == InputEvent::Kind::KeyDown;
                break;
        }
    }
    // The count includes events that did not hit, so step can charge a pause for each event read.
    return taken;
}

void Player::stop() {
    // The queue is swapped out first, so anything the reached callback adds lands in the fresh,
    // empty queue.
    std::deque<Playing> dropped;
    dropped.swap(queue_);
    for (Playing& p : dropped) {
        const Timeline& t = p.timeline;
        // The timelines are not played out, but each Finished step from the current group on is
        // still reported; AddPoints steps and quiet frames are passed over.
        for (std::size_t g = p.group; g < t.groups.size(); ++g) {
            for (const Frame& f : t.groups[g].frames) {
                for (const Step& s : f.steps) {
                    if (s.kind == Step::Kind::Finished && reached) reached(s);
                }
            }
        }
    }
}

bool Player::step(Playing& p, std::uint32_t now) {
    const Timeline& t = p.timeline;
    // The first step sets the cut state from startsCut and starts the pause clock at now.
    if (!p.started) {
        p.started = true;
        p.cut = t.startsCut;
        p.mark = now;
    }
    auto nextGroup = [&] {
        ++p.group;
        p.frame = 0;
        p.inGroup = false;
    };
    while (p.group < t.groups.size()) {
        const Group& g = t.groups[p.group];
        if (!p.inGroup) {
            p.inGroup = true;
            if (g.resetsCut) p.cut = t.startsCut;
            // Once cut, a group shows only its quiet frames, all at once, until a group with
            // resetsCut brings back startsCut.
            if (p.cut) {
                for (const Frame& quiet : g.quiet)
                    show(p, quiet);
                nextGroup();
                continue;
            }
        }
        if (p.frame >= g.frames.size()) {
            nextGroup();
            continue;
        }
        const Frame& f = g.frames[p.frame];
        if (!p.showAt) {
            const std::uint32_t pause = static_cast<std::uint32_t>(f.pauses) * wait(f.pauseMs);
            // The unsigned subtraction stays right across a clock wrap. Until the pause is over,
            // step returns false and the timeline stays at the front.
            if (now - p.mark < pause) return false;
            // paced is told when the frame was due and when it was actually reached.
            if (paced && pause > 0) paced(p.mark + pause, now);
            if (!f.takesInput) {
                show(p, f);
                // Each frame's pause counts from when the previous frame was shown, not from when
                // it was due.
                p.mark = now;
                ++p.frame;
                continue;
            }
            // A frame that takes input is held back until input is read; showAt marks when reading
            // may start.
            p.showAt = now;
            p.hit = false;
        }
        // The input waiting is taken; where each piece costs a pause, what comes in meanwhile too.
        for (;;) {
            if (static_cast<std::int32_t>(*p.showAt - now) > 0) return false;  // the clock may wrap
            const int taken = takeInput(p);
            if (taken == 0 || !t.cut.pausePerInput) break;
            // With pausePerInput, each event read pushes the next read back by wait(21). Example:
            // 3 events at pauseQuarters 4 delay it by 63 ms, and what arrives in that time is read
            // as well.
            p.showAt = now + static_cast<std::uint32_t>(taken) * wait(21);
        }
        p.showAt.reset();
        p.mark = now;
        // With no hit, the input frame is shown like any other frame.
        if (!p.hit) {
            show(p, f);
            ++p.frame;
            continue;
        }
        // Setting cut makes later groups show only their quiet frames unless they reset it.
        p.cut = true;
        // The rule picks what the cut shows: only the group's last frame, every frame from the
        // current one on, or the group's quiet frames. Each of these then goes on to the next
        // group.
        switch (t.cut.then) {
            case CutRule::Then::JumpToGroupEnd:
                show(p, g.frames.back());
                break;
            case CutRule::Then::RestOfGroupAtOnce:
                for (std::size_t i = p.frame; i < g.frames.size(); ++i)
                    show(p, g.frames[i]);
                break;
            case CutRule::Then::QuietFromThisGroup:
                for (const Frame& quiet : g.quiet)
                    show(p, quiet);
                break;
            // Here the frames that share the current frame's segment are skipped without
            // nextGroup, so the rest of this group still plays frame by frame.
            case CutRule::Then::RestOfSegment: {
                const int segment = f.segment;
                while (p.frame < g.frames.size() && g.frames[p.frame].segment == segment)
                    ++p.frame;
                continue;
            }
        }
        nextGroup();
    }
    // step returns true only once every group is done, and advance then drops the timeline.
    return true;
}

void Player::show(Playing& p, const Frame& frame) {
    for (const Step& s : frame.steps) {
        switch (s.kind) {
            case Step::Kind::PaintTable:
                // The scene is looked up in the timeline's own scenes by the step's index.
                host_.draw(s, &p.timeline.scenes[static_cast<std::size_t>(s.scene)]);
                break;
            case Step::Kind::FlightFrom:
                p.flight = s.rect;
                break;
            case Step::Kind::FlightTo: {
                const Rect next = pictureBounds(s.sprites);
                // A flight that has not moved draws nothing; otherwise the union of the old and
                // new bounds is drawn, so the area it left is drawn as well.
                if (next == p.flight) break;
                Step drawn = Step::of(Step::Kind::DrawSprites, unite(p.flight, next));
                drawn.sprites = s.sprites;
                host_.draw(drawn, nullptr);
                p.flight = next;
                break;
            }
            case Step::Kind::ShowFlight:
                host_.draw(Step::of(Step::Kind::ShowArea, p.flight), nullptr);
                break;
            case Step::Kind::PlaySound:
                // Sounds play only when bWave is on; beeps do not depend on it.
                if (settings_.bWave) host_.playSound(s.sound);
                break;
            case Step::Kind::Beep:
                host_.beep(s.value);
                break;
            case Step::Kind::Cleared: {
                GameEvent cleared = GameEvent::of(GameEvent::Kind::Cleared);
                cleared.finale = s.value;
                host_.report(cleared);
                break;
            }
            case Step::Kind::BreakHint:
                // A value of 1 reports Breakable, 2 reports Skippable, and any other value reports
                // Unbreakable.
                host_.report(GameEvent::of(s.value == 1   ? GameEvent::Kind::Breakable
                                           : s.value == 2 ? GameEvent::Kind::Skippable
                                                          : GameEvent::Kind::Unbreakable));
                break;
            case Step::Kind::AddPoints:
            case Step::Kind::Finished:
                // The engine's reached callback adds the points or ends the cleared game.
                if (reached) reached(s);
                break;
            case Step::Kind::ShowArea:
            case Step::Kind::DrawCard:
            case Step::Kind::DrawSprites:
            case Step::Kind::DrawOnView:
            case Step::Kind::DrawOnTable:
            case Step::Kind::Reframe:
                host_.draw(s, nullptr);
                break;
        }
    }
}

}  // namespace mukur3
