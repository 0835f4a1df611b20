/*
 * Turns the window's Qt input into the engine's InputEvents while the table is busy. keyCode and
 * tableEvent translate keys and mouse events. WindowInput is a queue that a drag or an animation
 * fills and drains. InputPump installs an application-wide event filter while a Scope is open and
 * queues mouse and key events for take. When the outermost Scope closes, it hands leftover keys
 * back to the window. Both queues keep each key's Qt code and modifiers so it can be replayed once
 * the table is idle.
 */
#include "shell/input_pump.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

namespace mukur3 {

std::optional<Key> keyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::KeypadModifier) {
        // Keypad digits take the key tables' numeric-pad codes from 96 up, so keypad 5 gives 101.
        // Other keypad keys fall through to the switch, so keypad Enter still gives Enter.
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return static_cast<Key>(96 + (qtKey - Qt::Key_0));
        if (qtKey == Qt::Key_Plus) return Key::NumPlus;
    }
    switch (qtKey) {
        case Qt::Key_Backspace:
            return Key::Backspace;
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
            // Callers turn this into Key::Other, so the key is still queued and can still be
            // handed back.
            return std::nullopt;
    }
}

InputEvent tableEvent(const TableView& view, const QMouseEvent& event) {
    InputEvent e;
    // Anything other than a move or a release, double clicks included, counts as a press; the
    // double-click flag is set below.
    e.kind = event.type() == QEvent::MouseMove            ? InputEvent::Kind::MouseMove
             : event.type() == QEvent::MouseButtonRelease ? InputEvent::Kind::MouseUp
                                                          : InputEvent::Kind::MouseDown;
    // A move carries no button, so it is labelled Left.
    e.button = event.button() == Qt::RightButton    ? MouseButton::Right
               : event.button() == Qt::MiddleButton ? MouseButton::Middle
                                                    : MouseButton::Left;
    // This goes through the global position because the filter sees events for any widget, not
    // only the view.
    e.pos = view.toTable(view.mapFromGlobal(event.globalPosition()));
    e.doubleClick = event.type() == QEvent::MouseButtonDblClick;
    return e;
}

void WindowInput::push(const InputEvent& event) {
    queue_.push_back({event, {}});
}

void WindowInput::pushKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    const mukur3::Key code = keyCode(qtKey, modifiers).value_or(mukur3::Key::Other);
    // The mouse fields mean nothing for a key event.
    queue_.push_back({{InputEvent::Kind::KeyDown, MouseButton::Left, {}, code}, {qtKey, modifiers}});
}

void WindowInput::pushDoubleClick(const InputEvent& event) {
    // Only a left press just before is marked; otherwise the double click stands alone.
    if (!queue_.empty() && queue_.back().event.isLeftPress()) queue_.back().event.doubleClick = true;
    queue_.push_back({event, {}});
}

std::optional<InputEvent> WindowInput::take(InputFilter filter) {
    // Takes the first event the filter lets through. With mouse only, keys stay queued in place
    // for takeKeys.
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
        if (!q.event.isMouse()) keys.push_back(q.key);
    }
    queue_.clear();
    return keys;
}

InputPump::InputPump(TableView* view, QWidget* window, Host& host)
    : QObject(view), view_(view), window_(window), host_(host) {}

void InputPump::setExit(QAction* item, QWidget* button) {
    exitItem_ = item;
    exitButton_ = button;
}

void InputPump::enter() {
    // Nested scopes install the filter once, and only the outermost leave removes it.
    if (depth_++ == 0) QCoreApplication::instance()->installEventFilter(this);
}

void InputPump::leave() {
    if (--depth_ > 0) return;
    // The filter is removed before the keys are posted, so they reach the window instead of being
    // queued again.
    QCoreApplication::instance()->removeEventFilter(this);
    // Keys pressed during an animation are handled after it ends; mouse messages are spent. A
    // closing window handles nothing more.
    if (!host_.stopRequested()) {
        for (const Queued& q : queue_) {
            if (!q.event.isMouse()) {
                QCoreApplication::postEvent(window_, new QKeyEvent(QEvent::KeyPress, q.qtKey, q.modifiers));
            }
        }
    }
    // The queue is cleared either way, so the next busy spell starts empty.
    queue_.clear();
}

// The exit item's key, or a left press on its button.
bool InputPump::asksToExit(const QEvent& event) const {
    if (!exitItem_) return false;
    if (event.type() == QEvent::KeyPress) {
        const auto& key = static_cast<const QKeyEvent&>(event);
        // The key and its modifiers are compared together against the item's shortcut.
        return QKeySequence(key.keyCombination()) == exitItem_->shortcut();
    }
    if (event.type() != QEvent::MouseButtonPress || !exitButton_) return false;
    // Under a drag's capture every press comes to the window: only one where the button shows counts.
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    return mouse.button() == Qt::LeftButton &&
           QApplication::widgetAt(mouse.globalPosition().toPoint()) == exitButton_;
}

bool InputPump::eventFilter(QObject*, QEvent* event) {
    if (asksToExit(*event)) {
        // The exit acts at once and its event is swallowed, even in the middle of a drag or an
        // animation.
        exitItem_->trigger();
        return true;
    }
    switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (onMouse) onMouse(*mouse);
            InputEvent e = tableEvent(*view_, *mouse);
            // A double click's second press comes as a press and then a double click: both are
            // marked, so that neither counts as a click of its own where that matters.
            if (e.doubleClick && !queue_.empty() && queue_.back().event.isLeftPress())
                queue_.back().event.doubleClick = true;
            queue_.push_back({e, 0, {}});
            // The event is swallowed, so only the queue's reader acts on it.
            return true;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Key code = keyCode(key->key(), key->modifiers()).value_or(Key::Other);
            queue_.push_back(
                {{InputEvent::Kind::KeyDown, MouseButton::Left, {}, code}, key->key(), key->modifiers()});
            return true;
        }
        // Menu short-cuts would take keys such as F2 before the loop sees them.
        case QEvent::ShortcutOverride:
            // Accepting the override makes the toolkit deliver the key as an ordinary press, which
            // the case above queues.
            event->accept();
            return true;
        case QEvent::Shortcut:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::StatusTip:  // hints stand still too: the message panel may be in use
            return true;
        default:
            // Paint, timer and other events pass through, so the window keeps drawing.
            return false;
    }
}

std::optional<InputEvent> InputPump::takeQueued(InputFilter filter) {
    for (auto it = queue_.begin(); it != queue_.end(); ++it) {
        // Takes the first event the filter lets through, as WindowInput::take does.
        if (filter == InputFilter::MouseAndKeys || it->event.isMouse()) {
            const InputEvent e = it->event;
            queue_.erase(it);
            return e;
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> InputPump::take(InputFilter filter) {
    const Scope scope(*this);
    // Delivers the input that is pending, which the filter installed by the scope turns into queue
    // entries.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // The result is copied out before the scope closes. If this scope is the outermost, closing it
    // then replays any remaining keys to the window and clears the queue.
    return takeQueued(filter);
}

}  // namespace mukur3
