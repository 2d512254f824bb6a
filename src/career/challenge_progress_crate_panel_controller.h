/** @file challenge_progress_crate_panel_controller.h The challenge wins as markers towards a crate, and its claim. */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "config/league_records.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/ui/view_model.h"

namespace engine {
class Sprite;
}

class ChallengeProgressCratePanelContext : public engine::ui::ViewModel {
public:
    engine::ui::ObservableProperty<bool> CanClaimPrize{this, "CanClaimPrize"};
    engine::ui::ObservableProperty<std::shared_ptr<engine::Sprite>> CrateIcon{this, "CrateIcon"};
    engine::ui::ObservableProperty<std::string> LeagueTitle{this, "LeagueTitle"};
    engine::ui::ObservableProperty<std::string> ProgressTitle{this, "ProgressTitle"};
};

/// Wins beyond the target are dropped when the crate is claimed.
class ChallengeProgressCratePanelController : public engine::Component {
public:
    static constexpr const char* kMarkerTemplate = "Ui/Items/ChallengeProgressMarker";

    engine::Handle<engine::GameObject> progressParent;
    std::shared_ptr<ChallengeProgressCratePanelContext> context;
    /// None when the configuration has no crate of "challenge_prize" for the current league.
    std::optional<LeagueCratesConfig> crateConfig;
    int totalCount = 0;
    int completed = 0;

    void UpdateContent();
    void ShowProgress();
    void UpdateContext();
    void CrateInfoHandler();
    void ClaimMainPrizeHandler();

    /// Builds the panel under `parent` (the challenge dialog's template).
    static void AddTo(engine::GameObject& parent);
    static void RegisterTemplates();

protected:
    void Awake() override;
    void OnEnable() override;
};
