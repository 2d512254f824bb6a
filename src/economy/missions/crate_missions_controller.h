/** @file crate_missions_controller.h The crate missions dialog: the tasks, their prizes and the main crate. */
#pragma once

#include <memory>
#include <vector>

#include "core/event.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/view_model.h"
#include "ui/dialog_controller.h"
#include "ui/widgets/progress_bar.h"

class QuestItemController;
struct LeagueCratesConfig;

class CrateMissionsContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    /// Bound by the template and set by nothing.
    engine::ui::ObservableProperty<std::string> DailyTimer{this, "DailyTimer"};
    engine::ui::ObservableProperty<std::string> Time{this, "Time"};
    engine::ui::ObservableProperty<std::string> ProgressTitle{this, "ProgressTitle"};
    engine::ui::ObservableProperty<bool> CrateCanClaim{this, "CrateCanClaim"};
};

/// Each collected task adds a point; ten points claim the main crate, a league crate of the
/// type "crateMissionsType". Rebuilds its rows on "QUESTS_UPDATED".
class CrateMissionsController : public DialogController {
public:
    static constexpr const char* kName = "CrateMissions";
    static constexpr const char* kTemplatePath = "Ui/Dialogs/CrateMissionsDialogs/CrateMissions";
    static constexpr const char* kItemTemplate = "Ui/Items/CrateMissionsQuestItem";
    static constexpr const char* kEmptyItemTemplate = "Ui/Items/CrateMissionsEmptyItem";
    static constexpr float kExperienceFlightSeconds = 1;

    engine::Handle<engine::ui::Image> crateImage;
    engine::Handle<engine::GameObject> parentItems;
    engine::Handle<ProgressBar> progressBar;
    engine::Handle<engine::GameObject> refreshDebugButton;
    engine::Handle<engine::GameObject> xpStartPos;
    std::shared_ptr<CrateMissionsContext> context;
    std::vector<engine::Handle<QuestItemController>> itemsControllers;

    /// Opens the dialog from its template path.
    static CrateMissionsController* Open();
    /// The league crate of "crateMissionsType" for the current league; none (logged) without one.
    static const LeagueCratesConfig* MainCrate();

    void ShowItems();
    void ShowProgress();
    void ClaimMainPrizeHandler();
    void CrateInfoHandler();
    void OnHome();
    void RefreshDebug();

    void OnFinish(QuestItemController& item);
    void OnSkip(QuestItemController& item);
    void OnAdd(QuestItemController& item);

    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCloseAll(Events::Event& e);
    void OnQuestsUpdated(Events::Event& e);
    void ReceivePrize(QuestItemController& item);
    void SendToSource(const QuestItemController& item);
    engine::Routine SkipRoutine(engine::Handle<QuestItemController> item);
    engine::Routine ExperienceAnimation(int amount);
    engine::Routine Home();

    std::vector<engine::Handle<engine::GameObject>> rows_;
};
