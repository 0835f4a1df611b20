// The table view: keeps its screen content in an image and shows only what changed, at the next
// paint.
#pragma once

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "engine/card.h"
#include "engine/geometry.h"
#include "qtsupport/table_picture.h"

namespace mukur3 {

class Engine;

class TableView : public QWidget {
    Q_OBJECT

  public:
    explicit TableView(QWidget* parent);

    // View points per table unit. The picture is sized to the view by resizePicture.
    void setScale(double scale);
    double scale() const { return scale_; }
    // The size of the view's picture and the window's off-screen pictures, in device pixels.
    QSize deviceSize() const;
    // Device pixels per table unit on this screen.
    double deviceRatio() const { return scale_ * devicePixelRatioF(); }
    // The table units the view covers at its scale.
    QSize tableSize() const;
    // Makes the picture fit the view at the current scale and screen.
    void resizePicture();

    QImage& pixels() { return pixels_; }
    // Copies `area` (table units) of `source`, a picture like the view's, onto the view, shown at the
    // next paint.
    void show(const QImage& source, const QRect& area);
    // What was drawn into the picture inside `area`, shown at the next paint.
    void changed(const QRect& area);
    // Frames drawn over the table (a hint's cards), in table units, until replaced or cleared.
    void setMarks(std::vector<Rect> marks);
    const std::vector<Rect>& marks() const { return marks_; }
    // Lines shown in the middle of the table (what to press on the empty table); empty: none.
    void setPrompt(const QString& text);
    const QString& prompt() const { return prompt_; }
    // Where a card-name popup lies over the table, in table units: no frame is drawn across it.
    void setPopupArea(std::optional<Rect> area);
    std::optional<Rect> popupArea() const { return popupArea_; }
    // The game's own pointer while the keys have it, in table units: `hand` is drawn at it over a
    // frame on what `focusAt` says the keys act on there. Nullopt: the mouse has it, nothing shows.
    void setKeyPointer(std::optional<Point> at, const QCursor& hand = {});
    std::function<std::optional<Rect>(Point)> focusAt;

    // The one mapping between the engine's table units and the view's points.
    Point toTable(QPointF viewPoint) const;
    QPoint toView(Point tablePoint) const;
    QRect toView(const Rect& tableRect) const;

    // For screen readers (view/table_accessible.h): the game the view shows, read when asked, and
    // a card's name; none before the window's stage is made and after it is gone.
    void readFrom(const Engine* engine, std::function<QString(Card)> cardName = {});
    const Engine* engine() const { return engine_; }
    QString cardName(Card card) const { return cardName_ ? cardName_(card) : QString(); }
    std::optional<Point> keyPointer() const { return keyPointer_; }
    // Says `text` (a move's, a hint's, a verdict) to a screen reader: the table's description.
    void announce(const QString& text);
    const QString& announcement() const { return announcement_; }

    std::function<void(QMouseEvent*)> onPress;
    std::function<void(QMouseEvent*)> onDoubleClick;
    std::function<void(QMouseEvent*)> onMove;
    std::function<void(QMouseEvent*)> onRelease;
    std::function<void()> onResize;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    // The frames over the cards (a hint's, the keyboard's) grow with them, up to twice; this far
    // beyond their cards they reach at most.
    static constexpr int kFrameReach = 10;
    double framePen() const;

    double scale_ = 1.0;
    QImage pixels_;
    std::vector<Rect> marks_;
    QString prompt_;
    std::optional<Rect> popupArea_;
    std::optional<Point> keyPointer_;
    QCursor keyHand_;
    std::optional<Rect> keyFocus_;  // as last drawn: the board may change under the pointer
    QRect keyPointerArea() const;

    const Engine* engine_ = nullptr;
    std::function<QString(Card)> cardName_;
    QString announcement_;
    bool treeChangePending_ = false;  // one change of the table per turn of the event loop
};

}  // namespace mukur3
