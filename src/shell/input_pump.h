// The window's input for the table while it is busy: the keys as the key tables name them, the
// queue a drag or an animation takes its input from, and the pump the end of a cleared game still
// takes its input through.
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

// The end of a cleared game (flash, banner, finale) still runs inside one call. While it runs, an
// application-wide filter swallows mouse and key events into a small queue that it reads, so that
// nothing else acts on them; paint events go on. The window's exit still works then: its key or a
// press on its button triggers it.
class InputPump : public QObject, public InputSource {
  public:
    // `view` gives the table coordinates; keys left over when the call ends go to `window`, unless
    // `host` has been told to stop.
    InputPump(TableView* view, QWidget* window, Host& host);

    // The exit item and the toolbar button that triggers it, which act even while the call runs.
    void setExit(QAction* item, QWidget* button);

    // While an engine operation runs (RAII): input is taken into the queue.
    class Scope {
      public:
        explicit Scope(InputPump& pump) : pump_(pump) { pump_.enter(); }
        ~Scope() { pump_.leave(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        InputPump& pump_;
    };

    // Each real mouse event the loop takes, before it is queued.
    std::function<void(const QMouseEvent&)> onMouse;

    std::optional<InputEvent> take(InputFilter filter) override;
    bool running() const { return depth_ > 0; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Queued {
        InputEvent event;
        int qtKey = 0;  // for a key press handed back to the window
        Qt::KeyboardModifiers modifiers;
    };
    TableView* view_;
    QWidget* window_;
    Host& host_;
    QAction* exitItem_ = nullptr;
    QWidget* exitButton_ = nullptr;
    std::deque<Queued> queue_;
    int depth_ = 0;

    void enter();
    void leave();
    std::optional<InputEvent> takeQueued(InputFilter filter);
    bool asksToExit(const QEvent& event) const;
};

}  // namespace mukur3
