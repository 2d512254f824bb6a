/** @file splash_screen_controller.h The full-screen loading overlays, one at a time. */
#pragma once

#include <any>
#include <functional>

#include "core/singleton.h"
#include "engine/handle.h"
#include "engine/routine.h"
#include "engine/ui/ui_event.h"
#include "ui/splash_screen_animator.h"
#include "ui/splash_screen_type.h"

/// Overlays are made under the controller's object. Shows and hides may overlap across frames:
/// a show replaces the overlay it found once the new one is fully shown; a hide removes only the
/// overlay it faded out, never one a later show made.
class SplashScreenController : public Singleton<SplashScreenController> {
public:
    engine::Handle<SplashScreenAnimator> current;
    SplashScreenType currentType = SplashScreenType::DEFAULT;
    /// An overlay starts to hide.
    engine::ui::UiEvent<> onHide;
    /// An overlay has been made.
    engine::ui::UiEvent<> onShow;

    /// The deferred profile save that an animated show runs when a save is pending; the
    /// application manager installs it.
    static inline std::function<engine::Routine()> ScheduledSave;
    /// Work an animated show does once the overlay covers the screen; the garage's car list
    /// installs its refresh.
    static inline std::function<void()> BehindOverlay;

    /// Animated. Dropped when an overlay shows and `forced` is false, or when the same type shows.
    engine::Routine ShowByType(SplashScreenType type, bool forced = false, std::any data = {});
    void ShowByTypeImmidiate(SplashScreenType type, bool forced = false, const std::any& data = {});
    engine::Routine Hide();
    void HideImmidiately();
    /// Whether an overlay shows.
    bool IsActive() const;
    /// The game-load overlay at once, at start-up.
    void ShowGameLoad();
    /// Makes the overlay of the type under the controller, set up with the data; none for a
    /// type without a template.
    SplashScreenAnimator* CreateByType(SplashScreenType type, const std::any& data);

private:
    bool Dropped(SplashScreenType type, bool forced) const;
    static void DestroyOverlay(const engine::Handle<SplashScreenAnimator>& overlay);
};
