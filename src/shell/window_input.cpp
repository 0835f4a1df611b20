/*
 * Turns the toolkit's key and mouse events into the engine's input events and queues them while
 * the table is busy. take hands out the oldest event its filter admits, so under a mouse-only
 * filter keys wait in place while later mouse events pass them. takeKeys then returns the waiting
 * keys with their toolkit codes and modifiers and drops the mouse events left, so the window can
 * act on the keys once the table is idle.
 */
#include "shell/window_input.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace mukur3 {

std::optional<Key> keyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        // Keypad digits map to codes from 96 up: keypad 0 gives 96, keypad 7 gives 103.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<Key>(96 + (qtKey - Qt::Key_0));
        if (qtKey == Qt::Key_Plus) return Key::NumPlus;
    }
    switch (qtKey) {
        case Qt::Key_Backspace:
            return Key::Backspace;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:  // Shift+Tab, as most platforms send it
            return Key::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::Enter;
        case Qt::Key_Escape:
            return Key::Escape;
        case Qt::Key_Space:
            return Key::Space;
        case Qt::Key_End:
            return Key::End;
        case Qt::Key_Home:
            return Key::Home;
        case Qt::Key_Left:
            return Key::Left;
        case Qt::Key_Up:
            return Key::Up;
        case Qt::Key_Right:
            return Key::Right;
        case Qt::Key_Down:
            return Key::Down;
        case Qt::Key_F11:
            return Key::F11;
        default:
            // Every other key, letters and the other function keys included, has no code; pushKey
            // queues it as Key::Other.
            return std::nullopt;
    }
}

InputEvent tableEvent(const TableView& view, const QMouseEvent& event) {
    InputEvent e;
    // Presses and double clicks both become MouseDown; doubleClick below tells them apart.
    e.kind = event.type() == QEvent::MouseMove            ? InputEvent::Kind::MouseMove
             : event.type() == QEvent::MouseButtonRelease ? InputEvent::Kind::MouseUp
                                                          : InputEvent::Kind::MouseDown;
    e.button = event.button() == Qt::RightButton    ? MouseButton::Right
               : event.button() == Qt::MiddleButton ? MouseButton::Middle
                                                    : MouseButton::Left;
    e.pos = view.toTable(view.mapFromGlobal(event.globalPosition()));
    e.doubleClick = event.type() == QEvent::MouseButtonDblClick;
    return e;
}

void WindowInput::push(const InputEvent& event) {
    queue_.push_back({event, {}});
}

void WindowInput::pushKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const mukur3::Key code = keyCode(qtKey, modifiers).value_or(mukur3::Key::Other);
    // A key event's button and position mean nothing; only the code and shift matter.
    InputEvent event{InputEvent::Kind::KeyDown, MouseButton::Left, {}, code};
    event.shift = modifiers.testFlag(Qt::ShiftModifier);
    // The toolkit key and modifiers travel along so that takeKeys can hand them back.
    queue_.push_back({event, {qtKey, modifiers}});
}

void WindowInput::pushDoubleClick(const InputEvent& event) {
    // Only a left press queued just before is marked; otherwise the double click enters alone.
    if (!queue_.empty() && queue_.back().event.isLeftPress()) queue_.back().event.doubleClick = true;
    queue_.push_back({event, {}});
}

std::optional<InputEvent> WindowInput::take(InputFilter filter) {
    const auto it = std::ranges::find_if(
        queue_, [&](const Queued& q) { return filter == InputFilter::MouseAndKeys || q.event.isMouse(); });
    if (it == queue_.end()) return std::nullopt;
    const InputEvent event = it->event;
    queue_.erase(it);
    return event;
}

std::vector<WindowInput::Key> WindowInput::takeKeys() {
    std::vector<Key> keys;
    for (const Queued& q : queue_) {
        // Mouse events carry an empty Key, so they are skipped rather than returned.
        if (!q.event.isMouse()) keys.push_back(q.key);
    }
    // Clearing also drops the mouse input left, which is spent once the table is idle.
    queue_.clear();
    return keys;
}

}  // namespace mukur3
