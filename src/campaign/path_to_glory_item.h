/** @file path_to_glory_item.h One step of the league prize track, and the base a track's own step widget overrides. */
#pragma once

#include <optional>

#include "config/league_records.h"
#include "core/event.h"
#include "economy/resource_container.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

/// A step on the league points: its state is derived from the profile on every refresh. A
/// derived widget overrides the four virtual operations and, by its own `OnEnable`, what it hears.
class PathToGloryItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/PathToGloryItem";

    engine::Handle<engine::ui::Image> progress;
    engine::Handle<engine::ui::Text> points;
    engine::Handle<ResourceContainer> prize, prizeVip;
    engine::Handle<engine::GameObject> claimedGO, canClaimGO, claimed2GO, canClaim2GO, prize2WholeObject, prize2Lock;
    int indexCurr = 0;
    PathToGloryConfig configCurr;
    /// The league the prizes are rolled for; none without leagues.
    std::optional<LeagueConfig> leagueConfig;

    virtual void Initialize(int index, const PathToGloryConfig& config, const LeagueConfig* league);
    virtual void UpdateStatus();
    virtual void OnClaimClick();
    virtual void OnClaimVipClick();
    void OnClaim(const PathToGloryConfig& gloryConfig, int index, bool isVip);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnResourcesUpdated(Events::Event& e);
    void OnTutorialGetPrize(Events::Event& e);
    bool Reached() const;
    /// Whether a prize text reads as a resource; one that does not has nothing to claim.
    bool mainReadable_ = true, vipReadable_ = true;
};
