/** @file application_manager.h What every part reads of the game's life: the scene settings, the run-time state, the pause, the time defaults and the free-silvers timer. */
#pragma once

#include "core/singleton.h"
#include "platform/social_network_type.h"

/// The shell derives from it and runs the start-up, load, restore and quit; a subsystem reaches
/// the shell only through the two calls it answers here.
class ApplicationManager : public Singleton<ApplicationManager> {
public:
    // Scene settings.
    int saveSignalCount = 5;
    bool isOnline = true;
    bool isOnlineMatchmaking = true;
    bool showDebugMenu = false;
    /// The in-game log's capture at start.
    bool debugLog = true;
    SocialNetworkType socialPlatform = SocialNetworkType::GOOGLE_PLAY;
    SignInInteractivity signInInteractivity = SignInInteractivity::CanPromptOnce;

    // Run-time state.
    int clientVersion = 0;
    int savedCount = 0;
    bool isSaveProfile = false;
    bool isInitialized = false;
    bool pauseStatus = false;
    int configVersion = 0;

    static inline float timeScaleBeforePause = 1;
    static inline float fixedDeltaTimeDefault = 0.3f;
    static inline float freeSilversTimer = 0;

    /// Stops a running load, restore or recovery and loads the game again.
    virtual void LoadGame() = 0;
    /// The restore after the background; `forced` runs it even while paused. Not forced, it does
    /// nothing while paused or while a load runs: the load checks the server itself.
    virtual void Restore(bool forced) = 0;
    bool IsNeedSave() const { return isSaveProfile; }

    static void Pause();
    static void Unpause();
    static bool IsPaused();
    static void ResetTimeDefaults();

    void StartAdsFreeSilversTimer(float seconds);

protected:
    void Update() override;

private:
    bool freeSilversRunning_ = false;
};
