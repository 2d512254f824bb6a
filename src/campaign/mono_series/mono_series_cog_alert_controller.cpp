/** @file mono_series_cog_alert_controller.cpp The cog alert's text and its garage routine. */
#include "campaign/mono_series/mono_series_cog_alert_controller.h"

#include "campaign/mono_series/mono_series_dialog_controller.h"
#include "core/event_manager.h"
#include "core/routine_utils.h"

namespace {

engine::Routine ToGarage(engine::Handle<MonoSeriesCogAlertController> self, std::string model) {
    co_yield MonoSeriesGarage::Open(std::move(model));
    EventManager::DispatchEvent("CLOSE_ALL_DIALOGS");
    if (self) self->Close(false);
}

}  // namespace

void MonoSeriesCogAlertController::Initialize(const std::string& carModel, int entryCog) {
    model = carModel;
    if (auto* text = cogText.Get()) text->text = std::to_string(entryCog);
}

void MonoSeriesCogAlertController::OnClickToGarage() {
    // On the shared runner: the garage routine's "CLOSE_ALL_DIALOGS" ends this alert.
    RoutineUtils::Start(ToGarage(GetHandle<MonoSeriesCogAlertController>(), model));
}
