#include "cards.h"

namespace artgen {

void paintJuly(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintAugust(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintSeptember(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

}  // namespace artgen
