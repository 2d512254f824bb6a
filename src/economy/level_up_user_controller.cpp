/** @file level_up_user_controller.cpp The level bar's fills, their sounds, and the way on to the level rewards. */
#include "economy/level_up_user_controller.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "config/configurations.h"
#include "config/resource_constants.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "economy/dialog_back_key.h"
#include "economy/level_up_rewards_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "profile/user_profile_extensions_resources.h"
#include "state/global_data.h"
#include "state/localization_manager.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"
#include "ui/ui_sound.h"

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;

// Runs the dialog that animates the experience bar from an old total up to the profile's current
// one. Initialize loads the sorted level rows and starts the StartAnimation routine, which picks
// the level, moves playerXP over time and writes the bound context that the labels and bar show. A
// gain reaching past the next level stops at that level's threshold, and OnClickNext starts the
// following leg from there. The three config pointers point into levels_, so UpdateLevel must run
// again after that vector is replaced. The close button, back key and CLOSE_ALL_DIALOGS all end in
// CloseAnShowRewards.
int ProfileXp() {
    const auto& user = GlobalData::UserProfile;
    return user ? UserProfileExtensions::GetResource(*user, DataModel::Constants::ResourceIdConstants::EXPERIENCE) : 0;
}

/// The last row whose threshold the experience reaches; the first below every threshold.
const PlayerLevelConfig* LevelOf(const std::vector<PlayerLevelConfig>& levels, float xp) {
    // The scan keeps the last match, so rows must be in ascending minExp order. With thresholds 0,
    // 100 and 250, 100 XP gives the second row and 249 still does. The result points into the
    // caller's vector; an empty one gives null.
    const PlayerLevelConfig* found = levels.empty() ? nullptr : &levels.front();
    for (const auto& row : levels)
        if (static_cast<float>(row.minExp) <= xp) found = &row;
    return found;
}

void Dialog(engine::GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<LevelUpUserContext>());
    auto& dialog = root.AddComponent<LevelUpUserController>();
    // The buttons capture a handle rather than a reference, so a click arriving once the
    // controller is gone tests false and does nothing.
    const auto self = dialog.GetHandle<LevelUpUserController>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "level_up_title");
    sb::BoundLabel(root, "Name", "Name");
    ui::AddImage(root, "Avatar", false);
    sb::BoundLabel(root, "Level", "LevelCurrent", "Level {0}");
    sb::BoundLabel(root, "Next level", "LevelNext", "Next level {0}");
    sb::BoundBar(root, "Experience", "ExpProgress");
    dialog.btnNext = sb::Button(root, "Next", "level_up_next", [self] {
                         if (self) self->OnClickNext();
                     }).gameObject().GetHandle();
    sb::Button(root, "Close", "close", [self] {
        if (self) self->CloseAnShowRewards();
    });
}

}  // namespace

std::vector<PlayerLevelConfig> LevelUpUserController::LevelsByThreshold() {
    const auto& configs = GlobalData::Configurations;
    if (!configs) return {};
    std::vector<PlayerLevelConfig> rows = configs->Levels;
    const auto byThreshold = [](const PlayerLevelConfig& a, const PlayerLevelConfig& b) { return a.minExp < b.minExp; };
    if (!std::is_sorted(rows.begin(), rows.end(), byThreshold)) {
        Console::Warning("[LevelUpUserController] the Levels rows are not in the order of their minExp: they are read by it");
        // The sort is stable, so rows with equal thresholds keep their table order, and LevelOf
        // then picks the later of them.
        std::stable_sort(rows.begin(), rows.end(), byThreshold);
    }
    return rows;
}

void LevelUpUserController::Awake() {
    if (auto* next = btnNext.Get()) next->SetActive(false);
    if (auto* holder = gameObject().GetComponent<ui::DataContext>()) context = holder->GetViewModelAs<LevelUpUserContext>();
    // The fallback keeps context non-null for the methods that write to it unchecked.
    if (!context) context = std::make_shared<LevelUpUserContext>();
}

void LevelUpUserController::OnEnable() {
    EventManager::AddEventListener("CLOSE_ALL_DIALOGS",
                                   Events::EventHandler::Bind(this, &LevelUpUserController::OnCloseAllDialogs));
}

void LevelUpUserController::OnDisable() {
    // The listener is bound to the same object and method as in OnEnable, so that the removal
    // matches what was added.
    EventManager::RemoveEventListener("CLOSE_ALL_DIALOGS",
                                      Events::EventHandler::Bind(this, &LevelUpUserController::OnCloseAllDialogs));
    // The routine ends with the object; its sound must not play on.
    if (auto* source = fillSound_.Get()) engine::Engine::Current().Destroy(*source);
}

void LevelUpUserController::OnCloseAllDialogs(Events::Event&) { CloseAnShowRewards(); }

void LevelUpUserController::Update() {
    if (IsOpened() && DialogBackKey::Pressed(*this)) CloseAnShowRewards();
}

// The profile must already hold the gained experience, because the end of the fill is read from it
// and only the start is passed in.
void LevelUpUserController::Initialize(int oldXp) {
    if (auto* holder = gameObject().GetComponent<ui::DataContext>())
        if (auto model = holder->GetViewModelAs<LevelUpUserContext>()) context = model;
    levels_ = LevelsByThreshold();
    oldPlayerXP = oldXp;
    newPlayerXP = ProfileXp();
    playerXP = static_cast<float>(oldPlayerXP);
    const auto* p = GlobalData::Profile();
    context->Name = p ? p->Nickname : std::string();
    context->Avatar = ResourcesManager::Load<engine::Sprite>("Sprites/Avatars/{0}", {p && p->Flag ? *p->Flag : std::string()});
    StopAllRoutines();
    StartRoutine(StartAnimation());
}

// Called at the start of each leg, not during the fill, so the level labels and the bar's range
// stay put while playerXP moves.
void LevelUpUserController::UpdateLevel() {
    // Rounding up counts a fraction as the full point: 99.4 is looked up as 100.
    config = LevelOf(levels_, std::ceil(playerXP));
    configNext = nullptr;
    configNextPlus = nullptr;
    if (!config) {
        context->LevelCurrent = 0;
        context->LevelNext = LocalizationManager::Get("level_next_max");
        return;
    }
    context->LevelCurrent = config->index;
    // The neighbours are found by position in the sorted rows, not by index value, which is valid
    // only while config points into levels_.
    const auto position = static_cast<std::size_t>(config - levels_.data());
    if (position + 1 < levels_.size()) {
        configNext = &levels_[position + 1];
        context->LevelNext = std::to_string(configNext->index);
    } else {
        context->LevelNext = LocalizationManager::Get("level_next_max");
    }
    if (position + 2 < levels_.size()) configNextPlus = &levels_[position + 2];
}

void LevelUpUserController::UpdateProgress() {
    if (!config) {
        context->ExpProgress = 1.0f;
        return;
    }
    const float n = static_cast<float>(configNext ? configNext->minExp : config->minExp);
    // The bar is full one point before the next threshold. For a level from 100 to 250 the divisor
    // is 149, so 249 XP gives 1.0 and 250 gives about 1.007.
    const float divisor = n - static_cast<float>(config->minExp) - 1;
    // The top level (a divisor of -1) and a level one point wide (0) show a full bar.
    context->ExpProgress = divisor > 0 ? (playerXP - static_cast<float>(config->minExp)) / divisor : 1.0f;
}

void LevelUpUserController::ShowNext(bool shown) {
    if (auto* next = btnNext.Get()) next->SetActive(shown);
}

engine::Routine LevelUpUserController::StartAnimation() {
    UpdateLevel();
    UpdateProgress();
    skip = false;
    // The start of this leg becomes the base of the interpolation; after Next, that is the
    // threshold where the previous leg stopped.
    oldPlayerXP = static_cast<int>(playerXP);
    float target = static_cast<float>(newPlayerXP);
    // A leg stops at the next threshold only if the level after it is reached too. With thresholds
    // 0, 100 and 250, going from 0 to 300 stops at 100 with Next shown, then runs to 300 without
    // it. Going from 0 to 150 is a single leg.
    if (configNext && configNext->minExp < newPlayerXP && configNextPlus && newPlayerXP >= configNextPlus->minExp) {
        target = static_cast<float>(configNext->minExp);
        ShowNext(true);
    } else {
        ShowNext(false);
    }
    co_yield nullptr;
    fillSound_ = UiSound::Start(kFillSound);
    float elapsed = 0;
    while (playerXP < target && !skip) {
        // A zero or negative animationTime goes straight to the end instead of dividing by zero.
        const float f = animationTime > 0 ? std::clamp(elapsed / animationTime, 0.0f, 1.0f) : 1.0f;
        playerXP = static_cast<float>(oldPlayerXP) + (target - static_cast<float>(oldPlayerXP)) * f;
        UpdateProgress();
        co_yield nullptr;
        elapsed += engine::Time::DeltaTime();
    }
    if (auto* source = fillSound_.Get()) engine::Engine::Current().Destroy(*source);
    fillSound_ = {};
    // Lands exactly on the target, also when the loop was skipped or never ran because nothing was
    // gained.
    playerXP = target;
    UpdateProgress();
    if (context->ExpProgress >= 1.0f) UiSound::Play(kLevelSound);
    // Marks the leg as ended, so the next click on Next starts a new leg instead of cutting this
    // one short.
    skip = true;
}

// The first click during a fill only sets skip, and the routine jumps to its target when it
// resumes. A click after the end starts the next leg.
void LevelUpUserController::OnClickNext() {
    if (!skip) {
        skip = true;
        return;
    }
    StopAllRoutines();
    StartRoutine(StartAnimation());
}

void LevelUpUserController::CloseAnShowRewards() {
    // Several inputs lead here, and this check keeps a closed dialog from opening the rewards
    // again.
    if (!IsOpened()) return;
    if (levels_.empty()) levels_ = LevelsByThreshold();
    // Uses the profile's experience, not playerXP, so closing in the middle of a fill still leads
    // to the rewards of the level really reached.
    const PlayerLevelConfig* reached = LevelOf(levels_, static_cast<float>(ProfileXp()));
    const PlayerLevelConfig* below = nullptr;
    for (const auto& row : levels_)
        if (reached && row.index + 1 == reached->index) {
            below = &row;
            break;
        }
    // The rewards come from the row whose index is one lower: reaching index 3 passes on row 2.
    // With no such row, as on the lowest level, the dialog just closes.
    if (!below) {
        Console::Warning("[LevelUpUserController] no level row below level " + std::to_string(reached ? reached->index : 0) +
                         ": no level rewards to show");
    } else if (auto* ui = UiController::InstanceIfAny()) {
        // A copy: the rows of this dialog go with it.
        const PlayerLevelConfig row = *below;
        if (auto* rewards = ui->ShowDialog<LevelUpRewardsController>(DialogNameConstants::LEVEL_REWARDS)) rewards->Initialize(row);
    }
    Close(true);
}

engine::Routine LevelUpUserController::ShowPanel(engine::Handle<ui::CanvasGroup> panel) {
    if (auto* g = panel.Get()) {
        g->gameObject().SetActive(true);
        g->alpha = 0;
    }
    for (float t = 0; t < panelTime; t += engine::Time::DeltaTime()) {
        // The handle is looked up again after each yield, since the panel may be destroyed between
        // frames.
        if (auto* g = panel.Get()) g->alpha = std::clamp(t / panelTime, 0.0f, 1.0f);
        co_yield nullptr;
    }
    if (auto* g = panel.Get()) g->alpha = 1;
}

engine::Routine LevelUpUserController::HidePanel(engine::Handle<ui::CanvasGroup> panel) {
    // Fades from the current alpha, so a half-shown panel does not flash: from 0.5 with a
    // panelTime of 0.3, it is at 0.25 after 0.15 seconds.
    const float start = panel ? panel->alpha : 0;
    for (float t = 0; t < panelTime; t += engine::Time::DeltaTime()) {
        if (auto* g = panel.Get()) g->alpha = start + (0 - start) * std::clamp(t / panelTime, 0.0f, 1.0f);
        co_yield nullptr;
    }
    if (auto* g = panel.Get()) {
        g->alpha = 0;
        g->gameObject().SetActive(false);
    }
}

void LevelUpUserController::ShowPanelImmediately(ui::CanvasGroup& panel) {
    panel.gameObject().SetActive(true);
    panel.alpha = 1;
}

void LevelUpUserController::RegisterTemplate() {
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::RACE_USER_LEVELUP, Dialog);
}
