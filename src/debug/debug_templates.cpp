/** @file debug_templates.cpp Factories of the debug panel and the log viewer. */
#include "debug/debug_templates.h"

#include <functional>
#include <memory>
#include <string>

#include "debug/benchmark_car_place_controller.h"
#include "debug/benchmark_screen_controller.h"
#include "debug/console_controller.h"
#include "debug/debug_server_utils_dialog_controller.h"
#include "debug/debug_track_screen_context.h"
#include "debug/fps_graph_controller.h"
#include "debug/hud_fps.h"
#include "debug/debug_track_screen_controller.h"
#include "debug/preferences_debug_context.h"
#include "debug/preferences_debug_controller.h"
#include "debug/show_full_log_controller.h"
#include "debug/show_full_log_item_context.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"

namespace DebugTemplates {
namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds the debug screens, dialogs and panels in code, one factory function for each template. A
// factory receives a root object, gives it a RectTransform and the components it needs, then adds
// the widgets. Widgets call the controller through listeners, the controller reaches widgets
// through handles stored in its fields, and bound texts and visibility go by property name through
// the root's DataContext. The track screen also receives two callbacks that rebuild its rows when
// the data changes. Register has to run before a template is asked for by its path.
template <typename T>
void Action(GameObject& parent, const std::string& label, T& controller, void (T::*method)()) {
    ui::AddButton(parent, label, label).onClick.AddListener(sb::Call(controller, method));
}

void PreferencesDebug(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<PreferencesDebugContext>());
    auto& panel = root.AddComponent<PreferencesDebugController>();
    using P = PreferencesDebugController;

    ui::InputField& password = ui::AddInputField(root, "Password", "Password");
    // The listener holds a handle instead of the panel reference, so an edit that ends after the
    // controller is gone does nothing.
    password.onEndEdit.AddListener([self = panel.GetHandle<P>()](const std::string& text) {
        if (self) self->OnEnterPasswordBtnHandler(text);
    });

    GameObject& actions = ui::AddPanel(root, "Actions");
    // One binding on this panel covers every group nested in it. The password field, the toast and
    // the footer hang on the root instead, so they stay visible while IsDebug is false and the
    // password can still be typed.
    sb::ShowWhile(root, actions, "IsDebug");
    GameObject& resources = ui::AddPanel(actions, "Resources");
    panel.resourcesDropdown = ui::AddDropdown(resources, "Resource", "Resource").GetHandle<ui::Dropdown>();
    panel.amountField = ui::AddInputField(resources, "Amount", "Amount").GetHandle<ui::InputField>();
    // Action uses its label as the button's object name too, so renaming a caption also renames
    // the object. It deduces the controller type from both the panel and the method pointer, so
    // the method must be declared in PreferencesDebugController itself; one inherited from a base
    // would not compile.
    Action(resources, "Add", panel, &P::OnAddResBtnHandler);
    Action(resources, "Remove", panel, &P::OnRemoveResBtnHandler);

    GameObject& resets = ui::AddPanel(actions, "Resets");
    Action(resets, "Restart time tasks", panel, &P::OnRestartTimeTasks);
    Action(resets, "Reset free market item", panel, &P::OnResetFreeMarketItemTimer);
    Action(resets, "Reset ads quest", panel, &P::OnResetAdsQuestCounterBtnHandler);
    Action(resets, "Reset ads crate mission", panel, &P::OnResetAdsReplacedCrateMissionCounterBtnHandler);
    Action(resets, "Reset ads league points", panel, &P::OnResetAdsDoubleRewardLeaguePointCounterBtnHandler);
    Action(resets, "Reset league cups", panel, &P::OnResetRaceLeagueCupsToDefaultValueBtnHandler);
    Action(resets, "Remove 15 cups", panel, &P::OnRemoveRaceLeagueCupsBtnHandler);
    Action(resets, "Cups refresh -4 h", panel, &P::OnRemoveRaceLeagueCupsRefreshTimeBtnHandler);
    Action(resets, "Refresh lucky chips", panel, &P::OnRefreshEventLuckyChips);
    Action(resets, "Regenerate series", panel, &P::OnRegenerateSeriesBtnHandler);
    Action(resets, "Remove purchases", panel, &P::OnRemovePurchasesCountHandler);

    GameObject& rateUs = ui::AddPanel(actions, "RateUs");
    Action(rateUs, "Rate me", panel, &P::OnRateMeBtnHandler);
    Action(rateUs, "Need rate us", panel, &P::OnSetupNeedShowRateUsBtnHandler);
    Action(rateUs, "Reset don't show", panel, &P::OnResetDontShowRateUsFlagBtnHandler);
    Action(rateUs, "Reset rate us date", panel, &P::OnResetLastAttemptShowRateUsDateBtnHandler);

    GameObject& services = ui::AddPanel(actions, "Services");
    GameObject& ads = ui::AddPanel(services, "AdsSwitch");
    ui::AddButton(ads, "SwitchAds", "").onClick.AddListener(sb::Call(panel, &P::OnSwitchOnOffAds));
    // children().back() is the button added one line above, so nothing may be added to this panel
    // in between. The caption comes from the AdsText property through the binding, which is why
    // this button does not go through Action with its fixed label.
    if (ui::Text* label = ui::LabelOf(*ads.children().back())) {
        label->gameObject().AddComponent<ui::TextBinding>().path = "AdsText";
    }
    Action(services, "Interstitial", panel, &P::OnShowInterstitialsAdBtnHandler);
    Action(services, "Rewarded video", panel, &P::OnShowRewardVideoAdBtnHandler);
    Action(services, "Refresh ads cache", panel, &P::OnRefreshAdsCacheStatusBtn);
    Action(services, "Custom notification", panel, &P::OnSendCustomNotification);
    Action(services, "Simple notification", panel, &P::OnSendSimpleNotification);
    Action(services, "App icon notification", panel, &P::OnSendWithAppIconNotification);
    Action(services, "Clear notifications", panel, &P::OnClearAllNotifications);
    Action(services, "Store page", panel, &P::OnStoreClick);
    Action(services, "Test event", panel, &P::OnIntegrationTestEventSend);
    Action(services, "Date settings", panel, &P::OnOpenDateTimeSettingsBtnHandler);
    Action(services, "Wi-Fi settings", panel, &P::OnOpenWiFiSettingsBtnHandler);
    Action(services, "Vibrate", panel, &P::OnClickVibrate);
    Action(services, "Nicknames", panel, &P::OnGenerateNickname);

    GameObject& tools = ui::AddPanel(actions, "Tools");
    Action(tools, "Show log", panel, &P::OnShowFullLogBtnHandler);
    Action(tools, "Benchmark", panel, &P::OnBenchmarkClick);
    Action(tools, "Clean cache", panel, &P::OnCleanAllCacheDataBtnHandler);
    Action(tools, "Generate error", panel, &P::OnGenerateErrorBtnHandler);
    // The button gets a panel of its own, as the ads switch does, and its caption follows
    // MatchmakingText in the same way.
    GameObject& matchmaking = ui::AddPanel(tools, "Matchmaking");
    ui::AddButton(matchmaking, "ChangeMatchmaking", "").onClick.AddListener(sb::Call(panel, &P::OnChangeMatchmaking));
    if (ui::Text* label = ui::LabelOf(*matchmaking.children().back()))
        label->gameObject().AddComponent<ui::TextBinding>().path = "MatchmakingText";

    GameObject& input = ui::AddPanel(actions, "Input");
    panel.accelerometerSensitivityField =
        ui::AddInputField(input, "AccelSensitivity", "Accel sensitivity").GetHandle<ui::InputField>();
    panel.joystickSensitivityField = ui::AddInputField(input, "JoystickSensitivity", "Joystick").GetHandle<ui::InputField>();
    panel.accelerometerNullZoneField = ui::AddInputField(input, "AccelNullZone", "Null zone").GetHandle<ui::InputField>();
    Action(input, "Save input", panel, &P::OnSaveJoysticks);

    GameObject& server = ui::AddPanel(actions, "Server");
    panel.uidField = ui::AddInputField(server, "Uid", "Uid").GetHandle<ui::InputField>();
    Action(server, "Load from server", panel, &P::OnLoadProfileFromServer);
    Action(server, "Save to server", panel, &P::OnSaveUserProfileToServer);

    GameObject& mode = ui::AddPanel(actions, "Mode");
    Action(mode, "Logger", panel, &P::OnEnableDisableLoggerBtnHandler);
    Action(mode, "Disable debug", panel, &P::OnDisableDebugBtnHandler);

    // The toast of the latest log line, over the panel.
    GameObject& toast = ui::AddPanel(root, "Toast");
    // ConsoleController::Start searches its children only for handles that are still unset, so
    // filling both here decides which image and text the toast uses. The image is added before the
    // text, the same order that Update keeps by moving the text to the end of its siblings.
    auto& console = toast.AddComponent<ConsoleController>();
    console.background = ui::AddImage(toast, "Background", false).GetHandle<ui::Image>();
    console.label = ui::AddLabel(toast, "Text").GetHandle<ui::Text>();

    GameObject& footer = ui::AddPanel(root, "Footer");
    sb::BoundLabel(footer, "Version", "Version");
    sb::BoundLabel(footer, "Clock", "CurrentTime");
}

void ShowFullLogItem(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The row starts with a context that holds no view model, so Date, Text and IsSeparator have
    // values to show only once one is put in.
    root.AddComponent<ui::DataContext>(std::shared_ptr<ui::ViewModel>());
    GameObject& line = ui::AddPanel(root, "Line");
    sb::BoundLabel(line, "Date", "Date");
    ui::Text& text = sb::BoundLabel(line, "Text", "Text");
    // The text and the separator hang on the same flag in opposite senses, so one of the two shows
    // at a time. The condition sits on the text object and not on the line, which leaves the date
    // visible on a separator row.
    sb::ShowWhile(root, text.gameObject(), "IsSeparator", true);
    ui::Text& separator = ui::AddLabel(line, "Separator", "-");
    sb::ShowWhile(root, separator.gameObject(), "IsSeparator");
}

void ShowFullLog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& viewer = root.AddComponent<ShowFullLogController>();
    ui::AddBlocker(root);
    ui::Dropdown& channels = ui::AddDropdown(root, "Channel", "Channel");
    viewer.channlesDropdown = channels.GetHandle<ui::Dropdown>();
    // The listener passes on the bare index, so the order of the dropdown's options is what gives
    // a channel its meaning in OnLogChannelChanged.
    channels.onValueChanged.AddListener([self = viewer.GetHandle<ShowFullLogController>()](int index) {
        if (self) self->OnLogChannelChanged(index);
    });
    ui::ScrollRect& scroll = ui::AddScrollView(root, "Log");
    viewer.scrollRect = scroll.GetHandle<ui::ScrollRect>();
    // The rows' parent is taken from the scroll view itself, so content and scrollRect must be set
    // from the same widget.
    viewer.content = scroll.content;
    sb::Button(root, "Close", "close", sb::Call(viewer, &ShowFullLogController::OnCloseBtnClickHandler));
}

/// A text field showing a text property and writing what is typed back into it.
void BoundField(GameObject& parent, const std::string& name, const std::string& label,
                engine::ui::ObservableProperty<std::string>& property, std::shared_ptr<void> owner = {}) {
    // The field starts with the property's present value, because the subscription below is there
    // for later changes. From then on text flows both ways: an ended edit assigns the property,
    // and a change of the property rewrites the field.
    ui::InputField& field = ui::AddInputField(parent, name, label, property.Get());
    // The owner keeps the property alive while the field may still be typed into.
    field.onEndEdit.AddListener([&property, owner](const std::string& text) { property = text; });
    // This callback captures the property by reference and leaves the owner out: the property
    // would otherwise hold a share of the object it lives in, and neither would be freed. The
    // handle covers the other direction, a field destroyed by a row rebuild while the property
    // lives on.
    property.Subscribe([handle = field.GetHandle<ui::InputField>(), &property] {
        if (auto* f = handle.Get()) f->SetText(property.Get());
    });
}

/// A toggle showing a bool property and writing a press back into it.
void BoundToggle(GameObject& parent, const std::string& name, engine::ui::ObservableProperty<bool>& property,
                 std::shared_ptr<void> owner = {}) {
    // The name doubles as the visible caption, which is why callers pass names with spaces, such
    // as "Ghost 2".
    ui::Toggle& toggle = ui::AddToggle(parent, name, name, property.Get());
    toggle.onValueChanged.AddListener([&property, owner](bool on) { property = on; });
    property.Subscribe([handle = toggle.GetHandle<ui::Toggle>(), &property] {
        // Set without notifying, because onValueChanged would assign the property again from
        // inside its own change callback.
        if (auto* t = handle.Get()) t->SetIsOnWithoutNotify(property.Get());
    });
}

// Empties a page before its rows are rebuilt. The parent itself is kept, since the rebuild
// callbacks hold a handle to it and would find nothing to fill if it went too.
void ClearChildren(GameObject& parent) {
    for (GameObject* child : parent.children()) engine::Engine::Current().Destroy(*child);
}

// Routes a dropdown's choice to a screen method that takes the index. The method's type is left
// open, so whatever pointer to member can be called on the screen with an int will do.
template <typename F>
void OnSelected(ui::Dropdown& dropdown, DebugTrackScreenController& screen, F method) {
    dropdown.onValueChanged.AddListener([self = screen.GetHandle<DebugTrackScreenController>(), method](int index) {
        if (self) (self.Get()->*method)(index);
    });
}

void DebugTrack(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    // The context is shared: the root's DataContext keeps it alive for as long as the component
    // exists, and the bound fields below refer straight to its properties.
    auto context = std::make_shared<DebugTrackScreenContext>();
    root.AddComponent<ui::DataContext>(context);
    auto& screen = root.AddComponent<DebugTrackScreenController>();
    using S = DebugTrackScreenController;
    auto self = screen.GetHandle<S>();

    GameObject& tabs = ui::AddPanel(root, "Tabs");
    for (const char* tab : {"Track", "Members", "Player"}) {
        // The property name is put together from the tab's name: "Track" gives "IsTrackTab", which
        // the ShowWhile of the track page must spell the same way. Capturing the pointer is
        // enough, as it points to a string literal that outlives the loop.
        sb::Option(tabs, tab, tab, std::string("Is") + tab + "Tab", [self, tab] {
            if (self) self->OnTabToggleChanged(tab);
        });
    }

    GameObject& track = ui::AddPanel(root, "TrackPage");
    sb::ShowWhile(root, track, "IsTrackTab");
    GameObject& choices = ui::AddPanel(track, "Choices");
    ui::Dropdown& tracks = ui::AddDropdown(choices, "TrackId", "Track");
    screen.tracksDropdown = tracks.GetHandle<ui::Dropdown>();
    OnSelected(tracks, screen, &S::OnTrackSelected);
    ui::Dropdown& kinds = ui::AddDropdown(choices, "RaceType", "Kind");
    screen.raceTypeDropdown = kinds.GetHandle<ui::Dropdown>();
    OnSelected(kinds, screen, &S::OnRaceTypeSelected);
    ui::Dropdown& starts = ui::AddDropdown(choices, "StartType", "Start");
    screen.startTypeDropdown = starts.GetHandle<ui::Dropdown>();
    OnSelected(starts, screen, &S::OnStartTypeSelected);
    ui::Dropdown& times = ui::AddDropdown(choices, "TimeOfDay", "Time");
    screen.timesOfDayDropdown = times.GetHandle<ui::Dropdown>();
    OnSelected(times, screen, &S::OnTimesOfDaySelected);
    GameObject& texts = ui::AddPanel(track, "Texts");
    // No owner is passed for these fields. Their properties belong to the context held by the root
    // above them, unlike the member rows below, whose objects can be replaced while a field still
    // exists.
    BoundField(texts, "Goal", "Goal", context->Goal);
    BoundField(texts, "Traffic", "Traffic", context->TrafficSet);
    BoundField(texts, "Lanes", "Lanes", context->TrafficUsingLanesSet);
    BoundField(texts, "Obstacles", "Obstacles", context->ObstaclesSet);
    BoundField(texts, "Jammer", "Jammer", context->JammerChargeSpeed);
    BoundToggle(texts, "Bot triggers", context->BotParamsTrigger);

    GameObject& members = ui::AddPanel(root, "MembersPage");
    sb::ShowWhile(root, members, "IsMembersTab");
    // Stored on the screen to be run whenever the member list changes. It captures just the page's
    // handle and receives the screen as an argument, so the callback does not hold a reference to
    // the object that stores it.
    screen.rebuildMemberRows = [rows = members.GetHandle()](S& s) {
        GameObject* page = rows.Get();
        if (!page) return;
        ClearChildren(*page);
        for (std::size_t i = 0; i < s.context->Members.size(); ++i) {
            // A copy of the shared pointer, not a reference into the list: each field's listener
            // takes a share, so a late edit still writes to a living MemberContext after the list
            // has been replaced.
            const auto owner = s.context->Members[i];
            MemberContext& m = *owner;
            // Rows are numbered from 1 for the reader: i = 0 builds "Member1" with the field
            // "Bot1" captioned "Bot 1", while the data stays at Members[0].
            const std::string n = std::to_string(i + 1);
            GameObject& row = ui::AddPanel(*page, "Member" + n);
            BoundToggle(row, "On " + n, m.Enabled, owner);
            BoundField(row, "Bot" + n, "Bot " + n, m.BotId, owner);
            BoundField(row, "Lane" + n, "Lane " + n, m.LaneNum, owner);
            BoundField(row, "Offset" + n, "Offset " + n, m.TimeOffset, owner);
            BoundField(row, "Replay" + n, "Replay " + n, m.Replay, owner);
            BoundField(row, "Params" + n, "Params " + n, m.ParametersDifference, owner);
            BoundField(row, "Weight" + n, "Weight " + n, m.WeightDifferece, owner);
            BoundToggle(row, "Ghost " + n, m.IsGhost, owner);
        }
    };

    GameObject& player = ui::AddPanel(root, "PlayerPage");
    sb::ShowWhile(root, player, "IsPlayerTab");
    GameObject& car = ui::AddPanel(player, "Car");
    ui::Dropdown& cars = ui::AddDropdown(car, "CarId", "Car");
    screen.carsDropdown = cars.GetHandle<ui::Dropdown>();
    OnSelected(cars, screen, &S::OnCarSelected);
    // The new state is not passed on, as the handler takes no argument; the switch itself is tied
    // to UsePlayerCarParams by name.
    sb::Switch(car, "OwnCar", "Own car", "UsePlayerCarParams", [self](bool) {
        if (self) self->OnUsePlayerCarParamsToggleChanged();
    });
    GameObject& parameters = ui::AddPanel(player, "Parameters");
    screen.rebuildParameterRows = [rows = parameters.GetHandle()](S& s) {
        GameObject* page = rows.Get();
        if (!page) return;
        ClearChildren(*page);
        // The parameter's name serves as object name and caption, read once when the row is built,
        // so a later change of Name shows only after another rebuild. Passing p as the owner
        // copies the shared pointer, which keeps Parameter valid for the field's listener.
        for (const auto& p : s.context->PlayerCarParameters) BoundField(*page, p->Name.Get(), p->Name.Get(), p->Parameter, p);
    };

    // Placed on the root and not on a page, so Start and Back are there whichever tab is open.
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    ui::AddButton(buttons, "Start", "Start").onClick.AddListener(sb::Call(screen, &S::OnStartRace));
    ui::AddButton(buttons, "Back", "Back").onClick.AddListener(sb::Call(screen, &S::OnBack));
}

// The display draws its own window in the immediate-mode pass.
void FrameRatePanel(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<HUDFPS>().keepHistory = true;
}

void FpsGraph(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& graph = root.AddComponent<FpsGraphController>();
    ui::AddBlocker(root);
    graph.countLabel = ui::AddLabel(root, "Count").GetHandle<ui::Text>();
    // The panel is left empty here and handed over as the parent for the graph's points.
    graph.pointsParent = ui::AddPanel(root, "Points").GetHandle();
    sb::Button(root, "Close", "close", sb::Call(graph, &FpsGraphController::OnCloseBtnHandler));
}

void DebugServerUtils(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& dialog = root.AddComponent<DebugServerUtilsDialogController>();
    ui::AddBlocker(root);
    // Initialize writes the uid through this handle and skips the text when it is unset, so the
    // label has to be in place before Initialize is called.
    dialog.uidText = ui::AddLabel(root, "Uid").GetHandle<ui::Text>();
    ui::AddButton(root, "ResetLeagueRating", "Reset league rating")
        .onClick.AddListener(sb::Call(dialog, &DebugServerUtilsDialogController::OnClickResetLeagueRating));
    sb::Button(root, "Close", "close", sb::Call(dialog, &DebugServerUtilsDialogController::OnCloseBtnHandler));
}

void Benchmark(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    auto& screen = root.AddComponent<BenchmarkScreenController>();
    using B = BenchmarkScreenController;
    GameObject& cars = ui::AddPanel(root, "Cars");
    screen.carsDropdown = ui::AddDropdown(cars, "Car", "Car").GetHandle<ui::Dropdown>();
    ui::AddButton(cars, "Add", "Add car").onClick.AddListener(sb::Call(screen, &B::AddBot));
    ui::AddButton(cars, "Clear", "Clear cars").onClick.AddListener(sb::Call(screen, &B::ClearCars));
    GameObject& props = ui::AddPanel(root, "Props");
    int index = 0;
    for (const char* prop : {"Lamps", "Barriers", "Crowd"}) {
        GameObject& row = ui::AddPanel(props, prop);
        // The index is captured by value because the loop goes on changing it: Lamps calls
        // PropSwitch(0), Barriers PropSwitch(1) and Crowd PropSwitch(2). A name inserted in the
        // middle would renumber those after it.
        ui::AddButton(row, prop, prop).onClick.AddListener([self = screen.GetHandle<B>(), index] {
            if (self) self->PropSwitch(index);
        });
        // The state labels are pushed in the same order as the indices, so propsButtonsText[1] is
        // the one beside Barriers. Their "True" is fixed text and must agree with the state the
        // props start in.
        screen.propsButtonsText.push_back(ui::AddLabel(row, std::string(prop) + "State", "True").GetHandle<ui::Text>());
        ++index;
    }
    GameObject& buttons = ui::AddPanel(root, "Buttons");
    ui::AddButton(buttons, "Settings", "Settings").onClick.AddListener(sb::Call(screen, &B::SettingsBtn));
    ui::AddButton(buttons, "Map", "Map").onClick.AddListener(sb::Call(screen, &B::Exit));
}

}  // namespace

// Kept apart from Register because a scene is registered on a given engine, while the templates
// below need none.
void RegisterScenes(engine::Engine& engine) { BenchmarkCarPlaceController::RegisterScene(engine); }

void Register() {
    ui::RegisterTemplate("Ui/Screens/Benchmark", Benchmark);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::DEBUG_SERVER_UTILS_DIALOG, DebugServerUtils);
    ui::RegisterTemplate("Ui/Panels/HUDFPS", FrameRatePanel);
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::FPS_GRAPH, FpsGraph);
    // The same factory is registered under two paths, so a change to DebugTrack shows in both
    // places.
    ui::RegisterTemplate("Ui/Screens/DebugTrack", DebugTrack);
    ui::RegisterTemplate(DebugTrackScreenController::kHubPath, DebugTrack);
    ui::RegisterTemplate(PreferencesDebugController::kTemplate, PreferencesDebug);
    // Dialog paths are the "Ui/Dialogs/" prefix and the dialog's name constant, so changing the
    // constant moves the template along with it.
    ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::SHOW_FULL_LOG, ShowFullLog);
    ui::RegisterTemplate(ShowFullLogController::kItemTemplate, ShowFullLogItem);
}

}  // namespace DebugTemplates
