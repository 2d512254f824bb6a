/** @file free_ride_screen_template.cpp The free ride screen's tree. */
#include "race/screens/free_ride/free_ride_screen_template.h"

#include "car/drive/pedal_button.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/screens/free_ride/free_ride_screen_controller.h"
#include "race/screens/race_event_message_controller.h"
#include "ui/shell_builder.h"

namespace FreeRideScreenTemplate {
namespace {

namespace ui = engine::ui;
using engine::GameObject;

/// A steering button: held down it steers, let go it stops.
class SteerButton : public engine::Component, public ui::PointerDownHandler, public ui::PointerUpHandler {
public:
    // Kept as a handle and resolved at each press and release, so a button whose screen is gone
    // does nothing.
    engine::Handle<FreeRideScreenController> screen;
    bool left = true;

    void OnPointerDown(const ui::PointerEventData&) override {
        if (FreeRideScreenController* s = screen.Get()) left ? s->LeftDown() : s->RightDown();
    }
    void OnPointerUp(const ui::PointerEventData&) override { Release(); }

protected:
    // A button disabled while held may get no pointer-up, so the release is sent from here too;
    // otherwise the steering could stay on. It also runs when nothing was pressed, so LeftUp and
    // RightUp must accept a call with no matching press.
    void OnDisable() override { Release(); }

private:
    void Release() {
        if (FreeRideScreenController* s = screen.Get()) left ? s->LeftUp() : s->RightUp();
    }
};

// Puts both anchors on one point, given as a fraction of the parent, so the size comes from the
// offsets alone: 180 by 100, centred on that point. The object must already have a RectTransform.
GameObject& At(GameObject& object, float x, float y) {
    auto* rect = object.GetComponent<ui::RectTransform>();
    rect->anchorMin = rect->anchorMax = {x, y};
    rect->offsetMin = {-90, -50};
    rect->offsetMax = {90, 50};
    return object;
}

engine::Handle<PedalButton> Pedal(GameObject& parent, const char* name, const char* key, float x, float y) {
    GameObject& object = At(ui::AddPanel(parent, name), x, y);
    object.AddComponent<ui::Image>();
    auto& button = object.AddComponent<PedalButton>();
    ShellBuilder::LocalizedLabel(object, "Label", key);
    return button.GetHandle<PedalButton>();
}

// The controller is added before its children, because the steering, mode and pause buttons
// capture its handle and the labels, log and pedals are stored in its fields as they are made.
void Screen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& screen = root.AddComponent<FreeRideScreenController>();
    const auto self = screen.GetHandle<FreeRideScreenController>();

    GameObject& panel = ui::AddPanel(root, "UiPanel");
    screen.uiPanel = panel.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    screen.textTimer = ui::AddLabel(panel, "Timer").GetHandle<ui::Text>();
    screen.textPrizesCount = ui::AddLabel(panel, "PrizesCount").GetHandle<ui::Text>();
    screen.textNearestPrize = ui::AddLabel(panel, "NearestPrize").GetHandle<ui::Text>();
    GameObject& messages = ui::AddPanel(panel, "Messages");
    ui::AddLabel(messages, "Small");
    ui::AddLabel(messages, "Big");
    auto& log = messages.AddComponent<RaceEventMessageController>();
    // Points the log at its own object, the parent of the two labels just added.
    log.MessageHolder = messages.GetHandle();
    screen.eventLog = log.GetHandle<RaceEventMessageController>();

    for (auto [name, key, left, x] : {std::tuple{"Left", "race_steer_left", true, 0.08f},
                                      std::tuple{"Right", "race_steer_right", false, 0.22f}}) {
        // The click does nothing, since steering lasts from press to release; the SteerButton
        // added to the same object handles both.
        ui::Button& button = ShellBuilder::Button(panel, name, key, [] {});
        At(button.gameObject(), x, 0.15f);
        auto& steer = button.gameObject().AddComponent<SteerButton>();
        steer.screen = self;
        steer.left = left;
    }
    screen.handbrakeButton = Pedal(panel, "Handbrake", "free_ride_handbrake", 0.62f, 0.15f);
    screen.pedalBrake = Pedal(panel, "Brake", "free_ride_brake", 0.77f, 0.15f);
    screen.pedalGas = Pedal(panel, "Gas", "free_ride_gas", 0.92f, 0.15f);
    // Its label tells the steering mode it is in.
    ui::Button& mode = ui::AddButton(panel, "ControlSwitch", "");
    At(mode.gameObject(), 0.15f, 0.9f);
    screen.textControlMode = ui::LabelOf(mode.gameObject())->GetHandle<ui::Text>();
    // Captures the handle rather than the component reference and tests it first, so a click after
    // the screen is gone is ignored.
    mode.onClick.AddListener([self] {
        if (self) self->ControlSwitch();
    });
    ui::Button& pause = ShellBuilder::Button(panel, "Pause", "pause_title", [self] {
        if (self) self->PauseClick();
    });
    At(pause.gameObject(), 0.92f, 0.9f);

    // Added to the root beside UiPanel, not inside it, so the panel's CanvasGroup does not cover
    // it.
    ui::Image& blackout = ui::AddImage(root, "BlackoutBg", false);
    blackout.color = {0, 0, 0, 1};
    auto& group = blackout.gameObject().AddComponent<ui::CanvasGroup>();
    // Starts transparent and, below, inactive as well: showing the blackout takes both activating
    // the object and raising this alpha.
    group.alpha = 0;
    screen.blackoutBg = group.GetHandle<ui::CanvasGroup>();
    blackout.gameObject().SetActive(false);
}

}  // namespace

void Register() { ui::RegisterTemplate("Ui/Screens/RaceFreeRide", Screen); }

}  // namespace FreeRideScreenTemplate
