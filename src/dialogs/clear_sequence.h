// The drawing of a cleared table's end, which the engine runs: the table flashes in negative,
// then "clear" zooms across it. The finales are in finales.h.
#pragma once

#include "dialogs/finales.h"

namespace mukur3 {

// The first step of the sequence: drops the input that came before it, then flashes.
void flashTable(FinaleStage& stage);
void showClearBanner(FinaleStage& stage);

// Plays finale 0..5 over the whole view; one broken off leaves the empty table.
void playFinale(FinaleStage& stage, int finale);

}  // namespace mukur3
