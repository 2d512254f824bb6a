/** @file races_prize_card.cpp The card's mark and its prize for the series' race kind. */
#include "career/races_prize_card.h"

#include <string>

#include "career/autorace_series_race_data.h"
#include "career/racing_tour_rules.h"
#include "config/configurations_extensions_queries.h"
#include "config/configurations_utils.h"
#include "core/console.h"
#include "core/resources_manager.h"
#include "engine/game_object.h"
#include "engine/ui/graphic.h"
#include "state/localization_manager.h"

namespace {

// Fills one stage card through two independent calls: SetState switches the three marks and writes
// the stage number, and SetPrize turns a race kind's prize text into pictures and an amount. Both
// reach their widgets through handles looked up at each use, so a widget that is not there is
// skipped and the others are still filled.
void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}

template <typename Widget>
void ShowAll(const std::vector<engine::Handle<Widget>>& widgets, bool on) {
    for (const auto& widget : widgets)
        if (Widget* w = widget.Get()) w->gameObject().SetActive(on);
}

}  // namespace

// The three comparisons exclude each other, so one mark is on at a time: stage 3 with current 5 is
// complete, 5 is current and 6 is next.
void RacesPrizeCard::SetState(int numberValue, int currentValue) {
    isCurrent = numberValue == currentValue;
    SetActive(complete, numberValue < currentValue);
    SetActive(current, numberValue == currentValue);
    SetActive(next, numberValue > currentValue);
    const std::string shown = std::to_string(numberValue);
    for (const auto& widget : number)
        if (auto* t = widget.Get()) t->text = shown;
    const std::string caption = LocalizationManager::Get("stage_race0", {shown});
    for (const auto& widget : text)
        if (auto* t = widget.Get()) t->text = caption;
}

void RacesPrizeCard::SetPrize(RaceOrigin type, const SeriesMissionsConfig& configMission) {
    const std::string& prizeText = AutoraceSeries::StagePrize(configMission, type);
    isShowPrize = !prizeText.empty();
    // Cleared first, so a card filled a second time does not keep the resource of its earlier
    // prize.
    config.reset();
    if (isShowPrize) {
        // A prize that names nothing has no picture or colour: its group goes as for no prize.
        const auto item = RacingTour::ParsePrize(prizeText, "RacesPrizeCard");
        // ParsePrize returns an item only after this same lookup has found its configuration,
        // which is what allows the dereference.
        if (item) config = *ConfigurationsExtensions::GetConfiguration(*item);
        isShowPrize = item.has_value();
        if (config) {
            for (const auto& widget : prize)
                if (auto* image = widget.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/" + config->image);
            for (const auto& widget : bg)
                if (auto* image = widget.Get())
                    image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/" + config->imageBackground);
            const std::string amount = ConfigurationsExtensions::GetColorAmount(*config, item->Amount);
            for (const auto& widget : prizeAmount)
                if (auto* t = widget.Get()) t->text = amount;
        }
    }
    // Runs on every path, since a card without a prize must also hide what an earlier call showed.
    ShowAll(prize, isShowPrize);
    ShowAll(bg, isShowPrize);
    ShowAll(prizeAmount, isShowPrize);
}
