/** @file mono_series_item_controller.cpp A stage item's panels and texts. */
#include "campaign/mono_series/mono_series_item_controller.h"

#include <algorithm>
#include <string>

#include "campaign/mono_series/mono_series_rules.h"
#include "config/configurations.h"
#include "core/resources_manager.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

namespace {

// Turns one ladder stage into what its item shows. Initialize keeps a copy of the stage, lets
// MonoSeriesRules::Status choose which one of the four panels is active, then writes the same
// texts and pictures to the controls of all panels, hidden ones included. The helpers pass over
// handles that no longer resolve. OnClick hands the kept copy to clickHandler, so Initialize has
// to come before the first click.
void SetTexts(const std::vector<engine::Handle<engine::ui::Text>>& texts, const std::string& value) {
    for (const auto& handle : texts)
        if (auto* text = handle.Get()) text->text = value;
}

void SetSprites(const std::vector<engine::Handle<engine::ui::Image>>& images, const std::string& name) {
    // An empty name keeps the present picture; a prize id that Resources_dic lacks ends here,
    // since its imageType stays empty.
    if (name.empty()) return;
    for (const auto& handle : images)
        if (auto* image = handle.Get()) image->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {name});
}

void Show(const engine::Handle<engine::GameObject>& panel, bool shown) {
    if (auto* object = panel.Get()) object->SetActive(shown);
}

}  // namespace

void MonoSeriesItemController::Initialize(const MonoSeriesConfig& stage, int finishedId, int cog) {
    config = stage;
    const MonoSeriesStageStatus status = MonoSeriesRules::Status(stage, finishedId, cog);
    Show(panelComplete, status == MonoSeriesStageStatus::Complete);
    Show(panelCurrent, status == MonoSeriesStageStatus::Current);
    Show(panelCurrentLocked, status == MonoSeriesStageStatus::CurrentLocked);
    Show(panelNext, status == MonoSeriesStageStatus::Next);
    // Missing cogs still give a full range: {300} reads "300-300" and an empty list "0-0".
    const int entry = stage.cog.size() > 0 ? stage.cog[0] : 0;
    const int upper = stage.cog.size() > 1 ? stage.cog[1] : entry;
    SetTexts(ids, std::to_string(stage.id));
    // A title's line break would split the control's name in a list of lines.
    std::string title = LocalizationManager::Get(stage.title);
    std::replace(title.begin(), title.end(), '\n', ' ');
    SetTexts(titles, title);
    SetSprites(imgs, stage.img);
    SetTexts(cogsRate, std::to_string(entry) + "-" + std::to_string(upper));
    // A prize "gold:500" gives the amount "500" and the id "gold"; plain "gold" gives the amount
    // "1".
    SetTexts(prizeValues, MonoSeriesRules::PrizeAmountText(stage.prize));
    const std::string prizeId = MonoSeriesRules::PrizeResourceId(stage.prize);
    SetTexts(prizeTitles, prizeId.empty() ? std::string() : LocalizationManager::Get(prizeId));
    std::string imageType;
    if (const auto& configs = GlobalData::Configurations)
        if (auto it = configs->Resources_dic.find(prizeId); it != configs->Resources_dic.end())
            imageType = it->second->imageType;
    SetSprites(prizeImages, imageType);
    SetTexts(minPlayerCogs, std::to_string(entry));
}

void MonoSeriesItemController::OnClick() {
    // The test is needed because calling an empty std::function throws, and OnDestroy empties this
    // one.
    if (clickHandler) clickHandler(config);
}
