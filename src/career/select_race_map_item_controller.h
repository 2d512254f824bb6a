/** @file select_race_map_item_controller.h One sector of the racing map: its lock, its three tokens and their replacement. */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "career/race_map_sector.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "profile/select_race_map_token_data.h"

namespace engine::ui {
class Text;
}

class SelectRaceMapController;

class SelectRaceMapItemController : public engine::Component {
public:
    /// What the sector is: id, title, threshold, kinds, tracks and spot count.
    RaceMapSector sector;

    engine::Handle<engine::GameObject> sectorOpen, sectorLock, titleOpen, titleLock;
    std::string markerToken = "Ui/Items/RaceMapToken";
    std::vector<engine::Handle<engine::GameObject>> markerPoints;
    std::vector<engine::Handle<engine::ui::Text>> titles;
    engine::Handle<engine::ui::Text> textCupsForUnlock;

    int cups = 0;
    std::vector<SelectRaceMapTokenData> markerDatas;
    engine::Handle<SelectRaceMapController> controller;

    void Initialize(int leaguePoints, SelectRaceMapController* map, bool clear);
    void ClearAllMarkers();
    bool IsLocked() const { return locked_; }

    /// A new token against the present ones (naming a removed one lets its kind come back when
    /// no other is free), appended to the profile's tokens and saved; none when no kind or track
    /// is left.
    std::optional<SelectRaceMapTokenData> DrawToken(const std::vector<SelectRaceMapTokenData>& present,
                                                    const SelectRaceMapTokenData* removed = nullptr);
    /// A random spot no present token holds, stepping on from a random start; the start when all are taken.
    int ChooseFreeSpot(const std::vector<SelectRaceMapTokenData>& present) const;
    /// A track of the kind's list that the present tokens use least; empty when the list has none
    /// the configuration knows.
    std::string ChooseTrack(RaceOrigin origin, const std::vector<SelectRaceMapTokenData>& present) const;

private:
    void Fill();
    void ReplaceLastToken();
    /// Why a saved token cannot stand in this sector beside the taken ones; empty when it can.
    std::string Unfit(const SelectRaceMapTokenData& token, const std::vector<SelectRaceMapTokenData>& taken) const;
    void CreateView(const SelectRaceMapTokenData& record);
    engine::GameObject* Spot(int index) const;
    bool locked_ = false;
};
