// The main window: menu, toolbar, table view and status bar around the engine, whose host it is.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "dialogs/help_window.h"
#include "dialogs/option_dlg.h"
#include "engine/engine.h"
#include "engine/input_controller.h"
#include "qtsupport/locale_text.h"
#include "qtsupport/settings_store.h"
#include "shell/demo.h"
#include "shell/game_lifecycle.h"
#include "shell/hint_controller.h"
#include "shell/key_pointer.h"
#include "shell/main_actions.h"
#include "shell/solver_worker.h"
#include "shell/table_stage.h"
#include "shell/window_frame.h"
#include "shell/window_input.h"
#include "view/table_view.h"

namespace mukur3 {

class TMainForm : public QMainWindow, public Host {
    Q_OBJECT

  public:
    TMainForm();
    ~TMainForm() override;

    Engine& engine() { return engine_; }
    TableView* View = nullptr;
    // The splash while it lives; the first tick of the timer closes it.
    QPointer<QWidget> splashForm;

    // Host.
    void draw(const Step& step, const Board* scene) override { stage_->draw(step, scene); }
    Point pointer() override { return keyPointer_->at(); }
    void setPointer(Point p) override { keyPointer_->set(p, stage_->handCursor()); }
    void captureMouse(bool captured) override { stage_->captureMouse(captured); }
    int startDragDistance() override { return stage_->startDragDistance(); }
    std::uint32_t tickCount() override { return static_cast<std::uint32_t>(clock_.elapsed()); }
    Calendar calendar() override { return currentCalendar(); }
    void playSound(Sound id) override { stage_->playSound(id); }
    void beep(int) override { QApplication::beep(); }
    void showScore(std::int32_t score) override;
    void showElapsed(double days, bool timeOfDay) override;
    void setUndoEnabled(bool enabled) override { actions_->setUndoEnabled(enabled); }
    void setCursor(Cursor cursor) override { stage_->setCursor(cursor); }
    void showPopup(std::optional<int> pile, Point at) override { stage_->showPopup(pile, at); }
    int popupPile() override { return stage_->popupPile(); }
    void report(const GameEvent& event) override;

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    Settings settings_;
    Engine engine_{settings_, *this};
    SettingsStore store_;
    GameLifecycle lifecycle_{engine_, store_, this,
                             [this](const std::optional<QString>& notice) { tellSaveFailure(notice); }};
    std::unique_ptr<TableStage> stage_;
    std::optional<WindowFrame> frame_;
    // While the table is busy (a drag, an animation, the end of a game, a deal being searched for)
    // its input waits here; the animator shows each frame when it is due.
    WindowInput input_;
    InputController controller_{engine_, input_};
    QTimer animator_;
    // A cleared game's end plays, then the play-again question is asked: the table is busy.
    enum class Ending { None, Playing, Asking };
    Ending ending_ = Ending::None;
    Board before_;  // the table when the input now at work began
    QElapsedTimer clock_;
    QTimer Timer1;
    int ticks_ = 0;
    static constexpr int kRetryTicks = 10;  // of half a second
    bool scoreShown_ = false;
    bool formReady_ = false;
    bool resizedWhileBusy_ = false;
    bool stopping_ = false;  // closing: no more boxes, frames or sounds
    HelpWindow* help_ = nullptr;
    OptionSession session_;  // the options dialog's page and developer mode, for this run
    int finaleIndex = 0;     // the finale the developer's Clear button plays next
    DisplayValues displayValues_;

    MainActions* actions_ = nullptr;  // the menus, the toolbar and the status bar
    HintController hints_{engine_,
                          {[this](const QString& text) { actions_->messagePanel()->say(text); },
                           [this](std::vector<Rect> marks) { View->setMarks(std::move(marks)); },
                           [this](Point grip) { setPointer(grip); }}};
    Demo demo_{engine_, [this](const QString& text) { actions_->messagePanel()->say(text); },
               [this](const Move& move) { playDemoMove(move); }};
    bool demoStepDue_ = false;                // the demo's next move waits for its moment
    SolverWorker dealSearch_;                 // a winnable deal
    bool dealt_ = false;                      // a deal has been made this run
    bool stuckNoticed_ = false;               // the no-moves notice was shown for the stuck position
    bool finishOffered_ = false;              // for the game that finishes by itself now
    std::optional<QString> dealMessageKept_;  // the status text while a deal says a click ends it
    std::unique_ptr<KeyPointer> keyPointer_;  // the keys' own pointer over the table

    void buildActions();
    // Turns a bar's setting on or off, the window following.
    void toggleBar(bool& shown);
    // Turns an option of the toolbar's on or off.
    void toggleOption(bool& on);
    void setTableScale(int percent);
    void FormCreate();
    void FormResize();
    void Timer1Timer();
    void UpdateCaption();
    void updatePrompt();
    void MenuDealClick();
    void MenuUndoClick();
    void MenuRedoClick();
    void MenuRestartClick();
    void MenuDealNumberClick();
    void MenuHintClick();
    // After a move: tells the player, once, when nothing more can be done but turning the stock
    // and moving cards to and fro, and offers to take a move back or deal anew.
    void noticeNoMovesLeft();
    // Every card up, the stock gone: offers to send the cards home (or does, as the option says);
    // the Game menu's item for it is there while it can be done.
    void offerToFinish();
    // A notice in the first status panel, said to a screen reader too.
    void tell(const QString& text);
    void playDemoMove(const Move& move);
    void MenuIndexClick();
    void MenuScoreClick();
    void MenuStatisticsClick();
    void MenuOptionClick();
    void MenuAboutClick();
    void ClearBtnClick();
    void selectGame(int kind);
    // Whether the game in progress may be thrown away for a new deal (never while the table is busy).
    bool confirmDiscard();
    // At start: goes on with the game kept at the last exit, if the player wants it.
    void offerSavedGame();
    bool busy() const;
    void tellSaveFailure(const std::optional<QString>& notice);
    // Runs an engine operation on an idle table, then paces what it set going.
    template <typename Operation>
    void run(Operation&& operation);
    // Moves the drag and the animations on; once the table is idle again, what the input began is
    // finished: the game kept, the keys typed meanwhile played, the no-moves notice.
    void pace();
    void settled();
    void replayKey(const WindowInput::Key& key);
    // A new deal from the clock; with winnable deals asked for, the first the solver proves, found
    // beside the window, which goes on painting.
    void dealNew();
    bool askPlayAgain();
    // The end of a cleared game plays from the event loop, the play-again question after it.
    void playClearSequence(int finale);
    void askAfterClear();
};

}  // namespace mukur3
