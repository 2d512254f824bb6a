/** @file rate_us_tnx_texts.cpp Filling a thanks dialog's texts. */
#include "services/rate_us_tnx_texts.h"

#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace RateUsTnxTexts {

// Writes the two thanks texts into the view model on the dialog's own object, from which the bound
// labels take them; a dialog without that context is left alone.
void Fill(engine::Component& dialog, const std::string& keyStem) {
    auto* holder = dialog.gameObject().GetComponent<engine::ui::DataContext>();
    auto context = holder ? holder->GetViewModelAs<RateUsTnxContext>() : nullptr;
    if (!context) return;
    const auto* profile = GlobalData::Profile();
    // Without a profile the first text is still filled, with an empty nickname.
    const std::string nickname = profile ? profile->Nickname : "";
    context->Description1 = LocalizationManager::Get(keyStem + "1", {nickname});
    context->Description2 = LocalizationManager::Get(keyStem + "2");
}

}  // namespace RateUsTnxTexts
