#include "shell/main_actions.h"

#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "qtsupport/language.h"
#include "qtsupport/resources.h"
#include "shell/window_sizing.h"

namespace mukur3 {

namespace {

// The toggles show their state in their pictures as well as pressed.
QIcon buttonIcon(const MainActions::Row& row) {
    const QString name = QString(row.button).toLower();
    if (!row.checkable) return QIcon(loadToolbarPicture(name));
    QIcon icon;
    icon.addPixmap(loadToolbarPicture(name + "_off"), QIcon::Normal, QIcon::Off);
    icon.addPixmap(loadToolbarPicture(name + "_on"), QIcon::Normal, QIcon::On);
    return icon;
}

void checkChoice(const QActionGroup* group, int value) {
    for (QAction* a : group->actions())
        a->setChecked(a->data().toInt() == value);
}

}  // namespace

// The buttons are made in the order of the rows: the Close button last, over the others when the
// window is narrow.
std::span<const MainActions::Row> MainActions::rows() {
    using H = Handlers;
    static constexpr Row kRows[] = {
        {Id::Deal, QT_TR_NOOP("カードを配る(&D)"), "F2", &H::deal, "New", 2, false},
        {Id::Undo, QT_TR_NOOP("元に戻す(&U)"), "F5; Ctrl+Z", &H::undo, "Undo", 66, false},
        // Practice games only.
        {Id::Redo, QT_TR_NOOP("やり直し(&E)"), "Ctrl+Shift+Z", &H::redo, nullptr, 0, false},
        {Id::ShowHint, QT_TR_NOOP("ヒント(&H)"), "H", &H::showHint, nullptr, 0, false},
        // The solver's line played from the table as it is; a key or a click stops it.
        {Id::Demo, QT_TR_NOOP("デモ(&M)"), "", &H::demo, nullptr, 0, false},
        // Game1 with every card up and the stock gone: the rest home, as double clicks send them.
        {Id::FinishNow, QT_TR_NOOP("組札へ送って終わる(&F)"), "F9", &H::finishNow, nullptr, 0, false},
        {Id::Restart, QT_TR_NOOP("このゲームをやり直す(&R)"), "", &H::restart, nullptr, 0, false},
        {Id::DealNumber, QT_TR_NOOP("ゲーム番号を指定(&N)..."), "", &H::dealNumber, nullptr, 0, false},
        {Id::ShowHighScores, QT_TR_NOOP("ﾊｲｽｺｱ"), "F4", &H::showHighScores, nullptr, 0, false},
        {Id::ShowStatistics, QT_TR_NOOP("統計(&S)..."), "", &H::showStatistics, nullptr, 0, false},
        {Id::Options, QT_TR_NOOP("遊び方の設定(&S)..."), "F3", &H::options, "Option", 130, false},
        {Id::ToolBar, QT_TR_NOOP("ﾂｰﾙﾊﾞｰ(&T)"), "Ctrl+T", &H::toolBar, nullptr, 0, true},
        {Id::StatusBar, QT_TR_NOOP("ｽﾃｰﾀｽﾊﾞｰ(&S)"), "Ctrl+S", &H::statusBar, nullptr, 0, true},
        {Id::FullScreen, QT_TR_NOOP("全画面表示(&U)"), "F11", &H::fullScreen, nullptr, 0, true},
        {Id::HelpContents, QT_TR_NOOP("目次(&H)"), "F1", &H::helpContents, nullptr, 0, false},
        {Id::About, QT_TR_NOOP("ﾊﾞｰｼﾞｮﾝ情報(&A)..."), "Ctrl+F1", &H::about, nullptr, 0, false},
        {Id::Animation, nullptr, "", &H::animation, "Anim", 194, true},
        {Id::DrawThree, QT_TR_NOOP("三枚ずつめくる"), "", &H::drawThree, "Deal3", 258, true},
        {Id::Sounds, nullptr, "", &H::sounds, "Sound", 322, true},
        {Id::AutoFinish, QT_TR_NOOP("最後は自動で組札へ送る(&A)"), "", &H::autoFinish, nullptr, 0, true},
        // Shown in developer mode only.
        {Id::Clear, QT_TR_NOOP("<<< クリア  >>>"), "", &H::clear, "Clear", 398, false},
        // Kept at the right end.
        {Id::Exit, QT_TR_NOOP("むくる３の終了(&X)"), "F12", &H::exit, "Close", 0, false},
    };
    return kRows;
}

QList<QKeySequence> MainActions::shortcuts(const Row& row) {
    if (*row.keys == '\0') return {};
    return QKeySequence::listFromString(QString::fromLatin1(row.keys), QKeySequence::PortableText);
}

MainActions::MainActions(QMainWindow* window, const Engine& engine, Handlers handlers, Queries queries)
    : QObject(window),
      window_(window),
      engine_(engine),
      handlers_(std::move(handlers)),
      queries_(std::move(queries)) {
    buildMenus();
    buildToolBar();
    buildStatusBar();
}

void MainActions::translated(std::function<void()> setText) {
    setText();
    retranslations_.push_back(std::move(setText));
}

void MainActions::retranslate() {
    for (const auto& setText : retranslations_)
        setText();
}

QAction* MainActions::addItem(QMenu* menu, Id id) {
    const Row& row = rows()[index(id)];
    QAction* a = menu->addAction(QString());
    translated([a, caption = row.caption] { a->setText(tr(caption)); });
    a->setShortcuts(shortcuts(row));
    a->setCheckable(row.checkable);
    connect(a, &QAction::triggered, this, [this, handler = row.handler] { (handlers_.*handler)(); });
    actions_[index(id)] = a;
    return a;
}

void MainActions::buildMenus() {
    auto menu = [this](auto* parent, const char* title) {
        QMenu* m = parent->addMenu(QString());
        translated([m, title] { m->setTitle(tr(title)); });
        return m;
    };
    auto items = [this](QMenu* m, std::initializer_list<Id> ids) {
        for (Id id : ids)
            addItem(m, id);
    };
    // One of a group, checked as the menu opens.
    auto choice = [this](QMenu* m, QActionGroup* group, int value,
                         std::function<void(int)> Handlers::*handler) {
        QAction* a = m->addAction(QString());
        connect(a, &QAction::triggered, this, [this, handler, value] { (handlers_.*handler)(value); });
        a->setCheckable(true);
        a->setData(value);
        group->addAction(a);
        return a;
    };
    QMenuBar* bar = window_->menuBar();

    QMenu* game = menu(bar, QT_TR_NOOP("ゲーム(&G)"));
    QMenu* kindMenu = menu(game, QT_TR_NOOP("ｹﾞｰﾑの種類(&G)"));
    auto* kinds = new QActionGroup(this);
    kindMenu->setToolTipsVisible(true);
    for (const KindRow& row : kKinds) {
        QAction* a = choice(kindMenu, kinds, static_cast<int>(row.id), &Handlers::selectGame);
        translated([a, name = row.name, id = row.id] {
            a->setText(tr(name));
            // What the game is, beside the menu and in the status bar.
            a->setToolTip(kindDescription(id));
            a->setStatusTip(kindDescription(id));
        });
    }
    game->addSeparator();
    items(game,
          {Id::Deal, Id::Undo, Id::Redo, Id::ShowHint, Id::Demo, Id::FinishNow, Id::Restart, Id::DealNumber});
    game->addSeparator();
    items(game, {Id::ShowHighScores, Id::ShowStatistics});
    game->addSeparator();
    items(game, {Id::Exit});
    action(Id::Redo)->setEnabled(false);
    action(Id::FinishNow)->setEnabled(false);
    connect(game, &QMenu::aboutToShow, this, [this, kinds] {
        checkChoice(kinds, engine_.settings.GAME);
        action(Id::Undo)->setEnabled(engine_.canUndo());
        action(Id::Redo)->setEnabled(engine_.canRedo());
        // The current deal's number, to write down and play again.
        action(Id::Restart)->setText(tr("このゲームをやり直す (No.%1)(&R)").arg(engine_.dealNumber));
        action(Id::Restart)->setEnabled(queries_.dealt());
        action(Id::ShowHint)->setEnabled(engine_.board.totalCards() == kDeckSize);
    });

    items(menu(bar, QT_TR_NOOP("オプション(&O)")), {Id::Options, Id::AutoFinish});

    QMenu* view = menu(bar, QT_TR_NOOP("表示(&V)"));
    items(view, {Id::ToolBar, Id::StatusBar});
    // How large the table is drawn: fitted to the window, or at a fixed scale that the window's size
    // limits follow. A scale whose smallest window is larger than the screen cannot be chosen.
    QMenu* scaleMenu = menu(view, QT_TR_NOOP("表示倍率(&Z)"));
    auto* scales = new QActionGroup(this);
    for (int percent : kTableScales) {
        QAction* a = choice(scaleMenu, scales, percent, &Handlers::setTableScale);
        a->setText(QString("%1%").arg(percent));
        if (percent == 0) translated([a] { a->setText(tr("ウィンドウに合わせる(&F)")); });
    }
    items(view, {Id::FullScreen});
    view->addSeparator();
    // Three speeds for the animation, which count while it is on.
    QMenu* speedMenu = menu(view, QT_TR_NOOP("アニメーション速度"));
    auto* speeds = new QActionGroup(this);
    const char* speedCaptions[3] = {QT_TR_NOOP("標準"), QT_TR_NOOP("速く"), QT_TR_NOOP("なし")};
    for (int speed = 0; speed < 3; ++speed) {
        QAction* a = choice(speedMenu, speeds, speed, &Handlers::setAnimationSpeed);
        translated([a, caption = speedCaptions[speed]] { a->setText(tr(caption)); });
    }
    connect(view, &QMenu::aboutToShow, this, [this, scales, speedMenu, speeds] {
        showSettings();
        const Settings& settings = engine_.settings;
        checkChoice(scales, fixedScale(settings.TableScale) ? settings.TableScale : 0);
        for (QAction* a : scales->actions())
            a->setEnabled(queries_.scaleFits(a->data().toInt()));
        speedMenu->setEnabled(settings.bAnime);
        checkChoice(speeds, static_cast<int>(animationSpeed(settings)));
    });

    items(menu(bar, QT_TR_NOOP("ヘルプ(&H)")), {Id::HelpContents, Id::About});
}

void MainActions::buildToolBar() {
    toolBar_ = new QWidget(window_);
    toolBar_->setFixedHeight(36);
    for (const Row& row : rows()) {
        if (!row.button) continue;
        auto* b = new QToolButton(toolBar_);
        b->setText(row.button);
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setIcon(buttonIcon(row));
        b->setGeometry(row.left, 2, 64, 30);
        b->setCheckable(row.checkable);
        b->setFocusPolicy(Qt::NoFocus);  // keys belong to the table, never to a button
        if (row.caption) {
            translated([b, caption = row.caption] {
                b->setToolTip(tr(caption));
                b->setStatusTip(tr(caption));  // the hint shows in the first status panel
            });
        }
        connect(b, &QToolButton::clicked, this, [this, &row] {
            (handlers_.*row.handler)();
            if (row.checkable) showSettings();
        });
        buttons_[index(row.id)] = b;
    }
    button(Id::Undo)->setEnabled(false);
    button(Id::Clear)->hide();
    // The Close button keeps to the right end.
    toolBar_->installEventFilter(this);
}

bool MainActions::eventFilter(QObject* watched, QEvent* event) {
    if (watched == toolBar_ && event->type() == QEvent::Resize)
        closeButton()->move(toolBar_->width() - closeButton()->width() - 2, 2);
    return QObject::eventFilter(watched, event);
}

void MainActions::buildStatusBar() {
    QStatusBar* bar = window_->statusBar();
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = i == 0 ? new MessagePanel("*", window_) : new QLabel(window_);
        if (i == 0) {
            bar->addWidget(panels_[i], 1);
        } else {
            bar->addPermanentWidget(panels_[i]);  // a hint never hides score or time
        }
    }
    // Hints of the toolbar and the menus go to the first panel, and leave it empty again.
    // While the table is busy, hints stand still: the panel may carry its message.
    connect(bar, &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (!queries_.busy()) messagePanel()->setText(message);
    });
    scorePanel()->setMinimumWidth(120);  // wider for a long practice score in English
    timePanel()->setFixedWidth(80);
    // The score's and the clock's panels carry their captions until a game shows its own.
    translated([this] {
        if (queries_.scoreShown()) return;
        scorePanel()->setText(tr("得点"));
        timePanel()->setText(tr("時間"));
    });
}

void MainActions::setUndoEnabled(bool enabled) {
    button(Id::Undo)->setEnabled(enabled);
    // The menu items follow at once, so that their keys work without the menu opened first.
    action(Id::Undo)->setEnabled(enabled);
    action(Id::Redo)->setEnabled(engine_.canRedo());
}

bool MainActions::isOn(Id id) const {
    const Settings& settings = engine_.settings;
    switch (id) {
        case Id::ToolBar:
            return settings.bToolPanel;
        case Id::StatusBar:
            return settings.bStatusBar;
        case Id::FullScreen:
            return window_->isFullScreen();
        case Id::Animation:
            return settings.bAnime;
        case Id::DrawThree:
            return settings.drawsThree();
        case Id::Sounds:
            return settings.bWave;
        case Id::AutoFinish:
            return settings.bAutoFinish;
        default:
            return false;
    }
}

void MainActions::showSettings() {
    toolBar_->setVisible(engine_.settings.bToolPanel);
    window_->statusBar()->setVisible(engine_.settings.bStatusBar);
    for (const Row& row : rows()) {
        if (!row.checkable) continue;
        if (QAction* a = action(row.id)) a->setChecked(isOn(row.id));
        if (QToolButton* b = button(row.id)) b->setChecked(isOn(row.id));
    }
}

void MainActions::setDeveloperMode(bool on) {
    button(Id::Clear)->setVisible(on);
}

}  // namespace mukur3
