/*
 * Makes the help a top-level text browser over the bundled help page, placed 40 pixels right of
 * and below the owner's corner, so `owner` must not be null. open() goes back to the page's start
 * and jumps to the English anchor when English is shown. Each close key gets its own window-wide
 * shortcut tied to close(). The title is translated again on every language change.
 */
#include "dialogs/help_window.h"

#include <QEvent>
#include <QShortcut>

#include "qtsupport/language.h"

namespace mukur3 {

HelpWindow::HelpWindow(QWidget* owner) : QTextBrowser(owner) {
    setWindowFlag(Qt::Window);
    setWindowTitle(tr("むくる ３ ヘルプ"));
    setGeometry(owner->x() + 40, owner->y() + 40, 640, 560);
    setSource(QUrl("qrc:/help/help.html"));
    // Ctrl+W also where the desktop's own Close key is another; one shortcut for each key, or
    // neither would act.
    QList<QKeySequence> keysToClose{Qt::Key_Escape, Qt::CTRL | Qt::Key_W};
    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keysToClose.contains(keys)) keysToClose.append(keys);
    }
    for (const QKeySequence& keys : keysToClose) {
        auto* shortcut = new QShortcut(keys, this);
        // Only while the help window itself is active, so these keys still reach the main window
        // when it has focus.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

void HelpWindow::open() {
    // home() returns to the top of the source first, so a later scroll lands on the anchor and not
    // on where the reader left off.
    home();
    if (englishShown()) scrollToAnchor("english");
    show();
    raise();
    activateWindow();
}

void HelpWindow::changeEvent(QEvent* event) {
    QTextBrowser::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) setWindowTitle(tr("むくる ３ ヘルプ"));
}

}  // namespace mukur3
