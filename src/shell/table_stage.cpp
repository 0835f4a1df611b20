/*
 * Ties the table view to the engine's output: draw composes each step into the off-screen buffer
 * through the painter and tells the view what changed, while sounds, popups and the cursor act
 * through their own helpers. resize refits the buffer and the hand cursor to the view. silence
 * sets a flag that draw and playSound both check, so nothing shows or sounds once the window
 * closes. A Reframe step re-marks the card faces instead of drawing.
 */
#include "shell/table_stage.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "qtsupport/table_picture.h"

namespace mukur3 {

TableStage::TableStage(TableView& view, const Engine& engine, const CardNames& names,
                       std::function<void(const QString&)> tell)
    : view_(view),
      settings_(engine.settings),
      faces_(LoadCardSheet()),
      back_(loadBitmap(kCardBackBitmap).convertToFormat(QImage::Format_RGB32)),
      painter_(engine, faces_, back_),
      handCursor_(loadHandCursor()) {
    resize();
    popups_ = std::make_unique<CardPopups>(engine, tableBuffer_, &view_, names, std::move(tell));
    // The view reads card names through the popups, so this must follow their creation; the
    // destructor detaches the view again.
    view_.readFrom(&engine, [this](Card card) { return popups_->cardName(card); });
    // The audio device opens once the window shows: nothing sounds before a deal.
    QTimer::singleShot(0, this, [this] {
        // If the window began closing before this ran, no audio device opens.
        if (!silent_) sounds_ = std::make_unique<SoundEffects>(this);
    });
}

TableStage::~TableStage() {
    view_.readFrom(nullptr);
}

void TableStage::draw(const Step& step, const Board* scene) {
    if (silent_) return;
    if (step.kind == Step::Kind::Reframe) {
        framedFor_ = static_cast<GameKind>(step.value);
        // The step's value carries the game kind whose frames the faces get; nothing is drawn for
        // it.
        return reframe();
    }
    view_.changed(painter_.draw(view_.pixels(), tableBuffer_, step, scene));
}

void TableStage::playSound(Sound id) {
    // Sound ids count from Fly, so Fly plays effect 0 and each later id the next one.
    if (sounds_ && !silent_) sounds_->PlaySoundEffect(static_cast<int>(id) - static_cast<int>(Sound::Fly));
}

void TableStage::setCursor(Cursor cursor) {
    view_.setCursor(cursor == Cursor::Hand ? handCursor_ : QCursor(Qt::ArrowCursor));
}

void TableStage::captureMouse(bool captured) {
    if (captured) {
        view_.grabMouse();
    } else {
        view_.releaseMouse();
    }
}

void TableStage::showPopup(std::optional<int> pile, Point at) {
    if (pile) {
        popups_->ShowPopup(*pile, at);
    } else {
        popups_->HidePopup();
    }
}

// The platform's distance is the hand's, on the screen: fewer table units at a larger scale.
int TableStage::startDragDistance() const {
    // For example, 4 screen pixels at scale 2 give 2 table units; the result never falls below 1.
    return std::max(1, static_cast<int>(std::lround(QApplication::startDragDistance() / view_.scale())));
}

void TableStage::resize() {
    fitPicture(tableBuffer_, view_.deviceSize(), view_.deviceRatio());
    // The hand grows with the cards, to twice its size: larger, it would hide them.
    if (const int zoom = std::clamp(static_cast<int>(view_.scale()), 1, 2); zoom != handZoom_) {
        handZoom_ = zoom;
        handCursor_ = loadHandCursor(zoom);
        // Only a view currently showing a bitmap cursor gets the resized hand; an arrow cursor
        // stays as it is.
        if (view_.cursor().shape() == Qt::BitmapCursor) view_.setCursor(handCursor_);
    }
}

void TableStage::reframe() {
    frameCardFaces(faces_, kindFor(framedFor_).framesByColour(), settings_.bFrameMarks);
}

void TableStage::silence() {
    silent_ = true;
    if (sounds_) sounds_->stop();
}

}  // namespace mukur3
