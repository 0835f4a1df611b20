// What the engine's steps show and play in the table view: its off-screen picture, the card
// faces, the sounds, the card-name popups and the hand cursor, which grows with the cards.
#pragma once

#include <QCursor>
#include <QImage>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "qtsupport/resources.h"
#include "qtsupport/sound_effects.h"
#include "qtsupport/table_painter.h"
#include "view/card_popups.h"
#include "view/table_view.h"

namespace mukur3 {

class TableStage : public QObject {
    // Not the view's child: it goes before the engine it draws.
  public:
    // `tell` shows a popup's text in the status bar.
    TableStage(TableView& view, const Engine& engine, const CardNames& names,
               std::function<void(const QString&)> tell);
    ~TableStage() override;

    // A frame is composed off screen and shown at the view's next paint.
    void draw(const Step& step, const Board* scene);
    void playSound(Sound id);
    void setCursor(Cursor cursor);
    // Every press and move of the mouse comes to the view, wherever it is.
    void captureMouse(bool captured);
    void showPopup(std::optional<int> pile, Point at);
    int popupPile() const { return popups_->popupPile(); }
    CardPopups& popups() { return *popups_; }
    const QCursor& handCursor() const { return handCursor_; }
    // The platform's drag distance in table units at the view's scale.
    int startDragDistance() const;
    // The pictures follow the view's size, scale and pixel ratio.
    void resize();
    // The window is closing: no frame or sound from here on.
    void silence();
    // The faces' frames again, as the kind last framed for and the options say.
    void reframe();

  private:
    TableView& view_;
    const Settings& settings_;
    GameKind framedFor_ = GameKind::Game1;
    CardFaces faces_;
    QImage back_;
    QImage tableBuffer_;
    TablePainter painter_;
    std::unique_ptr<SoundEffects> sounds_;
    std::unique_ptr<CardPopups> popups_;
    QCursor handCursor_;
    int handZoom_ = 1;
    bool silent_ = false;
};

}  // namespace mukur3
