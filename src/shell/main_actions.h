// The window's commands as the player reaches them: the menus, the toolbar, and the status bar's
// panels. One table holds each command's caption, keys and handler; a toolbar button reads the row
// of the menu item it stands for, so that the two never say or do different things.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QList>
#include <QMainWindow>
#include <QObject>
#include <QToolButton>
#include <array>
#include <functional>
#include <span>
#include <vector>

#include "engine/engine.h"

namespace mukur3 {

// The first status panel. What the window tells the player there (a hint, a verdict, a notice) is
// `say`: shown and `said` too, for a screen reader. The menus' and the toolbar's hints and a card's
// name under the pointer are only shown (setText): they are read where they come from.
class MessagePanel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;
    void say(const QString& text) {
        setText(text);
        emit said(text);
    }

  signals:
    void said(const QString& text);
};

class MainActions : public QObject {
    Q_OBJECT

  public:
    // The rows of the table, in its order.
    enum class Id {
        Deal,
        Undo,
        Redo,
        ShowHint,
        Demo,
        FinishNow,
        Restart,
        DealNumber,
        ShowHighScores,
        ShowStatistics,
        Options,
        ToolBar,
        StatusBar,
        FullScreen,
        HelpContents,
        About,
        Animation,
        DrawThree,
        Sounds,
        AutoFinish,
        Clear,
        Exit,
    };
    static constexpr std::size_t kCount = static_cast<std::size_t>(Id::Exit) + 1;

    // What the commands do: the window's.
    struct Handlers {
        std::function<void()> deal, undo, redo, showHint, demo, finishNow, restart, dealNumber,
            showHighScores, showStatistics;
        std::function<void()> options, toolBar, statusBar, fullScreen, helpContents, about;
        std::function<void()> animation, drawThree, sounds, autoFinish, clear, exit;
        std::function<void(int)> selectGame;         // a kind's number
        std::function<void(int)> setTableScale;      // one of kTableScales
        std::function<void(int)> setAnimationSpeed;  // 0 normal, 1 fast, 2 none
    };
    // What the menus and the panels ask the window.
    struct Queries {
        std::function<bool()> busy;
        std::function<bool()> dealt;       // a deal has been made this run: it can be played again
        std::function<bool()> scoreShown;  // a game's score replaced the panel's caption
        std::function<bool(int)> scaleFits;
    };
    struct Row {
        Id id;
        const char* caption;  // the menu item's text and the button's hint; a toggle may have none
        const char* keys;     // portable text, "; " between two
        std::function<void()> Handlers::*handler;
        const char* button;  // the toolbar button's text and picture, when there is one
        int left;            // the button's place
        bool checkable;      // a menu item with a check, or a button that stays pressed
    };
    static std::span<const Row> rows();
    static QList<QKeySequence> shortcuts(const Row& row);

    // The menus go into `window`'s menu bar and the panels into its status bar; the toolbar is a
    // widget of its own, for the window to place.
    MainActions(QMainWindow* window, const Engine& engine, Handlers handlers, Queries queries);

    // Null where the command has no menu item, or no button.
    QAction* action(Id id) const { return actions_[index(id)]; }
    QToolButton* button(Id id) const { return buttons_[index(id)]; }
    QAction* exitAction() const { return action(Id::Exit); }
    QToolButton* closeButton() const { return button(Id::Exit); }
    QWidget* toolBar() const { return toolBar_; }
    MessagePanel* messagePanel() const { return static_cast<MessagePanel*>(panels_[0]); }
    QLabel* scorePanel() const { return panels_[1]; }
    QLabel* timePanel() const { return panels_[2]; }

    void setUndoEnabled(bool enabled);
    // The bars, the toggles and the checked items show the settings, after a change from anywhere.
    void showSettings();
    void setDeveloperMode(bool on);
    // After a change of language.
    void retranslate();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QMainWindow* window_;
    const Engine& engine_;
    Handlers handlers_;
    Queries queries_;
    std::array<QAction*, kCount> actions_{};
    std::array<QToolButton*, kCount> buttons_{};
    QWidget* toolBar_ = nullptr;
    std::array<QLabel*, 3> panels_{};
    std::vector<std::function<void()>> retranslations_;

    static std::size_t index(Id id) { return static_cast<std::size_t>(id); }
    // Sets a text in the language shown, now and whenever the language changes.
    void translated(std::function<void()> setText);
    QAction* addItem(QMenu* menu, Id id);
    void buildMenus();
    void buildToolBar();
    void buildStatusBar();
    bool isOn(Id id) const;
};

}  // namespace mukur3
