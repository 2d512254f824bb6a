/** @file application_manager.h Owner of the game's life: start-up, load, pause, resume and quit. */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/singleton.h"
#include "engine/log.h"
#include "platform/promo.h"
#include "services/social_network_type.h"

namespace Events {
// A forward declaration is enough, since the header only takes the event by reference.
class Event;
}

// Start launches a routine that prepares settings, hooks and sign-in; the sign-in callback then
// calls LoadGame. OnDestroy undoes the log hook and the save listener.
class ApplicationManager : public Singleton<ApplicationManager> {
public:
    // Scene settings.
    int saveSignalCount = 5;
    bool isOnline = true;
    bool isOnlineMatchmaking = true;
    // StartSequence copies this into two GlobalData flags, so a change made after that does not
    // reach them.
    bool showDebugMenu = true;
    SocialNetworkType socialPlatform = SocialNetworkType::GOOGLE_PLAY;
    SignInInteractivity signInInteractivity = SignInInteractivity::CanPromptOnce;

    // Run-time state.
    int clientVersion = 0;
    int savedCount = 0;
    // Raised by OnSaveGameEvent to mark a save as pending.
    bool isSaveProfile = false;
    bool isInitialized = false;
    bool pauseStatus = false;
    int configVersion = 0;

    // The three discount lists below keep this order, so one index means the same product in all
    // four.
    static inline const std::array<std::string, 5> purchaseIDs{"bankitem_gold_2", "bankitem_gold_3", "bankitem_gold_4",
                                                                "bankitem_gold_5", "bankitem_gold_6"};
    // Used by PromoCB for texts containing "30".
    static inline const std::array<std::string, 5> purchaseIDs_d1{"bankitem_gold_2_d1", "bankitem_gold_3_d1",
                                                                   "bankitem_gold_4_d1", "bankitem_gold_5_d1",
                                                                   "bankitem_gold_6_d1"};
    // Used by PromoCB for texts containing "50".
    static inline const std::array<std::string, 5> purchaseIDs_d2{"bankitem_gold_2_d2", "bankitem_gold_3_d2",
                                                                   "bankitem_gold_4_d2", "bankitem_gold_5_d2",
                                                                   "bankitem_gold_6_d2"};
    // Used by PromoCB for texts containing "70".
    static inline const std::array<std::string, 5> purchaseIDs_d3{"bankitem_gold_2_d3", "bankitem_gold_3_d3",
                                                                   "bankitem_gold_4_d3", "bankitem_gold_5_d3",
                                                                   "bankitem_gold_6_d3"};
    /// Products the promotion service promotes; only ever appended to.
    static inline std::vector<std::string> promoIDs;
    // This and the next value are placeholders until StartSequence stores the engine's own
    // settings in them.
    static inline float timeScaleBeforePause = 1;
    static inline float fixedDeltaTimeDefault = 0.3f;
    static inline float freeSilversTimer = 0;

    /// The text of the permission rationale window.
    static constexpr const char* kStoragePermissionRationale = "We need permission to write data to save your progress.";
    // Must match the platform's permission name exactly, as it is passed unchanged to the requests
    // and the rationale window.
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    void LoadGame();
    void GetPromo();
    // Also callable directly with a list of items; it touches only the static lists, not the
    // object's own fields.
    void PromoCB(const std::vector<Wendra::Promo::Item>& items);
    // Forwards errors and exceptions to the console and drops other log types; the stack is not
    // used.
    void CaptureLogThread(const std::string& text, const std::string& stack, engine::LogType type);
    void OnSaveGameEvent(Events::Event& e);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine StoragePermissionRoutine();

    // Needed to remove the callback again; 0 while none is registered.
    engine::Log::CallbackId logHook_ = 0;
};
