/** @file default_templates.cpp Factories of the built-in UI templates. */
#include "ui/default_templates.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_close_controller.h"
#include "ui/dialog_name_constants.h"
#include "ui/error_dialog_controller.h"
#include "ui/exit_dialog_controller.h"
#include "ui/loading_progress_bar_controller.h"
#include "ui/lucky_chips_alert_controller.h"
#include "ui/message_dialog_controller.h"
#include "ui/plain_alert.h"
#include "ui/screen_type.h"
#include "ui/shell_templates.h"
#include "ui/splash_screen_controller.h"
#include "ui/splash_screen_data_controllers.h"
#include "ui/stand_in_controllers.h"
#include "ui/stand_in_descriptions.h"
#include "ui/widgets/active_setters.h"
#include "ui/widgets/progress_bar.h"

namespace DefaultTemplates {
namespace {

using engine::GameObject;
namespace ui = engine::ui;

// By path, the stand-in template last registered there.
std::map<std::string, std::weak_ptr<engine::Template>>& StandIns() {
    static std::map<std::string, std::weak_ptr<engine::Template>> standIns;
    return standIns;
}

void Root(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
}

// The label's text comes from the view model property named by `path`, put into `format`:
// NeedChips at 12 with "Missing: {0}" reads "Missing: 12". The name is a plain string, so renaming
// a property means changing it here too; the compiler won't notice.
ui::Text& BoundLabel(GameObject& parent, const std::string& name, const std::string& path,
                     const std::string& format = "{0}") {
    ui::Text& label = ui::AddLabel(parent, name);
    auto& binding = label.gameObject().AddComponent<ui::TextBinding>();
    binding.path = path;
    binding.format = format;
    return label;
}

template <typename Call>
ui::Button& ActionButton(GameObject& parent, const std::string& name, const std::string& label,
                         Call call) {
    ui::Button& button = ui::AddButton(parent, name, label);
    button.onClick.AddListener(std::move(call));
    return button;
}

// A close control: the dialog's close controller ends it with the result.
void CloseButton(GameObject& dialog, const std::string& name, const std::string& label,
                 bool result) {
    // The dialog must already carry its DialogCloseController, as Dialog() arranges; the pointer
    // is used without a test.
    auto closer = dialog.GetComponent<DialogCloseController>()->GetHandle<DialogCloseController>();
    ActionButton(dialog, name, label, [closer, result] {
        if (closer) closer->Close(result);
    });
}

template <typename Controller, typename Context>
Controller& Dialog(GameObject& root) {
    Root(root);
    // Goes on before DialogCloseController, whose Awake searches for a DialogController from this
    // object upwards.
    Controller& controller = root.AddComponent<Controller>();
    root.AddComponent<ui::DataContext>(std::make_shared<Context>());
    root.AddComponent<DialogCloseController>();
    ui::AddBlocker(root);
    return controller;
}

// --- overlays --------------------------------------------------------------------------------

ui::CanvasGroup& Background(GameObject& root) {
    // The image itself is opaque black; the group added to it gives the animator one alpha to work
    // with.
    ui::Image& image = ui::AddImage(root, "Background");
    image.color = {0, 0, 0, 1};
    return image.gameObject().AddComponent<ui::CanvasGroup>();
}

// Passing null for `content` leaves just the background. Otherwise the new panel is handed back
// through the pointer, with a caption label only when the caption isn't empty.
template <typename Animator>
Animator& Overlay(GameObject& root, GameObject** content, const std::string& caption) {
    Root(root);
    Animator& animator = root.AddComponent<Animator>();
    animator.Bg = Background(root).template GetHandle<ui::CanvasGroup>();
    if (content) {
        *content = &ui::AddPanel(root, "Content");
        if (!caption.empty()) ui::AddLabel(**content, "Caption", caption);
    }
    return animator;
}

void FadedOverlay(GameObject& root, const std::string& caption) {
    GameObject* content = nullptr;
    auto& animator = Overlay<SplashScreen1Animator>(root, &content, caption);
    // Overlay has set `content` by now, because it was given a non-null address.
    animator.Content = content->GetHandle();
}

void GameLoadOverlay(GameObject& root) {
    GameObject* content = nullptr;
    auto& animator = Overlay<SplashScreen1Animator>(root, &content, "Loading");
    animator.Content = content->GetHandle();
    GameObject& bar = ui::AddPanel(*content, "LoadingBar");
    ui::AddImage(bar, "Track", false);
    GameObject& fill = ui::AddImage(bar, "Fill", false).gameObject();
    auto& simple = bar.AddComponent<ProgressBarSimple>();
    // The chain runs from the loading controller on the root to the bar, held as its base type
    // ProgressBar, and from the bar to this fill object.
    simple.Filler = fill.GetHandle();
    auto& loading = root.AddComponent<LoadingProgressBarController>();
    loading.progressBar = simple.GetHandle<ProgressBar>();
}

// The data controller is a parameter so that race overlays can share one layout. The empty caption
// leaves the panel to the two labels bound to the view model.
template <typename DataController>
void RaceOverlay(GameObject& root) {
    GameObject* content = nullptr;
    auto& animator = Overlay<SplashScreen3Animator>(root, &content, "");
    animator.Content = content->GetHandle();
    root.AddComponent<DataController>();
    root.AddComponent<ui::DataContext>(std::make_shared<SplashScreenDataContext>());
    BoundLabel(*content, "Title", "Title");
    BoundLabel(*content, "Description", "Description");
}

void RegisterOverlays() {
    ui::RegisterTemplateIfMissing("Ui/SplashScreen", [](GameObject& root) {
        Root(root);
        root.AddComponent<SplashScreenController>();
    });
    // Paths are taken from TemplateOf, so the registered path can't drift from the one listed for
    // the type.
    auto path = [](SplashScreenType type) { return TemplateOf(type).path; };
    ui::RegisterTemplateIfMissing(path(SplashScreenType::DEFAULT),
                                  [](GameObject& root) { FadedOverlay(root, "Loading"); });
    ui::RegisterTemplateIfMissing(path(SplashScreenType::GAME_LOAD), GameLoadOverlay);
    ui::RegisterTemplateIfMissing(path(SplashScreenType::BLACK), [](GameObject& root) {
        Overlay<SplashScreen2Animator>(root, nullptr, "");
    });
    ui::RegisterTemplateIfMissing(path(SplashScreenType::RIVALS_LOAD), [](GameObject& root) {
        FadedOverlay(root, "Looking for rivals");
    });
    ui::RegisterTemplateIfMissing(path(SplashScreenType::CAR_SWITCH), [](GameObject& root) {
        Overlay<SplashScreen2Animator>(root, nullptr, "");
    });
    ui::RegisterTemplateIfMissing(path(SplashScreenType::TOUR),
                                  RaceOverlay<SplashScreenTourStandIn>);
}

// --- the framework's dialogs -----------------------------------------------------------------

std::string DialogPath(const std::string& name) {
    return "Ui/Dialogs/" + name;
}

void RegisterDialogs() {
    ui::RegisterTemplateIfMissing(DialogPath(DialogNameConstants::ERROR), [](GameObject& root) {
        auto& dialog = Dialog<ErrorDialogController, ErrorDialogContext>(root);
        ui::AddLabel(root, "Title", "Error");
        BoundLabel(root, "Message", "Message");
        GameObject& details = ui::AddPanel(root, "Details");
        BoundLabel(details, "TechInfo", "TechInfo");
        // Ties the panel's visibility to IsAddDataVisible in the view model. The target is a
        // handle, so the button below, also named "Details", can't be mistaken for it.
        auto& visible = root.AddComponent<ActiveSetterWithInvert>();
        visible.path = "IsAddDataVisible";
        visible.target = details.GetHandle();
        auto self = dialog.GetHandle<ErrorDialogController>();
        ActionButton(root, "Details", "Details", [self] {
            if (self) self->SwitchView();
        });
        ActionButton(root, "Copy", "Copy", [self] {
            if (self) self->CopyErrorToBuffer();
        });
        CloseButton(root, "Ok", "OK", true);
    });
    ui::RegisterTemplateIfMissing(DialogPath(DialogNameConstants::EXIT), [](GameObject& root) {
        auto& dialog = Dialog<ExitDialogController, MessageDialogContext>(root);
        ui::AddLabel(root, "Title", "Leave the game?");
        // Both buttons call the controller's own handlers instead of using CloseButton, so no
        // result is fixed here.
        auto self = dialog.GetHandle<ExitDialogController>();
        ActionButton(root, "Exit", "Exit", [self] {
            if (self) self->OnExitBtnHandler();
        });
        ActionButton(root, "Cancel", "Cancel", [self] {
            if (self) self->OnCancelBtnHandler();
        });
    });
    ui::RegisterTemplateIfMissing(DialogPath(DialogNameConstants::MESSAGE), [](GameObject& root) {
        Dialog<MessageDialogController, MessageDialogContext>(root);
        BoundLabel(root, "Text", "Text");
        CloseButton(root, "Ok", "OK", true);
    });

    ui::RegisterTemplateIfMissing(
        DialogPath(DialogNameConstants::ALERT_LUCKY_CHIPS), [](GameObject& root) {
            auto& alert = Dialog<LuckyChipsAlertController, LuckyChipsAlertContext>(root);
            ui::AddLabel(root, "Title", "Not enough lucky chips");
            BoundLabel(root, "NeedChips", "NeedChips", "Missing: {0}");
            BoundLabel(root, "GoldPrice", "GoldPrice", "Gold: {0}");
            BoundLabel(root, "Amount", "AmountText");
            BoundLabel(root, "Buy", "BuyText");
            auto self = alert.GetHandle<LuckyChipsAlertController>();
            ActionButton(root, "Exchange", "Exchange", [self] {
                if (self) self->OnClickExchange();
            });
            // OK gives false here, unlike in the error and message dialogs: dismissing the alert
            // is not an exchange.
            CloseButton(root, "Ok", "OK", false);
        });
    // The alerts of resources that races pay: what is missing, and where it comes from.
    for (const auto& [name, title, line] : {
             // Each row holds the dialog name, the title and the text. All rows must deduce the
             // same tuple type, or the braced list doesn't compile.
             std::tuple{DialogNameConstants::ALERT_XP, "Player experience",
                        "Races give experience: race on to reach the next level."},
             std::tuple{DialogNameConstants::ALERT_XP_CAR, "Car experience",
                        "A car gains experience in its own races: race it to reach its next level."},
             std::tuple{DialogNameConstants::ALERT_TOURNAMENT_CURRENCY, "Not enough tournament currency",
                        "Tournament races pay tournament currency."},
             std::tuple{DialogNameConstants::ALERT_CHAMPIONSHIP_CURRENCY, "Not enough championship currency",
                        "Championship races pay championship currency."},
             std::tuple{DialogNameConstants::ALERT_CHAMPIONSHIP_TICKET, "No championship ticket",
                        "A championship race takes a ticket, and none is left."},
             std::tuple{DialogNameConstants::ALERT_ARENA_CURRENCY, "Not enough arena currency",
                        "Arena races pay arena currency."},
         })
        ui::RegisterTemplateIfMissing(DialogPath(name), [title = std::string(title), line = std::string(line)](GameObject& root) {
            // Title and text are string copies owned by the factory, since the rows are gone once
            // the loop ends.
            PlainAlert::Build(root, title, line);
        });
}

// --- stand-ins -------------------------------------------------------------------------------

void RegisterStandIns() {
    // Relies on the screen types being numbered from 0 without gaps: a count of 3 would visit 0, 1
    // and 2.
    for (int value = 0; value < kScreenTypeCount; ++value) {
        const ScreenType type = static_cast<ScreenType>(value);
        RegisterStandIn("Ui/Screens/" + ToString(type), [](GameObject& root) {
            Root(root);
            auto self = root.AddComponent<StandInScreenController>().GetHandle<StandInScreenController>();
            // The context is left without texts here, while the dialogs below fill theirs as they
            // are built.
            root.AddComponent<ui::DataContext>(std::make_shared<StandInContext>());
            BoundLabel(root, "Title", "Title");
            BoundLabel(root, "Description", "Description");
            BoundLabel(root, "Data", "DataText");
            ActionButton(root, "Back", "Back", [self] {
                if (self) self->Back();
            });
        });
    }
    for (const char* name : DialogNameConstants::kAll) {
        // Names that got a real template earlier are skipped inside RegisterStandIn, so the whole
        // list can be passed.
        RegisterStandIn(
            DialogPath(name), [name = std::string(name)](GameObject& root) {
                auto& dialog = Dialog<StandInDialogController, StandInContext>(root);
                dialog.dialogName = name;
                // Dialog() has just attached a StandInContext, so the cast finds it. For the
                // title, "Shop/Offer" would give "Offer"; a name without a slash stays whole,
                // because rfind returns npos and adding 1 wraps to 0.
                auto context = root.GetComponent<ui::DataContext>()->GetViewModelAs<StandInContext>();
                // Titled as the dialog's header names it, without the folder of its path.
                context->Title = name.substr(name.rfind('/') + 1) + " (stand-in)";
                context->Description = StandInDescription(name);
                BoundLabel(root, "Title", "Title");
                BoundLabel(root, "Description", "Description");
                CloseButton(root, "Close", "Close", true);
            });
    }
}

}  // namespace

void RegisterStandIn(const std::string& path, engine::ui::TemplateFactory factory) {
    // The first template at a path wins, which also makes a second call for the same path
    // harmless.
    if (!engine::Engine::Exists() || ui::HasTemplate(path)) return;
    ui::RegisterTemplate(path, std::move(factory));
    // Loads the template back to remember its identity. The map outlives an engine, so it holds a
    // weak pointer that doesn't keep the template alive; a later registration at the path
    // overwrites the entry.
    StandIns()[path] = engine::Engine::Current().resources().Load<engine::Template>(path);
}

bool IsStandIn(const std::string& path) {
    // Uses find because indexing would add an empty entry for every path asked about.
    auto it = StandIns().find(path);
    if (it == StandIns().end() || !engine::Engine::Exists()) return false;
    const auto current = engine::Engine::Current().resources().Load<engine::Template>(path);
    // Compares identity, so a replacement at the same path answers false. The null test matters:
    // an expired entry locks to null and would otherwise equal a missing template.
    return current && current == it->second.lock();
}

void Register() {
    RegisterOverlays();
    RegisterDialogs();
    ShellTemplates::Register();
    // Calling an empty std::function throws, so the hook is tested first.
    if (RegisterGameTemplates) RegisterGameTemplates();
    RegisterStandIns();
}

}  // namespace DefaultTemplates
