/*
 * Runs the engine without a window: it counts drawing steps, records sounds, beeps, undo changes
 * and game events, and keeps a virtual tick clock. Input waits in two queues, one ready now and
 * one timed and sorted by tick. arrive moves timed input into the ready queue once the clock
 * reaches it, and take hands it out by filter. settle drives the InputController until it is idle,
 * moving the clock straight to the next due frame or timed input.
 */
#include "engine/headless_host.h"

#include "engine/input_controller.h"

#include <algorithm>

namespace mukur3 {

std::vector<HeadlessHost::Event> HeadlessHost::takeEvents() {
    // Swapping leaves the recorded events empty, so each event is returned once.
    std::vector<Event> taken;
    taken.swap(events_);
    return taken;
}

void HeadlessHost::draw(const Step& step, const Board*) {
    if (step.kind == Step::Kind::PaintTable) ++tablePaints;
    if (step.kind == Step::Kind::DrawSprites) ++frames;
    if (step.kind == Step::Kind::Reframe) ++reframes;
}

void HeadlessHost::report(const GameEvent& event) {
    switch (event.kind) {
        case GameEvent::Kind::Cleared:
            events_.push_back({Event::Kind::Clear, event.finale});
            break;
        case GameEvent::Kind::Breakable:
            // The hints are recorded as the numbers a Step's BreakHint uses: 1 breakable, 2
            // skippable, 0 neither.
            breakHints.push_back(1);
            break;
        case GameEvent::Kind::Skippable:
            breakHints.push_back(2);
            break;
        case GameEvent::Kind::Unbreakable:
            breakHints.push_back(0);
            break;
        case GameEvent::Kind::UndoRefused:
            ++undoRefusals;
            break;
        case GameEvent::Kind::HighScores:
            ++highScoreSaves;
            break;
        case GameEvent::Kind::Finished:
            finishedGames.push_back(event.result);
            break;
    }
}

void HeadlessHost::queueInputAt(std::uint32_t tick, const InputEvent& event) {
    // upper_bound puts the event after any input already queued for the same tick, so input due at
    // the same time comes out in the order it was queued.
    const auto at = std::ranges::upper_bound(later_, tick, {}, &std::pair<std::uint32_t, InputEvent>::first);
    later_.insert(at, {tick, event});
}

void HeadlessHost::arrive() {
    // later_ is sorted, so stopping at the first future entry releases exactly the input that is
    // due.
    while (!later_.empty() && later_.front().first <= ticks_) {
        input_.push_back(later_.front().second);
        later_.pop_front();
    }
}

std::optional<InputEvent> HeadlessHost::take(InputFilter filter) {
    arrive();
    const auto it = std::ranges::find_if(
        input_, [&](const InputEvent& e) { return filter == InputFilter::MouseAndKeys || e.isMouse(); });
    if (it == input_.end()) return std::nullopt;
    const InputEvent event = *it;
    input_.erase(it);
    if (event.isMouse()) pointer_ = event.pos;  // the pointer is where the mouse went
    return event;
}

void HeadlessHost::settle(InputController& controller) {
    for (;;) {
        controller.advance(ticks_);
        switch (controller.state()) {
            case InputController::State::Idle:
                return;
            // A drag waits on input. If timed input is left, the clock jumps to its tick and the
            // input is released. If not, a left release at the pointer ends the drag, so the loop
            // cannot stall.
            case InputController::State::Dragging:
                if (!later_.empty()) {
                    ticks_ = std::max(ticks_, later_.front().first);
                    arrive();
                } else {
                    input_.push_back({InputEvent::Kind::MouseUp, MouseButton::Left, pointer_});
                }
                break;
            case InputController::State::Animating:
                // On to the frame due; one due already (the clock may wrap) is shown now.
                if (const std::uint32_t ahead = controller.due().value_or(ticks_) - ticks_; ahead < 1u << 31)
                    ticks_ += ahead;
                break;
        }
    }
}

}  // namespace mukur3
