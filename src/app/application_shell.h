/** @file application_shell.h Owner of the game's life: start-up, load, restore, saving, focus and quit. */
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/log.h"
#include "services/wendra/promo.h"
#include "state/application_manager.h"

namespace Events {
class Event;
}
class DialogController;
struct UserData;

/// The application manager of the start-up scene.
class ApplicationShell : public ApplicationManager {
public:
    engine::Handle<DialogController> errorDialog;

    static inline const std::array<std::string, 5> purchaseIDs{"bankitem_gold_2", "bankitem_gold_3", "bankitem_gold_4",
                                                                "bankitem_gold_5", "bankitem_gold_6"};
    static inline const std::array<std::string, 5> purchaseIDs_d1{"bankitem_gold_2_d1", "bankitem_gold_3_d1",
                                                                   "bankitem_gold_4_d1", "bankitem_gold_5_d1",
                                                                   "bankitem_gold_6_d1"};
    static inline const std::array<std::string, 5> purchaseIDs_d2{"bankitem_gold_2_d2", "bankitem_gold_3_d2",
                                                                   "bankitem_gold_4_d2", "bankitem_gold_5_d2",
                                                                   "bankitem_gold_6_d2"};
    static inline const std::array<std::string, 5> purchaseIDs_d3{"bankitem_gold_2_d3", "bankitem_gold_3_d3",
                                                                   "bankitem_gold_4_d3", "bankitem_gold_5_d3",
                                                                   "bankitem_gold_6_d3"};
    /// Products the promotion service promotes; only ever appended to.
    static inline std::vector<std::string> promoIDs;

    /// The text of the permission rationale window.
    static constexpr const char* kStoragePermissionRationale = "We need permission to write data to save your progress.";
    static constexpr const char* kStoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

    void LoadGame() override;
    void GetPromo();
    void PromoCB(const std::vector<Wendra::Promo::Item>& items);

    void Restore(bool forced) override;
    /// True from `LoadGame` until that load has ended on a screen.
    bool IsLoading() const { return loading_; }
    void OnSaveGameEvent(Events::Event& e);
    /// The deferred save that rides on overlay shows.
    engine::Routine SaveAndSyncronizeShedulled();
    /// Saves at once.
    engine::Routine SaveAndSyncronize();

    /// Any thread: hands exceptions to the main loop.
    void CaptureLogThread(const std::string& text, const std::string& stack, engine::LogType type);
    void HandleUnhandledError(const std::string& text, const std::string& stack);

    void ClaimFirstCar();
    void CheckToRestoreFuel();
    void ChechToUpdatePromoCar();
    void UpdateRestoreTimers();
    /// Pending delayed calls (the timer checks).
    std::size_t DelayedCallCount() const { return delayedCalls_.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine StartSequence();
    engine::Routine StoragePermissionRoutine();
    engine::Routine LoadGameRoutineOnline();
    engine::Routine LoadGameRoutineOffline();
    engine::Routine RestoreRoutineOnline();
    static engine::Routine ShowErrorAndWait(const char* dialogName);

    /// How one try of the server part of a load or a restore ended: the server answered every
    /// request, one request got no answer or a failed one, or the try ended the routine (quit,
    /// reload).
    enum class Attempt { Answered, Failed, Ended };
    /// Tries until the server answers: "ErrorInternetDisabled" while there is no connection,
    /// "ErrorServerTimeout" after a try that failed on a live connection; each dialog alone,
    /// and the next try once it closes.
    static engine::Routine RetryOnline(std::function<engine::Routine(Attempt&)> attempt, Attempt& outcome);
    struct OnlineLoad;
    engine::Routine LoadAttemptOnline(OnlineLoad& run, Attempt& outcome);
    engine::Routine RestoreAttemptOnline(Attempt& outcome);
    /// A new profile; the good ones of the folder are kept aside first.
    std::shared_ptr<UserData> CreateNewProfile();
    /// Moves the saves aside under a dated name, clears the save folder and writes the settings and
    /// the stored configuration back.
    static void ClearSaveFolderKeepingProfile();
    void SaveOnLeave(const char* when);
    void QuitApplication();

    void Invoke(std::function<void()> call, float gameSeconds);
    void CancelInvoke() { delayedCalls_.clear(); }

    struct DelayedCall {
        float dueTime;
        std::function<void()> call;
    };
    std::vector<DelayedCall> delayedCalls_;
    bool loading_ = false;
    engine::Log::CallbackId logHook_ = 0;
};
