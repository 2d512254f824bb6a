/** @file quest_item_controller.cpp Filling a crate mission's row. */
#include "economy/missions/quest_item_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/configurations_utils.h"
#include "core/resources_manager.h"
#include "economy/resource_container.h"
#include "engine/game_object.h"
#include "state/localization_manager.h"

namespace {
// Fills a task row from its Quest and Source copies and passes its button clicks to the callbacks
// set by the dialog. The row does not change the profile itself.
void Show(engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

/// A saved negative progress counts as none.
float Progress(const DataModel::CrateQuestData& quest) { return std::max(0.0f, quest.Progress); }
}  // namespace

// A target of zero is never done; without the first test, no progress at all would already meet
// it.
bool QuestItemController::IsDone() const { return Source.counterMax > 0 && Progress(Quest) >= Source.counterMax; }

void QuestItemController::UpdateProperties() {
    const float progress = Progress(Quest);
    const int target = Source.counterMax;
    const bool done = IsDone();
    Show(buttonStart, !done);
    Show(buttonSkip, !done);
    Show(buttonObtain, done);
    Show(completeIcon, done);
    const float shown = std::min(progress, static_cast<float>(target));
    // A finished task shows its target, so 7 of 5 reads "5/5"; an unfinished one is rounded, so
    // 2.6 of 5 reads "3/5".
    if (auto* text = progressText.Get())
        text->text = std::to_string(done ? target : static_cast<int>(std::lround(shown))) + "/" + std::to_string(target);
    if (auto* bar = progressBar.Get()) {
        bar->gameObject().SetActive(true);
        // A zero target gives an empty bar instead of a division by zero.
        bar->Fill(target > 0 ? progress / static_cast<float>(target) : 0);
    }
    if (!Source.img.empty())
        if (auto* view = prizes.Get()) view->UpdateWith(ConfigurationsUtils::ParseResource(Source.prize));
    if (auto* icon = iconImage.Get()) icon->sprite = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {Source.img});
    if (auto* text = descriptionText.Get()) text->text = LocalizationManager::Get(Source.desc);
}

// An unset callback makes the click do nothing; calling an empty std::function would throw.
void QuestItemController::ClickHandler() {
    if (OnClick) OnClick(*this);
}

void QuestItemController::SkipHandler() {
    if (OnSkip) OnSkip(*this);
}
