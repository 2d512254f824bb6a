/** @file user_profile_tab_controller.h The settings tab of the profile dialog: flag, privacy policy, gift code, time zone. */
#pragma once

#include <functional>
#include <string>

#include "engine/routine.h"

#include "engine/component.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}
namespace Events {
class Event;
}

class UserProfileTabController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> levelText;
    engine::Handle<engine::ui::Text> versionText;
    engine::Handle<engine::ui::Text> flagImage;  ///< the flag's name stands for its picture here

    void UpdateAttributes();
    void OnClickReadPP();
    void CodeTextEditEnded(const std::string& text);
    void SelectFlagHandler();
    void ChangeGMTHandler();
    void ChangeGMTDisabledHandler();
    void OnLaunchTutorial();
    void OnSaveProgress();
    /// Only while signed in.
    void OnLoadProgress();

    /// Set by the shell: the routines that need the server and the race.
    static inline std::function<engine::Routine()> SaveProgress;
    static inline std::function<engine::Routine()> LaunchTutorialRace;
    static inline std::function<engine::Routine()> LoadProgress;

protected:
    void Awake() override { UpdateAttributes(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFlagUpdated(Events::Event& e);
    void ShowFlag();
};
