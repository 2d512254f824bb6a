/** @file component_lookup_test.cpp Finding components by type, and the active state objects report as the hierarchy changes. */
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/physics/contact_listener.h"

namespace {

using testing_support::EngineTest;

struct Tagged {
    virtual ~Tagged() = default;
    int tag = 7;
};
struct Shared {
    virtual ~Shared() = default;
    int shared = 5;
};

class Plain : public engine::Component {};
// The Component after another base, so that a cast to it or from it moves the pointer.
class AfterAnother : public Tagged, public engine::Component {};
class Listener : public engine::Component, public engine::ContactListener {};
class DerivedListener : public Tagged, public Listener {};
class WithVirtualBase : public engine::Component, public virtual Shared {};
class DerivedFromVirtual : public Tagged, public WithVirtualBase {};

template <typename T>
void ExpectSameAsDynamicCast(engine::Component* c) {
    EXPECT_EQ(engine::ComponentCast<T>(c), dynamic_cast<T*>(c)) << typeid(*c).name() << " as " << typeid(T).name();
}

// The answers are kept per type: asked again, in any order, they must stay those of a cast.
TEST_F(EngineTest, AComponentCastAnswersAsADynamicCastEveryTime) {
    auto& object = engine().CreateObject("o");
    std::vector<engine::Component*> components{
        &object.AddComponent<Plain>(),           &object.AddComponent<AfterAnother>(),
        &object.AddComponent<Listener>(),        &object.AddComponent<DerivedListener>(),
        &object.AddComponent<WithVirtualBase>(), &object.AddComponent<DerivedFromVirtual>()};
    for (int round = 0; round < 3; ++round) {
        for (engine::Component* c : components) {
            ExpectSameAsDynamicCast<Plain>(c);
            ExpectSameAsDynamicCast<AfterAnother>(c);
            ExpectSameAsDynamicCast<Tagged>(c);
            ExpectSameAsDynamicCast<Listener>(c);
            ExpectSameAsDynamicCast<engine::ContactListener>(c);
            ExpectSameAsDynamicCast<const engine::ContactListener>(c);
            ExpectSameAsDynamicCast<Shared>(c);
            ExpectSameAsDynamicCast<WithVirtualBase>(c);
        }
        std::reverse(components.begin(), components.end());
    }
    EXPECT_EQ(engine::ComponentCast<Tagged>(nullptr), nullptr);
    // Through the pointer given back, the object is the one asked about.
    auto* derived = engine::ComponentCast<Shared>(components.front());
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->shared, 5);
}

TEST_F(EngineTest, GetComponentFindsTheFirstLiveOneOfTheTypeOrABaseOfIt) {
    auto& parent = engine().CreateObject("p");
    auto& child = engine().CreateObject("c", &parent);
    child.AddComponent<Plain>();
    auto& listener = parent.AddComponent<DerivedListener>();
    EXPECT_EQ(child.GetComponent<Listener>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Listener>(), &listener);
    EXPECT_EQ(child.GetComponentInParent<Tagged>(), static_cast<Tagged*>(&listener));
    auto& later = parent.AddComponent<Listener>();
    EXPECT_EQ(parent.GetComponent<Listener>(), &listener);
    engine().Destroy(listener);
    Frames(1);
    EXPECT_EQ(child.GetComponentInParent<Listener>(), &later);
    EXPECT_EQ(child.GetComponentInParent<Tagged>(), nullptr);
}

// An object's answer is kept between changes: every change up its chain must reach it.
TEST_F(EngineTest, ActiveInHierarchyFollowsEveryChangeAboveTheObject) {
    auto& top = engine().CreateObject("top");
    auto& middle = engine().CreateObject("middle", &top);
    auto& leaf = engine().CreateObject("leaf", &middle);
    auto& elsewhere = engine().CreateObject("elsewhere");
    EXPECT_TRUE(leaf.activeInHierarchy());
    top.SetActive(false);
    EXPECT_FALSE(leaf.activeInHierarchy());
    EXPECT_FALSE(middle.activeInHierarchy());
    top.SetActive(true);
    EXPECT_TRUE(leaf.activeInHierarchy());
    elsewhere.SetActive(false);
    leaf.SetParent(&elsewhere);
    EXPECT_FALSE(leaf.activeInHierarchy());
    leaf.SetParent(nullptr);
    EXPECT_TRUE(leaf.activeInHierarchy());
    leaf.SetParent(&middle);
    EXPECT_TRUE(leaf.activeInHierarchy());
    const auto keep = leaf.shared_from_this();
    engine().DestroyImmediate(middle);
    EXPECT_FALSE(keep->activeInHierarchy());
    EXPECT_TRUE(top.activeInHierarchy());
}

}  // namespace
