/*
 * Gives screen readers a tree of the table. A TableAccessible, made by the factory for a
 * TableView, has one child per pile in the kind's pile order. Each pile is a list whose items are
 * its shown cards, from firstShown up to the top. A PlaceAccessible holds only a pile and a slot
 * and reads card, name and rectangle from the engine's board on each call, so it follows the board
 * as it changes. TableAccessible::place makes each place once, registers it, and keeps its id in
 * places_ until the table is destroyed. Hit tests and the focus both go through spotAt, and events
 * go out through sendTableAccessibility.
 */
#include "view/table_accessible.h"

#include <QPointer>
#include <QWindow>
#include <algorithm>

#include "engine/engine.h"
#include "view/table_view.h"

namespace mukur3 {

namespace {

// The first of a pile's cards that show: a column fans them all, a three-card waste its turn, any
// other pile shows its top card.
int firstShown(const Engine& engine, int pile) {
    // The fan count is clamped to 1..n. For example, a 10-card waste with fanCount 2 shows slots 8
    // and 9, and a fanCount of 0 still shows the top card.
    const int n = engine.board.count(pile);
    if (n == 0) return 0;
    if (engine.kind().is(pile, PileRole::Column)) return 0;
    if (engine.kind().is(pile, PileRole::Waste) && engine.settings.drawsThree())
        return n - std::clamp(engine.board.fanCount, 1, n);
    return n - 1;
}

Rect wholeCard(const Engine& engine, int pile, int slot) {
    if (engine.kind().is(pile, PileRole::Waste) && engine.settings.drawsThree())
        return engine.CardRect(pile, slot, slot - firstShown(engine, pile) + 1);
    return engine.CardRect(pile, slot);
}

// The part of a card that shows: up to the next card on a fanned pile.
Rect shownPart(const Engine& engine, int pile, int slot) {
    // Only the card drawn just over this one is checked. If it lies lower, the rect is cut at its
    // top; if it lies to the right, at its left. For example, a card with top 100 and bottom 196
    // under one whose top is 118 keeps 100..118. The top card stays whole.
    Rect r = wholeCard(engine, pile, slot);
    if (slot + 1 < engine.board.count(pile)) {
        const Rect next = wholeCard(engine, pile, slot + 1);
        if (next.top > r.top) {
            r.bottom = std::min(r.bottom, next.top);
        } else if (next.left > r.left) {
            r.right = std::min(r.right, next.left);
        }
    }
    return r;
}

// Pile numbers the kind does not list in pileOrder get no interfaces; isValid fails for them.
bool inPlay(const Engine& engine, int pile) {
    const auto piles = engine.kind().pileOrder();
    return std::find(piles.begin(), piles.end(), pile) != piles.end();
}

// The card at `p` (slot −1: the pile's empty spot), looked for as the keys look for a pile.
struct Spot {
    int pile = 0;
    int slot = -1;
};
// Cards are tried from the top down, so where shown parts touch, the card drawn over wins. A point
// on the pile but in no shown part gives the top card, and an empty pile gives slot −1.
std::optional<Spot> spotAt(const Engine& engine, Point p) {
    const int pile = engine.pileUnder(p);
    if (pile < 0) return std::nullopt;
    const int n = engine.board.count(pile);
    if (n == 0) return Spot{pile, -1};
    for (int slot = n - 1; slot >= firstShown(engine, pile); --slot) {
        if (shownPart(engine, pile, slot).contains(p)) return Spot{pile, slot};
    }
    return Spot{pile, n - 1};
}

std::optional<Spot> keysSpot(const TableView& view) {
    // With no engine or no key pointer, nothing on the table has the focus.
    if (!view.engine() || !view.keyPointer()) return std::nullopt;
    return spotAt(*view.engine(), *view.keyPointer());
}

QRect onScreen(const TableView& view, const Rect& r) {
    const QRect shown = view.toView(r);
    // Accessibility rectangles are in screen coordinates, so the view rect is mapped to global.
    return {view.mapToGlobal(shown.topLeft()), shown.size()};
}

TableAccessible* tableOf(TableView* view) {
    // Gives null when the view's interface is not a TableAccessible, as for a plain one not yet
    // replaced by installTableAccessible.
    return view ? dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(view)) : nullptr;
}

// A pile (slot −1) or one of its cards that show. It names a place, not a card: what lies there
// is read from the board each time.
class PlaceAccessible : public QAccessibleInterface {
  public:
    // view_ is a QPointer, so after the view is deleted isValid reads false.
    PlaceAccessible(TableView* view, int pile, int slot) : view_(view), pile_(pile), slot_(slot) {}

    int pile() const { return pile_; }
    int slot() const { return slot_; }

    // The same object goes invalid when its slot is no longer among the shown cards, as after the
    // pile shrinks or its fan changes, and valid again once the slot is back.
    bool isValid() const override {
        if (!view_ || !view_->engine() || !inPlay(*view_->engine(), pile_)) return false;
        return slot_ < 0 || (slot_ >= firstShown(engine(), pile_) && slot_ < engine().board.count(pile_));
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }

    // A card's parent is its pile's place and a pile's parent is the table.
    QAccessibleInterface* parent() const override {
        TableAccessible* table = tableOf(view_);
        if (!table || slot_ < 0) return table;
        return table->place(pile_, -1);
    }
    // A card has no children. A pile has its shown cards: all of a column's, a three-card waste's
    // turn, and one for any other non-empty pile.
    int childCount() const override {
        if (slot_ >= 0 || !isValid()) return 0;
        return engine().board.count(pile_) - firstShown(engine(), pile_);
    }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        // Child index i is slot firstShown + i.
        return tableOf(view_)->place(pile_, firstShown(engine(), pile_) + index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* card = dynamic_cast<const PlaceAccessible*>(child);
        if (slot_ >= 0 || !card || card->pile_ != pile_ || !card->isValid()) return -1;
        return card->slot_ - firstShown(engine(), pile_);
    }
    // Tried from the top card down, so the card drawn over the point is found first.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = childCount() - 1; i >= 0; --i) {
            QAccessibleInterface* card = child(i);
            if (card->rect().contains(x, y)) return card;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Only a pile's place has a focus child: the card under the keys' pointer when it is on
        // this pile. The empty spot (slot −1) is not a child.
        if (const auto spot = keysSpot(*view_); spot && slot_ < 0 && spot->pile == pile_ && spot->slot >= 0)
            return tableOf(view_)->place(pile_, spot->slot);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        // Only the Name text is given. Face-down cards, and all stock cards, share one face-down
        // text, so a reader names no hidden card.
        if (t != QAccessible::Name || !isValid()) return {};
        if (slot_ < 0) return tableOf(view_)->pileName(pile_);
        const Card card = engine().board.at(pile_, slot_);
        // The stock shows its backs whatever its bytes say.
        if (!isFaceUp(card) || engine().kind().is(pile_, PileRole::Stock))
            return TableAccessible::tr("裏向きの札");
        return view_->cardName(card);
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        // A pile gives its whole extent and a card only its shown part, so a column's card rects
        // do not overlap.
        return onScreen(*view_, slot_ < 0 ? engine().PileExtent(pile_) : shownPart(engine(), pile_, slot_));
    }
    QAccessible::Role role() const override { return slot_ < 0 ? QAccessible::List : QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        const auto spot = keysSpot(*view_);
        // Every card place is focusable. A pile's place is focusable only while the pile is empty,
        // when the keys' pointer lands on it as slot −1.
        state.focusable = slot_ >= 0 || engine().board.empty(pile_);
        state.focused = spot && spot->pile == pile_ && spot->slot == slot_;
        return state;
    }

  private:
    QPointer<TableView> view_;
    int pile_;
    int slot_;

    // Dereferences view_ and its engine unchecked; callers go through isValid or an equal check
    // first.
    const Engine& engine() const { return *view_->engine(); }
};

QAccessibleInterface* tableFactory(const QString& className, QObject* object) {
    // Qt asks each installed factory with the object's class name, namespace included. Any other
    // class gets null and falls to Qt's own interfaces.
    if (className != QLatin1String("mukur3::TableView")) return nullptr;
    return new TableAccessible(static_cast<TableView*>(object));
}

}  // namespace

bool tableAccessibilityWanted() {
    // True when a test listener is set or a platform accessibility client is active.
    return tableAccessibilityListener || QAccessible::isActive();
}

void sendTableAccessibility(QAccessibleEvent& event) {
    // A set listener takes the event in place of the platform.
    if (tableAccessibilityListener) return tableAccessibilityListener(event);
    QAccessible::updateAccessibility(&event);
}

void installTableAccessible(TableView& view) {
    // The static's initialisation runs once, so the factory is installed once per process.
    static const bool installed = (QAccessible::installFactory(tableFactory), true);
    (void)installed;
    // With a screen reader active, the widget's construction may have asked for its interface
    // while it was no table view yet: that plain one goes, for the table's.
    if (!QAccessible::isActive()) return;
    // Deleting the plain interface drops it from Qt's cache, so the next query goes through the
    // factory and makes the table's.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&view);
    if (made && !dynamic_cast<TableAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void tellTableChanged(TableView& view, bool boardChanged) {
    if (!tableAccessibilityWanted()) return;
    // Does nothing unless the view's interface is a TableAccessible.
    if (TableAccessible* table = tableOf(&view)) table->sync(boardChanged);
}

void sayMove(TableView& view, const Board& before) {
    if (!tableAccessibilityWanted() || !view.engine()) return;
    TableAccessible* table = tableOf(&view);
    if (!table) return;
    const Board& after = view.engine()->board;
    // Where cards went: the pile that grew the most (a pair grows its pile by two).
    int to = -1, grown = 0;
    // The growth must be strictly greater, so on a tie the lower pile number wins. A move where no
    // pile grows falls through to the turned-card check below.
    for (int pile = 0; pile < kPiles; ++pile) {
        const int growth = after.count(pile) - before.count(pile);
        if (growth > grown) {
            to = pile;
            grown = growth;
        }
    }
    if (to >= 0) {
        // The first card put down: a pile growing from 5 to 7 gives slot 5.
        const Card moved = after.at(to, after.count(to) - grown);
        // Back into the stock the cards are backs again.
        const bool shown = isFaceUp(moved) && !view.engine()->kind().is(to, PileRole::Stock);
        const QString card = shown ? view.cardName(moved) : TableAccessible::tr("裏向きの札");
        return view.announce(TableAccessible::tr("%1 を %2 へ").arg(card, table->pileName(to)));
    }
    // No pile grew: the first pile, in number order, with an unchanged count whose top turned face
    // up is said. If there is none, nothing is said.
    for (int pile = 0; pile < kPiles; ++pile) {
        if (after.count(pile) == 0 || after.count(pile) != before.count(pile)) continue;
        if (isFaceUp(after.top(pile)) && !isFaceUp(before.top(pile)))
            return view.announce(TableAccessible::tr("%1 を表に").arg(view.cardName(after.top(pile))));
    }
}

// The table is a Pane; its children are built from the engine on each call.
TableAccessible::TableAccessible(TableView* view) : QAccessibleWidget(view, QAccessible::Pane) {}

TableAccessible::~TableAccessible() {
    // Each registered place is removed from Qt's cache, which deletes the PlaceAccessible.
    for (const auto& [place, id] : places_)
        QAccessible::deleteAccessibleInterface(id);
}

TableView* TableAccessible::view() const {
    return static_cast<TableView*>(widget());
}

QString TableAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            // With no accessible name set on the widget, a fixed translated name is used.
            return widget()->accessibleName().isEmpty() ? tr("台") : widget()->accessibleName();
        case QAccessible::Description:
            // The Description carries the last announcement, so the DescriptionChanged events from
            // announce are read from here.
            return view()->announcement();
        default:
            return QAccessibleWidget::text(t);
    }
}

int TableAccessible::childCount() const {
    const Engine* engine = view()->engine();
    // Zero before readFrom has given the view an engine.
    return engine ? static_cast<int>(engine->kind().pileOrder().size()) : 0;
}

QAccessibleInterface* TableAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return place(view()->engine()->kind().pileOrder()[static_cast<std::size_t>(index)], -1);
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    const auto* pile = dynamic_cast<const PlaceAccessible*>(child);
    // Only a pile's place has an index: its position in pileOrder, or −1 when the kind does not
    // list it.
    if (!pile || pile->slot() >= 0 || !view()->engine()) return -1;
    const auto piles = view()->engine()->kind().pileOrder();
    const auto at = std::find(piles.begin(), piles.end(), pile->pile());
    return at == piles.end() ? -1 : static_cast<int>(at - piles.begin());
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    const Engine* engine = view()->engine();
    if (!engine) return nullptr;
    // Global coordinates go to the view, then to table units, then through the same search the
    // keys use.
    const auto spot = spotAt(*engine, view()->toTable(view()->mapFromGlobal(QPointF(x, y))));
    return spot ? place(spot->pile, spot->slot) : nullptr;
}

QAccessibleInterface* TableAccessible::focusChild() const {
    if (const auto spot = keysSpot(*view())) return place(spot->pile, spot->slot);
    // With no key pointer, Qt's own focus child is used.
    return QAccessibleWidget::focusChild();
}

void TableAccessible::sync(bool boardChanged) {
    if (boardChanged) {
        // The reorder event lets a reader fetch the children again after the board changed.
        QAccessibleEvent reordered(view(), QAccessible::ObjectReorder);
        sendTableAccessibility(reordered);
    }
    std::optional<Focus> now;
    if (const auto spot = keysSpot(*view())) {
        const Board& board = view()->engine()->board;
        now = Focus{spot->pile, spot->slot, spot->slot < 0 ? kNoCard : board.at(spot->pile, spot->slot)};
    }
    // The card is part of the comparison, so the same spot holding another card gets the focus
    // again. A pointer leaving the table clears focus_ with no event.
    if (now == focus_) return;
    focus_ = now;
    if (!now) return;
    QAccessibleEvent focused(place(now->pile, now->slot), QAccessible::Focus);
    sendTableAccessibility(focused);
}

QAccessibleInterface* TableAccessible::place(int pile, int slot) const {
    // Places are keyed by (pile, slot) and made from const methods, hence the mutable map. Once
    // registered, Qt's cache owns each place until the destructor deletes it.
    if (const auto known = places_.find({pile, slot}); known != places_.end())
        return QAccessible::accessibleInterface(known->second);
    auto* made = new PlaceAccessible(view(), pile, slot);
    places_[{pile, slot}] = QAccessible::registerAccessibleInterface(made);
    return made;
}

QString TableAccessible::pileName(int pile) const {
    const Engine& engine = *view()->engine();
    const Kind& kind = engine.kind();
    const PileRole role = kind.role(pile);
    // For example, the third column in the keys' order gets ordinal 3.
    int ordinal = 0;  // among the piles of its role, in the keys' order
    int ofRole = 0;
    for (const int p : kind.pileOrder()) {
        if (kind.role(p) != role) continue;
        ++ofRole;
        if (p == pile) ordinal = ofRole;
    }
    QString name;
    switch (role) {
        case PileRole::Stock:
            name = tr("山札");
            break;
        case PileRole::Waste:
            name = tr("捨て札");
            break;
        case PileRole::Foundation:
            name = tr("組札 %1").arg(ordinal);
            break;
        case PileRole::PairPile:
            // A pair pile is numbered only when the kind has more than one.
            name = ofRole == 1 ? tr("ペア置き場") : tr("ペア置き場 %1").arg(ordinal);
            break;
        case PileRole::Column:
            name = tr("列 %1").arg(ordinal);
            break;
        case PileRole::Pyramid: {
            if (kind.isMarkedOpen(engine.board, engine.settings.Level, pile)) {
                // A pile the kind marks open is named as an open spot, numbered from
                // kFirstBottomRow.
                name = tr("空き地 %1").arg(pile - kFirstBottomRow + 1);
                break;
            }
            const int row = pyramidRow(pile);
            // The rows above row r hold r(r−1)/2 piles, so pile kPyramidApex + 4 in row 3 is its
            // second card.
            name = tr("ピラミッド %1段目 %2枚目").arg(row).arg(pile - kPyramidApex - row * (row - 1) / 2 + 1);
            break;
        }
        case PileRole::Unused:
            break;
    }
    const int n = engine.board.count(pile);
    // Zero, one and more have separate texts so a translation can treat each apart.
    if (n == 0) return tr("%1、空").arg(name);
    if (n == 1) return tr("%1、1枚").arg(name);
    return tr("%1、%2枚").arg(name, QString::number(n));
}

}  // namespace mukur3
