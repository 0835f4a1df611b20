// What happens when the table is cleared: the table flashes in negative, the clear sound starts,
// "clear" zooms across the table, the table empties, a finale plays for bonus points, the score
// enters the high-score table, and the player is asked to play again.
#pragma once

#include <QString>
#include <functional>

#include "dialogs/finales.h"
#include "dialogs/retry_dlg.h"
#include "formats/settings_text.h"

namespace mukur3 {

struct ClearSequenceHooks {
    std::function<void(const QString&)> setMessage;  // the status bar's message panel
    std::function<void()> highScoresChanged;         // the table is saved as soon as it changes
    std::function<double()> now;                     // local date and time as a day count
    std::function<int()> askRetry;                   // the play-again question: TRetryDlg::kYes or not
};

// Runs the whole sequence with finale 0..5, on the user-interface thread, and returns after the
// play-again question has been answered and the table repainted. Once the host stops, the finale
// breaks off and nothing is asked; the score earned so far still enters the high scores.
void playClearSequence(FinaleStage& stage, HighScores& scores, const ClearSequenceHooks& hooks, int finale);

}  // namespace mukur3
