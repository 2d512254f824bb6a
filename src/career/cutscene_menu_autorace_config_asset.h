/** @file cutscene_menu_autorace_config_asset.h The autorace cutscene's authored motions and camera pose. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "career/car_cutscene_menu_autorace_item.h"
#include "race/screens/camera/camera_cutscene_item.h"

struct CutsceneMenuAutoraceConfigAsset {
    static constexpr const char* kResourcePath = "Cutscenes/MenuAutorace";

    CarCutsceneMenuAutoraceItem carWin;
    CarCutsceneMenuAutoraceItem carLoose;
    CameraCutsceneItem camera;

    /// Reads what reads and keeps the default of everything else (a curve that does not read has
    /// no keys, so its car stays still); each value that does not read adds one error naming the
    /// file, the key and the value.
    static CutsceneMenuAutoraceConfigAsset Read(std::string_view text, std::vector<std::string>& errors);
    /// The built-in resource, its errors logged.
    static CutsceneMenuAutoraceConfigAsset LoadBuiltIn();
};
