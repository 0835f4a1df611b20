// The table as a screen reader sees it, through Qt's accessibility interfaces: its piles and the
// cards that show on them where they lie on the screen, the card under the keys' pointer focused,
// and the window's texts said.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "qtsupport/language.h"
#include "shell/main_form.h"
#include "view/table_accessible.h"

namespace mukur3 {
namespace {

// The window on a fresh settings store of its own, animation off so that a deal is instant; what
// the table tells a screen reader is kept as the reader would get it.
class TableAccessibleTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    std::unique_ptr<TMainForm> form;
    struct Told {
        QAccessible::Event type;
        QAccessibleInterface* about;
        QString name, description;
    };
    std::vector<Told> told;

    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
        store.setValue("bAnime", "0");
        store.setValue("bNoDiscardAsk", "1");
        store.sync();
        form = std::make_unique<TMainForm>();
        form->show();
        tableAccessibilityListener = [this](QAccessibleEvent& event) {
            QAccessibleInterface* about = event.accessibleInterface();
            ASSERT_TRUE(about);
            told.push_back(
                {event.type(), about, about->text(QAccessible::Name), about->text(QAccessible::Description)});
        };
    }
    void TearDown() override { tableAccessibilityListener = nullptr; }

    QAction* action(const char* caption) {
        for (QAction* a : form->findChildren<QAction*>()) {
            if (a->text() == QString::fromUtf8(caption)) return a;
        }
        ADD_FAILURE() << caption;
        return nullptr;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(form.get(), &event);
        QCoreApplication::processEvents();  // the hover, and the table's change, come from the event loop
    }
    QAccessibleInterface* table() { return QAccessible::queryAccessibleInterface(form->View); }
    QAccessibleInterface* pile(int pile) {
        const auto order = form->engine().kind().pileOrder();
        return table()->child(static_cast<int>(std::find(order.begin(), order.end(), pile) - order.begin()));
    }
    QRect onScreen(const Rect& r) {
        const QRect shown = form->View->toView(r);
        return {form->View->mapToGlobal(shown.topLeft()), shown.size()};
    }
    std::vector<Told> toldOf(QAccessible::Event type) {
        std::vector<Told> of;
        std::copy_if(told.begin(), told.end(), std::back_inserter(of),
                     [type](const Told& t) { return t.type == type; });
        return of;
    }
};

// Every pile of each kind is a child of the table, and each card that shows a child of its pile,
// inside the view.
TEST_F(TableAccessibleTest, EachPileAndTheCardsThatShowOnItAreChildren) {
    const struct {
        const char* kind;
        std::vector<std::pair<int, const char*>> names;  // piles' names, up to their counts
    } cases[] = {
        {"Game1",
         {{kStock, "山札、26枚"}, {kWaste, "捨て札、空"}, {2, "組札 1、空"}, {6, "列 1、"}, {12, "列 7、"}}},
        {"Game2", {{2, "ペア置き場 1、空"}, {3, "ペア置き場 2、空"}, {11, "列 6、"}}},
        {"Game3",
         {{kStock, "山札、20枚"},
          {2, "ペア置き場、空"},
          {6, "ピラミッド 1段目 1枚目、1枚"},
          {33, "ピラミッド 7段目 7枚目、1枚"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        action(c.kind)->trigger();  // deals
        const Engine& engine = form->engine();
        QAccessibleInterface* t = table();
        EXPECT_EQ(t->role(), QAccessible::Pane);
        EXPECT_EQ(t->text(QAccessible::Name), QString::fromUtf8("台"));
        ASSERT_EQ(t->childCount(), static_cast<int>(engine.kind().pileOrder().size()));
        for (const auto& [number, name] : c.names)
            EXPECT_TRUE(pile(number)->text(QAccessible::Name).startsWith(QString::fromUtf8(name)))
                << pile(number)->text(QAccessible::Name).toStdString();
        const QRect view(form->View->mapToGlobal(QPoint(0, 0)), form->View->size());
        for (int i = 0; i < t->childCount(); ++i) {
            QAccessibleInterface* p = t->child(i);
            const int number = engine.kind().pileOrder()[static_cast<std::size_t>(i)];
            EXPECT_EQ(p->role(), QAccessible::List);
            EXPECT_EQ(p->parent(), t);
            EXPECT_EQ(t->indexOfChild(p), i);
            const int count = engine.board.count(number);
            // A column shows every card; any other pile here its top card.
            EXPECT_EQ(p->childCount(),
                      engine.kind().is(number, PileRole::Column) ? count : std::min(count, 1))
                << number;
            for (int j = 0; j < p->childCount(); ++j) {
                QAccessibleInterface* card = p->child(j);
                EXPECT_EQ(card->role(), QAccessible::ListItem);
                EXPECT_EQ(card->parent(), p);
                EXPECT_EQ(p->indexOfChild(card), j);
                EXPECT_FALSE(card->text(QAccessible::Name).isEmpty());
                EXPECT_TRUE(view.contains(card->rect())) << number << " " << j;
            }
        }
    }
}

// A card is named as its popup names it, a face-down one as such, in the language shown; each has
// the part of it that shows on the screen.
TEST_F(TableAccessibleTest, CardsAreNamedAsThePopupsNameThemWhereTheyShow) {
    const struct {
        LanguageChoice language;
        const char *table, *stock, *column, *crane, *faceDown;
    } cases[] = {
        {LanguageChoice::Japanese, "台", "山札、26枚", "列 1、", "鶴、１月【まつ】", "裏向きの札"},
        {LanguageChoice::English, "Table", "Stock, 26 cards", "Column 1, ", "Crane and Sun, Jan Pine",
         "face-down card"},
    };
    action("カードを配る(&D)")->trigger();
    Engine& engine = form->engine();
    engine.board.push(6, makeCard(3, 1, true));
    engine.board.push(6, makeCard(0, 0));
    const int count = engine.board.count(6);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        applyLanguage(static_cast<std::uint8_t>(c.language));
        EXPECT_EQ(table()->text(QAccessible::Name), QString::fromUtf8(c.table));
        EXPECT_EQ(pile(kStock)->text(QAccessible::Name), QString::fromUtf8(c.stock));
        EXPECT_EQ(pile(kStock)->child(0)->text(QAccessible::Name), QString::fromUtf8(c.faceDown));
        QAccessibleInterface* column = pile(6);
        EXPECT_EQ(column->text(QAccessible::Name),
                  QString::fromUtf8(c.column) + QString::number(count) +
                      (c.language == LanguageChoice::English ? " cards" : "枚"));
        ASSERT_EQ(column->childCount(), count);
        QAccessibleInterface* crane = column->child(count - 1);
        QAccessibleInterface* below = column->child(count - 2);
        EXPECT_EQ(crane->text(QAccessible::Name), QString::fromUtf8(c.crane));
        EXPECT_EQ(below->text(QAccessible::Name), QString::fromUtf8(c.faceDown));
        EXPECT_EQ(crane->rect(), onScreen(engine.CardRect(6)));
        // Of the card below, the strip above the top card shows.
        const QRect strip = onScreen(engine.CardRect(6, count - 2));
        EXPECT_EQ(below->rect(), QRect(strip.topLeft(), QPoint(strip.right(), crane->rect().top() - 1)));
        EXPECT_EQ(table()->childAt(crane->rect().center().x(), crane->rect().center().y()), crane);
        EXPECT_EQ(table()->childAt(strip.left() + 2, below->rect().top()), below);
    }
    applyLanguage(static_cast<std::uint8_t>(LanguageChoice::Japanese));
}

// The card under the keys' pointer is focused and told, as a move changes it; the window's texts
// (a verdict, a hint) are said as the table's description, a card's name under the pointer not.
TEST_F(TableAccessibleTest, TheKeysPointerFocusesItsCardAndTheWindowsTextsAreSaid) {
    action("カードを配る(&D)")->trigger();
    Engine& engine = form->engine();
    QCoreApplication::processEvents();
    told.clear();
    press(Qt::Key_Home);  // the pointer onto the stock
    ASSERT_EQ(toldOf(QAccessible::Focus).size(), 1u);
    Told focus = toldOf(QAccessible::Focus).back();
    EXPECT_EQ(focus.name, QString::fromUtf8("裏向きの札"));
    EXPECT_EQ(focus.about->parent(), pile(kStock));
    EXPECT_TRUE(focus.about->state().focused);
    EXPECT_EQ(table()->focusChild(), focus.about);

    // Enter draws a card: the table is told changed, the move said, and the stock's new top card
    // focused.
    told.clear();
    press(Qt::Key_Return);
    EXPECT_EQ(engine.board.count(kWaste), 1);
    ASSERT_EQ(toldOf(QAccessible::DescriptionChanged).size(), 1u);
    EXPECT_EQ(toldOf(QAccessible::DescriptionChanged).back().description,
              pile(kWaste)->child(0)->text(QAccessible::Name) + QString::fromUtf8(" を ") +
                  pile(kWaste)->text(QAccessible::Name) + QString::fromUtf8(" へ"));
    EXPECT_EQ(toldOf(QAccessible::ObjectReorder).size(), 1u);  // once for all the move's frames
    ASSERT_EQ(toldOf(QAccessible::Focus).size(), 1u);
    EXPECT_EQ(toldOf(QAccessible::Focus).back().about, pile(kStock)->child(0));
    EXPECT_TRUE(pile(kStock)->child(0)->state().focused);

    // A second undo is refused, and said so.
    told.clear();
    engine.MenuUndoClick();
    engine.MenuUndoClick();
    const QString refused = QString::fromUtf8("元に戻せるのは1手だけです。練習モードなら何手でも戻せます");
    ASSERT_EQ(toldOf(QAccessible::DescriptionChanged).size(), 1u);
    EXPECT_EQ(toldOf(QAccessible::DescriptionChanged).back().about, table());
    EXPECT_EQ(toldOf(QAccessible::DescriptionChanged).back().description, refused);

    // Onto a column's top card: focused, named as the tree names it; the popup's text is not said.
    told.clear();
    const int column = engine.PrevPile(kStock);
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Down);
    ASSERT_EQ(form->popupPile(), column);
    ASSERT_FALSE(toldOf(QAccessible::Focus).empty());
    focus = toldOf(QAccessible::Focus).back();
    QAccessibleInterface* top = pile(column)->child(pile(column)->childCount() - 1);
    EXPECT_EQ(focus.about, top);
    EXPECT_EQ(focus.name, top->text(QAccessible::Name));
    EXPECT_NE(focus.name, QString::fromUtf8("裏向きの札"));
    EXPECT_TRUE(toldOf(QAccessible::DescriptionChanged).empty());

    // A hint: the search is said at once, its verdict when it comes, as the status bar shows it.
    told.clear();
    action("ヒント(&H)")->trigger();
    ASSERT_EQ(toldOf(QAccessible::DescriptionChanged).size(), 1u);
    EXPECT_EQ(toldOf(QAccessible::DescriptionChanged).back().description,
              QString::fromUtf8("ヒントを探しています…"));
    QElapsedTimer waited;
    waited.start();
    while (toldOf(QAccessible::DescriptionChanged).size() < 2 && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_EQ(toldOf(QAccessible::DescriptionChanged).size(), 2u);
    const QLabel* panel = form->statusBar()->findChildren<QLabel*>().front();
    EXPECT_EQ(toldOf(QAccessible::DescriptionChanged).back().description, panel->text());
    EXPECT_EQ(table()->text(QAccessible::Description), panel->text());
}

}  // namespace
}  // namespace mukur3
