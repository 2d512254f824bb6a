/** @file tuning_prizes_panel_controller.cpp Building the tuning track of the active car. */
#include "garage/panels/tuning_prizes_panel_controller.h"

#include <algorithm>

#include "config/configurations.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/extensions.h"
#include "core/resources_manager.h"
#include "engine/ui/data_binding.h"
#include "garage/state/car_context_manager.h"
#include "profile/tuning_utils.h"
#include "profile/user_data.h"
#include "state/global_data.h"

namespace {

// Rebuilds the list of tuning stages for the player's active car and has the view redraw it. Awake
// secures a context, OnEnable subscribes to the model change event and builds at once, and
// OnDisable unsubscribes. A rebuild clears the shared context, finds the car and its points, fills
// one item per reward row in threshold order, fires PrizesChanged and then scrolls to the selected
// row. The subscription is added and removed through the same binding of panel and method, so both
// calls must go on using this helper.
Events::EventHandler Handler(TuningPrizesPanelController* panel) {
    return Events::EventHandler::Bind(panel, &TuningPrizesPanelController::OnActiveCarModelChanged);
}

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
    return ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
}

struct Prize {
    const ResourceConfig* row = nullptr;
    std::shared_ptr<engine::Sprite> background, image;
    std::string amount;
};

Prize Parse(const std::string& text) {
    Prize prize;
    // An empty text is an ordinary "no prize" and passes without a warning; an id that the
    // configuration lacks is warned of below. Both give a null row and no pictures.
    if (text.empty() || !GlobalData::Configurations) return prize;
    const auto item = ConfigurationsUtils::ParseResource(text);
    const auto& resources = GlobalData::Configurations->Resources_dic;
    auto it = resources.find(item.Id);
    if (it == resources.end()) {
        Console::Warning("[TuningPrizesPanel] the prize " + text + " names no resource");
        return prize;
    }
    prize.row = it->second;
    prize.background = Sprite(prize.row->imageBackground);
    prize.image = Sprite(prize.row->image);
    // A single piece gets no amount text.
    if (item.Amount > 1) prize.amount = ConfigurationsExtensions::GetColorAmount(*prize.row, item.Amount);
    return prize;
}

}  // namespace

std::string TuningPrizesPanelController::FirstPrize(const CarConfig& car, int stage) {
    if (stage < 2 || car.cogUpgradePrizes.empty()) return {};
    // The checks above keep both subtractions from wrapping round, as the types are unsigned. With
    // three entries, stage 2 reads entry 0, stage 4 entry 2, and stage 9 also entry 2.
    const std::size_t at = std::min(static_cast<std::size_t>(stage - 2), car.cogUpgradePrizes.size() - 1);
    return car.cogUpgradePrizes[at];
}

float TuningPrizesPanelController::ScrollPosition(int selected, int count) {
    // Position 2 of 5 gives 2 / 4 = 0.5 and the last position gives 1. A single stage would divide
    // by zero.
    return count < 2 ? 0 : static_cast<float>(selected) / static_cast<float>(count - 1);
}

void TuningPrizesPanelController::Awake() {
    // A context set beforehand wins, then the one held by this object's DataContext, then a new
    // one, so UpdatePrizes can use it without a null check.
    if (!context)
        if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
            context = holder->GetViewModelAs<TuningPrizesPanelContext>();
    if (!context) context = std::make_shared<TuningPrizesPanelContext>();
}

void TuningPrizesPanelController::OnEnable() {
    EventManager::AddEventListener("ACTIVE_CAR_MODEL_CHANGED", Handler(this));
    UpdatePrizes();
}

void TuningPrizesPanelController::OnDisable() { EventManager::RemoveEventListener("ACTIVE_CAR_MODEL_CHANGED", Handler(this)); }

void TuningPrizesPanelController::OnActiveCarModelChanged(Events::Event&) { UpdatePrizes(); }

void TuningPrizesPanelController::UpdatePrizes() {
    // Cleared before any exit, so an unknown car leaves an empty list and not the previous car's
    // stages.
    context->TuningPrizes.clear();
    const auto& user = GlobalData::UserProfile;
    const auto& config = GlobalData::Configurations;
    carModel = user && user->UserProfileData ? user->UserProfileData->ActiveCarModel.value_or("") : "";
    const CarConfig* stock = nullptr;
    if (config)
        if (auto it = config->Cars_dic.find(carModel); it != config->Cars_dic.end()) stock = it->second;
    if (!stock) {
        // Listeners are told of the empty list too, or they would go on showing the old rows.
        context->PrizesChanged.Invoke();
        return;
    }
    if (CarContextManager::IsInstantiated()) CarContextManager::Instance()->UpdatePropertiesCar(carModel);
    const CarConfig& car = *stock;
    const DataModel::TuningData* tuning = TuningUtils::GetTuningData(carModel);
    const int points = tuning ? tuning->TuningPoints : 0;

    // Pointers are sorted, so the shared configuration table keeps its own order.
    std::vector<const CarTuningRewardsConfig*> rows;
    for (const auto& row : config->CarTuningRewards) rows.push_back(&row);
    const auto byThreshold = [](const CarTuningRewardsConfig* a, const CarTuningRewardsConfig* b) {
        return a->tuningPointsMin < b->tuningPointsMin;
    };
    if (!std::is_sorted(rows.begin(), rows.end(), byThreshold)) {
        Console::Warning("[TuningPrizesPanel] CarTuningRewards is out of order: read by its thresholds");
        std::stable_sort(rows.begin(), rows.end(), byThreshold);
    }
    const int n = static_cast<int>(rows.size());
    // The reached stage's number, counted in threshold order.
    int reached = 0;
    // Thresholds 0, 100 and 300 with 150 points give 2.
    for (int i = 0; i < n; ++i)
        if (rows[static_cast<std::size_t>(i)]->tuningPointsMin <= points) reached = i + 1;
    int selected = 0;
    for (int i = 0; i < n; ++i) {
        const CarTuningRewardsConfig& row = *rows[static_cast<std::size_t>(i)];
        auto item = std::make_shared<TuningPrizesPanelItemContext>();
        // `reached` counts from 1 and `i` from 0, so they are equal at the first stage not yet
        // reached: row 2 in the example above. At 300 points every stage is reached, no such row
        // exists, and the last one stays selected.
        item->IsSelected = i == reached || (i == n - 1 && reached == n);
        if (item->IsSelected.Get()) selected = i;
        item->IsClaimed = points >= row.tuningPointsMin;
        item->IsClaimedAlpha = item->IsClaimed.Get() ? 0.5f : 1.0f;
        item->TuningStage = row.index;
        item->PointsNeeded = row.tuningPointsMin;
        item->IsShowPrizes = i != 0;
        if (i != 0) {
            // The prize goes by position in threshold order, not by `row.index`: the second row
            // asks for stage 2, which is entry 0 of the car's list.
            const Prize first = Parse(FirstPrize(car, i + 1));
            item->prizeConfig = first.row;
            item->PrizeBackground = first.background;
            item->PrizeImage = first.image;
            item->PrizeAmount = first.amount;
            const Prize vip = Parse(row.prizeVip);
            item->prizeConfigVip = vip.row;
            item->PrizeBackgroundVip = vip.background;
            item->PrizeImageVip = vip.image;
            item->PrizeAmountVip = vip.amount;
        }
        context->TuningPrizes.push_back(item);
    }
    context->PrizesChanged.Invoke();
    // Comes after the event, whose listeners make the rows, and waits a frame before it scrolls.
    if (scrollrect && n > 0) StartRoutine(Extensions::ScrollToPositionNextFrame(scrollrect, ScrollPosition(selected, n)));
}
