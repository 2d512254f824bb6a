/** @file level_up_user_controller.h The dialog "RaceLevelUpUser": the player's level bar filled level by level. */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/level_records.h"
#include "core/event.h"
#include "engine/audio/audio_source.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/view_model.h"
#include "services/user_profile_extensions_dialogs.h"
#include "ui/dialog_controller.h"

namespace engine {
class Sprite;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

class LevelUpUserContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<std::string> Name{this, "Name"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> Avatar{this, "Avatar"};
    engine::ui::ObservableProperty<int> LevelCurrent{this, "LevelCurrent", 0};
    engine::ui::ObservableProperty<std::string> LevelNext{this, "LevelNext"};
    /// May exceed 1 at the end of a fill.
    engine::ui::ObservableProperty<float> ExpProgress{this, "ExpProgress", 0.0f};
    engine::ui::ObservableProperty<bool> IsShowPrize{this, "IsShowPrize", false};
};

/// Filling (`skip` false), then ended (`skip` true) with Next shown only when a further level
/// follows; closing always leads on to "LevelUpRewards". The level rows are read in the order of
/// their thresholds.
class LevelUpUserController : public DialogController, public ILevelUpUserDialog {
public:
    static constexpr const char* kFillSound = "UI/1509_loop";
    static constexpr const char* kLevelSound = "UI/1420";

    float animationTime = 0.5f;
    float panelTime = 0.3f;
    engine::Handle<engine::GameObject> btnNext;
    std::shared_ptr<LevelUpUserContext> context;
    const PlayerLevelConfig* config = nullptr;
    const PlayerLevelConfig* configNext = nullptr;
    const PlayerLevelConfig* configNextPlus = nullptr;
    bool skip = false;
    int oldPlayerXP = 0;
    int newPlayerXP = 0;
    float playerXP = 0;

    void Initialize(int oldPlayerXP) override;
    void OnClickNext();
    void CloseAnShowRewards();
    void UpdateLevel();
    void UpdateProgress();
    engine::Routine StartAnimation();
    /// Built as the dialog's own and unused by its flow.
    engine::Routine ShowPanel(engine::Handle<engine::ui::CanvasGroup> panel);
    engine::Routine HidePanel(engine::Handle<engine::ui::CanvasGroup> panel);
    void ShowPanelImmediately(engine::ui::CanvasGroup& panel);
    /// The fill sound while it plays.
    engine::AudioSource* FillSound() const { return fillSound_.Get(); }

    /// The `Levels` rows in the order of their thresholds; a table out of that order is warned.
    static std::vector<PlayerLevelConfig> LevelsByThreshold();

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnCloseAllDialogs(Events::Event&);
    void ShowNext(bool shown);

    std::vector<PlayerLevelConfig> levels_;
    engine::Handle<engine::AudioSource> fillSound_;
};
