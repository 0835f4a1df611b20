#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QStatusBar>
#include <algorithm>
#include <map>
#include <vector>

#include "engine/headless_host.h"
#include "qtsupport/language.h"
#include "shell/main_actions.h"
#include "shell/window_input.h"

namespace mukur3 {
namespace {

using Id = MainActions::Id;

int number(Id id) {
    return static_cast<int>(id);
}

// Each row stands at its id and has a handler of its own; the buttons do not overlap.
TEST(MainActionsTable, EachRowIsACommandOfItsOwn) {
    const auto rows = MainActions::rows();
    ASSERT_EQ(rows.size(), MainActions::kCount);
    std::vector<int> lefts;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].id, static_cast<Id>(i)) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(rows[i].handler, rows[j].handler) << i << " and " << j;
        if (rows[i].button && rows[i].id != Id::Exit) lefts.push_back(rows[i].left);
    }
    std::ranges::sort(lefts);
    for (std::size_t i = 1; i < lefts.size(); ++i)
        EXPECT_GE(lefts[i] - lefts[i - 1], 64) << lefts[i];
}

// Every key is written as the toolkit reads it and takes one command only. None takes a key the
// table reads, but F11, which full screen hands on.
TEST(MainActionsTable, KeysAreWellFormedAndNoneIsTakenTwice) {
    std::map<QString, Id> taken;
    for (const MainActions::Row& row : MainActions::rows()) {
        const QList<QKeySequence> keys = MainActions::shortcuts(row);
        EXPECT_EQ(QKeySequence::listToString(keys, QKeySequence::PortableText),
                  QString::fromLatin1(row.keys));
        for (const QKeySequence& key : keys) {
            ASSERT_EQ(key.count(), 1) << row.keys;
            const auto [other, fresh] = taken.emplace(key.toString(QKeySequence::PortableText), row.id);
            EXPECT_TRUE(fresh) << row.keys << " is taken by row " << number(other->second);
            const QKeyCombination combination = key[0];
            EXPECT_EQ(keyCode(combination.key(), combination.keyboardModifiers()).has_value(),
                      row.id == Id::FullScreen)
                << row.keys;
        }
    }
}

// The menus and the toolbar on a bare window; each handler tells which row called it.
class MainActionsTest : public ::testing::Test {
  protected:
    Settings settings;
    HeadlessHost host;
    Engine engine{settings, host};
    QMainWindow window;
    std::vector<Id> called;
    MainActions* actions = nullptr;

    void SetUp() override {
        MainActions::Handlers handlers;
        for (const MainActions::Row& row : MainActions::rows())
            handlers.*row.handler = [this, id = row.id] { called.push_back(id); };
        MainActions::Queries queries{.busy = [] { return false; },
                                     .dealt = [] { return true; },
                                     .scoreShown = [] { return false; },
                                     .scaleFits = [](int) { return true; }};
        actions = new MainActions(&window, engine, std::move(handlers), std::move(queries));
        window.setCentralWidget(actions->toolBar());
    }
    void TearDown() override { applyLanguage(static_cast<std::uint8_t>(LanguageChoice::Japanese)); }
};

// A row in no menu and on no button would be a command no one can give.
TEST_F(MainActionsTest, EveryCommandIsReachedAndCallsItsOwnHandler) {
    for (const MainActions::Row& row : MainActions::rows()) {
        QAction* item = actions->action(row.id);
        QToolButton* button = actions->button(row.id);
        EXPECT_TRUE(item || button) << number(row.id);
        if (item) {
            EXPECT_EQ(item->shortcuts(), MainActions::shortcuts(row)) << number(row.id);
            called.clear();
            item->setEnabled(true);
            item->trigger();
            EXPECT_EQ(called, std::vector{row.id}) << number(row.id);
        }
        if (button) {
            called.clear();
            button->setEnabled(true);
            button->click();
            EXPECT_EQ(called, std::vector{row.id}) << number(row.id);
        }
    }
}

// A button's hint is the text of the menu item it stands for, and both follow the language.
TEST_F(MainActionsTest, AButtonSaysWhatItsMenuItemSaysInEitherLanguage) {
    const auto sayTheSame = [this] {
        int pairs = 0;
        for (const MainActions::Row& row : MainActions::rows()) {
            QAction* item = actions->action(row.id);
            QToolButton* button = actions->button(row.id);
            if (!item || !button) continue;
            ++pairs;
            EXPECT_EQ(button->toolTip(), item->text()) << number(row.id);
            EXPECT_EQ(button->statusTip(), item->text()) << number(row.id);
        }
        EXPECT_EQ(pairs, 4);  // New, Undo, Option, Close
    };
    sayTheSame();
    EXPECT_EQ(actions->action(Id::Deal)->text(), QString::fromUtf8("カードを配る(&D)"));
    applyLanguage(static_cast<std::uint8_t>(LanguageChoice::English));
    actions->retranslate();
    sayTheSame();
    EXPECT_EQ(actions->action(Id::Deal)->text(), "&Deal");
    EXPECT_EQ(actions->button(Id::DrawThree)->toolTip(), "Turn three cards at a time");
    EXPECT_EQ(actions->scorePanel()->text(), "Score");
    applyLanguage(static_cast<std::uint8_t>(LanguageChoice::Japanese));
    actions->retranslate();
    EXPECT_EQ(actions->button(Id::Deal)->toolTip(), QString::fromUtf8("カードを配る(&D)"));
}

// A toggle shows the setting after its handler, not its own press: one the handler left alone (a
// busy table does not change how the stock turns) stays as it was.
TEST_F(MainActionsTest, TogglesAndBarsShowTheSettings) {
    settings.bAnime = false;
    settings.MEKURI = 1;
    settings.bWave = true;
    settings.bToolPanel = true;
    settings.bStatusBar = false;
    window.show();
    actions->showSettings();
    EXPECT_FALSE(actions->button(Id::Animation)->isChecked());
    EXPECT_TRUE(actions->button(Id::DrawThree)->isChecked());
    EXPECT_TRUE(actions->button(Id::Sounds)->isChecked());
    EXPECT_TRUE(actions->action(Id::ToolBar)->isChecked());
    EXPECT_FALSE(actions->action(Id::StatusBar)->isChecked());
    EXPECT_TRUE(actions->toolBar()->isVisible());
    EXPECT_FALSE(window.statusBar()->isVisible());
    for (Id toggle : {Id::Animation, Id::DrawThree, Id::Sounds}) {
        const bool before = actions->button(toggle)->isChecked();
        actions->button(toggle)->click();
        EXPECT_EQ(actions->button(toggle)->isChecked(), before) << number(toggle);
    }
}

// However wide the window, and whether or not the toolbar was hidden while it changed.
TEST_F(MainActionsTest, TheCloseButtonKeepsToTheRightEnd) {
    window.show();
    const auto rightEnd = [this] {
        QApplication::processEvents();
        return actions->closeButton()->geometry().right() + 1 + 2;
    };
    for (int width : {640, 900, 500}) {
        window.resize(width, 120);
        EXPECT_EQ(rightEnd(), actions->toolBar()->width()) << width;
    }
    actions->toolBar()->hide();
    window.resize(800, 120);
    QApplication::processEvents();
    actions->toolBar()->show();
    EXPECT_EQ(rightEnd(), actions->toolBar()->width());
    EXPECT_EQ(actions->toolBar()->width(), window.width());
}

}  // namespace
}  // namespace mukur3
