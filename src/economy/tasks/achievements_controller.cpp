/** @file achievements_controller.cpp The achievement items, the payment of a level and moving on to the next. */
#include "economy/tasks/achievements_controller.h"

#include <algorithm>
#include <cmath>

#include "config/configurations_utils.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/routine_utils.h"
#include "core/scene_object_extensions.h"
#include "economy/dialog_back_key.h"
#include "engine/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "profile/game_date_time.h"
#include "profile/profile_data.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "services/telemetry_resource_event.h"
#include "state/game_error_event.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace {

// Shows each achievement at the level the player is working on and pays that level's prize on
// request. RefreshItems chooses the configuration rows into `items`, ShowItems moves them into the
// context one per frame, and Draw rebuilds the widgets from the context. A claim runs from the
// button through ItemHandler to ReceivePrize, which changes the profile and sets a flag; the next
// Update then carries the shown items to their new level. `items` is the fresh choice and the
// context's list is what is on screen, so OnChangeItem has to reconcile the two.
float Share(float progress, float max) { return max > 0 ? std::clamp(progress / max, 0.0f, 1.0f) : 0.0f; }

// Rounds to the nearest whole number, halves away from zero, so 2.5 is shown as 3.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::llround(value))); }

}  // namespace

// The second argument is ignored; the record is found by the id in the row.
AchievementItemContext::AchievementItemContext(const AchievementsConfig& row, std::string) : Source(row) {
    IsEnabledObject = true;
    IsEnabledContent = true;
    Update();
}

// Searched anew on each call. The result points into the profile's own list, so it must not be
// kept across changes to that list.
DataModel::AchievementItem* AchievementItemContext::Mission() const {
    auto* p = GlobalData::Profile();
    if (!p) return nullptr;
    auto it = std::find_if(p->Achievements.begin(), p->Achievements.end(), [&](const auto& a) { return a.Id == Source.id; });
    return it == p->Achievements.end() ? nullptr : &*it;
}

void AchievementItemContext::Update() {
    const auto* mission = Mission();
    const float p = mission ? mission->Progress : 0.0f;
    const float m = Source.counterMax;
    CurrentProgress = Share(p, m);
    // Progress 7 of 10 gives 0.7 and no button, while 12 of 10 is clamped to 1 and can be claimed.
    // A row whose maximum is 0 or less has a share of 0 and can never be claimed.
    IsActiveBtnObtain = CurrentProgress.Get() >= 1.0f;
    // Capped at the maximum, so 12 of 10 reads "10/10".
    Progress = Whole(std::min(p, m)) + "/" + Whole(m);
    Icon = ResourcesManager::Load<engine::Sprite>("Sprites/{0}", {Source.image});
    Title = LocalizationManager::Get(Source.title);
    Description = LocalizationManager::Get(Source.description, {Whole(m)});
    Text = Title.Get() + " " + Description.Get();
    // Update runs repeatedly on the same item, so without this the prizes would pile up.
    Prizes.clear();
    for (const auto& prize : ConfigurationsUtils::ParseResources(Source.prize))
        Prizes.push_back(std::make_shared<ResourceContext>(prize));
}

void AchievementItemContext::SetSource(const AchievementsConfig& row) {
    Source = row;
    // Without a profile record the item is only hidden; its texts and prizes remain those of the
    // earlier row.
    if (Mission()) Update();
    else IsEnabledObject = false;
}

void AchievementsController::Awake() {
    if (auto* holder = gameObject().GetComponent<engine::ui::DataContext>())
        context = holder->GetViewModelAs<AchievementsContext>();
    // Fills `items` before Start launches the routine that shows them.
    RefreshItems();
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetBool("visible", true);
}

// Without an animator, the content counts as visible on the first frame.
void AchievementsController::Start() { ContentBecameVisibleHandler(); }

void AchievementsController::OnEnable() {
    EventManager::AddEventListener("ACHIEVEMENTS_UPDATED", Events::EventHandler::Bind(this, &AchievementsController::OnAchievementsUpdated));
}

void AchievementsController::OnDisable() {
    // The binding must name the same object and method as in OnEnable for the listener to be
    // found.
    EventManager::RemoveEventListener("ACHIEVEMENTS_UPDATED", Events::EventHandler::Bind(this, &AchievementsController::OnAchievementsUpdated));
}

void AchievementsController::OnAchievementsUpdated(Events::Event&) {
    RefreshItems();
    StartRoutine(ShowItems());
}

void AchievementsController::RefreshItems() {
    items.clear();
    const auto* c = GlobalData::Configurations.get();
    auto* p = GlobalData::Profile();
    // The list was already emptied, so without a configuration or a profile nothing is offered.
    if (!c || !p) return;
    for (const auto& row : c->Achievements) {
        auto it = std::find_if(p->Achievements.begin(), p->Achievements.end(), [&](const auto& a) { return a.Id == row.id; });
        if (it == p->Achievements.end()) {
            GameErrorEvent error(LocalizationManager::Get("error_config_not_found", {"achievement " + row.id}));
            EventManager::DispatchEvent(error);
            // One missing record is reported and skipped; the remaining achievements are still
            // listed.
            continue;
        }
        // Levels count from 1: with 2 prizes received, the row with index 3 is chosen. After the
        // last level no row matches and the achievement leaves the list.
        if (row.index == it->PrizesReceived + 1) items.push_back(std::make_shared<AchievementItemContext>(row, row.id));
    }
}

engine::Routine AchievementsController::ShowItems() {
    if (!context) co_return;
    context->Items.clear();
    Draw();
    // A copy, because RefreshItems may refill `items` while this routine waits between frames,
    // which would invalidate the loop's iterators.
    const auto list = items;
    for (const auto& item : list) {
        context->Items.push_back(item);
        Draw();
        co_yield nullptr;
    }
}

void AchievementsController::ContentBecameVisibleHandler() { RoutineUtils::Start(ShowItems(), this); }

void AchievementsController::ItemHandler(AchievementItemContext& item) {
    auto* record = item.Mission();
    // Checked again at the click, since the button may show an outdated state. Level 3 passes with
    // 2 prizes received; once paid, the count is 3, level 4 is expected and a second click on
    // level 3 is turned away.
    if (!record || item.Source.index != record->PrizesReceived + 1 || Share(record->Progress, item.Source.counterMax) < 1.0f)
        return;
    ReceivePrize(item.Source, *record);
}

void AchievementsController::ReceivePrize(const AchievementsConfig& row, DataModel::AchievementItem& record) {
    auto& user = GlobalData::UserProfile;
    // Tested before the counter moves, so a level is not used up without its prize being paid.
    if (!user) return;
    record.PrizesReceived += 1;
    const auto prizes = ConfigurationsUtils::ParseResources(row.prize);
    UserProfileExtensions::AddResources(*user, prizes, "ACHIEVEMENTS", "na");
    for (const auto& prize : prizes)
        if (prize.Id == "gold") {
            TelemetryResourceEvent event({"gold", prize.Amount, "achievement", GameDateTime::UtcNow()});
            EventManager::DispatchEvent(event);
        }
    // Sent after the counter and the resources have both changed, so the save holds the two
    // together.
    EventManager::DispatchEvent("SAVE_GAME");
    if (context)
        for (const auto& item : context->Items) item->Update();
    // The template has no payment animation: the items move on in the next frame.
    changePending_ = true;
    // Until the next Update the items still hold the paid level, possibly with its button; the
    // check in ItemHandler rejects a click on it.
    Draw();
}

void AchievementsController::OnChangeItem() {
    RefreshItems();
    if (!context) return;
    for (const auto& item : context->Items) {
        // Matched by id and not by position, because finished achievements drop out of `items` and
        // shift the others. An item without a match is hidden but keeps its place in the context.
        auto it = std::find_if(items.begin(), items.end(), [&](const auto& e) { return e->Source.id == item->Source.id; });
        if (it != items.end()) item->SetSource((*it)->Source);
        else item->IsEnabledObject = false;
    }
    Draw();
}

void AchievementsController::Update() {
    if (changePending_) {
        changePending_ = false;
        OnChangeItem();
    }
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(true);
}

void AchievementsController::Draw() {
    engine::GameObject* parent = content.Get();
    if (!parent || !context) return;
    // The rows are rebuilt from scratch each time, so no state may be kept in the widgets.
    SceneObjectExtensions::DestroyChildren(parent);
    const auto self = GetHandle<AchievementsController>();
    int index = 0;
    for (const auto& item : context->Items) {
        // Counted before hidden items are skipped, so names follow the position in the context:
        // with the second item hidden, the rows are Achievement1 and Achievement3.
        ++index;
        if (!item->IsEnabledObject) continue;
        engine::GameObject& row = engine::ui::AddPanel(*parent, "Achievement" + std::to_string(index));
        engine::ui::AddLabel(row, "Text", item->Text.Get());
        engine::ui::AddLabel(row, "Progress", item->Progress.Get());
        engine::ui::AddFilledImage(row, "Bar", item->CurrentProgress.Get());
        std::string prizes;
        for (const auto& prize : item->Prizes) prizes += (prizes.empty() ? "" : ", ") + prize->Name.Get() + " " + prize->amount;
        engine::ui::AddLabel(row, "Prizes", prizes);
        if (item->IsActiveBtnObtain) {
            auto& button = engine::ui::AddButton(row, "Obtain", LocalizationManager::Get("achievements_obtain"));
            // The button does not keep the item alive; after the context drops the item, a late
            // click finds nothing and does nothing.
            std::weak_ptr<AchievementItemContext> weak = item;
            button.onClick.AddListener([self, weak] {
                if (auto i = weak.lock(); i && self) self->ItemHandler(*i);
            });
        }
    }
}

void AchievementsController::RegisterTemplates() {
    engine::ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::ACHIEVEMENTS, [](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>();
        root.AddComponent<engine::ui::DataContext>(std::make_shared<AchievementsContext>());
        auto& dialog = root.AddComponent<AchievementsController>();
        const auto self = dialog.GetHandle<AchievementsController>();
        engine::ui::AddBlocker(root);
        ShellBuilder::LocalizedLabel(root, "Title", "achievements_title");
        // Draw returns early until this panel is set, since it has nowhere to put the rows.
        dialog.content = engine::ui::AddPanel(root, "Items").GetHandle();
        ShellBuilder::Button(root, "Close", "close", [self] {
            if (self) self->OnClose();
        });
    });
}
