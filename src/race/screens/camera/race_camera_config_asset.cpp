/** @file race_camera_config_asset.cpp Defaults and the deep copy of the camera configuration. */
#include "race/screens/camera/race_camera_config_asset.h"

#include <algorithm>

// Builds a configuration that is usable without any file and copies one configuration into
// another. The constructor sizes both start lists to kStartRecords and allocates every settings
// entry, so the brake entry can be dereferenced at once. Initialize and then UpdateFrom, called in
// that order, give the camera a copy whose settings entries it can edit without touching the
// source.
RaceCameraConfigAsset::RaceCameraConfigAsset()
    : rivalsStartCutscenes(kStartRecords),
      playerStartCutscenes(kStartRecords),
      raceSettings(DefaultSettingsList()),
      raceSettingsBrake(std::make_shared<RaceCameraRaceSettings>()) {}

// Order matters to the race camera, which takes the first entry before a race type is known and
// the first of a name when no size matches: medium in both cases.
std::vector<std::shared_ptr<RaceCameraRaceSettings>> RaceCameraConfigAsset::DefaultSettingsList() {
    std::vector<std::shared_ptr<RaceCameraRaceSettings>> list;
    for (const char* name : {"race_regular", "race_drift"})
        for (const char* size : {"medium", "large", "small"}) {
            auto entry = std::make_shared<RaceCameraRaceSettings>();
            entry->carSize = size;
            entry->name = name;
            list.push_back(std::move(entry));
        }
    return list;
}

// Resets the records in place, so the list lengths stay; the single shots, drag settings and brake
// entry are not touched.
void RaceCameraConfigAsset::Initialize() {
    raceSettings = DefaultSettingsList();
    for (auto& record : rivalsStartCutscenes) record = RivalStartCareerCutscene{};
    for (auto& record : playerStartCutscenes) record = PlayerStartCareerCutscene{};
}

// The source must be another object, because raceSettings is cleared before the source's list is
// read.
void RaceCameraConfigAsset::UpdateFrom(const RaceCameraConfigAsset& toCopy) {
    playerStartMovingLookAt = toCopy.playerStartMovingLookAt;
    // An authored asset with fewer records leaves the rest as they are.
    const auto rivals = std::min(rivalsStartCutscenes.size(), toCopy.rivalsStartCutscenes.size());
    for (std::size_t i = 0; i < rivals; ++i) rivalsStartCutscenes[i] = toCopy.rivalsStartCutscenes[i];
    const auto players = std::min(playerStartCutscenes.size(), toCopy.playerStartCutscenes.size());
    for (std::size_t i = 0; i < players; ++i) playerStartCutscenes[i] = toCopy.playerStartCutscenes[i];
    playerStartBrakeCutscenes = toCopy.playerStartBrakeCutscenes;
    finishCutscene = toCopy.finishCutscene;
    pvpDragCutscene = toCopy.pvpDragCutscene;
    raceSettings.clear();
    // Null entries are dropped here, so code that walks the copy can dereference each entry
    // unchecked.
    for (const auto& entry : toCopy.raceSettings)
        if (entry) raceSettings.push_back(std::make_shared<RaceCameraRaceSettings>(*entry));
    raceSettingsDrag = toCopy.raceSettingsDrag;
    raceSettingsBrake = std::make_shared<RaceCameraRaceSettings>(
        toCopy.raceSettingsBrake ? *toCopy.raceSettingsBrake : RaceCameraRaceSettings{});
}
