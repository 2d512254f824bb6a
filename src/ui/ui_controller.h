/** @file ui_controller.h The UI canvas's manager: screen stack, dialogs and panels. */
#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "ui/screen_controller.h"
#include "ui/screen_type.h"

class DialogController;
class ErrorDialogController;
class GameErrorEvent;

/// Screens are children of `RegularParent`, bottom first; only the top one is active. Dialogs
/// open as the last child of their parent, so the latest is drawn above the others. Overlays
/// (the loading splash, the error dialog) go under `AlwaysOverlayParent`, above every screen.
///
/// A scene may set the canvas, the raycaster and the two parents; whatever it leaves out is made
/// when the controller wakes.
class UiController : public Singleton<UiController> {
public:
    static constexpr const char* kScreenPath = "Ui/Screens/{0}";
    static constexpr const char* kDialogPath = "Ui/Dialogs/{0}";
    static constexpr const char* kPanelPath = "Ui/Panels/{0}";
    static constexpr const char* kSplashPath = "Ui/SplashScreen";

    engine::Handle<engine::ui::GraphicRaycaster> uiRaycaster;
    engine::Handle<engine::GameObject> regularParent;
    engine::Handle<engine::GameObject> alwaysOverlayParent;
    engine::Handle<engine::ui::Canvas> canvas;
    std::vector<engine::Handle<ScreenController>> screens;

    engine::ui::GraphicRaycaster* UiRaycaster() const { return uiRaycaster.Get(); }
    engine::GameObject* RegularParent() const { return regularParent.Get(); }
    engine::GameObject* AlwaysOverlayParent() const { return alwaysOverlayParent.Get(); }
    /// The live screens, bottom first.
    std::vector<ScreenController*> Screens() const;

    // --- screens -------------------------------------------------------------------------
    /// The screen now on top, or none when the type has no template (the stack is then unchanged).
    ScreenController* ShowScreen(ScreenType _type, const std::any& _data = {},
                                 bool _keepHistory = false, bool _useAbsolutePath = false);
    /// As above with a path pattern whose "{0}" receives the type's name.
    ScreenController* ShowScreen(const std::string& path, ScreenType _type, const std::any& _data,
                                 bool _keepHistory);
    /// The screen now on top as a T, or none when it is not one (it stays on the stack).
    template <typename T>
    T* ShowScreen(ScreenType _type, const std::any& _data, bool _keepHistory) {
        return dynamic_cast<T*>(ShowScreen(_type, _data, _keepHistory, false));
    }
    void CloseScreen(ScreenController* _screen, bool _activateLast = true);
    void CloseAllScreens();
    ScreenController* GetCurrentScreen() const;
    /// The lowest screen of the type as a T.
    template <typename T>
    T* GetOpenedScreen(ScreenType _type) const {
        for (ScreenController* screen : Screens())
            if (screen->Type == _type) return dynamic_cast<T*>(screen);
        return nullptr;
    }
    void DeleteScreen(int _index);

    // --- content scenes ------------------------------------------------------------------
    static bool IsSceneLoaded(const std::string& _toLoad);
    static engine::Routine LoadScene(std::string _toLoad, bool _additive);
    /// Told the name of each scene `LoadScene` has loaded and made active; the analytics set it.
    static inline std::function<void(const std::string& scene)> SceneLoaded;
    /// Unloads every loaded scene but the first.
    static engine::Routine UnloadScenes();

    // --- dialogs and panels --------------------------------------------------------------
    /// Over the top screen (or the controller when no screen is open), with its opening sound.
    template <typename T = DialogController>
    T* ShowDialog(const std::string& _name, const std::string& _path = "") {
        PlayOpeningSound(_name);
        return ShowDialog<T>(_name, DialogParent(), _path);
    }
    /// Under the component's object, silently.
    template <typename T = DialogController>
    T* ShowDialog(const std::string& _name, engine::Component* _parent, const std::string& _path) {
        engine::GameObject* object =
            InstantiateDialog(_name, _parent ? &_parent->gameObject() : nullptr, _path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    /// Under the object, with "UI/4090" for every name but the ads alert.
    template <typename T = DialogController>
    T* ShowDialog(const std::string& _name, engine::GameObject* _transform,
                  const std::string& _path) {
        PlayOverlaySound(_name);
        engine::GameObject* object = InstantiateDialog(_name, _transform, _path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* LoadPanel(const std::string& _name, engine::GameObject* _parent) {
        engine::GameObject* object = InstantiatePanel(_name, _parent);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* LoadPanel(const std::string& _name, engine::Component* _parent) {
        return LoadPanel<T>(_name, _parent ? &_parent->gameObject() : nullptr);
    }
    /// The error dialog over everything; adds the line naming the top screen.
    ErrorDialogController* ShowErrorDialog(const std::string& _text,
                                           const std::string& _techInfo = "");

    /// The sound the name form of `ShowDialog` plays for a name; empty for none.
    static std::string OpeningSound(const std::string& _name);

    /// The bus's handler of "GameErrorEvent": the error dialog with the event's texts.
    void OnGameErrorForBus(GameErrorEvent& e);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Prune();
    engine::Component* DialogParent();
    void PlayOpeningSound(const std::string& name);
    void PlayOverlaySound(const std::string& name);
    engine::GameObject* InstantiateDialog(const std::string& name, engine::GameObject* parent,
                                          const std::string& path);
    engine::GameObject* InstantiatePanel(const std::string& name, engine::GameObject* parent);
};
