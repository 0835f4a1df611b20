/*
 * Routes queued input while the engine is busy: advance feeds events to a drag until none are left
 * or the drag ends, and otherwise lets the animation player show its due frames. The player pulls
 * its own input through the hook set here.
 */
#include "engine/input_controller.h"

namespace mukur3 {

InputController::InputController(Engine& engine, InputSource& input) : engine_(engine), input_(input) {
    engine_.player().input = [this](InputFilter filter) { return input_.take(filter); };
}

InputController::State InputController::state() const {
    if (engine_.dragging()) return State::Dragging;
    return engine_.animating() ? State::Animating : State::Idle;
}

void InputController::advance(std::uint32_t now) {
    // Re-checks after each drag event, since an event may end the drag; a running animation then
    // gets its frames in the same call.
    for (;;) {
        if (engine_.dragging()) {
            const auto event = input_.take(InputFilter::MouseAndKeys);
            if (!event) return;
            engine_.dragInput(*event);
        } else if (engine_.animating()) {
            engine_.player().advance(now);
            return;
        } else {
            return;
        }
    }
}

}  // namespace mukur3
