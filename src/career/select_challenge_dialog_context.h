/** @file select_challenge_dialog_context.h What the challenge list dialog shows. */
#pragma once

#include <memory>
#include <vector>

#include "career/race_challenge_button_item_context.h"
#include "engine/ui/view_model.h"
#include "state/global_data.h"

/* Holds the rows and header values of the challenge list; the list is a plain vector, so whoever
   changes it must also rebuild the rows. */
class SelectChallengeDialogContext : public engine::ui::ViewModel {
public:
    std::vector<std::shared_ptr<RaceChallengeButtonItemContext>> ChallengeItems;
    engine::ui::ObservableProperty<bool> IsDebug{this, "IsDebug", GlobalData::IsDebug};
    engine::ui::ObservableProperty<int> CurrentLeagueRatingPoints{this, "CurrentLeagueRatingPoints"};
};
