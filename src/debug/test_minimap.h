/** @file test_minimap.h The race minimap's preview for a track while a scene is edited. */
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

class MinimapController;
class TestTrajectoryAsset;

/// Acts only while the game is not running, which never holds here: it does nothing.
class TestMinimap : public engine::Component {
public:
    engine::Handle<MinimapController> minimap;
    TestTrajectoryAsset* asset = nullptr;
    float playerPosition = 0.5f;  ///< a fraction of the track
};
