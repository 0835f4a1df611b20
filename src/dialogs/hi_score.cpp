/*
 * Builds the high-score dialog by hand: a sunken panel holding ten right-aligned score labels and
 * ten rank-and-date labels, a clear button and a close button. The table belongs to the caller;
 * fillScoreLabels rewrites all twenty captions from it, both at construction and after a confirmed
 * clear. A clear resets the table to a default HighScores and then runs the change callback. An
 * event filter on the dialog and each of its children turns any key press into done(2).
 */
#include "dialogs/hi_score.h"
#include "dialogs/dialog_form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <algorithm>

#include "engine/score.h"
#include "formats/resource_error.h"
#include "qtsupport/locale_text.h"
#include "qtsupport/resources.h"

namespace mukur3 {

namespace {

// The result code that both the close button and any key pass to done().
constexpr int kCancel = 2;

// A missing toolbar picture gives a null icon, and the button then shows only its text.
QIcon glyph(const char* name) {
    try {
        return QIcon(loadToolbarPicture(QString::fromLatin1(name)));
    } catch (const ResourceError&) {
        return {};
    }
}

}  // namespace

THiScore::THiScore(HighScores& scores, std::function<void()> onChanged, QWidget* parent)
    : QDialog(parent), scores_(scores), onChanged_(std::move(onChanged)) {
    setUpDialogForm(*this, QStringLiteral("Hi Score"), 427, 273);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(8, 8, 413, 235);

    const QFont tableFont = fontOf("ＭＳ ゴシック", 13);
    // Row tops for each column; the two columns are a few pixels apart in the upper rows and meet
    // from row seven on.
    const int scoreTops[10] = {12, 34, 56, 77, 99, 121, 144, 164, 186, 208};
    const int rankTops[10] = {16, 37, 59, 80, 101, 123, 144, 165, 187, 208};
    for (std::size_t i = 0; i < 10; ++i) {
        auto* score = new QLabel(Panel1);
        score->setFont(tableFont);
        score->setAlignment(Qt::AlignRight | Qt::AlignTop);
        // Right edges at x = 389.
        score->setGeometry(189, scoreTops[i], 200, 16);
        Labels[i] = score;
        auto* rank = new QLabel(Panel1);
        rank->setFont(tableFont);
        rank->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        rank->setGeometry(24, rankTops[i], 165, 16);
        Labels[i + 10] = rank;
    }

    ClearBtn = new QToolButton(this);
    ClearBtn->setGeometry(308, 248, 53, 25);
    ClearBtn->setAutoRaise(true);
    ClearBtn->setFocusPolicy(Qt::NoFocus);
    ClearBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ClearBtn->setIcon(glyph("hiscore_clear"));
    ClearBtn->setText(tr("ｸﾘｱ"));
    ClearBtn->setToolTip(tr("ﾊｲｽｺｱを初期化します"));
    connect(ClearBtn, &QToolButton::clicked, this, [this] { ClearBtnClick(); });

    BitBtn1 = new QPushButton(glyph("hiscore_close"), tr("閉じる(&C)"), this);
    BitBtn1->setGeometry(152, 248, 109, 25);
    BitBtn1->setAutoDefault(false);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(kCancel); });

    // The dialog sees every key before its controls do: no button takes Enter or Space for itself.
    installEventFilter(this);
    // findChildren runs after every control is built, so a widget added after this loop would not
    // be filtered.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    fillScoreLabels();

    centreOnScreen(*this);
}

void THiScore::fillScoreLabels() {
    for (std::size_t i = 0; i < 10; ++i) {
        Labels[i]->setText(scoreText(scores_.hiScore[i]));
        // The place is padded to two characters, so " 1." to " 9." line up with "10.".
        QString rank = QStringLiteral("%1.").arg(i + 1, 2);
        // A date of 0.0 marks an unused place: only the rank is shown.
        if (scores_.hiDate[i] != 0.0) rank += QStringLiteral("  ") + highScoreDateText(scores_.hiDate[i]);
        QLabel* label = Labels[i + 10];
        label->setText(rank);
        // A long date and time widens the label rather than being cut off.
        label->resize(std::max(165, label->sizeHint().width()), label->height());
    }
}

void THiScore::ClearBtnClick() {
    if (!confirmed(*this, tr("ﾊｲｽｺｱをすべて消去します。よろしいですか？"))) return;
    // Overwrites the caller's table through the reference, so the caller sees the wipe before
    // onChanged_ runs.
    scores_ = HighScores{};
    fillScoreLabels();
    if (onChanged_) onChanged_();
}

bool THiScore::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
            // Taken as a key press, so no short-cut gets it first.
            event->accept();
            return true;
        case QEvent::KeyPress:
            // Every key closes the dialog, Enter and Space included, and is not passed on to the
            // focused control.
            done(kCancel);
            return true;
        default:
            return QDialog::eventFilter(watched, event);
    }
}

}  // namespace mukur3
