/** @file card_blueprint_container.cpp Filling the blueprint card from the car states. */
#include "garage/cards/card_blueprint_container.h"

#include <algorithm>

#include "config/car_records.h"
#include "config/resource_records.h"
#include "garage/cards/card_fields.h"
#include "garage/state/car_context_manager.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/widgets/progress_bar.h"

using namespace CardFields;

namespace {

// Draws a blueprint card from the state of the car its blueprint belongs to, showing progress
// towards claiming the car or towards its next star. UpdateWith stores the id and redraws
// everything; UpdateProperties and UpdateStars can then be called alone for that id. Each of them
// looks the car up again, which first refreshes all cars in the manager, so they do not work from
// stale state. The getters read back what the fields show.
std::shared_ptr<CarContextGlobal> CarOfBlueprint(const std::string& id) {
    if (!CarContextManager::IsInstantiated()) return nullptr;
    auto* manager = CarContextManager::Instance();
    manager->UpdatePropertiesAllCars();
    for (const auto& car : manager->cars)
        if (car && car->Source.blueprintId == id) return car;
    return nullptr;
}

}  // namespace

void CardBlueprintContainer::UpdateWith(const std::string& _cardId) {
    // Stored before the two updates at the end, which find the resource count and the car through
    // it.
    id_ = _cardId;
    resourceConfig = Resource(_cardId);
    if (resourceConfig) {
        SetSprite(ImageBackgroundField, resourceConfig->imageBackground);
        SetSprite(ImageIconField, resourceConfig->image);
        SetSprite(ImageTypeField, resourceConfig->imageType);
    }
    SetText(TitleField, LocalizationManager::Get(_cardId));
    UpdateProperties();
    UpdateStars();
}

void CardBlueprintContainer::UpdateProperties() {
    const int have = GlobalData::UserProfile ? UserProfileExtensions::GetResource(*GlobalData::UserProfile, id_) : 0;
    const auto car = CarOfBlueprint(id_);
    if (!car) return;
    if (!car->IsClaimed) {
        Show(NewCardField, true);
        Show(MaxLevelField, false);
        // Its bar counts towards the claim, as the crate's card does, rather than standing at 0.
        const auto& claim = car->Source.blueprintsPerStar;
        // The first entry is the price of claiming the car. With 10 there and 5 blueprints held,
        // the bar stands at 0.5 and the text reads 5/10.
        const int need = claim.empty() ? 0 : claim.front();
        SetProgress(LevelProgressField, need > 0 ? std::min(1.0f, static_cast<float>(have) / static_cast<float>(need)) : 0.0f);
        SetText(LevelProgressTextField, std::to_string(have) + "/" + std::to_string(need));
        return;
    }
    const auto record = car->GetCarData();
    const int stars = record ? record->Stars : 0;
    // A car at its star limit needs no more blueprints, so this returns before a need is looked
    // up.
    if (stars >= car->Source.starsMax) {
        Show(ReadyUpgradeField, false);
        Show(MaxLevelField, true);
        Show(NewCardField, false);
        return;
    }
    const auto& perStar = car->Source.blueprintsPerStar;
    // The current star count is the index of the next star's need. With needs of 10, 20 and 30, a
    // claimed car with 2 stars needs 30, so 15 held fill half the bar.
    const int need = stars >= 0 && stars < static_cast<int>(perStar.size()) ? perStar[static_cast<std::size_t>(stars)] : 0;
    // A need of 0 fills nothing rather than dividing by it.
    SetProgress(LevelProgressField, need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 0.0f);
    SetText(LevelProgressTextField, std::to_string(have) + "/" + std::to_string(need));
    Show(ReadyUpgradeField, have >= need);
    Show(MaxLevelField, false);
    Show(NewCardField, false);
}

void CardBlueprintContainer::UpdateStars() {
    const auto car = CarOfBlueprint(id_);
    int stars = 0;
    // An unclaimed car shows no stars, whatever its record says.
    if (car && car->IsClaimed)
        if (const auto record = car->GetCarData()) stars = record->Stars;
    // Star k, counted from 0, lights when the car has more than k stars, so 3 stars light the
    // first three of five.
    for (int k = 0; k < 5; ++k) Show(StarActiveFields[static_cast<std::size_t>(k)], stars > k);
}

void CardBlueprintContainer::ChangeBottomPanelVisibility(bool _state) { Show(BottomPanelField, _state); }
void CardBlueprintContainer::ChangeTopPanelVisibility(bool _state) { Show(TopPanelField, _state); }
// Reports the visibility of the field, not the car's state, so it is only as recent as the last
// update.
bool CardBlueprintContainer::NewCard() const { return IsShown(NewCardField); }
bool CardBlueprintContainer::MaxLevel() const { return IsShown(MaxLevelField); }
bool CardBlueprintContainer::ReadyUpgrade() const { return IsShown(ReadyUpgradeField); }
bool CardBlueprintContainer::StarActive(int k) const {
    // Callers count stars from 1 while the fields start at 0. A number outside 1 to 5 gives false
    // and does not touch the array.
    return k >= 1 && k <= 5 && IsShown(StarActiveFields[static_cast<std::size_t>(k - 1)]);
}
std::string CardBlueprintContainer::LevelProgressText() const { return GetText(LevelProgressTextField); }
float CardBlueprintContainer::LevelProgress() const { return GetProgress(LevelProgressField); }
std::string CardBlueprintContainer::Title() const { return GetText(TitleField); }
