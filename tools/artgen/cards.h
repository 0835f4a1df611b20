// The 48 card faces, one function per month; each paints card k (0..3) of its month onto a
// 60 × 100 canvas in the sheet's colours. The program frames every card with 2 px over its edge.
#pragma once

#include "canvas.h"

namespace artgen {

inline constexpr int kCardW = 60;
inline constexpr int kCardH = 100;

void paintJanuary(Canvas& card, int k);    // pine: crane and sun, red poetry ribbon, plain
void paintFebruary(Canvas& card, int k);   // plum: bush warbler, red poetry ribbon, plain
void paintMarch(Canvas& card, int k);      // cherry: curtain, red poetry ribbon, plain
void paintApril(Canvas& card, int k);      // wisteria: cuckoo and crescent moon, red plain ribbon
void paintMay(Canvas& card, int k);        // iris: eight-plank bridge, red plain ribbon
void paintJune(Canvas& card, int k);       // peony: butterflies, blue poetry ribbon
void paintJuly(Canvas& card, int k);       // bush clover: boar, red plain ribbon
void paintAugust(Canvas& card, int k);     // pampas on a hill: full moon, geese
void paintSeptember(Canvas& card, int k);  // chrysanthemum: sake cup, blue poetry ribbon
void paintOctober(Canvas& card, int k);    // maple: deer, blue poetry ribbon
void paintNovember(Canvas& card, int k);   // willow: poet in the rain, swallow, red ribbon, lightning
void paintDecember(Canvas& card, int k);   // paulownia: phoenix, plain cards

void paintCard(Canvas& card, int month, int k);

}  // namespace artgen
