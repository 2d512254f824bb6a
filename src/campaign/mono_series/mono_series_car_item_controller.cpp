/** @file mono_series_car_item_controller.cpp A car item's picture, share of the ladder, marks and selection. */
#include "campaign/mono_series/mono_series_car_item_controller.h"

#include "campaign/mono_series/mono_series_car_view.h"
#include "campaign/mono_series/mono_series_rules.h"
#include "config/configurations_extensions_cars.h"
#include "core/resources_manager.h"
#include "core/utils/color_utils.h"
#include "garage/rules/car_utils.h"
#include "garage/state/car_context_global.h"
#include "profile/car_data.h"
#include "profile/profile_data.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// Fills one car entry from a car context and takes part in a selection shared by such entries.
// Initialize first settles which car data to use, then derives the picture, ladder share and marks
// from it and leaves the entry unhighlighted. A click only calls clickHandler; the list's owner
// decides whether to call Select, which releases the previous holder of selectedCurrent first.
void Show(const engine::Handle<engine::GameObject>& handle, bool shown) {
    if (auto* object = handle.Get()) object->SetActive(shown);
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string MonoSeriesCarItemController::Model() const { return carData ? carData->Model.value_or("") : std::string(); }

void MonoSeriesCarItemController::Initialize(CarContextGlobal& context) {
    isClaimed = context.IsClaimed;
    carData = isClaimed ? context.GetCarData() : nullptr;
    // A context marked as claimed but without car data is treated as unclaimed, so picture, panels
    // and markers agree. If the config source yields nothing either, the views stay untouched.
    if (!carData) {
        isClaimed = false;
        carData = ConfigurationsExtensions::ToCarData(context.Source);
    }
    if (!carData) return;
    const std::string model = Model();
    if (auto* picture = image.Get()) {
        if (isClaimed) {
            picture->texture = CarUtils::GetCarRender(carData.get());
        } else {
            const CarConfig* stock = ConfigurationsExtensions::GetStockConfiguration(*carData);
            picture->texture = ResourcesManager::Load<engine::Texture2D>("Sprites/CarLocked/{0}", {Lower(stock ? stock->id : model)});
            picture->color = Utils::ColorUtils::HexToColorRGBA("80808080");
        }
    }
    Show(claimedPanel, isClaimed);
    Show(notClaimedPanel, !isClaimed);
    if (auto* text = carName.Get()) text->text = LocalizationManager::Get("car_" + model);
    MonoSeriesCarView::Draw({carClass, cogText, starsText, &stars, starDisableColor, false}, *carData);
    Show(selectedGo, false);

    const auto stages = MonoSeriesRules::Stages();
    const int count = static_cast<int>(stages.size());
    // This is a copy of the profile's record, so later progress shows only after another
    // Initialize.
    if (DataModel::ProfileData* p = GlobalData::Profile()) monoData = MonoSeriesRules::FindOrCreate(*p, model);
    const int finished = monoData.finishedId;
    if (auto* bar = progressBar.Get()) bar->SetFillAmount(MonoSeriesRules::Progress(finished, count));
    // The selection list reads this value to find the first car below 100.
    percents = MonoSeriesRules::Percents(finished, count);
    if (auto* text = progressPercent.Get()) text->text = MonoSeriesRules::PercentText(finished, count);

    const int cog = MonoSeriesCarView::Cog(*carData);
    const int open = isClaimed ? MonoSeriesRules::OpenStages(stages, finished, cog) : 0;
    Show(countMarker, open > 0);
    if (auto* text = markerText.Get()) text->text = std::to_string(open);
    Show(bgMarker, isClaimed && MonoSeriesRules::IsNew(stages, monoData, cog));
}

void MonoSeriesCarItemController::Select() {
    // Deselect clears selectedCurrent, so it must run before the new handle is stored. Selecting
    // the same item again skips it.
    if (auto* previous = selectedCurrent.Get(); previous && previous != this) previous->Deselect();
    selectedCurrent = GetHandle<MonoSeriesCarItemController>();
    Show(selectedGo, true);
}

void MonoSeriesCarItemController::Deselect() {
    Show(selectedGo, false);
    // Only the current holder clears the shared handle; deselecting another item leaves the
    // selection alone.
    if (selectedCurrent.Get() == this) selectedCurrent = {};
}

void MonoSeriesCarItemController::OnClick() {
    if (clickHandler) clickHandler(*this);
}
