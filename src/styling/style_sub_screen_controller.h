/** @file style_sub_screen_controller.h What the body-paint, glass, wheels, wheel-colour and wheel-editor screens share: camera, return and home. */
#pragma once

#include <memory>
#include <string>

#include "engine/routine.h"
#include "profile/car_data.h"
#include "ui/screen_controller.h"

class StyleSubScreenController : public ScreenController {
public:
    /// The garage edit camera's setting this screen turns to when it is enabled.
    std::string cameraName = "undefined";
    std::shared_ptr<DataModel::CarData> currentCarData;

    /// Deletes the car picture, then closes: the style screen below saves when it is left.
    virtual void ReturnHandler();
    /// Commits and saves at once, even without a change, and opens the map.
    void OnHome();

protected:
    void OnEnable() override;
    /// Turns the garage edit camera; the wheel editor turns it per kind instead.
    virtual bool TurnsCameraOnEnable() const { return true; }
    /// The glass screen deletes the picture in place of caching the vinyl textures.
    virtual bool CachesVinylsOnHome() const { return true; }
    static void RotateCamera(const std::string& setting);

private:
    engine::Routine Home();
};
