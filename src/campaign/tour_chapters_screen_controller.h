/** @file tour_chapters_screen_controller.h The screen `TourChaptersScreen`: every chapter with its status and fill. */
#pragma once

#include <any>
#include <string>

#include "engine/handle.h"
#include "engine/routine.h"
#include "ui/screen_controller.h"

class TourChaptersScreenController : public ScreenController {
public:
    static constexpr const char* kItemTemplate = "Ui/Elements/TourChapterItem";

    engine::Handle<engine::GameObject> parent;
    std::string itemTemplate = kItemTemplate;

    /// The data is ignored; builds the list.
    void Initialize(const std::any& data) override;
    void OnClickReturn();

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Build();
};
