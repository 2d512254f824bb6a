/** @file race_camera_config_asset.h The race camera's configuration: follow settings and shots. */
#pragma once

#include <memory>
#include <vector>

#include "engine/vector3.h"
#include "race/screens/camera/camera_cutscene_item.h"
#include "race/screens/camera/player_start_career_cutscene.h"
#include "race/screens/camera/pvp_drag_cutscene.h"
#include "race/screens/camera/race_camera_race_drag_settings.h"
#include "race/screens/camera/race_camera_race_settings.h"
#include "race/screens/camera/rival_start_career_cutscene.h"

/// Settings entries are shared objects: the camera holds the one it follows with, and edits to
/// it are seen by every module at once.
class RaceCameraConfigAsset {
public:
    static constexpr int kStartRecords = 4;
    /// The built-in configuration's resource.
    static constexpr const char* kResourcePath = "Race/CameraConfig";

    RaceCameraConfigAsset();

    /// A fresh list of the six default settings entries, and fresh default start records.
    void Initialize();
    /// Makes this a deep copy of `toCopy`, reading only as many start records as this holds.
    void UpdateFrom(const RaceCameraConfigAsset& toCopy);

    engine::Vector3 playerStartMovingLookAt{0, 1.2f, 0};
    std::vector<RivalStartCareerCutscene> rivalsStartCutscenes;
    std::vector<PlayerStartCareerCutscene> playerStartCutscenes;
    CameraCutsceneItem playerStartBrakeCutscenes;
    CameraCutsceneItem finishCutscene;
    PvPDragCutscene pvpDragCutscene;
    std::vector<std::shared_ptr<RaceCameraRaceSettings>> raceSettings;
    RaceCameraRaceDragSettings raceSettingsDrag;
    std::shared_ptr<RaceCameraRaceSettings> raceSettingsBrake;

    /// The six entries (size, name): medium, large, small "race_regular", then the same "race_drift".
    static std::vector<std::shared_ptr<RaceCameraRaceSettings>> DefaultSettingsList();
};
