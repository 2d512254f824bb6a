/** @file ui_controller.cpp The screen stack, content scenes and dialogs. */
#include "ui/ui_controller.h"

#include <algorithm>
#include <optional>

#include "core/cache_manager.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "core/resources_manager.h"
#include "core/stack_trace.h"
#include "core/utils/string_utils.h"
#include "engine/engine.h"
#include "engine/ui/finger_tap_gesture.h"
#include "engine/ui/rect_transform.h"
#include "state/game_error_event.h"
#include "state/localization_manager.h"
#include "ui/default_templates.h"
#include "ui/dialog_controller.h"
#include "ui/error_dialog_controller.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_sound.h"

namespace {

// The error event's screen line. Asked of whichever UI lives, so the hook is never cleared.
std::optional<std::string> ScreenForErrors() {
    // Two kinds of "no screen" stay apart: nullopt when no controller is instantiated, an empty
    // string when one is but its stack holds no live screen.
    if (!UiController::IsInstantiated()) return std::nullopt;
    ScreenController* top = UiController::Instance()->GetCurrentScreen();
    return top ? ToString(top->Type) : std::string();
}

// OnDisable removes the listener with a handler built anew, so adding and removing both go through
// here to bind the same object and method.
Events::EventHandler GameErrorHandler(UiController* controller) {
    return Events::EventHandler::Bind(controller, &UiController::OnGameErrorForBus);
}

engine::GameObject& MakeParent(engine::GameObject& root, const char* name) {
    auto& object = engine::Engine::Current().CreateObject(name, &root);
    object.AddComponent<engine::ui::RectTransform>();
    return object;
}

}  // namespace

void UiController::Awake() {
    Singleton::Awake();
    GameErrorEvent::UiScreen = ScreenForErrors;
    engine::GameObject& self = gameObject();
    if (!self.GetComponent<engine::ui::Canvas>()) self.AddComponent<engine::ui::Canvas>();
    if (!self.GetComponent<engine::ui::GraphicRaycaster>())
        self.AddComponent<engine::ui::GraphicRaycaster>();
    // Taps on the 3D view behind the UI, for the screens that listen to them.
    if (!self.GetComponent<engine::ui::FingerTapGesture>()) self.AddComponent<engine::ui::FingerTapGesture>();
    // Parents already set are kept. The regular one is made before the overlay one, and both must
    // exist before the splash is instantiated under the overlay parent below.
    if (!regularParent) regularParent = MakeParent(self, "RegularParent").GetHandle();
    if (!alwaysOverlayParent)
        alwaysOverlayParent = MakeParent(self, "AlwaysOverlayParent").GetHandle();
    uiRaycaster = self.GetComponent<engine::ui::GraphicRaycaster>()
                      ->GetHandle<engine::ui::GraphicRaycaster>();
    // Comes ahead of the splash, the first template this method asks for. A missing splash is
    // logged and Awake carries on without it.
    DefaultTemplates::Register();
    if (!ResourcesManager::InstantiateTemplate(alwaysOverlayParent.Get(), kSplashPath))
        Console::Error(std::string("[UiController] splash template missing: ") + kSplashPath);
    canvas = self.GetComponent<engine::ui::Canvas>()->GetHandle<engine::ui::Canvas>();
}

void UiController::OnEnable() {
    EventManager::AddEventListener(GameErrorEvent::ID, GameErrorHandler(this));
}

void UiController::OnDisable() {
    EventManager::RemoveEventListener(GameErrorEvent::ID, GameErrorHandler(this));
}

void UiController::OnGameErrorForBus(GameErrorEvent& e) {
    ShowErrorDialog(e.text, e.techInfo);
}

// --- screens ---------------------------------------------------------------------------------

void UiController::Prune() {
    // A screen destroyed by other means than the stack leaves it.
    std::erase_if(screens, [](const engine::Handle<ScreenController>& s) {
        // The empty handle is tested first, since the second test dereferences it. A screen marked
        // for destruction counts as gone even while its handle still resolves.
        return !s || s->gameObject().IsPendingDestroy();
    });
}

// Applies the same test as Prune but leaves the stack alone, so const callers can use it.
// Positions in the result can differ from those in `screens`, so don't hand them to DeleteScreen.
std::vector<ScreenController*> UiController::Screens() const {
    std::vector<ScreenController*> live;
    for (const auto& s : screens)
        if (s && !s->gameObject().IsPendingDestroy()) live.push_back(s.Get());
    return live;
}

ScreenController* UiController::ShowScreen(ScreenType _type, const std::any& _data,
                                           bool _keepHistory, bool) {
    return ShowScreen(kScreenPath, _type, _data, _keepHistory);
}

// Brings a screen of the given type to the top, reusing the one on the stack if there is one.
// `_data` reaches Initialize for a newly made screen; a reused one is just activated again.
// Returns null when the template is missing or carries no ScreenController.
ScreenController* UiController::ShowScreen(const std::string& path, ScreenType _type,
                                           const std::any& _data, bool _keepHistory) {
    // Must come first: the search and the loop below dereference the handles without checking
    // them.
    Prune();
    const std::string name = ToString(_type);
    const bool onStack = std::any_of(screens.begin(), screens.end(),
                                     [&](const auto& s) { return s->Type == _type; });

    // A screen that cannot be made must not cost the player the screens already open.
    std::shared_ptr<engine::Template> source;
    // `source` stays null when the type is on the stack. That is fine because the loop below then
    // stops at that screen and the method returns before `source` is dereferenced.
    if (!onStack) {
        source = ResourcesManager::LoadTemplate(path, {name});
        if (!source) {
            Console::Error("[UiController] screen template missing: " +
                           ResourcesManager::ToPath(path, {name}));
            return nullptr;
        }
    }

    // With Map, A, B on the stack, asking for A deletes B and returns A. Asking for a new C
    // without history deletes B and A and gives Map, C; with history nothing is deleted and the
    // result is Map, A, B, C.
    if (!screens.empty() && (onStack || !_keepHistory)) {
        while (!screens.empty()) {
            ScreenController* top = screens.back().Get();
            if (top->Type == _type) break;
            // Map survives as the bottom entry alone; higher up it is deleted like the rest. A
            // stack with another screen at the bottom is emptied.
            if (screens.size() == 1 && top->Type == ScreenType::Map) break;
            DeleteScreen(static_cast<int>(screens.size()) - 1);
        }
    }

    if (!screens.empty() && screens.back()->Type == _type) {
        ScreenController* top = screens.back().Get();
        // A screen that had another opened over it was deactivated then, so it has to be switched
        // on again.
        top->gameObject().SetActive(true);
        return top;
    }

    ScreenController* below = screens.empty() ? nullptr : screens.back().Get();
    if (below) below->gameObject().SetActive(false);
    engine::GameObject* object =
        engine::Engine::Current().Instantiate(*source, regularParent.Get());
    ScreenController* screen = object ? object->GetComponent<ScreenController>() : nullptr;
    if (!screen) {
        Console::Error("[UiController] screen template carries no screen: " + name);
        if (object) engine::Engine::Current().Destroy(*object);
        if (below) below->gameObject().SetActive(true);
        return nullptr;
    }
    // Pushed and given its Type before Initialize, so code running inside Initialize that asks for
    // the current screen gets this one.
    screens.push_back(screen->GetHandle<ScreenController>());
    screen->Type = _type;
    screen->Initialize(_data);
    UiSound::AddControlSounds(*object);
    LocalizationManager::ClearCache();
    return screen;
}

// An index out of range is ignored. The entry leaves the stack before the object is destroyed, and
// the screen beneath is not activated: that is up to the caller.
void UiController::DeleteScreen(int _index) {
    if (_index < 0 || static_cast<std::size_t>(_index) >= screens.size()) return;
    ScreenController* screen = screens[static_cast<std::size_t>(_index)].Get();
    screens.erase(screens.begin() + _index);
    if (!screen) return;
    // Stops the routines of the components on the screen's own object; those on its children are
    // not visited here.
    for (const auto& component : screen->gameObject().components()) component->StopAllRoutines();
    engine::Engine::Current().Destroy(screen->gameObject());
}

// Closing a screen that is not on the stack does nothing, and neither does null, since Prune has
// dropped the empty handles. With Map, A, B, closing B reactivates A if `_activateLast` is set;
// closing A leaves B, already active, as it is.
void UiController::CloseScreen(ScreenController* _screen, bool _activateLast) {
    Prune();
    for (int i = static_cast<int>(screens.size()) - 1; i >= 0; --i) {
        if (screens[static_cast<std::size_t>(i)].Get() != _screen) continue;
        DeleteScreen(i);
        if (_activateLast && !screens.empty() && !screens.back()->gameObject().activeSelf())
            screens.back()->gameObject().SetActive(true);
        return;
    }
}

void UiController::CloseAllScreens() {
    Prune();
    while (!screens.empty()) DeleteScreen(static_cast<int>(screens.size()) - 1);
}

ScreenController* UiController::GetCurrentScreen() const {
    const auto live = Screens();
    return live.empty() ? nullptr : live.back();
}

// --- content scenes --------------------------------------------------------------------------

bool UiController::IsSceneLoaded(const std::string& _toLoad) {
    return engine::Engine::Current().IsSceneLoaded(_toLoad);
}

// The name is taken by value because a coroutine outlives the call: a reference to a caller's
// temporary would dangle after the first suspension. An empty or already loaded name ends at once,
// with no unloading and no SceneLoaded call.
engine::Routine UiController::LoadScene(std::string _toLoad, bool _additive) {
    if (_toLoad.empty() || IsSceneLoaded(_toLoad)) co_return;
    co_yield UnloadScenes();
    auto& engine = engine::Engine::Current();
    // The other content scenes are already unloaded here, so a refused load leaves them gone and
    // SceneLoaded uncalled.
    if (!engine.LoadScene(
            _toLoad, _additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single))
        co_return;
    while (!IsSceneLoaded(_toLoad)) co_yield nullptr;
    // The scene is made active before SceneLoaded runs, so listeners already find it as the active
    // one.
    engine.SetActiveScene(_toLoad);
    if (SplashScreenController::IsInstantiated() && SplashScreenController::Instance()->IsActive())
        CacheManager::Clear();
    if (SceneLoaded) SceneLoaded(_toLoad);
}

// Keeps the first loaded scene and unloads the rest, then waits until one remains. The names are
// copied out beforehand so the loop doesn't read scene objects while unloading them.
engine::Routine UiController::UnloadScenes() {
    auto& engine = engine::Engine::Current();
    const auto loaded = engine.loadedScenes();
    std::vector<std::string> names;
    for (std::size_t i = 1; i < loaded.size(); ++i) names.push_back(loaded[i]->name());
    for (const auto& name : names) engine.UnloadScene(name);
    while (engine.loadedScenes().size() > 1) co_yield nullptr;
}

// --- dialogs and panels ----------------------------------------------------------------------

std::string UiController::OpeningSound(const std::string& _name) {
    // "Alerts" may stand anywhere in the name. "Alerts/GoldAlert" gives "UI/4090", while
    // "Alerts/AdsAlert" matches no case and yields the empty string, which PlayOpeningSound takes
    // as silence.
    if ((_name.find("Alerts") != std::string::npos && _name != "Alerts/AdsAlert") ||
        _name == "CratesInfoMarket" || _name == "Message")
        return "UI/4090";
    if (_name == "RaceLevelUpUser") return "UI/1420";
    if (_name == "Rewards") return "UI/1628";
    return {};
}

void UiController::PlayOpeningSound(const std::string& name) {
    if (const std::string clip = OpeningSound(name); !clip.empty()) UiSound::Play(clip);
}

// Coarser than OpeningSound: "Rewards" plays "UI/4090" here but "UI/1628" there, and names without
// a sound of their own are heard too.
void UiController::PlayOverlaySound(const std::string& name) {
    if (name != "Alerts/AdsAlert") UiSound::Play("UI/4090");
}

// A dialog placed under the top screen is hidden and destroyed with it; with no screen open the
// controller itself serves. The cast gives both branches a common type, as the two classes'
// pointers don't convert to each other.
engine::Component* UiController::DialogParent() {
    ScreenController* top = GetCurrentScreen();
    return top ? static_cast<engine::Component*>(top) : this;
}

engine::GameObject* UiController::InstantiateDialog(const std::string& name,
                                                    engine::GameObject* parent,
                                                    const std::string& path) {
    // Names hold folders ("Alerts/GoldAlert"), so the name goes in whole; the path check still
    // refuses one that climbs out of the resources.
    std::string full = path.empty() ? kDialogPath : path;
    // Replaces the first "{0}", three characters long; a path without one is used unchanged.
    if (const auto at = full.find("{0}"); at != std::string::npos) full.replace(at, 3, name);
    engine::GameObject* object = ResourcesManager::InstantiateTemplate(parent, full);
    if (!object) Console::Error("[UiController] dialog template missing: " + name);
    else UiSound::AddControlSounds(*object);
    return object;
}

// Unlike InstantiateDialog, the name goes in as a path argument and no control sounds are added.
// Null on failure, after logging.
engine::GameObject* UiController::InstantiatePanel(const std::string& name,
                                                   engine::GameObject* parent) {
    engine::GameObject* object = ResourcesManager::InstantiateTemplate(parent, kPanelPath, {name});
    if (!object) Console::Error("[UiController] panel template missing: " + name);
    return object;
}

ErrorDialogController* UiController::ShowErrorDialog(const std::string& _text,
                                                     const std::string& _techInfo) {
    std::string text = _text;
    if (ScreenController* top = GetCurrentScreen())
        text += StringUtils::Prefixed("\n", LocalizationManager::Get("error_info_screen", {ToString(top->Type)}));
    // Without technical details from the caller, the stack is captured here, while the call that
    // reported the error is still on it.
    const std::string techInfo = _techInfo.empty() ? CurrentStackTrace() : _techInfo;
    // Goes under the overlay parent rather than DialogParent, so closing or hiding the top screen
    // doesn't take the error with it.
    auto* dialog = ShowDialog<ErrorDialogController>("Error", alwaysOverlayParent.Get(), "");
    if (dialog) dialog->Initialize(text, techInfo);
    return dialog;
}
