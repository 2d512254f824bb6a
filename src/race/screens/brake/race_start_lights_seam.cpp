/** @file race_start_lights_seam.cpp The lights' countdown. */
#include "race/screens/brake/race_start_lights_seam.h"

#include <string>

#include "engine/random.h"
#include "engine/time.h"
#include "engine/ui/graphic.h"

// Counts four lights to red, then turns all green and calls the event. Awake draws the random
// delays once, so a repeated countdown on the same widget keeps its timing.
void RaceStartLightsStandIn::Awake() {
    delay = engine::Random::Range(0.0f, 0.51f) + 0.5f;
    endDelay = engine::Random::Range(0.0f, 1.0f);
    Show();
}

void RaceStartLightsStandIn::StartCountdown() {
    elapsedTime = 0;
    currentLightIndex = 0;
    isCountdown = true;
    Show();
}

void RaceStartLightsStandIn::Update() { Step(engine::Time::DeltaTime()); }

void RaceStartLightsStandIn::Step(float seconds) {
    if (!isCountdown) return;
    elapsedTime += seconds;
    const float t = elapsedTime - startDelay;
    const int n = kLights;
    int& i = currentLightIndex;
    if (i <= n) {
        // One change per call at most. With delay 0.6 and endDelay 0.3 the reds come after 0.5,
        // 1.1, 1.7 and 2.3 s, green after 3.2 s.
        if (i < n && t > delay * i) {
            ++i;
            Show();
        } else if (i == n && t > delay * i + endDelay) {
            ++i;
            Show();
            allGreenEvent.Invoke();
        }
    }
    // The index is now 5, so counting stops one more delay after green.
    if (i > n && t > delay * i + endDelay) isCountdown = false;
}

void RaceStartLightsStandIn::Show() {
    engine::ui::Text* text = lightsText.Get();
    if (!text) return;
    std::string row;
    for (int k = 0; k < kLights; ++k) {
        if (k) row += " ";
        row += currentLightIndex > kLights ? "(G)" : k < currentLightIndex ? "(R)" : "( )";
    }
    text->text = row;
}
