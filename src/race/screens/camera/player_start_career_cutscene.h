/** @file player_start_career_cutscene.h The start-line shot of the player's car on one lane. */
#pragma once

#include <string>

#include "race/screens/camera/camera_cutscene_item.h"

struct PlayerStartCareerCutscene {
    std::string trajectory;  ///< lane id, matched exactly
    CameraCutsceneItem line;     ///< every rival starts level with the player
    CameraCutsceneItem piloton;  ///< a staggered start
    friend bool operator==(const PlayerStartCareerCutscene&, const PlayerStartCareerCutscene&) = default;
};
