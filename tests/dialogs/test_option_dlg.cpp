/*
 * Drives the options dialog through its public widgets and checks what it shows and what it writes
 * back. Each test builds a fresh TOptionDlg over the fixture's Settings and OptionSession, acts on
 * it with clicks, keys or direct widget calls, and then inspects the widgets or those two shared
 * objects. Settings is expected to change only on OK, so tests compare tuple snapshots from fields
 * taken before and after. The session carries the remembered page and the developer lock from one
 * dialog to the next within a test. Tests that need geometry, painting or a real OK show the
 * dialog first.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "dialogs/option_dlg.h"
#include "qtsupport/language.h"
#include "qtsupport/resources.h"
#include "qtsupport/table_painter.h"

namespace mukur3 {
namespace {

const QString kCode = "QWERTYUI";  // any eight capitals: the real code comes from the caller

// Packs the settings into one tuple so a single EXPECT_EQ compares them all and prints each value
// on a mismatch; bMidi and bToolPanel are included to prove the dialog leaves them alone, while
// bFrameMarks is not in the tuple.
auto fields(const Settings& s) {
    return std::tuple(s.GAME, s.MEKURI, s.POPUP, s.SETCARD, s.YAMA, s.Level, s.bNoBack, s.bAnime,
                      s.AnimeSpeed, s.bWave, s.bMidi, s.bToolPanel, s.bStatusBar, s.BkColor);
}

// The fixture members outlive each dialog, and tests read them after the dialog acts, so every
// dialog made by open works on these same two objects.
class OptionDlgTest : public ::testing::Test {
  protected:
    Settings settings;
    OptionSession session;

    std::unique_ptr<TOptionDlg> open() { return std::make_unique<TOptionDlg>(settings, session, kCode); }
    // OK as the player presses it, on a shown dialog.
    static int pressOk(TOptionDlg& dlg) {
        // Shown first so OK is pressed on a live dialog; result() then reports what the dialog's
        // own accept path set, and tests can also check that it hid.
        dlg.show();
        dlg.OKBtn->click();
        return dlg.result();
    }
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // Returning false lets the paint event reach the widget as usual; the filter only counts
        // it.
        return false;
    }
};

// Table-driven: each case resets Settings, changes one field and checks the control that must
// start checked. Out-of-range values land on a fixed default, e.g. YAMA 6 and 255 both check
// RadioButton2 and frame picture 2, Level -1 and 7 check LevelBtn1, GAME 3 checks the first kind
// button, POPUP 3 NoHintBtn and MEKURI 2 Deal1Btn.
TEST_F(OptionDlgTest, SettingsCheckTheirControlsAndOutOfRangeValuesFallBack) {
    using Pick = std::function<QAbstractButton*(TOptionDlg&)>;
    struct Case {
        const char* name;
        std::function<void(Settings&)> set;
        Pick checked;
        int yamaBox = 0;  // 1..6: the picture the red frame must be behind
    };
    const std::vector<Case> cases = {
        {"YAMA 0", [](Settings& s) { s.YAMA = 0; }, [](TOptionDlg& d) { return d.RadioButton1; }, 1},
        {"YAMA 1", [](Settings& s) { s.YAMA = 1; }, [](TOptionDlg& d) { return d.RadioButton2; }, 2},
        {"YAMA 2", [](Settings& s) { s.YAMA = 2; }, [](TOptionDlg& d) { return d.RadioButton3; }, 3},
        {"YAMA 3", [](Settings& s) { s.YAMA = 3; }, [](TOptionDlg& d) { return d.RadioButton4; }, 4},
        {"YAMA 4", [](Settings& s) { s.YAMA = 4; }, [](TOptionDlg& d) { return d.RadioButton5; }, 5},
        {"YAMA 5", [](Settings& s) { s.YAMA = 5; }, [](TOptionDlg& d) { return d.RadioButton6; }, 6},
        {"YAMA 6", [](Settings& s) { s.YAMA = 6; }, [](TOptionDlg& d) { return d.RadioButton2; }, 2},
        {"YAMA 255", [](Settings& s) { s.YAMA = 255; }, [](TOptionDlg& d) { return d.RadioButton2; }, 2},
        {"Level -1", [](Settings& s) { s.Level = -1; }, [](TOptionDlg& d) { return d.LevelBtn1; }},
        {"Level 0", [](Settings& s) { s.Level = 0; }, [](TOptionDlg& d) { return d.LevelBtn1; }},
        {"Level 1", [](Settings& s) { s.Level = 1; }, [](TOptionDlg& d) { return d.LevelBtn2; }},
        {"Level 6", [](Settings& s) { s.Level = 6; }, [](TOptionDlg& d) { return d.LevelBtn7; }},
        {"Level 7", [](Settings& s) { s.Level = 7; }, [](TOptionDlg& d) { return d.LevelBtn1; }},
        {"GAME 0", [](Settings& s) { s.GAME = 0; }, [](TOptionDlg& d) { return d.GameKindBtns[0]; }},
        {"GAME 1", [](Settings& s) { s.GAME = 1; }, [](TOptionDlg& d) { return d.GameKindBtns[1]; }},
        {"GAME 2", [](Settings& s) { s.GAME = 2; }, [](TOptionDlg& d) { return d.GameKindBtns[2]; }},
        {"GAME 3", [](Settings& s) { s.GAME = 3; }, [](TOptionDlg& d) { return d.GameKindBtns[0]; }},
        {"POPUP 0", [](Settings& s) { s.POPUP = 0; }, [](TOptionDlg& d) { return d.NoHintBtn; }},
        {"POPUP 1", [](Settings& s) { s.POPUP = 1; }, [](TOptionDlg& d) { return d.TukiHintBtn; }},
        {"POPUP 2", [](Settings& s) { s.POPUP = 2; }, [](TOptionDlg& d) { return d.AllHintBtn; }},
        {"POPUP 3", [](Settings& s) { s.POPUP = 3; }, [](TOptionDlg& d) { return d.NoHintBtn; }},
        {"MEKURI 0", [](Settings& s) { s.MEKURI = 0; }, [](TOptionDlg& d) { return d.Deal1Btn; }},
        {"MEKURI 1", [](Settings& s) { s.MEKURI = 1; }, [](TOptionDlg& d) { return d.Deal3Btn; }},
        {"MEKURI 2", [](Settings& s) { s.MEKURI = 2; }, [](TOptionDlg& d) { return d.Deal1Btn; }},
        {"SETCARD 0", [](Settings& s) { s.SETCARD = 0; }, [](TOptionDlg& d) { return d.SetSame; }},
        {"SETCARD 2", [](Settings& s) { s.SETCARD = 2; }, [](TOptionDlg& d) { return d.Set13; }},
        {"bAnime", [](Settings& s) { s.bAnime = true; }, [](TOptionDlg& d) { return d.IsAnimBtn; }},
        {"bWave", [](Settings& s) { s.bWave = true; }, [](TOptionDlg& d) { return d.IsSoundBtn; }},
        {"bNoBack", [](Settings& s) { s.bNoBack = true; }, [](TOptionDlg& d) { return d.CheckNoBack; }},
        {"bFrameMarks", [](Settings& s) { s.bFrameMarks = true; },
         [](TOptionDlg& d) { return d.FrameMarksBtn; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings = Settings{};
        // The three switches are forced off so a boolean case proves its own setting checked its
        // box, not the default.
        settings.bAnime = settings.bWave = settings.bNoBack = false;
        c.set(settings);
        auto dlg = open();
        EXPECT_TRUE(c.checked(*dlg)->isChecked());
        if (c.yamaBox != 0) {
            const QWidget* boxes[6] = {dlg->PaintBox1, dlg->PaintBox2, dlg->PaintBox3,
                                       dlg->PaintBox4, dlg->PaintBox5, dlg->PaintBox6};
            const QWidget* box = boxes[c.yamaBox - 1];
            // The frame is the picture's 100 by 60 box grown by 2 pixels on each side; a picture
            // at (10, 20) gives the frame (8, 18, 104, 64).
            EXPECT_EQ(dlg->RedShape->geometry(), QRect(box->x() - 2, box->y() - 2, 104, 64));
        }
        if (std::string_view(c.name).starts_with("GAME")) {
            // Compared with gameKind of the same settings instead of a literal, so the sample
            // follows the same mapping the buttons use, including the GAME 3 fallback.
            EXPECT_EQ(dlg->GameSample->tag, static_cast<int>(gameKind(settings)));
        }
    }
    // Check boxes off when their settings are off.
    settings.bAnime = settings.bWave = settings.bNoBack = false;
    // The settings here still hold the last case's values, with only the three switches turned
    // off.
    auto dlg = open();
    EXPECT_FALSE(dlg->IsAnimBtn->isChecked());
    EXPECT_FALSE(dlg->IsSoundBtn->isChecked());
    EXPECT_FALSE(dlg->CheckNoBack->isChecked());
}

// First proves in-range values round-trip unchanged through OK, then that out-of-range values are
// written back as their defaults.
TEST_F(OptionDlgTest, OkKeepsValidSettingsAndNormalisesTheRest) {
    // Valid values survive an OK without a change, system colours included.
    for (int v = 0; v <= 6; ++v) {
        SCOPED_TRACE(v);
        // v runs 0..6, so the modulo keeps each field in its valid range while mixing
        // combinations; at v 6 YAMA wraps back to 0 while Level reaches its top value 6.
        settings.YAMA = static_cast<std::uint8_t>(v % 6);
        settings.Level = v;
        settings.GAME = static_cast<std::uint8_t>(v % 3);
        settings.POPUP = static_cast<std::uint8_t>(v % 3);
        settings.MEKURI = static_cast<std::uint8_t>(v % 2);
        settings.SETCARD = static_cast<std::uint8_t>((v + 1) % 2);
        settings.bAnime = v % 2 == 0;
        settings.AnimeSpeed = static_cast<std::uint8_t>(v % 3);
        settings.bWave = v % 3 == 0;
        settings.bNoBack = v % 2 == 1;
        settings.BkColor = v == 6 ? 0x80000005 : 0x00123456u + static_cast<std::uint32_t>(v);
        const Settings before = settings;
        auto dlg = open();
        EXPECT_EQ(pressOk(*dlg), QDialog::Accepted);
        EXPECT_EQ(fields(settings), fields(before));
    }
    // Each value here is past its range; YAMA 9 checks RadioButton2 as YAMA 6 did above, so OK
    // writes back 1.
    settings.YAMA = 9;
    settings.Level = -3;
    settings.GAME = 7;
    settings.POPUP = 5;
    settings.MEKURI = 4;
    settings.SETCARD = 8;
    settings.AnimeSpeed = 3;
    auto dlg = open();
    pressOk(*dlg);
    EXPECT_EQ(settings.YAMA, 1);
    EXPECT_EQ(settings.Level, 0);
    EXPECT_EQ(settings.GAME, 0);
    EXPECT_EQ(settings.POPUP, 0);
    EXPECT_EQ(settings.MEKURI, 0);
    EXPECT_EQ(settings.SETCARD, 1);
    EXPECT_EQ(settings.AnimeSpeed, 0);
}

TEST_F(OptionDlgTest, OkWritesWhatThePlayerChose) {
    settings = Settings{};
    settings.bMidi = true;
    settings.bToolPanel = false;
    auto dlg = open();
    dlg->show();
    dlg->Deal3Btn->click();
    dlg->TukiHintBtn->click();
    dlg->SetSame->click();
    dlg->IsAnimBtn->click();
    dlg->IsSoundBtn->click();
    dlg->RadioButton5->click();
    dlg->LevelBtn4->click();
    dlg->GameKindBtns[2]->click();
    dlg->CheckNoBack->click();
    dlg->PageControl1->setCurrentWidget(dlg->TabSheet3);
    // The colour word holds red in its low byte: cell 9 gives 0x0000FF, which the sample paints as
    // pure red.
    QTest::mouseClick(dlg->ColorGrid1, Qt::LeftButton, {}, dlg->ColorGrid1->cellRect(9).center());
    EXPECT_EQ(dlg->workingColour(), 0x0000FFu);
    EXPECT_EQ(dlg->Sample->grab().toImage().pixelColor(90, 90), QColor(Qt::red));
    // 0x008000 is the default table colour of Settings{}.
    EXPECT_EQ(settings.BkColor, 0x008000u) << "nothing is written before OK";
    dlg->OKBtn->click();
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_FALSE(dlg->isVisible());
    // Built from defaults so only the choices made above differ; the animation and sound switches
    // were each clicked once, so false here means they start on in Settings{}.
    Settings expected = Settings{};
    expected.MEKURI = 1;
    expected.POPUP = 1;
    expected.SETCARD = 0;
    expected.bAnime = false;
    expected.bWave = false;
    expected.YAMA = 4;
    expected.Level = 3;
    expected.GAME = 2;
    expected.bNoBack = true;
    expected.BkColor = 0x0000FF;
    expected.bMidi = true;  // not the dialog's
    expected.bToolPanel = false;
    EXPECT_EQ(fields(settings), fields(expected));
}

// The speed sits beside the animation switch and counts only while the animation is on: it is
// greyed with the switch off, and kept as it is.
TEST_F(OptionDlgTest, TheAnimationSpeedFollowsTheAnimationSwitch) {
    // Page 0 is opened directly so the switch and speed box are on the page in view.
    session.rememberedPage = 0;
    const QStringList speeds = {QString::fromUtf8("標準"), QString::fromUtf8("速く"),
                                QString::fromUtf8("なし")};
    for (const int stored : {0, 1, 2, 200}) {
        for (const bool anime : {true, false}) {
            SCOPED_TRACE(testing::Message() << "speed " << stored << ", animation " << anime);
            settings.AnimeSpeed = static_cast<std::uint8_t>(stored);
            settings.bAnime = anime;
            auto dlg = open();
            dlg->show();
            ASSERT_EQ(dlg->AnimSpeedBox->count(), 3);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(dlg->AnimSpeedBox->itemText(i), speeds[i]);
            // A stored 200 is out of range and shows the first speed.
            EXPECT_EQ(dlg->AnimSpeedBox->currentIndex(), stored <= 2 ? stored : 0);
            EXPECT_EQ(dlg->AnimSpeedBox->isEnabled(), anime);
            dlg->IsAnimBtn->click();
            EXPECT_EQ(dlg->AnimSpeedBox->isEnabled(), !anime);
            EXPECT_EQ(dlg->AnimSpeedLabel->isEnabled(), !anime);
            // Moves one step from what is shown: stored 0 picks 1, 1 picks 2, 2 picks 0, and 200
            // (shown as 0 via min 2) picks 0.
            const int chosen = (std::min(stored, 2) + 1) % 3;
            dlg->AnimSpeedBox->setCurrentIndex(chosen);
            pressOk(*dlg);
            // The chosen speed is saved even when the switch is now off.
            EXPECT_EQ(settings.AnimeSpeed, chosen);
            EXPECT_EQ(settings.bAnime, !anime);
        }
    }
}

// Every caption shows whole: the stock styles are named by their look, and the level labels and
// the rest fit their controls in the dialog's font.
TEST_F(OptionDlgTest, EveryCaptionFitsItsControlInEachLanguage) {
    {
        auto dlg = open();
        const char* styles[6] = {"横に厚み",     "1枚だけ",      "左上へずらす",
                                 "右上へずらす", "左下へずらす", "右下へずらす"};
        const QRadioButton* styleButtons[6] = {dlg->RadioButton1, dlg->RadioButton2, dlg->RadioButton3,
                                               dlg->RadioButton4, dlg->RadioButton5, dlg->RadioButton6};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(styleButtons[i]->text(), QString::fromUtf8(styles[i]));
    }
    // applyLanguage changes process-wide state, so the last line puts Japanese back for the tests
    // that follow.
    for (const auto language : {LanguageChoice::Japanese, LanguageChoice::English}) {
        applyLanguage(static_cast<std::uint8_t>(language));
        auto dlg = open();
        dlg->show();
        SCOPED_TRACE(dlg->windowTitle().toStdString());
        // A caption is cut off when its text runs past the control's right edge.
        for (const QAbstractButton* b : dlg->findChildren<QAbstractButton*>()) {
            const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
            if (!radio && !qobject_cast<const QCheckBox*>(b)) continue;
            SCOPED_TRACE(b->text().toStdString());
            const QStyle* style = b->style();
            // Space the indicator takes before the text starts: its width plus the gap to the
            // label, from the button's own style.
            const int indicator =
                style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                   nullptr, b) +
                style->pixelMetric(
                    radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
            EXPECT_LE(indicator + b->fontMetrics().horizontalAdvance(b->text()), b->width());
            // right() is x + width - 1, so a button ending exactly at its parent's edge passes.
            EXPECT_LE(b->geometry().right(), b->parentWidget()->width() - 1);  // its parent clips it
        }
        for (const QLabel* label : {dlg->Label1, dlg->AnimSpeedLabel, dlg->LanguageLabel}) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_LE(label->sizeHint().width(), label->width());
        }
        for (const QGroupBox* box : dlg->findChildren<QGroupBox*>()) {
            SCOPED_TRACE(box->title().toStdString());
            // Group box titles get 12 pixels beyond their text width.
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->title()) + 12, box->width());
        }
    }
    applyLanguage(static_cast<std::uint8_t>(LanguageChoice::Japanese));
}

// Each of the three ways out runs after the same set of changes, none of which may reach Settings
// or the session.
TEST_F(OptionDlgTest, CancelEscapeAndCloseChangeNothing) {
    settings.BkColor = 0x00336699;
    session.rememberedPage = 1;
    session.developerLock = false;
    const Settings before = settings;
    const std::function<void(TOptionDlg&)> ways[] = {
        [](TOptionDlg& d) { d.CancelBtn->click(); },
        [](TOptionDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); },
        [](TOptionDlg& d) { d.close(); },
    };
    for (const auto& leave : ways) {
        auto dlg = open();
        dlg->show();
        dlg->Deal3Btn->click();
        dlg->AllHintBtn->click();
        dlg->RadioButton1->click();
        dlg->LevelBtn7->click();
        dlg->GameKindBtns[1]->click();
        dlg->IsAnimBtn->click();
        dlg->CheckNoBack->click();
        dlg->PageControl1->setCurrentWidget(dlg->TabSheet3);
        // Cell 15 is white; the check proves the change was made before leaving.
        QTest::mouseClick(dlg->ColorGrid1, Qt::LeftButton, {}, dlg->ColorGrid1->cellRect(15).center());
        EXPECT_EQ(dlg->workingColour(), 0xFFFFFFu);
        dlg->Password->setText("wrong");
        leave(*dlg);
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(fields(settings), fields(before));
        // The dialog was on TabSheet3 (index 2) when it closed, yet the page stays 1 because only
        // OK records it.
        EXPECT_EQ(session.rememberedPage, 1);
        // A wrong code entered before cancelling must not lock developer mode either.
        EXPECT_FALSE(session.developerLock);
    }
}

TEST_F(OptionDlgTest, OpensOnTheGamePageFirstThenWhereOkWasPressed) {
    auto first = open();
    ASSERT_EQ(first->PageControl1->count(), 4);
    const char* titles[4] = {"その他", "ｶｰﾄﾞ", "背景", "ｹﾞｰﾑ"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first->PageControl1->tabText(i), QString::fromUtf8(titles[i]));
    // A fresh session opens on the last tab, index 3.
    EXPECT_EQ(first->PageControl1->currentWidget(), first->TabSheet4);
    first->PageControl1->setCurrentWidget(first->TabSheet3);
    pressOk(*first);
    // OK stores the index of the page in view: TabSheet3 is index 2.
    EXPECT_EQ(session.rememberedPage, 2);

    auto second = open();
    EXPECT_EQ(second->PageControl1->currentWidget(), second->TabSheet3);
    second->PageControl1->setCurrentWidget(second->TabSheet4);
    pressOk(*second);
    EXPECT_EQ(session.rememberedPage, 3);

    // Any page number but 0..2 is the game page.
    for (int page : {-1, 3, 4, 99}) {
        session.rememberedPage = page;
        EXPECT_EQ(open()->PageControl1->currentIndex(), 3);
    }
}

// Each OK recomputes the lock from the code field alone: only an exact match unlocks, so the
// closing kCode entry clears the lock the previous entry set.
TEST_F(OptionDlgTest, EveryOkSetsDeveloperModeFromTheExactCode) {
    const std::pair<QString, bool> entries[] = {
        {kCode, false},        {"", true},     {kCode.toLower(), true}, {kCode + " ", true},
        {kCode.left(7), true}, {kCode, false},
    };
    for (const auto& [entry, locked] : entries) {
        SCOPED_TRACE(entry.toStdString());
        auto dlg = open();
        EXPECT_TRUE(dlg->Password->text().isEmpty());
        dlg->show();
        QTest::keyClicks(dlg->Password, entry);
        // The field masks each typed character with one star, so the shown text is as long as the
        // entry.
        EXPECT_EQ(dlg->Password->displayText(), QString(entry.size(), '*'));
        pressOk(*dlg);
        EXPECT_EQ(session.developerLock, locked);
    }
}

TEST_F(OptionDlgTest, PictureClickChecksItsButtonAndFramesThePicture) {
    session.rememberedPage = 0;
    settings.YAMA = 0;
    auto dlg = open();
    dlg->show();
    TOptionDlg::PaintArea* boxes[6] = {dlg->PaintBox1, dlg->PaintBox2, dlg->PaintBox3,
                                       dlg->PaintBox4, dlg->PaintBox5, dlg->PaintBox6};
    QRadioButton* buttons[6] = {dlg->RadioButton1, dlg->RadioButton2, dlg->RadioButton3,
                                dlg->RadioButton4, dlg->RadioButton5, dlg->RadioButton6};
    // Clicked out of order so each frame move cannot come from the previous position.
    for (int i : {3, 1, 5, 2, 4, 0}) {
        SCOPED_TRACE(i);
        QTest::mouseClick(boxes[i], Qt::LeftButton, {}, {50, 30});
        EXPECT_TRUE(buttons[i]->isChecked());
        const QRect frame(boxes[i]->x() - 2, boxes[i]->y() - 2, 104, 64);
        EXPECT_EQ(dlg->RedShape->geometry(), frame);
        // Drawn: the picture over the frame, a red border around it.
        const QImage drawn = dlg->GroupBox3->grab().toImage();
        // The frame's bottom-left corner and the middle of its right edge lie 2 pixels outside the
        // picture, where only the red frame shows.
        EXPECT_EQ(drawn.pixelColor(frame.left(), frame.bottom()), QColor(Qt::red));
        EXPECT_EQ(drawn.pixelColor(frame.right(), frame.center().y()), QColor(Qt::red));
        const QImage picture = loadBitmap(kStockStyleBitmap + i).convertToFormat(QImage::Format_RGB32);
        // Only rows 20 to 59 of the picture are compared with what was drawn.
        EXPECT_EQ(
            drawn.copy(boxes[i]->x(), boxes[i]->y() + 20, 100, 40).convertToFormat(QImage::Format_RGB32),
            picture.copy(0, 20, 100, 40));
    }
    pressOk(*dlg);
    // The last click was picture 0, so OK writes YAMA 0.
    EXPECT_EQ(settings.YAMA, 0);
}

TEST_F(OptionDlgTest, GameKindButtonRedrawsTheSampleAtOnce) {
    settings.GAME = 0;
    auto dlg = open();
    dlg->show();
    // Flushes the paints of showing the dialog so they are not counted.
    QApplication::processEvents();
    PaintCounter paints;
    dlg->GameSample->installEventFilter(&paints);
    const auto& kinds = dlg->GameKindBtns;
    for (int kind : {2, 1, 0}) {
        SCOPED_TRACE(kind);
        const int before = paints.count;
        kinds[static_cast<std::size_t>(kind)]->click();
        // The sample must be painted inside the click itself, not left for a later pass of the
        // event loop.
        EXPECT_GT(paints.count, before) << "painted before the event loop runs again";
        EXPECT_EQ(dlg->GameSample->tag, kind);
        EXPECT_EQ(dlg->GameSample->grab().toImage().convertToFormat(QImage::Format_RGB32),
                  loadBitmap(kGameSampleBitmap + kind).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(OptionDlgTest, BackgroundPageColours) {
    // The grid's mark starts on its first cell whatever the table colour; the sample shows the colour.
    settings.BkColor = 0x0000FF;
    {
        auto dlg = open();
        // The grid's mark starts on cell 0 even though the table colour is red.
        EXPECT_EQ(dlg->ColorGrid1->selectedIndex(), 0);
        EXPECT_EQ(dlg->Sample->grab().toImage().pixelColor(179, 179), QColor(Qt::red));
    }
    // The colour dialog starts at the working colour; only a confirmed choice is taken.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        auto dlg = open();
        dlg->show();
        QColor offered;
        // Runs once the colour dialog's modal loop is running; ColDlgBtn->click below blocks until
        // this lambda accepts or rejects the picker.
        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            offered = picker->currentColor();
            picker->setCurrentColor(QColor(0x12, 0x34, 0x56));
            confirm ? picker->accept() : picker->reject();
        });
        dlg->ColDlgBtn->click();
        EXPECT_EQ(offered, QColor(Qt::red));
        // QColor(0x12, 0x34, 0x56) becomes 0x563412: blue in the high byte, red in the low.
        EXPECT_EQ(dlg->workingColour(), confirm ? 0x563412u : 0x0000FFu);
        pressOk(*dlg);
        EXPECT_EQ(settings.BkColor, confirm ? 0x563412u : 0x0000FFu);
        // OK wrote the new colour, so red is put back before the next round.
        settings.BkColor = 0x0000FF;
    }
}

}  // namespace
}  // namespace mukur3
