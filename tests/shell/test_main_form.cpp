#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <cmath>
#include <functional>
#include <vector>

#include "dialogs/option_dlg.h"
#include "dialogs/statistics_dialog.h"
#include "engine/progress.h"
#include "qtsupport/language.h"
#include "shell/main_form.h"

namespace mukur3 {
namespace {

// The window on a fresh settings store of its own, animation off so that a deal is instant.
class MainFormTest : public ::testing::Test {
  protected:
    QTemporaryDir folder;
    std::unique_ptr<TMainForm> form;
    bool askBeforeDiscard = false;

    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
        store.setValue("bAnime", "0");
        // The question before a game is thrown away has tests of its own.
        store.setValue("bNoDiscardAsk", askBeforeDiscard ? "0" : "1");
        store.sync();
        form = std::make_unique<TMainForm>();
        form->show();
    }
    QAction* action(const char* caption) {
        for (QAction* a : form->findChildren<QAction*>()) {
            if (a->text() == QString::fromUtf8(caption)) return a;
        }
        ADD_FAILURE() << caption;
        return nullptr;
    }
    QToolButton* button(const char* caption) {
        for (QToolButton* b : form->findChildren<QToolButton*>()) {
            if (b->text() == caption) return b;
        }
        ADD_FAILURE() << caption;
        return nullptr;
    }
    static QString stored(const char* name) {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3")
            .value(name)
            .toString();
    }
};

struct Box {
    QString text, details;
};

// Runs `act`, answering each modal dialog it opens with `answer`; the message boxes it showed.
std::vector<Box> boxesWhile(
    const std::function<void()>& act, const std::function<void(QWidget*)>& answer = [](QWidget*) {}) {
    std::vector<Box> boxes;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            boxes.push_back({box->text(), box->detailedText()});
            box->done(QMessageBox::Ok);
        } else if (dialog) {
            answer(dialog);
        }
    });
    closer.start(10);
    act();
    QCoreApplication::processEvents();  // a box told from the event loop
    return boxes;
}

TEST_F(MainFormTest, OpensEmptyWithItsCaption) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("むくる ３ Game1 - Level:1"));
    EXPECT_EQ(form->engine().board.totalCards(), 0);
    EXPECT_FALSE(button("Undo")->isEnabled());
    EXPECT_EQ(action("カードを配る(&D)")->shortcut(), QKeySequence(Qt::Key_F2));
}

TEST_F(MainFormTest, DealsTurnsTheStockAndUndoes) {
    action("カードを配る(&D)")->trigger();
    const Board& board = form->engine().board;
    EXPECT_EQ(board.totalCards(), 48);
    EXPECT_EQ(board.count(kStock), 26);
    button("New")->click();  // the toolbar deals too
    EXPECT_EQ(board.count(kStock), 26);
    form->engine().clickStock();
    EXPECT_TRUE(button("Undo")->isEnabled());
    button("Undo")->click();
    EXPECT_EQ(board.count(kStock), 26);
    EXPECT_FALSE(button("Undo")->isEnabled());
    // The table view shows the dealt cards: the first column's top card has its frame, red or black
    // (its picture may well be green in the middle).
    const Rect top = form->engine().CardRect(6);
    EXPECT_NE(form->View->pixels().pixel(top.left + 1, top.top + 50), qRgb(0, 128, 0));
}

TEST_F(MainFormTest, ToolbarTogglesFollowTheirSettings) {
    QToolButton* deal3 = button("Deal3");
    EXPECT_FALSE(deal3->isChecked());
    deal3->click();
    EXPECT_EQ(form->engine().settings.MEKURI, 1);
    EXPECT_TRUE(deal3->isChecked());
    deal3->click();
    EXPECT_EQ(form->engine().settings.MEKURI, 0);
    EXPECT_FALSE(deal3->isChecked());
    QToolButton* anim = button("Anim");
    EXPECT_FALSE(anim->isChecked());  // stored off for these tests
    anim->click();
    EXPECT_TRUE(form->engine().settings.bAnime);
    EXPECT_TRUE(anim->isChecked());
}

TEST_F(MainFormTest, GameKindMenuSwitchesAndDeals) {
    action("Game3")->trigger();
    EXPECT_EQ(form->engine().settings.GAME, 2);
    EXPECT_EQ(form->engine().board.count(kStock), 20);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("むくる ３ Game3 - Level:1"));
}

TEST_F(MainFormTest, ClosingSavesEveryStoredValue) {
    form->close();
    const QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
    EXPECT_EQ(static_cast<std::size_t>(stored.allKeys().size()), kStoredValues.size());
    EXPECT_EQ(stored.value("bAnime").toString(), "0");
}

// A game counts once a move is made in it, and is saved as soon as it is left: by a new deal, or
// by quitting. The Game menu's statistics show it.
TEST_F(MainFormTest, LeftGamesGoIntoTheStatisticsAtOnce) {
    EXPECT_TRUE(action("統計(&S)...")->shortcut().isEmpty());
    action("カードを配る(&D)")->trigger();
    action("カードを配る(&D)")->trigger();  // a deal only looked at
    EXPECT_EQ(stored("Statistics/Game1-A-1"), "");
    form->engine().clickStock();
    action("カードを配る(&D)")->trigger();
    EXPECT_EQ(stored("Statistics/Game1-A-1"), "1 0 0 0 0 - L");
    int rows = -1;
    boxesWhile([this] { action("統計(&S)...")->trigger(); },
               [&rows](QWidget* dialog) {
                   if (auto* statistics = dynamic_cast<TStatisticsDlg*>(dialog)) {
                       rows = statistics->Table->rowCount();
                       statistics->reject();
                   }
               });
    EXPECT_EQ(rows, 1);
    form->engine().clickStock();
    form->close();  // a game kept to go on with at the next start has not ended
    EXPECT_EQ(stored("Statistics/Game1-A-1"), "1 0 0 0 0 - L");
}

// The toolbar and the status bar are shown at first; a hidden one stays hidden at the next start.
TEST_F(MainFormTest, HiddenBarsStayHiddenAtTheNextStart) {
    const auto toolbarShown = [this] { return button("New")->parentWidget()->isVisible(); };
    EXPECT_TRUE(toolbarShown());
    EXPECT_TRUE(form->statusBar()->isVisible());
    action("ﾂｰﾙﾊﾞｰ(&T)")->trigger();
    EXPECT_FALSE(toolbarShown());
    EXPECT_FALSE(form->engine().settings.bToolPanel);
    form->close();
    form = std::make_unique<TMainForm>();
    form->show();
    EXPECT_FALSE(toolbarShown());
    EXPECT_TRUE(form->statusBar()->isVisible());
    action("ｽﾃｰﾀｽﾊﾞｰ(&S)")->trigger();
    action("ﾂｰﾙﾊﾞｰ(&T)")->trigger();
    EXPECT_FALSE(form->statusBar()->isVisible());
    form->close();
    form = std::make_unique<TMainForm>();
    form->show();
    EXPECT_TRUE(toolbarShown());
    EXPECT_FALSE(form->statusBar()->isVisible());
}

// Fitted to the window, the table shows at least 580 x 330 table units at the largest scale in 5%
// steps; a fixed scale holds whatever the window's size, whose limits follow it. Either way the
// engine sees the view in table units, and the pointer maps there and back.
TEST_F(MainFormTest, TheTableFitsTheWindowOrKeepsAFixedScale) {
    TableView* view = form->View;
    const QSize chrome = form->size() - view->size();
    const auto unitsOf = [](QSize pixels, double scale) {
        return QSize(static_cast<int>(std::ceil(pixels.width() / scale)),
                     static_cast<int>(std::ceil(pixels.height() / scale)));
    };
    const auto tableUnits = [&] {
        QApplication::processEvents();
        return QSize(form->engine().layout.viewRect.width(), form->engine().layout.viewRect.height());
    };
    const struct {
        QSize view;
        double scale;
    } fits[] = {{{585, 340}, 1.0}, {{1160, 700}, 2.0}, {{1300, 1000}, 2.2}, {{2000, 1000}, 3.0}};
    for (const auto& fit : fits) {
        form->resize(chrome + fit.view);
        EXPECT_EQ(tableUnits(), unitsOf(fit.view, fit.scale)) << fit.scale;
        EXPECT_DOUBLE_EQ(view->scale(), fit.scale);
        for (const Point p : {Point{0, 0}, Point{1, 1}, Point{299, 170}, Point{579, 329}})
            EXPECT_EQ(view->toTable(view->toView(p)), p) << fit.scale << " " << p.x << "," << p.y;
    }
    EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    action("150%")->trigger();
    EXPECT_EQ(stored("TableScale"), "150");
    EXPECT_DOUBLE_EQ(view->scale(), 1.5);
    EXPECT_EQ(form->maximumSize(), chrome + QSize(1350, 1110));
    EXPECT_EQ(tableUnits(), unitsOf(view->size(), 1.5));
    // The engine's drag distance is the platform's on the screen.
    EXPECT_EQ(form->startDragDistance(), std::lround(QApplication::startDragDistance() / 1.5));

    action("ウィンドウに合わせる(&F)")->trigger();
    EXPECT_EQ(stored("TableScale"), "0");
    EXPECT_EQ(form->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

// Full screen is for this run: leaving it gives the window back its size, and a window closed in
// full screen is kept at the size it had before.
TEST_F(MainFormTest, FullScreenComesAndGoesAndIsNotKept) {
    form->resize(700, 500);
    QApplication::processEvents();
    const QSize normal = form->size();
    QAction* fullScreen = action("全画面表示(&U)");
    fullScreen->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(form->isFullScreen());
    fullScreen->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(form->size(), normal);
    fullScreen->trigger();
    QApplication::processEvents();
    form->close();
    EXPECT_EQ(QSize(stored("W").toInt(), stored("H").toInt()), normal);
}

// Every value that cannot be used is listed in one box at start; the game starts with the defaults.
TEST_F(MainFormTest, BadStoredValuesAreListedInOneBoxAtStart) {
    form.reset();
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
        store.setValue("Level", "2147483647");
        store.setValue("YAMA", "9");
        store.setValue("SETCARD", "2");
        store.setValue("BkColor", QString(1 << 20, '\x1b'));
        store.setValue("W", "2147483647");
    }
    std::vector<Box> boxes = boxesWhile([this] { form = std::make_unique<TMainForm>(); });
    ASSERT_EQ(boxes.size(), 1u);
    const QStringList lines = boxes[0].text.split('\n');
    for (const char* name : {"YAMA: ", "SETCARD: ", "Level: ", "BkColor: ", "W: "}) {
        EXPECT_EQ(lines.filter(QRegularExpression("^" + QRegularExpression::escape(name))).size(), 1) << name;
    }
    EXPECT_LT(boxes[0].text.size(), 1000);
    const Settings& s = form->engine().settings;
    EXPECT_EQ(s.Level, 0);
    EXPECT_EQ(s.YAMA, 0);
    EXPECT_EQ(s.SETCARD, 1);
    EXPECT_EQ(s.BkColor, 0x008000u);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("むくる ３ Game1 - Level:1"));

    // Every value unusable: ten lines in the box, all of them in its details.
    form.reset();
    {
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
        for (const StoredValue& value : kStoredValues)
            store.setValue(QString::fromUtf8(value.name), "garbage");
    }
    boxes = boxesWhile([this] { form = std::make_unique<TMainForm>(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.count(QString::fromUtf8("（既定値")), 10);
    EXPECT_TRUE(boxes[0].text.endsWith(QString::fromUtf8("…ほか %1 件").arg(kStoredValues.size() - 10)));
    const QStringList details = boxes[0].details.split('\n');
    ASSERT_EQ(details.size(), static_cast<qsizetype>(kStoredValues.size()));
    for (std::size_t i = 0; i < kStoredValues.size(); ++i)
        EXPECT_TRUE(
            details[static_cast<qsizetype>(i)].startsWith(QString::fromUtf8(kStoredValues[i].name) + ": "));
}

// The toggles and the options dialog's OK write the settings at once, not at exit.
TEST_F(MainFormTest, TogglesAndOptionsAreSavedAtOnce) {
    button("Anim")->click();
    EXPECT_EQ(stored("bAnime"), "1");
    button("Anim")->click();  // off again: the deals below are instant
    EXPECT_EQ(stored("bAnime"), "0");
    button("Sound")->click();
    EXPECT_EQ(stored("bWave"), "0");
    button("Deal3")->click();
    EXPECT_EQ(stored("MEKURI"), "1");
    action("ﾂｰﾙﾊﾞｰ(&T)")->trigger();
    EXPECT_EQ(stored("bToolPanel"), "0");
    action("ｽﾃｰﾀｽﾊﾞｰ(&S)")->trigger();
    EXPECT_EQ(stored("bStatusBar"), "0");
    action("Game2")->trigger();
    EXPECT_EQ(stored("GAME"), "1");
    // Changed behind the game's back: the OK writes what the game holds.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3").setValue("POPUP", "0");
    const std::vector<Box> boxes =
        boxesWhile([this] { action("遊び方の設定(&S)...")->trigger(); },
                   [](QWidget* dialog) {
                       for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                           if (b->text() == "OK") b->click();
                       }
                   });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(stored("POPUP"), "2");
    EXPECT_FALSE(QSettings(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3").contains("X"));
}

// The View menu's three speeds are radio items, saved at once and greyed while the animation is
// off; the options' OK shows its choices on the toolbar's toggles at once.
TEST_F(MainFormTest, SpeedItemsAndOptionsShowAtOnceAndAreSaved) {
    const char* speeds[3] = {"標準", "速く", "なし"};
    for (const int speed : {1, 2, 0}) {
        action(speeds[speed])->trigger();
        EXPECT_EQ(form->engine().settings.AnimeSpeed, speed);
        EXPECT_EQ(stored("AnimeSpeed"), QString::number(speed));
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(action(speeds[other])->isChecked(), other == speed);
    }
    QMenu* viewMenu = nullptr;
    QMenu* speedMenu = nullptr;
    for (QMenu* menu : form->findChildren<QMenu*>()) {
        if (menu->title() == QString::fromUtf8("表示(&V)")) viewMenu = menu;
        if (menu->title() == QString::fromUtf8("アニメーション速度")) speedMenu = menu;
    }
    ASSERT_TRUE(viewMenu && speedMenu);
    emit viewMenu->aboutToShow();
    EXPECT_FALSE(speedMenu->isEnabled());  // stored off for these tests
    button("Anim")->click();
    emit viewMenu->aboutToShow();
    EXPECT_TRUE(speedMenu->isEnabled());
    button("Anim")->click();  // off again: the deal after the options is instant
    const std::vector<Box> boxes = boxesWhile([this] { action("遊び方の設定(&S)...")->trigger(); },
                                              [](QWidget* dialog) {
                                                  auto* options = qobject_cast<TOptionDlg*>(dialog);
                                                  if (!options) return;
                                                  options->Deal3Btn->click();
                                                  options->IsSoundBtn->setChecked(false);
                                                  options->AnimSpeedBox->setCurrentIndex(1);
                                                  options->OKBtn->click();
                                              });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->engine().settings.MEKURI, 1);
    EXPECT_TRUE(button("Deal3")->isChecked());
    EXPECT_FALSE(button("Sound")->isChecked());
    EXPECT_FALSE(button("Anim")->isChecked());
    EXPECT_EQ(stored("AnimeSpeed"), "1");
}

// The language chosen in the options shows at once: the menus, the caption, the score's panel and
// the card names; the stored choice outlives the window.
TEST_F(MainFormTest, TheLanguageChosenInTheOptionsShowsAtOnce) {
    auto choose = [this](LanguageChoice language) {
        boxesWhile(
            [this] { (englishShown() ? action("&Settings...") : action("遊び方の設定(&S)..."))->trigger(); },
            [language](QWidget* dialog) {
                if (auto* options = qobject_cast<TOptionDlg*>(dialog)) {
                    options->LanguageBox->setCurrentIndex(static_cast<int>(language));
                    options->OKBtn->click();
                }
            });
        QCoreApplication::processEvents();  // the change reaches the window as an event
    };
    Engine& engine = form->engine();
    choose(LanguageChoice::English);
    EXPECT_EQ(stored("Language"), "2");
    EXPECT_EQ(form->windowTitle(), "Mukuru 3 Game1 - Level:1");
    action("&Deal")->trigger();
    const QLabel* score = nullptr;
    for (const QLabel* label : form->statusBar()->findChildren<QLabel*>()) {
        if (label->text().endsWith("pts")) score = label;
    }
    ASSERT_TRUE(score);
    EXPECT_EQ(score->text(), "0 pts");
    engine.practice = true;  // the longest a score gets: "Practice" and millions
    form->showScore(12'345'678);
    form->statusBar()->layout()->activate();
    EXPECT_EQ(score->text(), "Practice 12,345,678 pts");
    EXPECT_GE(score->width(), score->sizeHint().width());
    engine.practice = false;
    // The names of the card under the pointer: the eleventh month's first card is the Rain Man.
    auto statusOver = [&](Card card) {
        engine.board.push(6, card);
        const Rect r = engine.CardRect(6);
        engine.ViewMouseMove(r.left + 30, r.top + 50);
        engine.board.pop(6);
        for (const QLabel* label : form->findChildren<QLabel*>()) {
            if (label->text().contains(QString::fromUtf8("★"))) return label->text();
        }
        return QString();
    };
    EXPECT_EQ(statusOver(makeCard(10, 0)), QString::fromUtf8("Nov Willow ★"));
    choose(LanguageChoice::Japanese);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("むくる ３ Game1 - Level:1"));
    EXPECT_TRUE(action("カードを配る(&D)"));
    EXPECT_EQ(score->text(), QString::fromUtf8("点"));
    EXPECT_EQ(statusOver(makeCard(10, 0)), QString::fromUtf8("11月【やなぎ】 ★"));
}

// Until the first deal the empty table says what to press and which game and level a deal gives;
// the game menu says in a line what each game is.
TEST_F(MainFormTest, TheEmptyTableSaysWhatToPressUntilTheFirstDeal) {
    const QString& prompt = form->View->prompt();
    EXPECT_TRUE(prompt.contains("F2") && prompt.contains("F1")) << prompt.toStdString();
    EXPECT_TRUE(prompt.contains(QString::fromUtf8("Game1　難易度 A"))) << prompt.toStdString();
    QStringList descriptions;
    for (const char* kind : {"Game1", "Game2", "Game3"})
        descriptions << action(kind)->toolTip();
    EXPECT_EQ(descriptions.removeDuplicates(), 0);
    EXPECT_TRUE(descriptions[2].contains(QString::fromUtf8("ピラミッド")));
    action("カードを配る(&D)")->trigger();
    EXPECT_TRUE(prompt.isEmpty());
    form->engine().endClearedGame(std::nullopt);  // the table empty again: the prompt stays away
    QCoreApplication::processEvents();
    EXPECT_EQ(form->engine().board.totalCards(), 0);
    EXPECT_TRUE(prompt.isEmpty());
}

// A hint's frames pass under a card-name popup, whose name stays whole, and any press on the table
// takes the hint away (a drag of another card no longer shows it).
TEST_F(MainFormTest, HintFramesPassUnderAPopupAndAPressTakesThemAway) {
    Engine& engine = form->engine();
    engine.settings.POPUP = 2;
    engine.newGame(1234);
    action("ヒント(&H)")->trigger();
    TableView* view = form->View;
    QElapsedTimer waited;
    waited.start();
    while (view->marks().empty() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(view->marks().empty());
    // The mouse over a hinted card: the popup rises from the pointer, over the card's frame.
    for (const Rect& hinted : view->marks()) {
        const QPointF at = view->toView(Point{hinted.left + 10, hinted.bottom - 10});
        QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
        QCoreApplication::processEvents();
        if (view->popupArea()) break;
    }
    ASSERT_TRUE(view->popupArea());
    const QRect popup = view->toView(*view->popupArea());
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The frame's amber, blended or not at its edges; the popup has none of it.
    const auto amber = [](QRgb c) {
        return qRed(c) > 200 && qGreen(c) > 120 && qGreen(c) < 230 && qBlue(c) < 90;
    };
    int inside = 0, outside = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (!amber(shown.pixel(x, y))) continue;
            ++(popup.contains(x, y) ? inside : outside);
        }
    }
    EXPECT_EQ(inside, 0);
    EXPECT_GT(outside, 0);

    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at(5, 5);
        QMouseEvent click(type, at, view->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &click);
    }
    EXPECT_TRUE(view->marks().empty());
}

// Every card up and the stock gone in Game1: the window says F9 sends the rest home, without
// holding up play, or does so at once with the Options menu's auto-finish on; either way the game
// is cleared as by hand.
TEST_F(MainFormTest, AGameThatFinishesByItselfIsOfferedOrFinished) {
    for (const bool automatic : {false, true}) {
        SCOPED_TRACE(automatic);
        if (!form) SetUp();
        Engine& engine = form->engine();
        if (automatic) action("最後は自動で組札へ送る(&A)")->trigger();
        EXPECT_EQ(engine.settings.bAutoFinish, automatic);
        action("カードを配る(&D)")->trigger();
        QAction* finish = action("組札へ送って終わる(&F)");
        EXPECT_FALSE(finish->isEnabled());
        Board& board = engine.board;
        for (auto& pile : board.pileCards)
            pile.fill(kNoCard);
        board.pileCount.fill(0);
        for (int k = 0; k < 4; ++k) {
            for (int m = 0; m < 10; ++m)
                board.push(kFirstFoundation + k, makeCard(m, k));
        }
        for (int c = 0; c < 4; ++c) {
            board.push(6 + c, makeCard(11, c));
            board.push(6 + c, makeCard(10, c ^ 1));
        }
        // Any key that acts: the window looks at the table after it.
        QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &space);
        if (!automatic) {
            bool told = false;
            for (const QLabel* label : form->statusBar()->findChildren<QLabel*>())
                told |= label->text().contains("F9");
            EXPECT_TRUE(told);
            EXPECT_TRUE(finish->isEnabled());
            EXPECT_EQ(finish->shortcut(), QKeySequence(Qt::Key_F9));
            EXPECT_EQ(board.totalCards(), kDeckSize);  // nothing happens until asked
            finish->trigger();
        }
        EXPECT_EQ(board.totalCards(), 0);  // cleared, and emptied for the end of the game
        EXPECT_GT(board.score, 0);
        form.reset();
    }
}

// The demo plays the solver's line from the table, move after move, as a practice game; a key
// stops it where it is.
TEST_F(MainFormTest, TheDemoPlaysTheSolversLineUntilAKeyStopsIt) {
    Engine& engine = form->engine();
    engine.newGame(1234);  // Game1, level A: a line is found at once
    action("デモ(&M)")->trigger();
    int moves = 0;
    PileCards last = engine.board.pileCards;
    QElapsedTimer waited;
    waited.start();
    while (moves < 3 && waited.elapsed() < 10'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (engine.board.pileCards != last) {
            ++moves;
            last = engine.board.pileCards;
        }
    }
    ASSERT_EQ(moves, 3);
    EXPECT_TRUE(engine.practice);  // never in the high scores or the statistics
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &key);
    waited.restart();
    while (waited.elapsed() < 1500)  // the animation under way ends, and nothing follows it
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const PileCards stopped = engine.board.pileCards;
    waited.restart();
    while (waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(engine.board.pileCards, stopped);
}

// While a deal runs the status bar says that a click finishes it, and a click does; what the bar
// said before comes back.
TEST_F(MainFormTest, ADealSaysThatAClickFinishesItAndAClickDoes) {
    const QString clickFinishes = QString::fromUtf8("クリックすると配り終えます");
    auto statusTexts = [this] {
        QStringList texts;
        for (const QLabel* label : form->statusBar()->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    };
    const QStringList before = statusTexts();
    form->engine().settings.bAnime = true;
    action("カードを配る(&D)")->trigger();
    EXPECT_TRUE(statusTexts().contains(clickFinishes));
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 1000)  // the first two cards fly whatever comes
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(statusTexts().contains(clickFinishes));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const QPointF at(5, 5);
        QMouseEvent click(type, at, form->View->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->View, &click);
    }
    waited.restart();
    while (statusTexts().contains(clickFinishes) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(statusTexts().contains(clickFinishes));
    EXPECT_EQ(form->engine().board.totalCards(), kDeckSize);
    EXPECT_EQ(statusTexts()[0], before[0]);
}

// A fixed scale kept from a larger screen opens fitted to the window where this screen cannot hold
// it, as the View menu would not offer it here; one that fits is kept.
TEST_F(MainFormTest, AKeptScaleTooLargeForTheScreenOpensFittedToTheWindow) {
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    ASSERT_LT(screen.width(), 1800);  // the 300% table's smallest window
    for (const auto& [kept, shown] : {std::pair{"300", 0}, std::pair{"100", 100}}) {
        form.reset();
        QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Tavik", "Mukur3");
        store.setValue("TableScale", kept);
        store.sync();
        form = std::make_unique<TMainForm>();
        form->show();
        QApplication::processEvents();
        EXPECT_EQ(form->engine().settings.TableScale, shown) << kept;
        EXPECT_LE(form->frameGeometry().width(), screen.width()) << kept;
        EXPECT_LE(form->frameGeometry().height(), screen.height()) << kept;
    }
}

// A store that cannot be written is told of once, with its path; the game keeps the changes and
// writes them when it can again.
TEST_F(MainFormTest, AFailedSaveIsToldOnceAndKept) {
    const QString tavik = folder.path() + "/Tavik";
    ASSERT_TRUE(QDir(tavik).removeRecursively());
    ASSERT_TRUE(QFile(tavik).open(QIODevice::WriteOnly));  // a file where the folder should be
    std::vector<Box> boxes = boxesWhile([this] { button("Anim")->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(tavik + "/Mukur3.conf")) << boxes[0].text.toStdString();
    EXPECT_TRUE(form->engine().settings.bAnime);
    boxes = boxesWhile([this] {
        button("Sound")->click();
        action("ﾂｰﾙﾊﾞｰ(&T)")->trigger();
    });
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(form->engine().settings.bWave);
    ASSERT_TRUE(QFile::remove(tavik));
    button("Deal3")->click();
    EXPECT_EQ(stored("bAnime"), "1");
    EXPECT_EQ(stored("bWave"), "0");
    EXPECT_EQ(stored("bToolPanel"), "0");
    EXPECT_EQ(stored("MEKURI"), "1");
}

}  // namespace
}  // namespace mukur3

namespace mukur3 {
namespace {

TEST_F(MainFormTest, RestartDealsTheSameDealAgain) {
    action("カードを配る(&D)")->trigger();
    Engine& engine = form->engine();
    const PileCards dealt = engine.board.pileCards;
    const std::uint32_t number = engine.dealNumber;
    engine.clickStock();
    for (QAction* a : form->findChildren<QAction*>()) {
        if (a->text().startsWith(QString::fromUtf8("このゲームをやり直す"))) a->trigger();
    }
    EXPECT_EQ(engine.dealNumber, number);
    EXPECT_EQ(engine.board.pileCards, dealt);
}

// Six Game2 columns, each a month of its own with three face-down cards under its top, and a stock
// of the other six months: under the same-month rule nothing ever pairs.
TEST_F(MainFormTest, NoMovesLeftIsNoticedAndOffersANewDeal) {
    Engine& engine = form->engine();
    engine.settings.SETCARD = 0;
    engine.SelectGameKind(1);
    Board& board = engine.board;
    for (int column = 0; column < 6; ++column) {
        for (int k = 1; k <= 3; ++k)
            board.push(6 + column, makeCard(column, k, true));
        board.push(6 + column, makeCard(column, 0));
    }
    for (int month = 6; month < kMonths; ++month) {
        for (int k = 0; k < 4; ++k)
            board.push(kStock, makeCard(month, k, true));
    }
    // Any operation looks at the position after it: here a key that turns the stock. The notice
    // waits over the window, the event loop free.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &space);
    std::vector<QMessageBox*> notices;
    for (auto* box : form->findChildren<QMessageBox*>()) {
        if (box->isVisible() && box->text() == QString::fromUtf8("これ以上進める手がありません"))
            notices.push_back(box);
    }
    ASSERT_EQ(notices.size(), 1u);
    for (QAbstractButton* b : notices[0]->buttons()) {
        if (b->text() == QString::fromUtf8("カードを配る(&D)")) b->click();
    }
    EXPECT_EQ(board.totalCards(), kDeckSize);
    EXPECT_TRUE(canProgress(board, engine.settings) || board.count(kStock) < 24);  // dealt anew
}

}  // namespace
}  // namespace mukur3

namespace mukur3 {
namespace {

class DiscardQuestionTest : public MainFormTest {
  protected:
    DiscardQuestionTest() { askBeforeDiscard = true; }

    // Runs `act`, answering the discard question with the button captioned `answer`, the box's
    // "don't ask again" ticked or not; the questions asked.
    int questionsWhile(const std::function<void()>& act, const char* answer, bool dontAsk = false) {
        int asked = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box->text() != QString::fromUtf8("このゲームを破棄しますか？")) return;
            ++asked;
            if (box->checkBox()) box->checkBox()->setChecked(dontAsk);
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == QString::fromUtf8(answer)) b->click();
            }
        });
        closer.start(10);
        act();
        return asked;
    }
    void pressOkInOptions(const std::function<void(TOptionDlg&)>& change) {
        boxesWhile([this] { action("遊び方の設定(&S)...")->trigger(); },
                   [&](QWidget* dialog) {
                       auto* options = qobject_cast<TOptionDlg*>(dialog);
                       if (!options) return;
                       change(*options);
                       options->OKBtn->click();
                   });
    }
};

// Every way to a new deal asks while a game is in progress: No keeps the table, Yes deals.
TEST_F(DiscardQuestionTest, NewDealsAskFirstWhileAGameIsInProgress) {
    Engine& engine = form->engine();
    EXPECT_EQ(questionsWhile([this] { action("カードを配る(&D)")->trigger(); }, "いいえ(&N)"),
              0);  // nothing to lose
    engine.clickStock();
    const Board before = engine.board;
    const struct {
        const char* what;
        std::function<void()> act;
    } ways[] = {
        {"F2", [this] { action("カードを配る(&D)")->trigger(); }},
        {"New", [this] { button("New")->click(); }},
        {"kind", [this] { action("Game2")->trigger(); }},
        {"restart",
         [this] {
             for (QAction* a : form->findChildren<QAction*>()) {
                 if (a->text().startsWith(QString::fromUtf8("このゲームをやり直す"))) a->trigger();
             }
         }},
    };
    for (const auto& way : ways) {
        EXPECT_EQ(questionsWhile(way.act, "いいえ(&N)"), 1) << way.what;
        EXPECT_EQ(engine.board.pileCards, before.pileCards) << way.what;
        EXPECT_EQ(engine.board.pileCount, before.pileCount) << way.what;
        EXPECT_EQ(engine.settings.GAME, 0) << way.what;
    }
    EXPECT_EQ(questionsWhile([this] { button("New")->click(); }, "はい(&Y)"), 1);
    EXPECT_EQ(engine.board.count(kStock), 26);  // dealt anew
    // Ticked "don't ask again": asked no more, and stored.
    engine.clickStock();
    EXPECT_EQ(questionsWhile([this] { button("New")->click(); }, "はい(&Y)", true), 1);
    EXPECT_EQ(stored("bNoDiscardAsk"), "1");
    engine.clickStock();
    EXPECT_EQ(questionsWhile([this] { button("New")->click(); }, "はい(&Y)"), 0);
    EXPECT_EQ(engine.board.count(kStock), 26);
}

// The options' OK deals again only for other rules, and asks first; looks and sounds keep the game.
TEST_F(DiscardQuestionTest, OptionsDealAgainOnlyForOtherRules) {
    Engine& engine = form->engine();
    action("カードを配る(&D)")->trigger();
    engine.clickStock();
    const Board before = engine.board;
    EXPECT_EQ(questionsWhile(
                  [this] {
                      pressOkInOptions([](TOptionDlg& d) {
                          d.IsSoundBtn->setChecked(false);
                          d.CheckNoBack->setChecked(true);
                          d.NoHintBtn->setChecked(true);
                          d.RadioButton6->setChecked(true);
                      });
                  },
                  "はい(&Y)"),
              0);
    EXPECT_EQ(engine.board.pileCards, before.pileCards);
    EXPECT_EQ(engine.settings.YAMA, 5);
    EXPECT_TRUE(engine.settings.bNoBack);
    // Another level, kept off: the game and its level stay, the rest of the page is taken.
    EXPECT_EQ(questionsWhile(
                  [this] {
                      pressOkInOptions([](TOptionDlg& d) {
                          d.LevelBtn3->setChecked(true);
                          d.IsSoundBtn->setChecked(true);
                      });
                  },
                  "いいえ(&N)"),
              1);
    EXPECT_EQ(engine.board.pileCards, before.pileCards);
    EXPECT_EQ(engine.settings.Level, 0);
    EXPECT_TRUE(engine.settings.bWave);
    EXPECT_EQ(stored("Level"), "0");
    EXPECT_EQ(
        questionsWhile([this] { pressOkInOptions([](TOptionDlg& d) { d.Deal3Btn->setChecked(true); }); },
                       "はい(&Y)"),
        1);
    EXPECT_EQ(engine.settings.MEKURI, 1);
    EXPECT_TRUE(button("Deal3")->isChecked());
    EXPECT_EQ(engine.board.count(kStock), 26);  // dealt anew
}

// The practice option on makes the game in play a practice game, marked by the score.
TEST_F(DiscardQuestionTest, PracticeOptionMarksTheScore) {
    Engine& engine = form->engine();
    action("カードを配る(&D)")->trigger();
    pressOkInOptions([](TOptionDlg& d) { d.PracticeBtn->setChecked(true); });
    EXPECT_TRUE(engine.practice);
    engine.clickStock();
    bool marked = false;
    for (const QLabel* label : form->statusBar()->findChildren<QLabel*>())
        marked |= label->text().startsWith(QString::fromUtf8("練習"));
    EXPECT_TRUE(marked);
    // Undo (Ctrl+Z too) takes the turn back, redo (Ctrl+Shift+Z) makes it again.
    const Board turned = engine.board;
    action("元に戻す(&U)")->trigger();
    EXPECT_EQ(engine.board.count(kStock), 26);
    EXPECT_TRUE(action("やり直し(&E)")->isEnabled());
    EXPECT_EQ(action("やり直し(&E)")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    EXPECT_TRUE(action("元に戻す(&U)")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Z)));
    action("やり直し(&E)")->trigger();
    EXPECT_EQ(engine.board.pileCards, turned.pileCards);
}

// Hovering a face-down card shows nothing of it, not even the pile's numbers, outside developer mode.
TEST_F(MainFormTest, HoveringAFaceDownCardWritesNoDiagnostics) {
    Engine& engine = form->engine();
    engine.SelectGameKind(1);
    engine.board.push(6, makeCard(3, 1, true));
    const Rect r = engine.CardRect(6);
    engine.ViewMouseMove(r.left + 30, r.top + 50);
    for (const QLabel* label : form->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains("mai")) << label->text().toStdString();
}

// Enter while a hint is being looked for does nothing: it would take whatever lies under the
// pointer. Once the hint is shown, Enter makes its move.
TEST_F(MainFormTest, EnterWaitsForTheHintAskedFor) {
    action("カードを配る(&D)")->trigger();
    Engine& engine = form->engine();
    auto press = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &event);
    };
    press(Qt::Key_Home);  // the pointer on the stock, where Enter would draw a card
    const Board before = engine.board;
    action("ヒント(&H)")->trigger();
    press(Qt::Key_Return);
    EXPECT_TRUE(samePiles(engine.board, before));
    QElapsedTimer waited;
    waited.start();
    while (samePiles(engine.board, before) && waited.elapsed() < 20'000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        press(Qt::Key_Return);
    }
    // The hint came, and Enter played on.
    EXPECT_FALSE(samePiles(engine.board, before))
        << form->statusBar()->findChildren<QLabel*>().front()->text().toStdString();
}

// A close while a hint is looked for or a winnable deal searched ends the search at once: the
// window goes well within a second, its settings saved.
TEST_F(MainFormTest, ClosingDuringASearchEndsItAtOnce) {
    for (const bool winnable : {false, true}) {
        SCOPED_TRACE(winnable ? "winnable deal" : "hint");
        if (!form) SetUp();
        Engine& engine = form->engine();
        engine.SelectGameKind(0);
        engine.settings.Level = 6;
        engine.newGame(1904100000);  // a deal the search cannot settle within its two seconds
        if (winnable) {
            engine.settings.bWinnable = 1;
            action("カードを配る(&D)")->trigger();
        } else {
            action("ヒント(&H)")->trigger();
        }
        QElapsedTimer took;
        took.start();
        form->close();
        form.reset();
        EXPECT_LT(took.elapsed(), 1000);
        EXPECT_EQ(stored("Level"), "6");
    }
}

// The keys move a pointer of the game's own, drawn on the table: the system pointer stays where it
// is, and takes over again once the mouse really moves over the table.
TEST_F(MainFormTest, KeysMoveTheGamesOwnPointerUntilTheMouseMoves) {
    action("カードを配る(&D)")->trigger();
    Engine& engine = form->engine();
    TableView* view = form->View;
    const QPoint system = QCursor::pos();
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(form.get(), &event);
        QCoreApplication::processEvents();  // the hover comes as a move's would
    };
    const int pile = engine.PrevPile(kStock);
    ASSERT_TRUE(engine.kind().is(pile, PileRole::Column));
    const Rect top = engine.CardRect(pile);
    press(Qt::Key_Home, Qt::NoModifier);
    const Rect stock = engine.CardRect(kStock);
    EXPECT_EQ(form->pointer(), (Point{stock.left + 30, stock.top + 50}));
    press(Qt::Key_Left, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::NoModifier);
    const Point keys{top.left + 30, top.top + 70};
    EXPECT_EQ(form->pointer(), keys);
    EXPECT_EQ(QCursor::pos(), system);
    EXPECT_EQ(form->popupPile(), pile);  // the hover's popup, as when the pointer itself moved
    // The focus frame's black line round the top card, and the hand at the pointer.
    const QPoint edge = view->toView(top).topLeft() + QPoint(-4, view->toView(top).height() / 2);
    const QRect hand(view->toView(keys) - QPoint(16, 16), QSize(32, 32));
    const QImage withKeys = view->grab().toImage();
    EXPECT_EQ(withKeys.pixel(edge), qRgb(0, 0, 0));

    // A move the toolkit makes up where the system pointer stands is no move of the mouse.
    QMouseEvent still(QEvent::MouseMove, view->mapFromGlobal(QPointF(system)), QPointF(system), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view, &still);
    EXPECT_EQ(form->pointer(), keys);

    const Point mouse{top.left + 10, top.top + 10};
    QCursor::setPos(view->mapToGlobal(view->toView(mouse)));
    QCoreApplication::processEvents();
    EXPECT_EQ(form->pointer(), mouse);
    const QImage withMouse = view->grab().toImage();
    EXPECT_NE(withMouse.pixel(edge), qRgb(0, 0, 0));
    EXPECT_NE(withMouse.copy(hand), withKeys.copy(hand));
}

// Tab and Shift+Tab reach the held card through the table view, the one widget that takes the
// focus (another would take Tab to move the focus there): the card goes from place to place and
// Enter puts it down where it lies. With no card held Tab leaves the table alone.
TEST_F(MainFormTest, TabCarriesTheHeldCardThroughTheTableView) {
    Engine& engine = form->engine();
    engine.SelectGameKind(0);
    engine.board.push(2, makeCard(0, 1));  // January, on which February goes up
    engine.board.push(6, makeCard(1, 1));  // February, red
    engine.board.push(9, makeCard(2, 0));  // March, black, on which February goes down
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(form->View, &event);
    };
    const Rect card = engine.CardRect(6);
    form->setPointer({card.left + 30, card.top + 50});
    engine.ViewMouseMove(card.left + 30, card.top + 50);
    ASSERT_EQ(form->popupPile(), 6);
    const Board before = engine.board;
    press(Qt::Key_Tab);
    EXPECT_TRUE(samePiles(engine.board, before));
    EXPECT_EQ(form->pointer(), (Point{card.left + 30, card.top + 50}));
    EXPECT_EQ(form->popupPile(), 6);
    press(Qt::Key_Return);
    ASSERT_TRUE(engine.dragging());
    press(Qt::Key_Tab);
    EXPECT_EQ(engine.pileUnder(form->pointer()), 9);
    press(Qt::Key_Backtab, Qt::ShiftModifier);  // as Shift+Tab comes on most platforms
    EXPECT_EQ(engine.pileUnder(form->pointer()), 2);
    press(Qt::Key_Return);
    EXPECT_FALSE(engine.dragging());
    EXPECT_EQ(engine.board.count(2), 2);
    EXPECT_TRUE(engine.board.empty(6));
}

}  // namespace
}  // namespace mukur3
