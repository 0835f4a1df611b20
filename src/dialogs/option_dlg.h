// The options dialog "遊び方の設定": every game setting on four pages. It works on its controls only;
// OK writes them back into the settings, anything else leaves the settings as they were.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/settings.h"

namespace mukur3 {

// What lives for the whole run but is not stored.
struct OptionSession {
    int rememberedPage = 4;  // page shown at the next opening: 0 その他, 1 ｶｰﾄﾞ, 2 背景, other ｹﾞｰﾑ
    bool developerLock = true;  // false = developer mode
};

// A colour as the settings store it, 0x00BBGGRR.
std::uint32_t storedColour(const QColor& colour);

class TOptionDlg : public QDialog {
    Q_OBJECT

  public:
    // An area its owner draws; a click inside it is reported.
    class PaintArea : public QWidget {
      public:
        PaintArea(QWidget* parent, int areaTag);
        int tag;
        std::function<void(QPainter&)> onPaint;
        std::function<void()> onClick;

      protected:
        void paintEvent(QPaintEvent* event) override;
        void mouseReleaseEvent(QMouseEvent* event) override;
    };

    // The sixteen standard colours, 4 × 4; one cell is marked as picked.
    class ColourGrid : public QWidget {
      public:
        static constexpr std::array<std::uint32_t, 16> kColours = {
            0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
            0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};

        explicit ColourGrid(QWidget* parent);
        int selectedIndex() const { return selected_; }
        std::uint32_t selectedColour() const { return kColours[static_cast<std::size_t>(selected_)]; }
        QRect cellRect(int index) const;
        std::function<void()> onChange;  // a colour was picked, by mouse or keys

      protected:
        void paintEvent(QPaintEvent* event) override;
        void mousePressEvent(QMouseEvent* event) override;
        void keyPressEvent(QKeyEvent* event) override;

      private:
        int selected_ = 0;
        void pick(int index);
    };

    // accessCode: the developer access code; never shown or logged.
    TOptionDlg(Settings& settings, OptionSession& session, QString accessCode, QWidget* parent = nullptr);

    std::uint32_t workingColour() const { return workingColour_; }

    void FormCreate();
    void OKBtnClick();

    // A control and the stored value it shows: every setting the dialog edits is one.
    struct Binding {
        std::function<void(const Settings&)> show;
        std::function<void(Settings&)> take;
    };

    void YamaBmpClick(int tag);
    void YamaBtnClic();
    void ColorGrid1Change();
    void ColDlgBtnClick();

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;

    // その他
    QCheckBox* IsAnimBtn;
    QCheckBox* IsSoundBtn;
    QCheckBox* AutoResumeBtn;  // the game left at the last exit goes on without a question
    QLabel* LanguageLabel;
    QComboBox* LanguageBox;  // follows the system, Japanese, English
    QLabel* AnimSpeedLabel;
    QComboBox* AnimSpeedBox;  // 標準, 速く, なし: the settings' 0, 1, 2
    QGroupBox* GroupBox3;
    QWidget* RedShape;
    PaintArea* PaintBox1;
    PaintArea* PaintBox2;
    PaintArea* PaintBox3;
    PaintArea* PaintBox4;
    PaintArea* PaintBox5;
    PaintArea* PaintBox6;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QRadioButton* RadioButton6;

    // ｶｰﾄﾞ
    QGroupBox* GroupBox2;
    QRadioButton* NoHintBtn;
    QRadioButton* TukiHintBtn;
    QRadioButton* AllHintBtn;
    QGroupBox* GroupBox1;
    QRadioButton* Deal1Btn;
    QRadioButton* Deal3Btn;
    QGroupBox* GroupBox6;
    QRadioButton* Set13;
    QRadioButton* SetSame;

    // 背景
    PaintArea* Sample;
    ColourGrid* ColorGrid1;
    QToolButton* ColDlgBtn;
    QCheckBox* CheckNoBack;
    QCheckBox* WinnableOnly;

    // ｹﾞｰﾑ
    QGroupBox* GroupBox4;
    QRadioButton* LevelBtn1;
    QRadioButton* LevelBtn2;
    QRadioButton* LevelBtn3;
    QRadioButton* LevelBtn4;
    QRadioButton* LevelBtn5;
    QRadioButton* LevelBtn6;
    QRadioButton* LevelBtn7;
    QLabel* Label1;
    QGroupBox* GroupBox5;
    std::array<QRadioButton*, kGameKinds> GameKindBtns;  // in the order of the kinds' table
    PaintArea* GameSample;
    QLineEdit* Password;
    QCheckBox* PracticeBtn;
    QCheckBox* FrameMarksBtn;
    QCheckBox* NoDiscardAskBtn;

  private:
    Settings& settings_;
    OptionSession& session_;
    const QString accessCode_;
    std::uint32_t workingColour_;
    std::array<QImage, 6> yamaPictures_;
    std::array<QImage, kGameKinds> gamePictures_;

    void YamaBoxPaint(const PaintArea& box, QPainter& painter) const;
    void SamplePaint(QPainter& painter) const;
    void GameSamplePaint(QPainter& painter) const;
    void showGameSample(int tag);

    std::array<PaintArea*, 6> yamaBoxes() const;
    std::array<QRadioButton*, 6> yamaButtons() const;

    std::vector<Binding> bindings_;
    void bindControls();
};

}  // namespace mukur3
