// Where input goes while the table is busy. Idle, the window (or a script) calls the engine's
// handlers itself. A drag takes every event in turn, a press's release or a drop key ending it;
// an animation takes the mouse input at the frames that take it, which may cut it short, and leaves
// the keys waiting for after. Nothing here waits: advance does what is due and returns.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/engine.h"

namespace mukur3 {

class InputController {
  public:
    enum class State { Idle, Dragging, Animating };

    InputController(Engine& engine, InputSource& input);
    InputController(const InputController&) = delete;
    InputController& operator=(const InputController&) = delete;

    State state() const;
    bool idle() const { return state() == State::Idle; }
    // Hands the input that has come in to the drag, and shows the frames due by `now`.
    void advance(std::uint32_t now);
    // When the next frame is due, while an animation plays.
    std::optional<std::uint32_t> due() const { return engine_.player().due(); }

  private:
    Engine& engine_;
    InputSource& input_;
};

}  // namespace mukur3
