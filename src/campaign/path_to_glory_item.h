/** @file path_to_glory_item.h The base of one step of a prize track: its views and the four operations a track fills in. */
#pragma once

#include <optional>

#include "config/league_records.h"
#include "economy/resource_container.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

/// The base does nothing: each track's item says what a step shows and pays.
class PathToGloryItem : public engine::Component {
public:
    engine::Handle<engine::ui::Image> progress;
    engine::Handle<engine::ui::Text> points;
    engine::Handle<ResourceContainer> prize, prizeVip;
    engine::Handle<engine::GameObject> claimedGO, canClaimGO, claimed2GO, canClaim2GO, prize2WholeObject, prize2Lock;
    int indexCurr = 0;
    PathToGloryConfig configCurr;
    /// The league the prizes are rolled for; none without leagues.
    std::optional<LeagueConfig> leagueConfig;

    virtual void Initialize(int /*index*/, const PathToGloryConfig& /*config*/, const LeagueConfig* /*league*/) {}
    virtual void UpdateStatus() {}
    virtual void OnClaimClick() {}
    virtual void OnClaimVipClick() {}
};
