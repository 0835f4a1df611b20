// The table for screen readers: the table view is a pane of the game's piles, each a list of the
// cards that show on it, read from the engine's board when asked (nothing is kept), at the places
// they have on the screen. The card under the keys' pointer has the focus.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "engine/board.h"
#include "engine/card.h"

namespace mukur3 {

class TableView;

// Where the table's events for screen readers go: to the platform, and only while a screen reader
// is active there, so that the game pays nothing without one. A test listens in here instead.
inline std::function<void(QAccessibleEvent&)> tableAccessibilityListener;
bool tableAccessibilityWanted();
void sendTableAccessibility(QAccessibleEvent& event);

// Makes table views accessible as TableAccessible (the factory goes in once), `view` among them.
void installTableAccessible(TableView& view);
// The board changed (`boardChanged`) or the keys' pointer moved: told to a screen reader.
void tellTableChanged(TableView& view, bool boardChanged);
// A move made since `before`, said to a screen reader: the card and where it went ("Crane and
// Sun, Jan Pine to Foundation 1"), or the card turned up.
void sayMove(TableView& view, const Board& before);

class TableAccessible : public QAccessibleWidget {
    Q_DECLARE_TR_FUNCTIONS(mukur3::TableAccessible)

  public:
    explicit TableAccessible(TableView* view);
    ~TableAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // The piles and cards are told changed after a change of the board, and the card now under the
    // keys' pointer, when it is another, gets the focus.
    void sync(bool boardChanged);

    // A pile's interface (slot −1) or that of a card on it, made when first asked for; the
    // accessibility cache keeps it until this table goes.
    QAccessibleInterface* place(int pile, int slot) const;
    TableView* view() const;
    QString pileName(int pile) const;

  private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> places_;
    struct Focus {
        int pile = 0;
        int slot = -1;
        Card card = kNoCard;
        friend bool operator==(const Focus&, const Focus&) = default;
    };
    std::optional<Focus> focus_;  // as last told
};

}  // namespace mukur3
