// The card-name label shown at the pointer over a pile's top card, and the card's full name in the
// status bar. The label is composed from the popup sprites: the table under it, ANDed with the
// label's mask, ORed with its face, then the texts.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <functional>

#include "engine/engine.h"
#include "formats/card_names.h"
#include "view/table_view.h"

namespace mukur3 {

class CardPopups {
  public:
    CardPopups(const Engine& engine, const QImage& tableBuffer, TableView* view, const CardNames& names,
               std::function<void(const QString&)> setStatusText);

    void SetupPopups();  // for the current POPUP setting
    void ShowPopup(int pile, Point at);
    void HidePopup();
    int popupPile() const { return popupPile_; }
    // A card's name as its popup gives it, its month and flower after it: "Crane and Sun, Jan Pine".
    QString cardName(Card card) const;
    bool developerMode = false;  // labels face-down cards too

  private:
    const Engine& engine_;
    const QImage& tableBuffer_;
    TableView* view_;
    std::function<void(const QString&)> setStatusText_;
    QImage popupSprites_;
    std::array<QString, 12> monthName_;
    std::array<QString, 12> flowerName_;
    std::array<std::array<QString, 4>, 12> cardName_;
    // The table's texts for a card's month and its flower, and for the card, as translated.
    QString month(Card card) const;
    QString flower(Card card) const;
    QString name(Card card) const;
    QRect popupRect_;
    int popupPile_ = -1;
    QSize popupSize_;
    QRect popupMaskRect_, popupFaceRectEven_, popupFaceRectOdd_;
};

}  // namespace mukur3
