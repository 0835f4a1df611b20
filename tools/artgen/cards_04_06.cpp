#include "cards.h"

namespace artgen {

void paintApril(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintMay(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintJune(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

}  // namespace artgen
