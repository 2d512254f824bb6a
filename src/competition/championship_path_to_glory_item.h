/** @file championship_path_to_glory_item.h One step of the championship points track: its bar, prizes and claims. */
#pragma once

#include "campaign/path_to_glory_item.h"
#include "core/event.h"

/// Claims need the sign-in (or the debug mode); each prize of a reached step pays once.
class ChampionshipPathToGloryItem : public PathToGloryItem {
public:
    static constexpr const char* kTemplatePath = "Ui/Items/ChampionshipPathToGloryItem";

    void Initialize(int index, const PathToGloryConfig& config, const LeagueConfig* league) override;
    void UpdateStatus() override;
    void OnClaimClick() override;
    void OnClaimVipClick() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Claim(bool second);
    void OnResourcesChanged(Events::Event& e);
};
