/** @file splash_screen_controller.cpp Showing, replacing and hiding the loading overlays. */
#include "ui/splash_screen_controller.h"

#include "core/resources_manager.h"
#include "engine/engine.h"
#include "state/application_manager.h"
#include "ui/splash_screen_data_controllers.h"

// Maps each overlay type to its template and takes the current overlay through being made, shown,
// replaced and destroyed. The two typed shows ask Dropped first, remember the overlay they found,
// publish the new one in `current` and destroy the old one only once the new one is up. The
// routines suspend between steps, so another show or hide can run in the gap; they therefore
// finish with handles copied beforehand and not with whatever `current` holds by then.
SplashScreenTemplate TemplateOf(SplashScreenType type) {
    switch (type) {
        case SplashScreenType::DEFAULT:
            return {"Ui/SplashScreenDefault", true, false};
        case SplashScreenType::GAME_LOAD:
            return {"Ui/SplashScreenGameLoad", false, false};
        case SplashScreenType::BLACK:
            return {"Ui/SplashScreenBlack", true, false};
        case SplashScreenType::RACE_DRAG_SERIES:
            return {"Ui/SplashScreenRaceDragS", false, true};
        case SplashScreenType::RACE_DRIFT_SERIES:
            return {"Ui/SplashScreenRaceDriftS", false, true};
        case SplashScreenType::RACE_CROWD_SERIES:
            return {"Ui/SplashScreenRaceCrowdS", false, true};
        case SplashScreenType::RACE_TIMETRIALS_SERIES:
            return {"Ui/SplashScreenRaceTimeS", false, true};
        case SplashScreenType::RIVALS_LOAD:
            return {"Ui/SplashScreenSeries", false, false};
        case SplashScreenType::CAR_SWITCH:
            return {"Ui/SplashScreenCarSwitch", false, false};
        case SplashScreenType::RACE_GHOSTRACE_SERIES:
            return {"Ui/SplashScreenRaceGhostS", false, true};
        case SplashScreenType::RACE_DRAGNRACE_SERIES:
            return {"Ui/SplashScreenRaceDragNRace", false, true};
        case SplashScreenType::TOUR:
            return {"Ui/SplashScreenTour", false, true};
    }
    return {};
}

bool SplashScreenController::IsActive() const {
    const SplashScreenAnimator* overlay = current.Get();
    // An overlay marked for destruction counts as gone, so a show that follows a hide is not
    // dropped while the old object waits to be removed.
    return overlay && !overlay->gameObject().IsPendingDestroy();
}

bool SplashScreenController::Dropped(SplashScreenType type, bool forced) const {
    // With BLACK showing, a forced CAR_SWITCH goes through, but a forced BLACK or an unforced
    // CAR_SWITCH is dropped. With nothing showing, the old `currentType` is not consulted, so it
    // blocks nothing.
    return IsActive() && (!forced || currentType == type);
}

void SplashScreenController::DestroyOverlay(const engine::Handle<SplashScreenAnimator>& overlay) {
    // Destroy marks once; an overlay already on its way out is left alone.
    if (SplashScreenAnimator* o = overlay.Get()) engine::Engine::Current().Destroy(o->gameObject());
}

SplashScreenAnimator* SplashScreenController::CreateByType(SplashScreenType type,
                                                           const std::any& data) {
    const SplashScreenTemplate source = TemplateOf(type);
    if (source.path.empty()) return nullptr;
    engine::GameObject* object =
        source.cached ? ResourcesManager::InstantiateCachedTemplate(&gameObject(), source.path)
                      : ResourcesManager::InstantiateTemplate(&gameObject(), source.path);
    if (!object) return nullptr;
    // The data goes in before the caller starts the fade, so the overlay appears with its texts
    // already filled.
    if (source.takesData)
        if (auto* setUp = object->GetComponent<SplashScreenDataController>())
            setUp->Initialize(data);
    return object->GetComponent<SplashScreenAnimator>();
}

// `data` is taken by value so that the coroutine's frame owns a copy, whatever becomes of the
// caller's argument.
engine::Routine SplashScreenController::ShowByType(SplashScreenType type, bool forced,
                                                   std::any data) {
    if (Dropped(type, forced)) co_return;
    auto self = GetHandle<SplashScreenController>();
    const engine::Handle<SplashScreenAnimator> previous = current;
    currentType = type;
    SplashScreenAnimator* created = CreateByType(type, data);
    const engine::Handle<SplashScreenAnimator> shown =
        created ? created->GetHandle<SplashScreenAnimator>() : nullptr;
    // Set before the event and the fade, so listeners and a hide that starts mid-fade already find
    // the new overlay.
    current = shown;
    onShow.Invoke();
    if (created) co_yield created->Show();

    ApplicationManager* app = ApplicationManager::InstanceIfAny();
    // `ScheduledSave` is tested because calling an empty std::function throws.
    if (app && app->isSaveProfile && ScheduledSave) {
        co_yield ScheduledSave();
    } else {
        co_yield nullptr;
    }
    // The controller may have been destroyed while the routine was suspended.
    if (!self) co_return;
    // If no overlay could be made, `shown` is null and the previous one is still removed, leaving
    // nothing on screen.
    if (previous.Get() != shown.Get()) DestroyOverlay(previous);
    // Behind a shown overlay a stale car list costs the player nothing to refresh.
    if (BehindOverlay) BehindOverlay();
}

void SplashScreenController::ShowByTypeImmidiate(SplashScreenType type, bool forced,
                                                 const std::any& data) {
    if (Dropped(type, forced)) return;
    const engine::Handle<SplashScreenAnimator> previous = current;
    currentType = type;
    SplashScreenAnimator* created = CreateByType(type, data);
    current = created ? created->GetHandle<SplashScreenAnimator>() : nullptr;
    // Shown before the old overlay is destroyed, so the screen stays covered across the swap.
    if (created) created->ShowImidiate();
    onShow.Invoke();
    DestroyOverlay(previous);
}

void SplashScreenController::ShowGameLoad() {
    const engine::Handle<SplashScreenAnimator> previous = current;
    currentType = SplashScreenType::GAME_LOAD;
    // Only the path is needed: the GAME_LOAD entry is neither cached nor set up with data.
    engine::GameObject* object =
        ResourcesManager::InstantiateTemplate(&gameObject(), TemplateOf(currentType).path);
    SplashScreenAnimator* created = object ? object->GetComponent<SplashScreenAnimator>() : nullptr;
    current = created ? created->GetHandle<SplashScreenAnimator>() : nullptr;
    if (created) created->ShowImidiate();
    // A second call must not leave the first overlay covering the screen for good.
    if (previous.Get() != current.Get()) DestroyOverlay(previous);
}

engine::Routine SplashScreenController::Hide() {
    if (!IsActive()) co_return;
    auto self = GetHandle<SplashScreenController>();
    onHide.Invoke();
    const engine::Handle<SplashScreenAnimator> animated = current;
    co_yield animated->Hide();
    DestroyOverlay(animated);
    // If a show put overlay B in `current` while A was fading out, only A is destroyed and B stays
    // current.
    if (self && self->current.Get() == animated.Get()) self->current.Reset();
}

void SplashScreenController::HideImmidiately() {
    if (!IsActive()) return;
    onHide.Invoke();
    // Destroyed before the reset, which would otherwise lose the only handle to it here.
    DestroyOverlay(current);
    current.Reset();
}
