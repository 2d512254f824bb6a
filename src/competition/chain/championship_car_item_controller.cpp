/** @file championship_car_item_controller.cpp Showing one car of the championship's car selection. */
#include "competition/chain/championship_car_item_controller.h"

#include <algorithm>
#include <cctype>

#include "competition/chain/entry_chain_rules.h"
#include "config/configurations_extensions_queries.h"
#include "config/rarity_utils.h"
#include "core/resources_manager.h"
#include "core/utils/color_utils.h"
#include "garage/rules/car_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// An empty handle is skipped, so a missing widget leaves the rest of the item to be filled.
void SetText(engine::Handle<engine::ui::Text>& text, const std::string& value) {
    if (auto* t = text.Get()) t->text = value;
}

void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

// The pointer is borrowed from the profile's list and must not outlive it. A profile car whose
// Model is unset matches no string, and without a profile the result is null, which callers read
// as "not owned".
const DataModel::CarData* ProfileCarOfModel(const std::string& model) {
    const auto& user = GlobalData::UserProfile;
    if (!user) return nullptr;
    for (const auto& car : user->Cars)
        if (car && car->Model == model) return car.get();
    return nullptr;
}

}  // namespace

// Ownership is decided by model through the profile, not by whether `car` is the profile's own
// object. Config, profile and car may each be missing; the fields that depend on them then fall
// back to 0, blank text or no picture.
void ChampionshipCarItemController::Initialize(std::shared_ptr<DataModel::CarData> car, bool showSlots) {
    carData = std::move(car);
    cards.assign(DataModel::CarData::kSlotCount, std::nullopt);
    const Configurations* configs = GlobalData::Configurations.get();
    // Stays null when the model is unset or has no config row; class, blueprint and rarity colour
    // then keep their defaults.
    const CarConfig* stock = nullptr;
    if (configs && carData && carData->Model)
        if (auto it = configs->Cars_dic.find(*carData->Model); it != configs->Cars_dic.end()) stock = it->second;
    cogBase = configs && carData ? EntryChainRules::BaseCog(*configs, *carData) : 0;

    const std::string model = carData && carData->Model ? *carData->Model : "";
    const DataModel::CarData* owned = ProfileCarOfModel(model);
    // The render is made from the profile's car, not from `carData`, so it shows the player's own
    // car of that model.
    if (auto* image = picture.Get()) image->texture = owned ? CarUtils::GetCarRender(owned) : nullptr;
    if (auto* image = pictureLocked.Get()) {
        // The sprite path needs the id in lower case. The lambda takes unsigned char because
        // tolower is undefined for negative char values.
        std::string lower = stock ? stock->id : model;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        image->sprite = owned ? nullptr : ResourcesManager::Load<engine::Sprite>("Sprites/CarLocked/{0}", {lower});
        image->color = Utils::ColorUtils::HexToColorRGBA(kLockedTint);
        image->gameObject().SetActive(!owned);
    }
    Show(notOwnedMarker, !owned);

    SetText(nameText, model.empty() ? std::string() : LocalizationManager::Get("car_" + model));
    SetText(cogText, std::to_string(cogBase));
    const CarClassConfig* classRow = stock ? ConfigurationsExtensions::GetClassConfiguration(*stock) : nullptr;
    const ResourceConfig* blueprint = nullptr;
    if (configs && stock)
        if (auto it = configs->Resources_dic.find(stock->blueprintId); it != configs->Resources_dic.end()) blueprint = it->second;
    // White unless the blueprint's rarity is found; the class icon and the lit stars share this
    // colour.
    engine::ui::Color colour{1, 1, 1, 1};
    if (blueprint) {
        const engine::Color32 c = RarityUtils::GetRarityColor(blueprint->rarity);
        // Bytes become fractions, so 51 gives 0.2. Dividing by a float matters: integer division
        // would turn every value below 255 into 0.
        colour = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
    if (auto* icon = classIcon.Get()) {
        icon->sprite = classRow ? ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {classRow->icon}) : nullptr;
        icon->color = colour;
    }
    SetText(classText, stock ? stock->carClass : std::string());
    const int carStars = carData ? carData->Stars : 0;
    // The index counts from 0 and stars from 1: with 3 stars, indices 0 to 2 are lit and index 3
    // (3 + 1 > 3) is dimmed.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (auto* star = stars[i].Get()) star->color = static_cast<int>(i) + 1 <= carStars ? colour : starDisableColor;
    SetText(starsText, LocalizationManager::Get("championship_car_stars", {std::to_string(carStars)}));

    Show(lockedMarker, false);
    Show(selectedMarker, false);
    // Its card-slot widgets stay hidden whatever the caller asks: no list shows them.
    (void)showSlots;
    Show(slotsPanel, false);
}

// The old item is deselected before the shared handle is overwritten, as it is reached only
// through that handle. Selecting the current item again just shows its marker once more.
void ChampionshipCarItemController::Select() {
    if (selectedCurrent && selectedCurrent.Get() != this) selectedCurrent->Deselect();
    selectedCurrent = GetHandle<ChampionshipCarItemController>();
    Show(selectedMarker, true);
}

// The marker goes off in any case, but the shared handle is cleared only by its holder, so another
// item's selection survives.
void ChampionshipCarItemController::Deselect() {
    if (selectedCurrent.Get() == this) selectedCurrent = {};
    Show(selectedMarker, false);
}

void ChampionshipCarItemController::OnClick() {
    if (clickHandler) clickHandler(*this);
}

bool ChampionshipCarItemController::IsSelected() const { return selectedCurrent.Get() == this; }

// Asks the profile on each call, so a car gained after `Initialize` counts here although the
// picture still shows the earlier state.
bool ChampionshipCarItemController::IsOwned() const {
    return carData && carData->Model && ProfileCarOfModel(*carData->Model);
}

// The check matters when a list is rebuilt: the new item is selected at once, while the old ones
// are destroyed at the frame's end and must not clear the new selection.
void ChampionshipCarItemController::OnDestroy() {
    clickHandler = nullptr;
    if (selectedCurrent.Get() == this) selectedCurrent = {};
}
