/** @file singleton_test.cpp Scene managers: found by type, warned of, searched again, looked up quietly. */
#include <gtest/gtest.h>

#include "common/engine_fixture.h"
#include "core/singleton.h"

namespace nightlane_test {
// Passes itself as the template argument, so the remembered instance and the type name in the
// warning belong to this class alone.
class SampleManager : public Singleton<SampleManager> {
public:
    // Lets a test tell which of two managers an access returned.
    int id = 0;
};
}  // namespace nightlane_test

namespace {

using nightlane_test::SampleManager;
using testing_support::EngineTest;
using testing_support::LogCapture;

TEST_F(EngineTest, MissingManagerWarnsWithFullTypeNameEveryAccess) {
    LogCapture log;
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    // Two accesses give two warnings, so a miss is neither cached nor reported just once.
    EXPECT_EQ(log.Count("No nightlane_test::SampleManager instance set"), 2);
    EXPECT_FALSE(SampleManager::IsInstantiated());
}

TEST_F(EngineTest, ManagerIsRememberedWhenItWakes) {
    // Holds back waking until EndBuild, which opens a gap where the manager exists but has not yet
    // registered itself.
    engine().BeginBuild();
    auto& m = engine().CreateObject("m").AddComponent<SampleManager>();
    EXPECT_FALSE(SampleManager::IsInstantiated());  // neither woken nor accessed
    engine().EndBuild();
    EXPECT_TRUE(SampleManager::IsInstantiated());
    EXPECT_EQ(SampleManager::Instance(), &m);
    engine().Destroy(m.gameObject());
    // Destroy takes effect in the frame that follows, so the check needs one frame to run first.
    Frames(1);
    EXPECT_FALSE(SampleManager::IsInstantiated());
}

TEST_F(EngineTest, InstanceIfAnyGivesOnlyTheRememberedLiveManagerAndNeverSearchesOrWarns) {
    LogCapture log;
    EXPECT_EQ(SampleManager::InstanceIfAny(), nullptr);
    engine().BeginBuild();
    auto& m = engine().CreateObject("m").AddComponent<SampleManager>();
    EXPECT_EQ(SampleManager::InstanceIfAny(), nullptr);  // present, but neither woken nor accessed
    // Instance searches the scene and remembers what it finds. That is why the quiet lookup on the
    // next line succeeds although the manager is still asleep.
    EXPECT_EQ(SampleManager::Instance(), &m);
    EXPECT_EQ(SampleManager::InstanceIfAny(), &m);
    // Must come before EndBuild, or the manager would wake. The lookup has to notice for itself
    // that the remembered object is gone.
    engine().DestroyImmediate(m.gameObject());  // it never woke, so it is still remembered
    EXPECT_EQ(SampleManager::InstanceIfAny(), nullptr);
    EXPECT_FALSE(SampleManager::IsInstantiated());
    engine().EndBuild();
    // Covers the whole test: the two quiet misses, the search that succeeded and the lookup after
    // destruction logged nothing.
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(EngineTest, DestroyingAnyManagerForgetsAndNextAccessSearchesAgain) {
    auto& first = engine().CreateObject("a").AddComponent<SampleManager>();
    auto& second = engine().CreateObject("b").AddComponent<SampleManager>();
    first.id = 1;
    second.id = 2;
    // With two live managers the one made first answers. The second one waking does not take its
    // place.
    EXPECT_EQ(SampleManager::Instance()->id, 1);
    engine().Destroy(second.gameObject());  // not the remembered one, yet it forgets
    Frames(1);
    EXPECT_FALSE(SampleManager::IsInstantiated());
    EXPECT_EQ(SampleManager::Instance()->id, 1);
    engine().Destroy(first.gameObject());
    Frames(1);
    // Capturing starts only here, so the single entry counted below must come from the access that
    // finds no manager left.
    LogCapture log;
    EXPECT_EQ(SampleManager::Instance(), nullptr);
    EXPECT_EQ(log.entries.size(), 1u);
}

}  // namespace

#include "core/service_locator.h"

namespace {
using testing_support::EngineTest;

struct IRaceResultSource {
    virtual ~IRaceResultSource() = default;
};
struct Source : IRaceResultSource {};
// Is both an engine component and a service, so the locator can be tested with an object whose
// life the engine ends.
class ComponentSource : public engine::Component, public IRaceResultSource {};

TEST(ServiceLocatorTest, LaterRegistrationReplacesAndDeregisterRemovesEither) {
    // The sources live on the stack and the locator hands back the very pointers it was given, so
    // the registration has to be gone before this test returns.
    Source first, second;
    ServiceLocator::Register<IRaceResultSource>(&first);
    ServiceLocator::Register<IRaceResultSource>(&second);
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), &second);
    EXPECT_EQ(ServiceLocator::Resolve<Source>(), nullptr);  // keyed by the type argument
    ServiceLocator::Deregister<IRaceResultSource>();         // whichever object it holds
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), nullptr);
    ServiceLocator::Reset();
}

// The locator must not hand out a pointer to a destroyed component, even though nobody
// deregistered it.
TEST_F(EngineTest, DestroyedComponentServiceResolvesToNone) {
    auto& source = engine().CreateObject("s").AddComponent<ComponentSource>();
    ServiceLocator::Register<IRaceResultSource>(&source);
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), static_cast<IRaceResultSource*>(&source));
    engine().Destroy(source.gameObject());
    Frames(1);
    EXPECT_EQ(ServiceLocator::Resolve<IRaceResultSource>(), nullptr);
    ServiceLocator::Reset();
}

}  // namespace
