/** @file blueprints_alert_controller.cpp The blueprint offer and its purchase. */
#include "garage/cards/blueprints_alert_controller.h"

#include "config/configurations.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "garage/cards/card_blueprint_container.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_utils.h"

namespace {

// Fills the blueprint offer from its resource row and, on Buy, trades currency for the whole
// amount needed. Initialize has to run first, because OnClickBuy works from the id, need and price
// it stored and does not read the row again. A completed purchase announces the save and the car
// change, then closes the dialog.
const ResourceConfig* Row(const std::string& id) {
    const auto& config = GlobalData::Configurations;
    if (!config) return nullptr;
    auto it = config->Resources_dic.find(id);
    return it == config->Resources_dic.end() ? nullptr : it->second;
}

}  // namespace

void BlueprintsAlertController::Initialize(const std::string& _resID, int _need) {
    bluebrint = _resID;
    need = _need;
    const ResourceConfig* row = Row(bluebrint);
    if (!row) Console::Warning("[BlueprintsAlert] no resource row for " + bluebrint + ": nothing is offered");
    // A price that does not read sells nothing: the empty price keeps Buy from paying.
    price = row ? ConfigurationsUtils::ParseSalePrice(row->price, "the blueprints \"" + bluebrint + "\"")
                      .value_or(DataModel::Constants::ResourceItem{})
                : DataModel::Constants::ResourceItem{};
    if (auto* text = needCountText.Get()) text->text = std::to_string(need);
    if (auto* text = priceAmount.Get()) text->text = std::to_string(Total());
    if (auto* image = priceImage.Get())
        if (const ResourceConfig* currency = Row(price.Id))
            image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {currency->imageType});
    if (auto* text = priceName.Get()) text->text = price.Id.empty() ? std::string() : LocalizationManager::Get(price.Id);
    if (auto* card = blueprintObject.Get()) card->UpdateWith(bluebrint);
}

void BlueprintsAlertController::OnClickBuy() {
    // A need of zero or less is refused here because the total would not be positive, and a
    // negative one would turn the charge below into a credit.
    if (!IsOpened() || !GlobalData::UserProfile || price.Id.empty() || need <= 0) return;
    UserData& user = *GlobalData::UserProfile;
    const int total = Total();
    // Holding exactly the total is enough: 12 pieces at 5 each ask for 60, so a balance of 59
    // opens the currency alert and changes nothing.
    if (UserProfileExtensions::GetResource(user, price.Id) < total) {
        DialogUtils::ShowAlertDialogByCurrency(price.Id, total);
        return;
    }
    UserProfileExtensions::AddResource(user, bluebrint, need, "garage", "na");
    // The charge is a grant with a negative amount, and it names the blueprint as its last
    // argument.
    UserProfileExtensions::AddResource(user, price.Id, -total, "garage", bluebrint);
    EventManager::DispatchEvent("SAVE_GAME");
    EventManager::DispatchEvent("CAR_TECH_UPDATED");
    Close(true);
}
