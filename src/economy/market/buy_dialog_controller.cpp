/** @file buy_dialog_controller.cpp Filling the gold-price dialog. */
#include "economy/market/buy_dialog_controller.h"

#include "core/console.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"

// Writes the asked price and the gold held into the bound BuyDialogContext; a missing DataContext
// and a view model of another type both end in the logged false, with nothing written.
bool BuyDialogController::Initialize(int price) {
    auto* holder = gameObject().GetComponent<engine::ui::DataContext>();
    auto context = holder ? holder->GetViewModelAs<BuyDialogContext>() : nullptr;
    if (!context) {
        Console::Error("[BuyDialogController] the dialog's view model is not a BuyDialogContext");
        return false;
    }
    context->Price = price;
    const auto& user = GlobalData::UserProfile;
    // Without a loaded profile the gold reads 0 and the call still succeeds.
    context->Gold = user ? UserProfileExtensions::GetResource(*user, "gold") : 0;
    return true;
}
