/** @file rate_us_tnx_texts.h The view model of the rate-us thanks dialogs and how both fill it. */
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ui/view_model.h"

class RateUsTnxContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Description1{this, "Description1"};
    engine::ui::ObservableProperty<std::string> Description2{this, "Description2"};
};

namespace RateUsTnxTexts {
/// The dialog's context gets `keyStem` + "1" with the player's nickname and `keyStem` + "2".
void Fill(engine::Component& dialog, const std::string& keyStem);
}  // namespace RateUsTnxTexts
