/** @file donuts_templates.cpp The donuts screen's tree and its two result dialogs. */
#include "race/screens/donuts/donuts_templates.h"

#include <memory>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "race/screens/donuts/donuts_dial_readout.h"
#include "race/screens/donuts/donuts_loose_controller.h"
#include "race/screens/donuts/donuts_pedal_button.h"
#include "race/screens/donuts/donuts_screen_context.h"
#include "race/screens/donuts/donuts_screen_controller.h"
#include "race/screens/donuts/donuts_win_controller.h"
#include "state/localization_manager.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/screen_type.h"
#include "ui/shell_builder.h"
#include "ui/widgets/progress_bar.h"

namespace DonutsTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

/// An arc of the dial: turned and filled by the screen; drawn as a ring, so no bar of its own.
engine::Handle<ui::Image> Arc(GameObject& dial, const std::string& name) {
    // The fill is radial, so a fill amount sweeps round the circle instead of growing along an
    // edge. It starts at 0, which leaves the arc empty until the screen first sizes it.
    ui::Image& arc = ui::AddImage(dial, name, false);
    arc.fillMethod = ui::Image::FillMethod::Radial360;
    arc.SetFillAmount(0);
    return arc.GetHandle<ui::Image>();
}

// Builds the tree top down and hands each part the controllers need over as a handle. The context
// sits on the root, so the bound labels below name only a path such as "Speed"; parts without a
// path are driven through the handles stored in the screen and the readout. A handle left unset
// here stays empty in its controller.
void DonutsScreen(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<DonutsScreenContext>());
    auto& screen = root.AddComponent<DonutsScreenController>();
    const auto self = screen.GetHandle<DonutsScreenController>();

    sb::LocalizedLabel(root, "Title", "donuts_title");
    sb::BoundLabel(root, "PrizeTimer", "PrizeTimer", "Daily reset in {0}");
    screen.startButton = sb::Button(root, "Start", "donuts_start",
                                    [self] {
                                        // The button holds a handle, not a reference, so a press
                                        // that arrives after the screen is destroyed does nothing.
                                        if (self) self->StartHandler();
                                    })
                             .gameObject()
                             .GetHandle();

    GameObject& game = ui::AddPanel(root, "GameUi");
    screen.gameUi = game.AddComponent<ui::CanvasGroup>().GetHandle<ui::CanvasGroup>();
    auto& readout = game.AddComponent<DonutsDialReadout>();
    readout.screen = self;

    GameObject& count = ui::AddPanel(game, "Count");
    sb::LocalizedLabel(count, "Caption", "donuts_count");
    // The text shown until the readout writes the label; it is not bound to the context, unlike
    // the speed below.
    readout.count = ui::AddLabel(count, "Value", "1/5").GetHandle<ui::Text>();

    GameObject& speed = ui::AddPanel(game, "Speed");
    sb::BoundLabel(speed, "Value", "Speed", "{0} km/h");
    GameObject& speedBar = ui::AddPanel(speed, "SpeedBar");
    GameObject& speedFill = ui::AddFilledImage(speedBar, "Fill").gameObject();
    auto& simple = speedBar.AddComponent<ProgressBarSimple>();
    simple.Filler = speedFill.GetHandle();
    // The setter connects the context's "SpeedProgress" to the bar, and the bar in turn works on
    // the fill image; both links have to be set for the bar to move.
    auto& setter = speedBar.AddComponent<ProgressBarPercentageSetter>();
    setter.path = "SpeedProgress";
    setter.target = simple.GetHandle<ProgressBar>();

    GameObject& dial = ui::AddPanel(game, "Dial");
    // The names cross over here: the "StableBand" arc is the screen's normal filler and the
    // "IncreaseBand" arc its good one.
    screen.fillerNormal = Arc(dial, "StableBand");
    screen.fillerGood = Arc(dial, "IncreaseBand");
    screen.tachometer = ui::AddImage(dial, "Needle", false).gameObject().GetHandle();
    readout.dial = ui::AddLabel(dial, "Reading").GetHandle<ui::Text>();

    GameObject& donut = ui::AddPanel(game, "CurrentDonut");
    sb::LocalizedLabel(donut, "Caption", "donuts_current");
    ui::Image& ring = ui::AddFilledImage(donut, "Ring");
    ring.fillMethod = ui::Image::FillMethod::Radial360;
    screen.prizeProgress = ring.GetHandle<ui::Image>();

    GameObject& pedal = ui::AddPanel(game, "Pedal");
    auto* rect = pedal.GetComponent<ui::RectTransform>();
    // Both anchors are one point, at 85% of the panel's width and 20% of its height, so the
    // offsets alone give the size: a 180 by 180 square at any panel size. In a 1000 by 500 panel
    // it spans 760 to 940 and 10 to 190.
    rect->anchorMin = rect->anchorMax = {0.85f, 0.2f};
    rect->offsetMin = {-90, -90};
    rect->offsetMax = {90, 90};
    screen.pedalImage = pedal.AddComponent<ui::Image>().GetHandle<ui::Image>();
    pedal.AddComponent<DonutsPedalButton>();
    sb::LocalizedLabel(pedal, "Label", "donuts_pedal");
}

// The frame both result dialogs share. It has to run before CloseButton, which looks up the
// DialogCloseController added here.
template <typename Controller, typename Context>
Controller& Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    Controller& controller = root.AddComponent<Controller>();
    root.AddComponent<ui::DataContext>(std::make_shared<Context>());
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    return controller;
}

void CloseButton(GameObject& root) {
    // The component is used without a null test, so the root must already have been through
    // Dialog.
    auto closer = root.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    sb::Button(root, "Close", "close", [closer] {
        if (closer) closer->Close(true);
    });
}

void DonutsWin(GameObject& root) {
    Dialog<DonutsWinController, DonutsWinContext>(root);
    sb::LocalizedLabel(root, "Title", "donuts_win_title");
    CloseButton(root);
}

void DonutsLoose(GameObject& root) {
    // The description is bound, so its text comes from the DonutsLooseContext created here; the
    // win dialog's context is empty and its labels need no binding.
    Dialog<DonutsLooseController, DonutsLooseContext>(root);
    sb::LocalizedLabel(root, "Title", "donuts_loose_title");
    sb::BoundLabel(root, "Description", "Description");
    CloseButton(root);
}

}  // namespace

void Register() {
    ui::RegisterTemplate("Ui/Screens/" + ToString(ScreenType::Donuts), DonutsScreen);
    // The prefix is made a std::string so that + joins text even if the constant is a plain C
    // string.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::DONUTS_WIN, DonutsWin);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::DONUTS_LOOSE,
                         DonutsLoose);
}

}  // namespace DonutsTemplates
