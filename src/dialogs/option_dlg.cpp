/*
 * Builds the four-page options dialog by hand and moves values between its controls and a Settings
 * object through a list of bindings. Each binding pairs a show step, run by FormCreate when the
 * dialog is built, with a take step, run by OKBtnClick only on OK, so Cancel leaves the settings
 * as they were. The background colour is held apart in workingColour_, changed by the colour grid
 * or the colour dialog and written back on OK. The session receives the developer lock and the
 * page to reopen on. Small helper widgets paint and react through callbacks the dialog sets.
 */
#include "dialogs/option_dlg.h"
#include "dialogs/dialog_form.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <utility>

#include "engine/kinds/kind.h"
#include "formats/resource_error.h"
#include "qtsupport/language.h"
#include "qtsupport/resources.h"
#include "qtsupport/table_painter.h"

namespace mukur3 {

namespace {

// A picture the build should carry; without it the area stays empty.
QImage pictureOrNothing(int number) {
    // loadBitmap throws ResourceError for a missing picture; the null image returned instead makes
    // the paint callbacks skip drawing.
    try {
        return loadBitmap(number);
    } catch (const ResourceError&) {
        return {};
    }
}

// Its title sits on the frame line, so the frame's inside starts where the positions expect it.
QGroupBox* groupBox(const QString& title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setStyleSheet(
        "QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0px 2px; }");
    return box;
}

// A few paint squares beside the "other colours" caption.
QIcon paletteIcon() {
    // 22 × 16 to match the icon size set on the colour button; the 6 × 6 squares step by 7, giving
    // x = 1, 8, 15 and y = 1, 8.
    QPixmap pixmap(22, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor colours[6] = {Qt::red, Qt::yellow, QColor(0, 160, 0), Qt::cyan, Qt::blue, Qt::magenta};
    p.setPen(QColor(64, 64, 64));
    for (int i = 0; i < 6; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(1 + (i % 3) * 7, 1 + (i / 3) * 7, 6, 6);
    }
    return QIcon(pixmap);
}

}  // namespace

// Packs red into the low byte, green into the next and blue into bits 16 to 23, dropping alpha:
// QColor(0x12, 0x34, 0x56) becomes 0x563412.
std::uint32_t storedColour(const QColor& colour) {
    return static_cast<std::uint32_t>(colour.red()) | static_cast<std::uint32_t>(colour.green()) << 8 |
           static_cast<std::uint32_t>(colour.blue()) << 16;
}

TOptionDlg::PaintArea::PaintArea(QWidget* parent, int areaTag) : QWidget(parent), tag(areaTag) {}

void TOptionDlg::PaintArea::paintEvent(QPaintEvent*) {
    // Without a paint callback the area stays empty.
    if (!onPaint) return;
    QPainter painter(this);
    onPaint(painter);
}

void TOptionDlg::PaintArea::mouseReleaseEvent(QMouseEvent* event) {
    // Fires only when the left button is released inside the area, so pressing and then dragging
    // out cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

TOptionDlg::ColourGrid::ColourGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

// Splits the widget into a 4 × 4 grid using integer division, so the cells abut with no gaps and
// any remainder is spread out: a 148-pixel width gives lefts 0, 37, 74 and 111.
QRect TOptionDlg::ColourGrid::cellRect(int index) const {
    const int column = index % 4, row = index / 4;
    const int left = width() * column / 4, top = height() * row / 4;
    return QRect(left, top, width() * (column + 1) / 4 - left, height() * (row + 1) / 4 - top);
}

void TOptionDlg::ColourGrid::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int i = 0; i < 16; ++i) {
        // The 2-pixel inset leaves a gap between the swatches, and the picked cell's frame is
        // drawn in that gap.
        const QRect cell = cellRect(i).adjusted(2, 2, -2, -2);
        p.fillRect(cell, TablePainter::tableColour(kColours[static_cast<std::size_t>(i)]));
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(Qt::NoBrush);
        // One pixel less on the right and bottom, because an outline drawn with a 1-pixel pen
        // covers one pixel past the rectangle's edge.
        p.drawRect(cell.adjusted(0, 0, -1, -1));
    }
    // The picked cell: a black and white double frame that shows on any colour.
    const QRect picked = cellRect(selected_).adjusted(0, 0, -1, -1);
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(picked);
    p.setPen(QPen(Qt::white, 1));
    p.drawRect(picked.adjusted(1, 1, -1, -1));
    if (hasFocus()) {
        // A dotted frame inside the picked cell shows that the grid has keyboard focus.
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(picked.adjusted(3, 3, -3, -3));
    }
}

void TOptionDlg::ColourGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    for (int i = 0; i < 16; ++i) {
        // Cells do not overlap, so a press picks exactly the cell under the pointer.
        if (cellRect(i).contains(event->position().toPoint())) pick(i);
    }
}

void TOptionDlg::ColourGrid::keyPressEvent(QKeyEvent* event) {
    // Arrow keys move one cell and stop at the edges without wrapping; other keys go to QWidget's
    // handling.
    const int column = selected_ % 4, row = selected_ / 4;
    switch (event->key()) {
        case Qt::Key_Left:
            if (column > 0) pick(selected_ - 1);
            break;
        case Qt::Key_Right:
            if (column < 3) pick(selected_ + 1);
            break;
        case Qt::Key_Up:
            if (row > 0) pick(selected_ - 4);
            break;
        case Qt::Key_Down:
            if (row < 3) pick(selected_ + 4);
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void TOptionDlg::ColourGrid::pick(int index) {
    // No range check: callers pass only 0 to 15. The callback runs even when the same cell is
    // picked again.
    selected_ = index;
    update();
    if (onChange) onChange();
}

TOptionDlg::TOptionDlg(Settings& settings, OptionSession& session, QString accessCode, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      session_(session),
      accessCode_(std::move(accessCode)),
      workingColour_(settings.BkColor) {
    // Order matters: controls first, then the bindings, then FormCreate fills them, and last the
    // remembered page is chosen.
    setUpDialogForm(*this, tr("遊び方の設定"), 428, 319);

    // The pictures are numbered consecutively from the base number, so picture i shows stock style
    // i.
    for (std::size_t i = 0; i < yamaPictures_.size(); ++i)
        yamaPictures_[i] = pictureOrNothing(kStockStyleBitmap + static_cast<int>(i));
    for (std::size_t i = 0; i < gamePictures_.size(); ++i)
        gamePictures_[i] = pictureOrNothing(kGameSampleBitmap + static_cast<int>(i));

    // Generic, and returns the widget, so a control can be created, placed and stored in one line.
    auto place = [](auto* widget, int left, int top, int width, int height) {
        widget->setGeometry(left, top, width, height);
        return widget;
    };

    // Created in tab order: OK, Cancel, then the pages.
    OKBtn = place(new QPushButton(tr("OK"), this), 271, 292, 75, 25);
    OKBtn->setDefault(true);
    CancelBtn = place(new QPushButton(tr("ｷｬﾝｾﾙ"), this), 351, 292, 75, 25);
    PageControl1 = place(new QTabWidget(this), 4, 4, 421, 277);
    TabSheet1 = new QWidget;
    TabSheet2 = new QWidget;
    TabSheet3 = new QWidget;
    TabSheet4 = new QWidget;
    PageControl1->addTab(TabSheet1, tr("その他"));
    PageControl1->addTab(TabSheet2, tr("ｶｰﾄﾞ"));
    PageControl1->addTab(TabSheet3, tr("背景"));
    PageControl1->addTab(TabSheet4, tr("ｹﾞｰﾑ"));

    // その他: animation, sound and the stock-pile pictures.
    IsAnimBtn = place(new QCheckBox(tr("ｱﾆﾒｰｼｮﾝ"), TabSheet1), 204, 16, 97, 17);
    IsSoundBtn = place(new QCheckBox(tr("効果音"), TabSheet1), 316, 16, 81, 17);
    // The speed counts while the animation is on.
    AnimSpeedLabel = place(new QLabel(tr("アニメーション速度"), TabSheet1), 8, 16, 110, 17);
    AnimSpeedBox = place(new QComboBox(TabSheet1), 120, 13, 76, 22);
    AnimSpeedBox->addItems({tr("標準"), tr("速く"), tr("なし")});
    AnimSpeedLabel->setBuddy(AnimSpeedBox);
    for (QWidget* speed : {static_cast<QWidget*>(AnimSpeedLabel), static_cast<QWidget*>(AnimSpeedBox)})
        connect(IsAnimBtn, &QCheckBox::toggled, speed, &QWidget::setEnabled);
    GroupBox3 = place(groupBox(tr("山札表現法"), TabSheet1), 4, 44, 401, 197);
    // The frame first, so the pictures and buttons lie above it.
    RedShape = new QWidget(GroupBox3);
    RedShape->setAutoFillBackground(true);
    QPalette red = RedShape->palette();
    red.setColor(QPalette::Window, Qt::red);
    RedShape->setPalette(red);
    const QPoint boxAt[6] = {{20, 44}, {24, 128}, {152, 44}, {272, 44}, {156, 128}, {276, 128}};
    PaintArea** boxes[6] = {&PaintBox1, &PaintBox2, &PaintBox3, &PaintBox4, &PaintBox5, &PaintBox6};
    for (int i = 0; i < 6; ++i) {
        // Tags are 1-based; YamaBmpClick and YamaBoxPaint subtract 1 to index the buttons and
        // pictures.
        PaintArea* box = place(new PaintArea(GroupBox3, i + 1), boxAt[i].x(), boxAt[i].y(), 100, 60);
        box->onPaint = [this, box](QPainter& p) { YamaBoxPaint(*box, p); };
        // Clicking a picture checks its radio button, and that button's toggled signal then moves
        // the red frame.
        box->onClick = [this, box] { YamaBmpClick(box->tag); };
        *boxes[i] = box;
    }
    const QRect buttonAt[6] = {{17, 20, 113, 17},  {22, 112, 113, 17},  {148, 20, 113, 17},
                               {267, 28, 113, 17}, {154, 108, 113, 17}, {272, 112, 113, 17}};
    QRadioButton** yamaRadios[6] = {&RadioButton1, &RadioButton2, &RadioButton3,
                                    &RadioButton4, &RadioButton5, &RadioButton6};
    // Named by their look: the pile's thickness as a band beside it, a single card, and cards
    // stepped a pixel each toward a corner.
    const char* yamaCaptions[6] = {QT_TR_NOOP("横に厚み"),     QT_TR_NOOP("1枚だけ"),
                                   QT_TR_NOOP("左上へずらす"), QT_TR_NOOP("右上へずらす"),
                                   QT_TR_NOOP("左下へずらす"), QT_TR_NOOP("右下へずらす")};
    for (int i = 0; i < 6; ++i) {
        // Radio buttons sharing a parent are exclusive by default, so each group box forms its own
        // set.
        auto* button = new QRadioButton(tr(yamaCaptions[i]), GroupBox3);
        button->setGeometry(buttonAt[i]);
        // toggled fires for the button turned off as well; only the one turned on moves the frame.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) YamaBtnClic();
        });
        *yamaRadios[i] = button;
    }

    // ｶｰﾄﾞ: popups, one or three from the stock, the pairing rule.
    GroupBox2 = place(groupBox(tr("ｶｰﾄﾞの種類の表示"), TabSheet2), 20, 17, 129, 128);
    NoHintBtn = place(new QRadioButton(tr("なし"), GroupBox2), 16, 28, 105, 17);
    TukiHintBtn = place(new QRadioButton(tr("月のみ"), GroupBox2), 16, 62, 105, 17);
    AllHintBtn = place(new QRadioButton(tr("詳しく"), GroupBox2), 16, 96, 105, 17);
    GroupBox1 = place(groupBox(tr("ｶｰﾄﾞのめくり方"), TabSheet2), 184, 17, 133, 96);
    Deal1Btn = place(new QRadioButton(tr("1枚ずつ"), GroupBox1), 20, 28, 105, 17);
    Deal3Btn = place(new QRadioButton(tr("3枚ずつ"), GroupBox1), 20, 60, 105, 17);
    GroupBox6 = place(groupBox(tr("そろえ方 (Game2; Game3)"), TabSheet2), 184, 136, 189, 97);
    // Under the card names, where the page has room.
    AutoResumeBtn = place(new QCheckBox(tr("前回のゲームを続ける"), TabSheet2), 20, 160, 160, 17);
    AutoResumeBtn->setToolTip(tr("終了したときのゲームを、次に始めたとき聞かずに続けます"));
    FrameMarksBtn = place(new QCheckBox(tr("赤い枠に白の切れ目"), TabSheet2), 20, 178, 160, 17);
    FrameMarksBtn->setToolTip(tr("Game1 の赤い枠を、色を見なくても黒い枠と見分けられるようにします"));
    // Each language by its own name; the first follows the system.
    LanguageLabel = place(new QLabel(tr("言語(&L)"), TabSheet2), 20, 196, 156, 17);
    LanguageBox = place(new QComboBox(TabSheet2), 20, 214, 156, 22);
    // Row 0 follows the system and row n + 1 is kLanguages[n], so Settings::Language is the row
    // index itself.
    LanguageBox->addItem(tr("システムに合わせる"));
    for (const LanguageRow& language : kLanguages)
        LanguageBox->addItem(QString::fromUtf8(language.ownName));
    LanguageLabel->setBuddy(LanguageBox);
    Set13 = place(new QRadioButton(tr("足して１３"), GroupBox6), 24, 32, 113, 17);
    Set13->setToolTip(tr("（例）  1月+12月"));
    SetSame = place(new QRadioButton(tr("同じ月"), GroupBox6), 24, 64, 113, 17);

    // 背景: the table colour, or none.
    Sample = place(new PaintArea(TabSheet3, 0), 32, 28, 180, 180);
    Sample->onPaint = [this](QPainter& p) { SamplePaint(p); };
    ColorGrid1 = place(new ColourGrid(TabSheet3), 248, 28, 148, 136);
    ColorGrid1->onChange = [this] { ColorGrid1Change(); };
    ColDlgBtn = place(new QToolButton(TabSheet3), 252, 180, 141, 29);
    ColDlgBtn->setText(tr("他の色"));
    ColDlgBtn->setIcon(paletteIcon());
    ColDlgBtn->setIconSize(QSize(22, 16));
    ColDlgBtn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ColDlgBtn->setAutoRaise(true);
    // The rounded display face is rarely installed: a heavy gothic stands in.
    QFont roundFace = fontOf("ＤＦまるもじ体W9", 16, true);
    // A list of families: when the first is not installed, Qt falls back to the second.
    roundFace.setFamilies({roundFace.family(), QString::fromUtf8("ＭＳ Ｐゴシック")});
    ColDlgBtn->setFont(roundFace);
    QPalette black = ColDlgBtn->palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    ColDlgBtn->setPalette(black);
    connect(ColDlgBtn, &QToolButton::clicked, this, &TOptionDlg::ColDlgBtnClick);
    CheckNoBack = place(new QCheckBox(tr("なし"), TabSheet3), 272, 224, 97, 17);

    // ｹﾞｰﾑ: level, game kind and the developer's entry.
    GroupBox4 = place(groupBox(tr("難易度"), TabSheet4), 16, 16, 121, 201);
    // Only the first and last captions are marked for translation; the arrows between them are the
    // same in every language.
    const char* levelCaptions[7] = {QT_TR_NOOP("A  やさし"), "B   ↓", "C   ↓", "D   ↓", "E   ↓", "F   ↓",
                                    QT_TR_NOOP("G  むず")};
    QRadioButton** levels[7] = {&LevelBtn1, &LevelBtn2, &LevelBtn3, &LevelBtn4,
                                &LevelBtn5, &LevelBtn6, &LevelBtn7};
    for (int i = 0; i < 7; ++i)
        *levels[i] = place(new QRadioButton(tr(levelCaptions[i]), GroupBox4), 28, 16 + 26 * i, 88, 17);
    Label1 = new QLabel(tr("場札の数が違う"), TabSheet4);
    Label1->move(40, 228);
    Label1->adjustSize();
    Label1->setEnabled(false);
    GroupBox5 = place(groupBox(tr("種類"), TabSheet4), 152, 12, 245, 150);
    const QFont kindFont = fontOf("Arial", 15, true);
    // A button for each kind, side by side; choosing one shows its sample table.
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        QRadioButton* kind =
            place(new QRadioButton(kKinds[i].name, GroupBox5), 4 + 80 * static_cast<int>(i), 24, 80, 17);
        kind->setFont(kindFont);
        kind->setToolTip(kindDescription(kKinds[i].id));
        // The kind's index is captured by value and becomes the sample's picture index.
        connect(kind, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) showGameSample(static_cast<int>(i));
        });
        GameKindBtns[i] = kind;
    }
    // Tag 0 until FormCreate sets it to the current game kind.
    GameSample = place(new PaintArea(GroupBox5, 0), 40, 44, 160, 100);
    GameSample->onPaint = [this](QPainter& p) { GameSamplePaint(p); };
    // Below the kinds, one above the other; the developer's entry stays where it always was.
    WinnableOnly = place(new QCheckBox(tr("クリアできる配りだけ"), TabSheet4), 156, 164, 241, 17);
    WinnableOnly->setToolTip(tr("解けると確かめられた配りだけを配ります（伏せ札を知った上で）"));
    PracticeBtn = place(new QCheckBox(tr("練習モード"), TabSheet4), 156, 181, 241, 17);
    PracticeBtn->setToolTip(tr("何手でも戻せてやり直せます。得点はハイスコアに入りません"));
    NoDiscardAskBtn = place(new QCheckBox(tr("破棄を確認しない"), TabSheet4), 156, 198, 241, 17);
    NoDiscardAskBtn->setToolTip(tr("遊んでいるゲームを、聞かずに配り直します"));
    Password = place(new QLineEdit(TabSheet4), 188, 216, 181, 20);
    Password->setEchoMode(QLineEdit::Password);
    Password->setFont(fontOf("ＭＳ 明朝", 16, true));
    Password->setStyleSheet("QLineEdit { color: #800080; lineedit-password-character: 42; }");

    connect(OKBtn, &QPushButton::clicked, this, &TOptionDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // Must come before FormCreate, which runs each binding's show step.
    bindControls();
    FormCreate();
    const int page = session_.rememberedPage;
    // Pages 0 to 2 are reopened as left; any other remembered value, negative ones included, opens
    // the game page.
    PageControl1->setCurrentIndex(page >= 0 && page <= 2 ? page : 3);

    centreOnScreen(*this);
}

std::array<TOptionDlg::PaintArea*, 6> TOptionDlg::yamaBoxes() const {
    return {PaintBox1, PaintBox2, PaintBox3, PaintBox4, PaintBox5, PaintBox6};
}

std::array<QRadioButton*, 6> TOptionDlg::yamaButtons() const {
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
}

namespace {

// One control bound to its stored value: shown from the settings, taken back into them.
template <typename T>
TOptionDlg::Binding checkBox(QAbstractButton* box, T Settings::*value) {
    // Any nonzero value shows as checked; the take step stores 0 or 1 cast to the field's type.
    return {[=](const Settings& s) { box->setChecked(s.*value != 0); },
            [=](Settings& s) { s.*value = static_cast<T>(box->isChecked()); }};
}

// Radio buttons for the values 0, 1, … in order; a value without a button shows, and an unchecked
// group takes, the fallback's.
template <typename T>
TOptionDlg::Binding radioButtons(std::vector<QAbstractButton*> buttons, T Settings::*value, int fallback) {
    const auto count = static_cast<int>(buttons.size());
    return {[=](const Settings& s) {
                const int v = static_cast<int>(s.*value);
                // A value outside the buttons shows the fallback: YAMA = 7 with six buttons and
                // fallback 1 checks the second picture.
                buttons[static_cast<std::size_t>(v >= 0 && v < count ? v : fallback)]->setChecked(true);
            },
            [=](Settings& s) {
                const auto checked = std::ranges::find_if(buttons, &QAbstractButton::isChecked);
                // The index of the first checked button becomes the value; with none checked the
                // fallback is stored.
                s.*value = static_cast<T>(checked == buttons.end() ? fallback : checked - buttons.begin());
            }};
}

// A list whose rows are the values 0, 1, …; a value past the last row shows the fallback's.
template <typename T>
TOptionDlg::Binding comboBox(QComboBox* box, T Settings::*value, int fallback) {
    return {[=](const Settings& s) {
                const int v = static_cast<int>(s.*value);
                // The take step stores the current row as it is, so a fallback shown for a bad
                // value is saved on OK.
                box->setCurrentIndex(v >= 0 && v < box->count() ? v : fallback);
            },
            [=](Settings& s) { s.*value = static_cast<T>(box->currentIndex()); }};
}

}  // namespace

void TOptionDlg::bindControls() {
    // In the order the page shows them; a value the controls cannot show comes up on its group's
    // fallback (the second stock picture, level A, Game1), as the dialog has always shown it.
    const auto yama = yamaButtons();
    // Button order sets the stored values: SETCARD 0 is same month and 1 is adding to 13. Showing
    // the stock and game groups also emits toggled, which moves the red frame and picks the sample
    // picture.
    bindings_ = {
        radioButtons({Deal1Btn, Deal3Btn}, &Settings::MEKURI, 0),
        radioButtons({NoHintBtn, TukiHintBtn, AllHintBtn}, &Settings::POPUP, 0),
        radioButtons({SetSame, Set13}, &Settings::SETCARD, 1),
        checkBox(IsAnimBtn, &Settings::bAnime),
        comboBox(AnimSpeedBox, &Settings::AnimeSpeed, 0),
        checkBox(IsSoundBtn, &Settings::bWave),
        radioButtons({yama.begin(), yama.end()}, &Settings::YAMA, 1),
        radioButtons({LevelBtn1, LevelBtn2, LevelBtn3, LevelBtn4, LevelBtn5, LevelBtn6, LevelBtn7},
                     &Settings::Level, 0),
        radioButtons({GameKindBtns.begin(), GameKindBtns.end()}, &Settings::GAME, 0),
        checkBox(CheckNoBack, &Settings::bNoBack),
        checkBox(WinnableOnly, &Settings::bWinnable),
        checkBox(AutoResumeBtn, &Settings::bAutoResume),
        checkBox(FrameMarksBtn, &Settings::bFrameMarks),
        comboBox(LanguageBox, &Settings::Language, 2),
        checkBox(PracticeBtn, &Settings::bPractice),
        checkBox(NoDiscardAskBtn, &Settings::bNoDiscardAsk),
    };
}

void TOptionDlg::FormCreate() {
    for (const Binding& binding : bindings_)
        binding.show(settings_);
    // Set directly because setChecked with an unchanged state emits no toggled, so the connection
    // alone would leave these enabled.
    AnimSpeedLabel->setEnabled(settings_.bAnime);
    AnimSpeedBox->setEnabled(settings_.bAnime);
    // Places the frame even if the checked button was already on and sent no toggled.
    YamaBtnClic();
    GameSample->tag = static_cast<int>(gameKind(settings_));
    workingColour_ = settings_.BkColor;
    // The access code is never shown; the field starts empty each time the form is filled.
    Password->clear();
}

void TOptionDlg::OKBtnClick() {
    for (const Binding& binding : bindings_)
        binding.take(settings_);
    settings_.BkColor = workingColour_;
    // Every OK locks the developer entry again unless the field's text matches accessCode_
    // exactly.
    session_.developerLock = Password->text() != accessCode_;
    const int page = PageControl1->currentIndex();
    // The same rule as when opening, so an out-of-range index is stored as the game page.
    session_.rememberedPage = page >= 0 && page <= 2 ? page : 3;
    accept();
}

void TOptionDlg::YamaBmpClick(int tag) {
    // Tags 1 to 6 map to buttons 0 to 5.
    yamaButtons()[static_cast<std::size_t>(tag - 1)]->setChecked(true);
}

void TOptionDlg::YamaBtnClic() {
    const auto buttons = yamaButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]->isChecked()) continue;
        const QWidget* box = yamaBoxes()[i];
        // The frame is 2 pixels larger on each side than the 100 × 60 picture: PaintBox1 at (20,
        // 44) gets the frame at (18, 42), 104 × 64.
        RedShape->setGeometry(box->x() - 2, box->y() - 2, 104, 64);
    }
}

void TOptionDlg::YamaBoxPaint(const PaintArea& box, QPainter& painter) const {
    const QImage& picture = yamaPictures_[static_cast<std::size_t>(box.tag - 1)];
    if (!picture.isNull()) painter.drawImage(0, 0, picture);
}

void TOptionDlg::ColorGrid1Change() {
    workingColour_ = ColorGrid1->selectedColour();
    Sample->update();
}

void TOptionDlg::ColDlgBtnClick() {
    // The dialog starts on the current colour; cancelling returns an invalid colour, which leaves
    // the working colour unchanged.
    const QColor chosen = QColorDialog::getColor(TablePainter::tableColour(workingColour_), this);
    if (!chosen.isValid()) return;
    workingColour_ = storedColour(chosen);
    Sample->update();
}

void TOptionDlg::SamplePaint(QPainter& painter) const {
    // 180 × 180 is the size the Sample area is placed at.
    painter.fillRect(0, 0, 180, 180, TablePainter::tableColour(workingColour_));
}

void TOptionDlg::GameSamplePaint(QPainter& painter) const {
    const QImage& picture = gamePictures_[static_cast<std::size_t>(GameSample->tag)];
    if (!picture.isNull()) painter.drawImage(0, 0, picture);
}

void TOptionDlg::showGameSample(int tag) {
    GameSample->tag = tag;
    // repaint() draws at once instead of scheduling a paint like update() does.
    GameSample->repaint();
}

}  // namespace mukur3
