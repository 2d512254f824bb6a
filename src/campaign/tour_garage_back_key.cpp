/** @file tour_garage_back_key.cpp Closing the tour garage on the back key. */
#include "campaign/tour_garage_back_key.h"

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/time.h"
#include "garage/screens/garage_screen_controller.h"
#include "ui/dialog_controller.h"
#include "ui/screen_controller.h"
#include "ui/ui_controller.h"

void TourGarageBackKey::Update() {
    auto* screen = gameObject().GetComponent<ScreenController>();
    if (!screen) return;
    if (closeAtFrame_ >= 0) {
        if (engine::Time::FrameCount() < closeAtFrame_) return;
        closeAtFrame_ = -1;
        // With nothing below (no screen to go back to) the key goes where Return goes.
        UiController* ui = UiController::InstanceIfAny();
        auto* garage = dynamic_cast<GarageScreenController*>(screen);
        if (garage && (!ui || ui->Screens().size() <= 1)) {
            garage->OnClickReturn();
        } else {
            screen->Close();
        }
        return;
    }
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // An open dialog takes the key, wherever it was opened.
    for (const DialogController* dialog : engine::Engine::Current().FindObjectsOfType<DialogController>())
        if (dialog->IsOpened()) return;
    closeAtFrame_ = engine::Time::FrameCount() + 1;
}
