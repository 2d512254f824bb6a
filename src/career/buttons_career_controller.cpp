/** @file buttons_career_controller.cpp The career button's share and the tour chapters. */
#include "career/buttons_career_controller.h"

#include <cmath>
#include <string>

#include "config/configurations.h"
#include "engine/game_object.h"
#include "engine/ui/ui_builder.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/splash_screen_controller.h"
#include "ui/ui_controller.h"

// Shows which share of the tour's missions is done, as a bar and a percentage, and opens the tour
// chapters on a click. Each time the component is enabled, UpdateProgress takes the last chapter
// and mission from the profile, has CompletedMissions count them against the configured tour and
// writes the result. The click starts a routine that brings up the splash screen before it changes
// the screen.
int ButtonsCareerController::CompletedMissions(const std::vector<TourConfig>& tour, int lastChapter, int lastMission) {
    // Needed for the second test below: with lastChapter −1 it would take chapter 0 as the current
    // one and count its missions.
    if (lastChapter < 0) return 0;
    int count = 0;
    // With lastChapter 2 and lastMission 3, chapters up to 2 count whole and chapter 3 adds its
    // missions numbered up to 3.
    for (const auto& mission : tour)
        if (mission.chapter <= lastChapter || (mission.chapter == lastChapter + 1 && mission.number <= lastMission))
            ++count;
    return count;
}

void ButtonsCareerController::UpdateProgress() {
    const auto& config = GlobalData::Configurations;
    const auto& user = GlobalData::UserProfile;
    float fraction = 0;
    // The tour's size is the divisor, so an empty tour stays at 0, as does a profile not yet
    // loaded.
    if (config && !config->Tour.empty() && user && user->UserProfileData) {
        const auto& p = *user->UserProfileData;
        const int done = CompletedMissions(config->Tour, p.TourLastChapter, p.TourLastMission);
        fraction = static_cast<float>(done) / static_cast<float>(config->Tour.size());
    }
    if (auto* bar = progress.Get()) bar->SetFillAmount(fraction);
    // Rounded to the nearest percent: 2 of 3 missions read "67%".
    if (auto* text = subTitle.Get()) text->text = std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%";
}

void ButtonsCareerController::OnClick() { StartRoutine(OpenChapters()); }

engine::Routine ButtonsCareerController::OpenChapters() {
    // The routine waits for the splash before going on; without one the screen opens directly.
    if (SplashScreenController::IsInstantiated())
        co_yield SplashScreenController::Instance()->ShowByType(SplashScreenType::DEFAULT);
    if (auto* ui = UiController::Instance()) ui->ShowScreen(ScreenType::TourChaptersScreen, {}, true);
}

ButtonsCareerController& ButtonsCareerController::AddTo(engine::GameObject& parent) {
    namespace ui = engine::ui;
    engine::GameObject& root = ui::AddPanel(parent, "CareerButton");
    auto& button = root.AddComponent<ButtonsCareerController>();
    const auto self = button.GetHandle<ButtonsCareerController>();
    ui::AddButton(root, "Career", "Career").onClick.AddListener([self] {
        if (self) self->OnClick();
    });
    button.subTitle = ui::AddLabel(root, "Done").GetHandle<ui::Text>();
    button.progress = ui::AddFilledImage(root, "Progress").GetHandle<ui::Image>();
    return button;
}
