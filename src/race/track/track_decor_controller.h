/** @file track_decor_controller.h Dresses the shared track scene with the decor set of the race's track. */
#pragma once

#include "engine/component.h"

struct RaceData;

/// Resolved through the service locator by the race set-up.
class TrackDecorController : public engine::Component {
public:
    /// Removes the last race's decor and instantiates "Prefabs/{decor}" of the track's row as a
    /// child. A track without a row, or a decor without a template, stays undecorated (logged).
    void Init(const RaceData& raceData);

    /// The templates of the built-in tracks' decor, where none is registered yet.
    static void RegisterBuiltInDecors();

protected:
    void Awake() override;
    void OnDestroy() override;
};
