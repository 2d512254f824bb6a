/** @file resource_particle_test.cpp The resource particle's flights, their callbacks and the curves' reader. */
#include <gtest/gtest.h>

#include <memory>

#include "common/globals_fixture.h"
#include "economy/reserved_prizes_animation_config.h"
#include "economy/resource_particle_animation_controller.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace {

namespace ui = engine::ui;
using engine::GameObject;

class ParticleTest : public testing_support::GlobalsTest {
protected:
    ParticleTest() {
        canvas = &engine().CreateObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
        from = &Point("From", 100, 100);
        to = &Point("To", 300, 100);
        third = &Point("Third", 300, 500);
        // Curves that show where a flight is: the deviation lifts by 10 and the alpha is the time.
        curves = std::make_shared<ReservedPrizesAnimationConfig>(ReservedPrizesAnimationConfig::Neutral());
        // Constant over the whole flight, so the level path at y 100 is expected at 110 at every
        // step.
        curves->deviationCurve = engine::KeyframeCurve::Linear(0, 10, 1, 10);
        curves->alphaCurve = engine::KeyframeCurve::Linear(0, 0, 1, 1);
        // Falls from 1 to 0.5, which makes 0.75 the expected scale halfway.
        curves->scaleCurve = engine::KeyframeCurve::Linear(0, 1, 1, 0.5f);
    }

    // With both anchors on the canvas corner the offsets act as plain canvas coordinates, and 10
    // to either side centres the rectangle on (x, y).
    GameObject& Point(const char* name, float x, float y) {
        GameObject& object = engine().CreateObject(name, canvas);
        auto& rect = object.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.offsetMin = {x - 10, y - 10};
        rect.offsetMax = {x + 10, y + 10};
        return object;
    }
    // The config is set before the particle is handed out because Initialize takes its first step
    // inside the call, and that step already has to use these curves. Each flight needs a new
    // particle, since a finished one is destroyed.
    ResourceParticleAnimationController& Particle() {
        GameObject& object = engine().CreateObject("Particle", canvas);
        auto& rect = object.AddComponent<ui::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.offsetMax = {20, 20};
        object.AddComponent<ui::CanvasGroup>();
        auto& particle = object.AddComponent<ResourceParticleAnimationController>();
        particle.config = curves;
        return particle;
    }
    static ui::Vector2 Where(const ResourceParticleAnimationController& p) {
        return p.gameObject().GetComponent<ui::RectTransform>()->PivotPoint();
    }

    GameObject* canvas = nullptr;
    GameObject* from = nullptr;
    GameObject* to = nullptr;
    GameObject* third = nullptr;
    std::shared_ptr<ReservedPrizesAnimationConfig> curves;
};

TEST_F(ParticleTest, AOneLegFlightCallsBackOnceAfterTheFrameItArrivedAndIsGone) {
    auto& particle = Particle();
    // A handle turns false when its component is destroyed, so it can still be asked after the
    // flight, when the reference can't.
    const auto handle = particle.GetHandle<ResourceParticleAnimationController>();
    int calls = 0;
    particle.Initialize(1.0f, from, to, [&calls] { ++calls; }, false, true);
    EXPECT_NEAR(Where(particle).x, 100, 1e-3) << "the first step runs at once";
    EXPECT_NEAR(Where(particle).y, 110, 1e-3) << "plus the deviation";
    Frames(2, 0.25f);
    // Halfway in time: x = 100 + 200 * 0.5, alpha 0.5, scale 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(Where(particle).x, 200, 1e-3);
    EXPECT_NEAR(particle.group->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(particle.gameObject().transform().localScale.x, 0.75f, 1e-4);
    Frames(2, 0.25f);  // T reaches 1 in this frame
    EXPECT_NEAR(Where(particle).x, 300, 1e-3);
    // The arrival is shown for a frame before the callback runs, so the count is still 0 here and
    // 1 a frame later.
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    Frames(3, 0.25f);
    EXPECT_FALSE(handle);
    EXPECT_EQ(calls, 1);
}

TEST_F(ParticleTest, AnInverseFlightCallsBackEveryFrameFromTheFirstAndNotAtTheEnd) {
    auto& particle = Particle();
    int calls = 0;
    // The fifth argument turns the flight round and makes each step call back; the last one, false
    // here, leaves the scale alone.
    particle.Initialize(1.0f, from, to, [&calls] { ++calls; }, true, false);
    EXPECT_EQ(calls, 1) << "the first step";
    EXPECT_NEAR(Where(particle).x, 300, 1e-3) << "from the end towards the start";
    Frames(4, 0.25f);  // steps at 0.25, 0.5, 0.75, 1
    // One call from Initialize and four from the frames, the arriving step included.
    EXPECT_EQ(calls, 5);
    EXPECT_NEAR(Where(particle).x, 100, 1e-3);
    EXPECT_EQ(particle.gameObject().transform().localScale.x, 1.0f) << "without changeScale the scale stays";
    Frames(3, 0.25f);  // the flight has ended and its object may be gone: only the count is read
    EXPECT_EQ(calls, 5);
}

TEST_F(ParticleTest, ATwoLegFlightSpendsHalfTheTimeOnEachLegTheFirstOpaque) {
    auto& particle = Particle();
    int calls = 0;
    // Each leg gets 0.5 s of the one second, so a 0.25 s frame is half a leg.
    particle.Initialize(1.0f, from, to, third, [&calls] { ++calls; }, false);
    Frames(1, 0.25f);
    EXPECT_NEAR(Where(particle).x, 200, 1e-3);
    // The alpha curve would give 0.5 here; the first leg doesn't use it.
    EXPECT_EQ(particle.group->alpha, 1.0f);
    Frames(1, 0.25f);  // the first leg arrives
    EXPECT_NEAR(Where(particle).x, 300, 1e-3);
    EXPECT_NEAR(Where(particle).y, 110, 1e-3);
    // The second leg starts at its own time 0 in this frame, so the particle stays at (300, 110)
    // and the alpha curve, now in use, gives 0. Two more frames bring it to y 500 + 10.
    Frames(1, 0.25f);  // the second leg's first step, in the same frame
    EXPECT_NEAR(Where(particle).y, 110, 1e-3);
    EXPECT_EQ(particle.group->alpha, 0.0f);
    Frames(2, 0.25f);
    EXPECT_NEAR(Where(particle).y, 510, 1e-3);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ParticleTest, ALostTargetEndsTheFlightWithItsCallbackAndDisablingEndsItWithout) {
    auto& particle = Particle();
    const auto handle = particle.GetHandle<ResourceParticleAnimationController>();
    int calls = 0;
    particle.Initialize(1.0f, from, to, [&calls] { ++calls; }, false, false);
    Frames(1, 0.25f);
    // The target is gone from here on, which is why the later flights in this test go to the third
    // point.
    engine().DestroyImmediate(*to);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    Frames(1, 0.25f);
    EXPECT_FALSE(handle);

    auto& second = Particle();
    const auto gone = second.GetHandle<ResourceParticleAnimationController>();
    second.Initialize(1.0f, from, third, [&calls] { ++calls; }, false, false);
    Frames(1, 0.25f);
    second.SetEnabled(false);
    // More frames than the flight had left, so a late callback would show in the count.
    Frames(6, 0.25f);
    EXPECT_EQ(calls, 1) << "no callback for a disabled particle";
    EXPECT_FALSE(gone);

    // No time to fly: the flight ends at once, as if it had arrived.
    auto& instant = Particle();
    instant.Initialize(0.0f, from, third, [&calls] { ++calls; }, false, false);
    // The count goes from 1 to 2 with no frame in between: the callback runs inside Initialize.
    EXPECT_EQ(calls, 2);
}

TEST_F(ParticleTest, TheBuiltInCurvesLiftTheMiddleFadeAtTheEndAndShrink) {
    const auto builtIn = ReservedPrizesAnimationConfig::BuiltIn();
    ASSERT_TRUE(builtIn);
    EXPECT_NEAR(builtIn->deviationCurve.Evaluate(0.5f), 40, 1e-3);
    EXPECT_NEAR(builtIn->alphaCurve.Evaluate(0.5f), 1, 1e-3);
    EXPECT_NEAR(builtIn->alphaCurve.Evaluate(1), 0, 1e-3);
    EXPECT_NEAR(builtIn->scaleCurve.Evaluate(1), 0.6f, 1e-3);
    EXPECT_NEAR(builtIn->scaleCurveToSlot.Evaluate(1), 1.2f, 1e-3);
    EXPECT_NEAR(builtIn->scaleCurveToDialog.Evaluate(1), 0.5f, 1e-3);
}

TEST(ReservedPrizesCurves, AFitFileReadsAndAnUnfitOneLeavesStraightOpaqueUnscaledFlights) {
    const auto ok = ReservedPrizesAnimationConfig::Read(
        R"({"deviationCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 40}, {"time": 1, "value": 0}]}})",
        "ok.json");
    EXPECT_TRUE(ok.errors.empty());
    EXPECT_NEAR(ok.config.deviationCurve.Evaluate(0.5f), 40, 1e-4);
    EXPECT_EQ(ok.config.alphaCurve.Evaluate(0.3f), 1.0f) << "a curve the file leaves out stays neutral";

    // Text that is no JSON, a curve that is a number, a value too large for a float and a top
    // level that is no object.
    for (const char* text : {"not json", R"({"alphaCurve": 3})",
                             R"({"scaleCurve": {"keys": [{"time": 0, "value": 1e39}]}})", "[]"}) {
        const auto bad = ReservedPrizesAnimationConfig::Read(text, "bad.json");
        // Asserted, because the next line reads the first error.
        ASSERT_EQ(bad.errors.size(), 1u) << text;
        EXPECT_NE(bad.errors[0].find("bad.json"), std::string::npos) << bad.errors[0];
        EXPECT_EQ(bad.config.deviationCurve.Evaluate(0.5f), 0.0f) << text;
        EXPECT_EQ(bad.config.alphaCurve.Evaluate(0.5f), 1.0f) << text;
        EXPECT_EQ(bad.config.scaleCurve.Evaluate(0.5f), 1.0f) << text;
    }
}

}  // namespace
