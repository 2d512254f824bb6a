/** @file level_path_to_glory_item.h One step of the player-level prize track: a completed level's prizes. */
#pragma once

#include "config/level_records.h"
#include "core/event.h"
#include "economy/resource_container.h"
#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/handle.h"
#include "engine/ui/graphic.h"

/// The step of level C opens at the next level's threshold; a claimed prize leaves the step.
class LevelPathToGloryItem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/LevelPathToGloryItem";

    engine::Handle<engine::ui::Image> progress;
    engine::Handle<engine::ui::Text> points, number;
    engine::Handle<ResourceContainer> prize, prizeVip;
    engine::Handle<engine::GameObject> claimedGO, canClaimGO, claimed2GO, canClaim2GO, prizeVipBg, prize1WholeObject, prize2WholeObject;
    PlayerLevelConfig configCurr, configNext;

    virtual void Initialize(const PlayerLevelConfig& config);
    void FillInfo();
    void UpdateStatus();
    virtual void OnClaimClick();
    virtual void OnClaimVipClick();
    void OnClaim(const PlayerLevelConfig& gloryConfig, bool isVip);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateProgress();
    bool Reached() const;
    void OnResourcesChanged(Events::Event& e);
    void OnTutorialGetPrize(Events::Event&);
};
