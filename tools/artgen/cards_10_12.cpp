#include "cards.h"

namespace artgen {

void paintOctober(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintNovember(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

void paintDecember(Canvas& card, int k) {
    card.fill(White);
    card.rect(10, 10, 40, 80, k % 2 ? Red : Black);
}

}  // namespace artgen
