/** @file card_crate_container.cpp Filling the crate card by its crate row and league. */
#include "garage/cards/card_crate_container.h"

#include <string>

#include "config/configurations.h"
#include "garage/cards/card_fields.h"
#include "profile/league_utils.h"
#include "state/global_data.h"
#include "state/localization_manager.h"

using namespace CardFields;

// Fills the crate card from a resource row, whose address is kept and must stay valid while the
// card uses it. Pictures and title come straight from that row; the league text needs a matching
// crate row, and each failed lookup ends the work with the earlier results in place.
void CardCrateContainer::UpdateWith(const ResourceConfig& _resConfig) {
    resourceConfig = &_resConfig;
    UpdatePropertiesStatic();
}

void CardCrateContainer::UpdatePropertiesStatic() {
    if (!resourceConfig) return;
    SetSprite(ImageBackgroundField, resourceConfig->imageBackground);
    SetSprite(ImageIconField, resourceConfig->image);
    SetSprite(ImageTypeField, resourceConfig->imageType);
    SetText(TitleField, LocalizationManager::Get(resourceConfig->id));
    const auto& config = GlobalData::Configurations;
    if (!config) return;
    const LeagueConfig* league = LeagueUtils::GetCurrentLeague();
    // The second id to try joins the resource id and the player's league index: "wooden" in league
    // 2 gives "wooden_2", and without a league "wooden_0".
    const std::string byLeague = resourceConfig->id + "_" + std::to_string(league ? league->index : 0);
    const LeagueCratesConfig* crate = nullptr;
    // A row with the plain id wins; the id with the league suffix is tried only when there is
    // none.
    for (const auto& row : config->LeagueCrates)
        if (row.id == resourceConfig->id) {
            crate = &row;
            break;
        }
    if (!crate)
        for (const auto& row : config->LeagueCrates)
            if (row.id == byLeague) {
                crate = &row;
                break;
            }
    if (!crate) return;
    if (crate->type == "tutorial") {
        // The crate rows carry no name of their own: the tutorial crate is named by its id.
        SetText(LeagueField, LocalizationManager::Get(crate->id));
        return;
    }
    // The league shown is the one the crate row names, which need not be the player's current one.
    for (const auto& row : config->League)
        if (row.index == crate->leagueIndex) SetText(LeagueField, LocalizationManager::Get(row.name));
}

void CardCrateContainer::ChangeBottomPanelVisibility(bool _state) { Show(BottomPanelField, _state); }
void CardCrateContainer::ChangeTopPanelVisibility(bool _state) { Show(TopPanelField, _state); }
