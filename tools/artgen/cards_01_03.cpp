#include "cards.h"

namespace artgen {

void paintJanuary(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintFebruary(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintMarch(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

}  // namespace artgen
