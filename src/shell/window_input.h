// The window's input for the table while it is busy: the keys as the key tables name them, and the
// queue a drag or an animation takes its input from.
#pragma once

#include <QAction>
#include <QObject>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/host.h"
#include "view/table_view.h"

namespace mukur3 {

// A key as the key tables name it (Windows virtual-key codes), or nullopt for keys they ignore.
std::optional<Key> keyCode(int qtKey, Qt::KeyboardModifiers modifiers);
// A mouse event of the view in table coordinates.
InputEvent tableEvent(const TableView& view, const QMouseEvent& event);

// What the table's events leave for the drag or the animation running, in the order they came:
// the keys with their toolkit codes, so that they act once the table is idle again.
class WindowInput : public InputSource {
  public:
    struct Key {
        int qtKey = 0;
        Qt::KeyboardModifiers modifiers;
    };
    void push(const InputEvent& event);
    void pushKey(int qtKey, Qt::KeyboardModifiers modifiers);
    // A double click's second press comes as a press and then a double click: both are marked, so
    // that neither counts as a click of its own where that matters.
    void pushDoubleClick(const InputEvent& event);
    std::optional<InputEvent> take(InputFilter filter) override;
    // The keys left once the table is idle; the mouse input left is spent.
    std::vector<Key> takeKeys();

  private:
    struct Queued {
        InputEvent event;
        Key key;
    };
    std::deque<Queued> queue_;
};

}  // namespace mukur3
