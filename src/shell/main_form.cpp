#include "shell/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStatusBar>
#include <QTime>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <utility>

#include "dialogs/about_box.h"
#include "dialogs/help_window.h"
#include "dialogs/hi_score.h"
#include "dialogs/notices.h"
#include "dialogs/retry_dlg.h"
#include "dialogs/statistics_dialog.h"
#include "engine/progress.h"
#include "engine/score.h"
#include "formats/card_names.h"
#include "qtsupport/language.h"
#include "qtsupport/locale_text.h"
#include "view/table_accessible.h"

namespace mukur3 {

TMainForm::TMainForm() {
    clock_.start();
    setWindowIcon(QIcon(loadToolbarPicture("program")));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    View = new TableView(central);
    setCentralWidget(central);
    animator_.setSingleShot(true);
    animator_.setTimerType(Qt::PreciseTimer);
    connect(&animator_, &QTimer::timeout, this, [this] { pace(); });
    keyPointer_ = std::make_unique<KeyPointer>(*View, engine_, [this](Point p) {
        if (!busy()) engine_.ViewMouseMove(p.x, p.y);
    });
    buildActions();
    layout->addWidget(actions_->toolBar());
    layout->addWidget(View, 1);
    frame_.emplace(*this, *View, *actions_->toolBar(), settings_.TableScale);
    frame_->applyLimits();
    // Coming back to the game shows the table again at once.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) View->update();
    });

    WindowBounds window;
    const QStringList problems = store_.LoadSettings(settings_, engine_.highScores, window);
    applyLanguage(settings_.Language);
    displayValues_ = readDisplayValues();
    if (!problems.isEmpty()) tellSettingsProblems(this, store_.fileName(), problems);
    // A fixed scale kept from a larger screen, whose window this one cannot hold, opens fitted to
    // the window, as the View menu would not offer it here.
    if (!frame_->fits(settings_.TableScale)) settings_.TableScale = 0;
    frame_->place(window);
    FormCreate();
}

TMainForm::~TMainForm() {
    // Stopping the sound player runs the event loop: the table must not answer events any more.
    View->onPress = nullptr;
    View->onDoubleClick = nullptr;
    View->onMove = nullptr;
    View->onRelease = nullptr;
    animator_.stop();
    View->onResize = nullptr;
    View->focusAt = nullptr;
    Timer1.stop();
    stage_.reset();
}

void TMainForm::FormCreate() {
    const CardNames names = LoadCardNames();
    engine_.board.cardPoints = names.cardPoints;
    UpdateCaption();
    stage_ = std::make_unique<TableStage>(*View, engine_, names, [this](const QString& text) {
        // A hint's verdict stays in sight while it is on show. The card's name is no announcement:
        // the table's focus says it.
        if (!hints_.shown()) actions_->messagePanel()->setText(text);
    });
    connect(actions_->messagePanel(), &MessagePanel::said, View, &TableView::announce);
    engine_.start();  // seeds, clears without drawing, empties the table, lays it out
    // For the frame-pacing benchmark: when each frame was due and when it was shown, in ms.
    if (const QString log = qEnvironmentVariable("MUKUR3_FRAME_LOG"); !log.isEmpty()) {
        auto file = std::make_shared<QFile>(log);
        if (file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            engine_.player().paced = [file](std::uint32_t due, std::uint32_t shown) {
                file->write(QByteArray::number(due) + ' ' + QByteArray::number(shown) + '\n');
                file->flush();
            };
        }
    }
    actions_->showSettings();
    // While the table is busy its mouse input waits for the drag or the animation.
    View->onPress = [this](QMouseEvent* e) {
        // Under a drag's capture every press comes here: one where the Close button shows closes.
        if (e->button() == Qt::LeftButton &&
            QApplication::widgetAt(e->globalPosition().toPoint()) == actions_->closeButton()) {
            close();
            return;
        }
        if (demo_.running()) return demo_.stop();
        keyPointer_->mouse(*e);
        hints_.clear();  // a hint belongs to the table as it was asked about, not to a drag
        const InputEvent event = tableEvent(*View, *e);
        if (busy()) {
            input_.push(event);
            return pace();
        }
        run([&] { engine_.ViewMouseDown(event.button, event.pos.x, event.pos.y); });
    };
    View->onDoubleClick = [this](QMouseEvent* e) {
        keyPointer_->mouse(*e);
        if (busy()) {
            input_.pushDoubleClick(tableEvent(*View, *e));
            return pace();
        }
        run([&] { engine_.ViewDblClick(); });
    };
    View->onMove = [this](QMouseEvent* e) {
        keyPointer_->mouse(*e);
        if (busy()) {
            input_.push(tableEvent(*View, *e));
            return pace();
        }
        if (keyPointer_->held()) return;  // no move of the mouse: the hover stays where the keys put it
        const Point p = View->toTable(e->position());
        engine_.ViewMouseMove(p.x, p.y);
    };
    View->onRelease = [this](QMouseEvent* e) {
        if (!busy()) return;
        input_.push(tableEvent(*View, *e));
        pace();
    };
    View->onResize = [this] { FormResize(); };
    View->setFocusPolicy(Qt::StrongFocus);
    View->setFocus();
    formReady_ = true;
    // Moved to a screen of another pixel ratio, the pictures follow.
    winId();
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { FormResize(); });
    FormResize();
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1.start(2000);
}

void TMainForm::buildActions() {
    MainActions::Handlers handlers{.deal = [this] { MenuDealClick(); },
                                   .undo = [this] { MenuUndoClick(); },
                                   .redo = [this] { MenuRedoClick(); },
                                   .showHint = [this] { MenuHintClick(); },
                                   .demo =
                                       [this] {
                                           if (!busy()) demo_.start();
                                       },
                                   .finishNow = [this] { run([&] { engine_.finishByItself(); }); },
                                   .restart = [this] { MenuRestartClick(); },
                                   .dealNumber = [this] { MenuDealNumberClick(); },
                                   .showHighScores = [this] { MenuScoreClick(); },
                                   .showStatistics = [this] { MenuStatisticsClick(); },
                                   .options = [this] { MenuOptionClick(); },
                                   .toolBar = [this] { toggleBar(settings_.bToolPanel); },
                                   .statusBar = [this] { toggleBar(settings_.bStatusBar); },
                                   .fullScreen =
                                       [this] {
                                           frame_->toggleFullScreen();
                                           // The key refreshes the table too, as it always has.
                                           run([&] { engine_.FormKeyDown(Key::F11, false); });
                                       },
                                   .helpContents = [this] { MenuIndexClick(); },
                                   .about = [this] { MenuAboutClick(); },
                                   .animation = [this] { toggleOption(settings_.bAnime); },
                                   .drawThree =
                                       [this] {
                                           run([&] { engine_.toggleDrawThree(); });
                                           tellSaveFailure(store_.saveOptions(settings_));
                                       },
                                   .sounds = [this] { toggleOption(settings_.bWave); },
                                   .autoFinish = [this] { toggleOption(settings_.bAutoFinish); },
                                   .clear = [this] { ClearBtnClick(); },
                                   .exit = [this] { close(); },
                                   .selectGame = [this](int kind) { selectGame(kind); },
                                   .setTableScale = [this](int percent) { setTableScale(percent); },
                                   .setAnimationSpeed =
                                       [this](int speed) {
                                           settings_.AnimeSpeed = static_cast<std::uint8_t>(speed);
                                           tellSaveFailure(store_.saveOptions(settings_));
                                       }};
    MainActions::Queries queries{.busy = [this] { return busy(); },
                                 .dealt = [this] { return dealt_; },
                                 .scoreShown = [this] { return scoreShown_; },
                                 .scaleFits = [this](int percent) { return frame_->fits(percent); }};
    actions_ = new MainActions(this, engine_, std::move(handlers), std::move(queries));
}

void TMainForm::toggleBar(bool& shown) {
    shown = !shown;
    actions_->showSettings();
    FormResize();
    tellSaveFailure(store_.saveOptions(settings_));
}

void TMainForm::toggleOption(bool& on) {
    on = !on;
    tellSaveFailure(store_.saveOptions(settings_));
}

void TMainForm::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    frame_->moved();
    FormResize();
}

void TMainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    frame_->applyLimits();
}

void TMainForm::setTableScale(int percent) {
    settings_.TableScale = percent;
    frame_->applyLimits();
    FormResize();
    tellSaveFailure(store_.saveOptions(settings_));
}

void TMainForm::FormResize() {
    if (!formReady_) return;
    frame_->applyLimits();  // the bars may have come or gone
    frame_->scaleTable();
    stage_->resize();
    const QSize table = View->tableSize();
    const int w = table.width();
    const int h = table.height();
    engine_.resizeView(w, h);
    // Frames still to show were composed for the old size: the table is drawn anew once they are.
    resizedWhileBusy_ = busy();
    if (w > 400 && h > 200 && !resizedWhileBusy_) {
        engine_.repaint();
    }
}

void TMainForm::Timer1Timer() {
    if (splashForm) {
        delete splashForm;
        Timer1.setInterval(500);
    }
    if (busy()) return;
    // A save that failed is tried again now and then: it lands once the disk takes it, without
    // waiting for the next move or the exit.
    if (++ticks_ % kRetryTicks == 0 && store_.hasUnsaved()) tellSaveFailure(store_.retryUnsaved());
    if (!lifecycle_.offered()) {
        // After the splash, so that the question is seen.
        offerSavedGame();
        if (busy()) return;
    }
    engine_.timerTick();
}

void TMainForm::UpdateCaption() {
    setWindowTitle(windowTitleText() + QString(" %1 - Level:%2")
                                           .arg(QString::fromUtf8(kindRow(gameKind(settings_)).name))
                                           .arg(settings_.Level + 1));
    updatePrompt();
}

void TMainForm::updatePrompt() {
    dealt_ = dealt_ || engine_.board.totalCards() == kDeckSize;
    if (dealt_) return View->setPrompt({});
    // Until the first deal the empty table says what to press, and what game it will be.
    View->setPrompt(tr("F2 で配ります\nF1 で遊び方\n\n%1　難易度 %2")
                        .arg(QString::fromUtf8(kindRow(gameKind(settings_)).name))
                        .arg(QChar('A' + settings_.Level)));
}

// A save that failed is told of from the event loop: it may come in the middle of a deal or of the
// end of a game. The store hands the notice once a run for each reason.
void TMainForm::tellSaveFailure(const std::optional<QString>& notice) {
    if (!notice || stopping_) return;
    QTimer::singleShot(0, this, [this, text = *notice] {
        if (!stopping_) QMessageBox::warning(this, windowTitleText(), text);
    });
}

bool TMainForm::busy() const {
    return !controller_.idle() || ending_ != Ending::None || dealSearch_.pending();
}

template <typename Operation>
void TMainForm::run(Operation&& operation) {
    if (busy()) return;
    before_ = engine_.board;
    operation();
    updatePrompt();
    pace();
}

void TMainForm::pace() {
    if (stopping_) return;
    controller_.advance(tickCount());
    if (const auto due = controller_.due()) {
        const std::uint32_t now = tickCount();
        animator_.start(static_cast<int>(*due > now ? *due - now : 0));
        return;
    }
    animator_.stop();
    if (ending_ == Ending::Playing && controller_.idle()) {
        // Asked from the event loop, over the finale's last picture.
        ending_ = Ending::Asking;
        QTimer::singleShot(0, this, [this] { askAfterClear(); });
        return;
    }
    if (!busy()) settled();
}

void TMainForm::askAfterClear() {
    if (stopping_) return;
    const bool again = askPlayAgain();
    ending_ = Ending::None;
    if (stopping_) return;
    if (again) {
        dealNew();
    } else {
        engine_.repaint();
        pace();
    }
}

void TMainForm::settled() {
    if (!samePiles(before_, engine_.board)) {
        sayMove(*View, before_);
        before_ = engine_.board;
        hints_.clear();  // a hint belongs to the position it was asked in
        lifecycle_.keep();
    }
    if (resizedWhileBusy_) FormResize();
    // The keys typed meanwhile act now, in order; the mouse input left was spent.
    for (const WindowInput::Key& key : input_.takeKeys()) {
        if (busy()) {
            input_.pushKey(key.qtKey, key.modifiers);
        } else {
            replayKey(key);
        }
    }
    if (!busy()) noticeNoMovesLeft();
    if (!busy()) offerToFinish();
    if (demo_.running() && !demoStepDue_) {
        // A moment between the demo's moves, as the animation's speed has it.
        demoStepDue_ = true;
        constexpr std::array kPauses{400, 150, 60};  // normal, fast, instant
        const int pause =
            settings_.bAnime ? kPauses[static_cast<std::size_t>(animationSpeed(settings_))] : 60;
        QTimer::singleShot(pause, this, [this] {
            demoStepDue_ = false;
            if (!busy() && !stopping_) demo_.next();
        });
    }
}

void TMainForm::playDemoMove(const Move& move) {
    run([&] { engine_.showMove(move); });
}

void TMainForm::offerToFinish() {
    const bool finishes = finishesByItself(engine_.board, settings_);
    actions_->action(MainActions::Id::FinishNow)->setEnabled(finishes);
    if (!finishes) {
        finishOffered_ = false;
        return;
    }
    // Told once a game, without holding up play: the player may as well finish by hand.
    if (finishOffered_ || demo_.running()) return;
    finishOffered_ = true;
    if (settings_.bAutoFinish) return run([&] { engine_.finishByItself(); });
    tell(tr("札がすべて表になりました。F9 で組札へ送れます"));
}

void TMainForm::tell(const QString& text) {
    statusBar()->clearMessage();  // a menu's or a button's hint would hide the panel
    actions_->messagePanel()->say(text);
}

void TMainForm::replayKey(const WindowInput::Key& key) {
    const QKeySequence pressed(QKeyCombination(key.modifiers & ~Qt::KeypadModifier, Qt::Key(key.qtKey)));
    for (QAction* action : findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) return action->trigger();
    }
    QKeyEvent event(QEvent::KeyPress, key.qtKey, key.modifiers);
    keyPressEvent(&event);
}

bool TMainForm::event(QEvent* event) {
    // While the table is busy the menus' keys wait for it as every other key does; only the exit
    // acts at once.
    if (event->type() == QEvent::ShortcutOverride && busy()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (QKeySequence(key->keyCombination()) != actions_->exitAction()->shortcut()) {
            event->accept();
            return true;
        }
    }
    return QMainWindow::event(event);
}

void TMainForm::noticeNoMovesLeft() {
    const Board& board = engine_.board;
    if (board.totalCards() != kDeckSize || engine_.kind().isCleared(board)) return;
    if (canProgress(board, settings_)) {
        stuckNoticed_ = false;
        return;
    }
    if (stuckNoticed_) return;  // once for a stuck position, not after every turn of the stock
    stuckNoticed_ = true;
    const QString notice = tr("これ以上進める手がありません");
    tell(notice);
    offerWayOutOfNoMoves(
        this, engine_.canUndo(),
        [this] {
            if (!stopping_) MenuUndoClick();
        },
        [this] {
            if (!stopping_) dealNew();  // asked for in so many words: no second question
        });
}

void TMainForm::MenuHintClick() {
    if (!busy()) hints_.ask();
}

// The window asks for winnable deals before it deals: a deal no one gave a number is the clock's.
void TMainForm::dealNew() {
    if (busy()) return;
    if (!settings_.bWinnable) return run([&] { engine_.newGame(); });
    actions_->messagePanel()->say(tr("クリアできる配りを探しています…"));
    const Settings rules = settings_;
    const auto fromClock = static_cast<std::uint32_t>(calendar().seconds);
    dealSearch_.request<DealChoice>(
        [rules, fromClock](const std::atomic<bool>& stop) {
            SolveLimits limits;
            limits.maxPositions = kWinnableDealPositions;
            limits.maxTime = std::chrono::seconds(1);
            return winnableDealSearch(rules, fromClock, limits, stop);
        },
        [this](const DealChoice& choice) {
            actions_->messagePanel()->say(
                choice.proven
                    ? tr("No.%1: クリアできる配り（伏せ札を知った上で）").arg(choice.deal)
                    : tr("クリアできると確かめられた配りが見つかりませんでした (No.%1)").arg(choice.deal));
            run([&] { engine_.newGame(choice.deal); });
        });
}

void TMainForm::MenuRestartClick() {
    if (!confirmDiscard()) return;
    run([&] { engine_.newGame(engine_.dealNumber); });
}

void TMainForm::MenuDealNumberClick() {
    if (busy()) return;
    bool ok = false;
    const QString text = QInputDialog::getText(this, windowTitle(), tr("ゲーム番号:"), QLineEdit::Normal,
                                               QString::number(engine_.dealNumber), &ok);
    if (!ok) return;
    const std::uint32_t number = text.trimmed().toUInt(&ok);
    if (!ok) {
        QMessageBox::warning(this, windowTitle(), tr("ゲーム番号は 0 から 4294967295 までの数です"));
        return;
    }
    if (!confirmDiscard()) return;
    run([&] { engine_.newGame(number); });
}

void TMainForm::MenuDealClick() {
    if (!confirmDiscard()) return;
    dealNew();
}

void TMainForm::MenuUndoClick() {
    run([&] { engine_.MenuUndoClick(); });
}

void TMainForm::MenuRedoClick() {
    run([&] { engine_.MenuRedoClick(); });
}

bool TMainForm::confirmDiscard() {
    return !busy() && lifecycle_.mayDiscard();  // busy, the deal would not be made now anyway
}

void TMainForm::offerSavedGame() {
    const auto game = lifecycle_.offer();
    if (!game) return;
    run([&] { engine_.resumeGame(*game); });
    dealt_ = true;
    UpdateCaption();
    actions_->showSettings();
    tellSaveFailure(store_.saveOptions(settings_));  // the game's rules are the settings now
}

void TMainForm::selectGame(int kind) {
    if (!confirmDiscard()) return;
    engine_.SelectGameKind(kind);
    UpdateCaption();
    dealNew();
    tellSaveFailure(store_.saveOptions(settings_));
}

void TMainForm::MenuScoreClick() {
    if (busy()) return;
    THiScore dialog(
        engine_.highScores, [this] { tellSaveFailure(store_.replaceHighScores(engine_.highScores)); }, this);
    dialog.exec();
}

void TMainForm::MenuStatisticsClick() {
    if (busy()) return;
    Statistics statistics = store_.loadStatistics();  // with what other running games stored
    TStatisticsDlg dialog(
        statistics, [this](std::optional<GameKind> kind) { tellSaveFailure(store_.resetStatistics(kind)); },
        this);
    dialog.exec();
}

void TMainForm::MenuOptionClick() {
    if (busy()) return;
    const Settings before = settings_;
    TOptionDlg dialog(settings_, session_, store_.developerCode(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const bool dealAgain = lifecycle_.dealsAgainAfter(before);
    tellSaveFailure(store_.saveOptions(settings_));
    applyLanguage(settings_.Language);
    actions_->showSettings();  // the toggles show what the dialog chose
    stage_->reframe();
    stage_->popups().developerMode = !session_.developerLock;
    stage_->popups().SetupPopups();
    UpdateCaption();
    actions_->setDeveloperMode(!session_.developerLock);
    if (!dealAgain) {
        if (settings_.bPractice) engine_.startPractice();
        engine_.repaint();
        return;
    }
    engine_.SelectGameKind(settings_.GAME);
    dealNew();
}

void TMainForm::MenuAboutClick() {
    TAboutBox dialog(displayValues_, this);
    dialog.exec();
}

void TMainForm::ClearBtnClick() {
    if (session_.developerLock) return;
    run([&] { playClearSequence(finaleIndex); });
    finaleIndex = (finaleIndex + 1) % 6;
}

void TMainForm::MenuIndexClick() {
    if (!help_) help_ = new HelpWindow(this);
    help_->open();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (demo_.running()) return demo_.stop();
    if (busy()) {
        input_.pushKey(event->key(), event->modifiers());
        return pace();
    }
    const auto key = keyCode(event->key(), event->modifiers());
    if (!key) return QMainWindow::keyPressEvent(event);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    // Enter waits for the hint asked for: it would take whatever card lies under the pointer.
    if (*key == Key::Enter && hints_.searching()) return;
    if (const auto move = *key == Key::Enter ? hints_.moveAt(pointer()) : std::nullopt)
        return run([&] { engine_.playMove(*move); });
    run([&] { engine_.FormKeyDown(*key, shift); });
}

void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    actions_->retranslate();
    UpdateCaption();
    if (scoreShown_) engine_.showScore();  // in the language's unit
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // Every box open over the window answers as if cancelled: the question about the last game as
    // if never asked (the game stays kept), the play-again question as No, the options unchanged.
    for (QWidget *box = QApplication::activeModalWidget(), *last = nullptr; box && box != last;
         last = box, box = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(box)) {
            dialog->reject();
        } else {
            box->close();
        }
    }
    stopping_ = true;  // no box from here on
    // Nor another frame or sound: the sound system is taken down as the program ends. A cleared
    // game whose end was playing ends with the points its finale had added.
    animator_.stop();
    stage_->silence();
    engine_.stop();
    // A game kept to go on with has not ended; any other on the table counts as lost.
    if (!engine_.inProgress()) engine_.abandonGame();
    // No box here: it would hold up a session that ends. What the player changed was told of when
    // it was saved; what is new at exit is the window's place.
    if (const auto notice = store_.SaveSettings(settings_, engine_.highScores, frame_->bounds()))
        qWarning("%s", qUtf8Printable(*notice));
    // Kept to go on with at the next start.
    if (engine_.inProgress()) {
        if (const auto notice = store_.saveGame(encodeSavedGame(engine_.savedGame())))
            qWarning("%s", qUtf8Printable(*notice));
    }
    event->accept();
}

// Host.

void TMainForm::showScore(std::int32_t score) {
    scoreShown_ = true;
    const QString text = scoreText(score);
    actions_->scorePanel()->setText(engine_.practice ? tr("練習 ") + text : text);
}

void TMainForm::showElapsed(double days, bool timeOfDay) {
    const int ms = std::clamp(static_cast<int>(std::lround(days * 86'400'000.0)), 0, 86'399'999);
    actions_->timePanel()->setText(timeOfDay ? longTimeText(QTime::fromMSecsSinceStartOfDay(ms))
                                             : durationText(ms));
}

void TMainForm::report(const GameEvent& event) {
    switch (event.kind) {
        case GameEvent::Kind::Cleared:
            playClearSequence(event.finale);
            break;
        case GameEvent::Kind::Breakable:
        case GameEvent::Kind::Unbreakable: {
            const bool breakable = event.kind == GameEvent::Kind::Breakable;
            if (breakable || !dealMessageKept_) {
                tell(breakable ? QStringLiteral("--- push any key to break ---") : QString());
            } else {
                tell(*std::exchange(dealMessageKept_, std::nullopt));
            }
            // While a finale may be broken off, a click anywhere in the window does it.
            captureMouse(breakable);
            break;
        }
        case GameEvent::Kind::Skippable:
            // Said while the deal runs; what the panel said before comes back after it.
            dealMessageKept_ = actions_->messagePanel()->text();
            actions_->messagePanel()->say(tr("クリックすると配り終えます"));
            break;
        case GameEvent::Kind::UndoRefused:
            tell(tr("元に戻せるのは1手だけです。練習モードなら何手でも戻せます"));
            break;
        case GameEvent::Kind::HighScores:
            tellSaveFailure(store_.saveHighScores(engine_.highScores));
            break;
        case GameEvent::Kind::Finished: {
            const auto notice = store_.saveGameResult(event.result);
            if (stopping_ && notice) qWarning("%s", qUtf8Printable(*notice));
            tellSaveFailure(notice);
            break;
        }
    }
}

// The table is cleared and shown: its end (flash, banner, finale) is queued at once, and the
// play-again question comes once it has played.
void TMainForm::playClearSequence(int finale) {
    ending_ = Ending::Playing;
    engine_.endClearedGame(finale);
    pace();
}

bool TMainForm::askPlayAgain() {
    TRetryDlg dialog(this);
    return dialog.exec() == TRetryDlg::kYes;
}

}  // namespace mukur3
