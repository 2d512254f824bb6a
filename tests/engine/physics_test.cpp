/** @file physics_test.cpp The contact step: enter and exit, order, sweeping, filters, raycasts. */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/engine_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/contact_sweep.h"
#include "engine/physics/contact_table.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using testing_support::EngineTest;

// Shared log that every Ears appends to, so one vector holds the order of callbacks across
// objects. Tests compare it whole, which makes order as well as content part of each expectation.
std::vector<std::string> heard;

/// Writes "who:kind:other" for every callback its object gets.
class Ears : public engine::Component, public engine::ContactListener {
public:
    // The name noted is that of the object holding the other collider, not of its body. A collider
    // on a child object is therefore logged under the child's name.
    void OnTriggerEnter(BoxCollider& other) override { Note("enter", other.gameObject()); }
    void OnTriggerExit(BoxCollider& other) override { Note("exit", other.gameObject()); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Note("hit", *c.gameObject);
        // Keeps the velocity of the latest hit only; a second hit on the same object overwrites
        // it.
        relative = c.relativeVelocity;
    }
    void OnCollisionExit(const engine::Collision& c) override { Note("part", *c.gameObject); }
    Vector3 relative;

private:
    void Note(const char* kind, const GameObject& other) {
        heard.push_back(gameObject().name() + ":" + kind + ":" + other.name());
    }
};

class PhysicsTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so clearing here keeps one test's callbacks
    // out of the next. The 0.02 s step is what the distances in the tests rest on: a speed of 10
    // moves 0.2 m a step.
    PhysicsTest() {
        heard.clear();
        engine::Time::SetFixedDeltaTime(0.02f);
    }

    // Makes an object with a collider and no body, which counts as static until Body() is called
    // on it. The order of calls matters to tests, because the older collider of a pair hears
    // first.
    GameObject& Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false, bool listens = true) {
        GameObject& object = engine().CreateObject(name);
        object.transform().localPosition = at;
        auto& box = object.AddComponent<BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        // Ears goes on after the collider and before anything the test adds later. Tests that add
        // their own listener rely on Ears having logged the callback first.
        if (listens) object.AddComponent<Ears>();
        return object;
    }
    // Gives the object a body after its collider exists. A kinematic body with zero velocity stays
    // where its transform puts it, which many tests use as a car standing still.
    Rigidbody& Body(GameObject& object, Vector3 velocity, bool kinematic = false) {
        auto& body = object.AddComponent<Rigidbody>();
        body.isKinematic = kinematic;
        body.velocity = velocity;
        return body;
    }
    // One fixed step per frame.
    void Steps(int count) { Frames(count, 0.02f); }
};

// The car's collider sits on a child while the body is on the parent, so both the child and the
// body's object should hear each event, the child first.
TEST_F(PhysicsTest, EnterAndExitReachBothSidesOnceInCreationOrder) {
    Box("gate", {5, 0, 0}, {1, 4, 4}, true);
    Box("wall", {10, 0, 0}, {1, 4, 4}, true);
    GameObject& car = engine().CreateObject("car");
    Body(car, {10, 0, 0});  // 0.2 m a step
    GameObject& shell = engine().CreateObject("shell", &car);
    shell.AddComponent<BoxCollider>();
    shell.AddComponent<Ears>();
    car.AddComponent<Ears>();

    Steps(100);  // 20 m
    // For each event the gate or wall speaks first because its collider was created before the
    // shell. The car passes both volumes within its 20 m, the second of them ending at x = 10.5.
    const std::vector<std::string> expected{
        "gate:enter:shell", "shell:enter:gate", "car:enter:gate", "gate:exit:shell", "shell:exit:gate",
        "car:exit:gate",    "wall:enter:shell", "shell:enter:wall", "car:enter:wall", "wall:exit:shell",
        "shell:exit:wall",  "car:exit:wall"};
    EXPECT_EQ(heard, expected);
    EXPECT_EQ(engine().physics().ContactCount(), 0u);
}

// At the ends of the steps the car never overlaps the line. After one step it spans 1.9 to 2.9 in
// x, after two 4.3 to 5.3, while the line spans 2.99 to 3.01. Only the way swept during the second
// step touches it, and the exit follows a step later.
TEST_F(PhysicsTest, AThinVolumeIsNotSkippedAtTopSpeed) {
    Box("line", {3, 0, 0}, {0.02f, 4, 4}, true);
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 2});
    Body(car, {120, 0, 0});  // 2.4 m a step, over twice its own length

    Steps(10);
    EXPECT_EQ(heard, (std::vector<std::string>{"line:enter:car", "car:enter:line", "line:exit:car", "car:exit:line"}));
}

// The body's transform is written directly from x = 0 to x = 8, past the line at 3. Such a write
// is a jump and must report nothing, unlike the same distance covered by velocity.
TEST_F(PhysicsTest, ATeleportDoesNotSweepTheWayBetween) {
    Box("line", {3, 0, 0}, {0.02f, 4, 4}, true);
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1});
    Body(car, {}, true);
    Steps(1);
    car.transform().localPosition = {8, 0, 0};
    Steps(2);
    EXPECT_TRUE(heard.empty());
}

// Covers three ways a collider can go: disabled, destroyed and its object made inactive. Each must
// tell both sides of a contact that it ended.
TEST_F(PhysicsTest, DisablingOrDestroyingAColliderEndsItsContactsAtOnce) {
    GameObject& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1});
    Body(car, {}, true);
    Steps(1);
    ASSERT_EQ(heard.size(), 2u);

    heard.clear();
    // No step runs between this call and the check below, so the exits have to be told from inside
    // SetEnabled itself.
    zone.GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"zone:exit:car", "car:exit:zone"})) << "before any step";
    Steps(2);
    EXPECT_EQ(heard.size(), 2u) << "a disabled collider meets nothing";

    zone.GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(heard.size(), 4u) << "enabled again, it enters again";

    heard.clear();
    // A frame runs before the exits are checked here, whereas the disabling above and the
    // SetActive below are checked straight after the call.
    engine().Destroy(zone);
    Steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"zone:exit:car", "car:exit:zone"}));

    heard.clear();
    GameObject& other = Box("other", {0, 0, 0}, {4, 4, 4}, true);
    Steps(1);
    other.SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"car:enter:other", "other:enter:car", "car:exit:other", "other:exit:car"}))
        << "the car's collider is the older one, so it hears first";
}

TEST_F(PhysicsTest, PairsThatNeverReport) {
    // Each case describes one reason for silence. The boxes of a case fully overlap, so without
    // that reason they would be in contact.
    struct Case {
        const char* what;
        bool bodyOnA, bodyOnB, sameBody, ignoreLayers;
    };
    // The third case gives both objects a body of their own, so the layer table is the only thing
    // left that can keep the pair quiet.
    for (const Case& c : {Case{"two static colliders", false, false, false, false},
                          Case{"two colliders of one body", true, false, true, false},
                          Case{"layers ignored", true, true, false, true}}) {
        SCOPED_TRACE(c.what);
        heard.clear();
        GameObject& a = Box("a", {0, 0, 0}, {2, 2, 2});
        a.SetLayer(8);
        if (c.bodyOnA) Body(a, {}, true);
        // In the one-body case b is a child of a without a Rigidbody, so its collider belongs to
        // a's body. Otherwise it is an object of its own in the same place.
        GameObject& b = c.sameBody ? engine().CreateObject("b", &a) : Box("b", {0, 0, 0}, {2, 2, 2});
        if (c.sameBody) b.AddComponent<BoxCollider>();
        b.SetLayer(11);
        if (c.bodyOnB) Body(b, {}, true);
        // Set on every pass, with false in the first two cases, so those are silent for their own
        // reason and not because of the layers.
        engine::Physics::IgnoreLayerCollision(8, 11, c.ignoreLayers);
        Steps(2);
        EXPECT_TRUE(heard.empty());
        engine().DestroyImmediate(a);
        // As a child of a, b is not destroyed separately in the one-body case; the reference is
        // not used after its parent is gone.
        if (!c.sameBody) engine().DestroyImmediate(b);
    }
    // Asks with the layers swapped from the order they were set in. The last case left the pair
    // ignored, so the answer must still be true.
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(11, 8)) << "the table is symmetric";
    engine::Physics::IgnoreLayerCollision(8, 11, false);
    EXPECT_FALSE(engine::Physics::GetIgnoreLayerCollision(8, 11));
}

TEST_F(PhysicsTest, SolidContactsCarryTheRelativeVelocity) {
    GameObject& wall = Box("wall", {2, 0, 0}, {1, 4, 4});
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1});
    Body(car, {25, 0, 0});
    Steps(4);
    // Asserted rather than expected, because the two lines after it index into the log.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(heard[0], "wall:hit:car");
    EXPECT_EQ(heard[1], "car:hit:wall");
    // Each side gets its own velocity minus the other's: 25 - 0 for the car, 0 - 25 for the wall.
    // The two values must be opposite.
    EXPECT_FLOAT_EQ(car.GetComponent<Ears>()->relative.x, 25);
    EXPECT_FLOAT_EQ(wall.GetComponent<Ears>()->relative.x, -25);
}

// The contact is ended halfway through telling its enter. The trap has heard the enter and so must
// hear an exit, while the car's turn has not yet come.
TEST_F(PhysicsTest, AContactEndedFromItsOwnEnterIsToldOnlyToTheSidesThatHeardTheEnter) {
    struct Closer : engine::Component, engine::ContactListener {
        void OnTriggerEnter(BoxCollider& other) override { other.SetEnabled(false); }
    };
    GameObject& trap = Box("trap", {0, 0, 0}, {4, 4, 4}, true);
    // Closer comes after the Ears that Box added, so the trap's enter is already in the log when
    // the car's collider is disabled. That is why the log reads enter, then exit.
    trap.AddComponent<Closer>();
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1});
    Body(car, {}, true);
    Steps(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"trap:enter:car", "trap:exit:car"}))
        << "the car was disabled before it heard the enter, so it hears neither";
    EXPECT_EQ(engine().physics().ContactCount(), 0u);
}

TEST_F(PhysicsTest, AColliderDisabledInsideAnEnterCallbackHearsNoEnterOfItsOwn) {
    // Both gates are met in the same step; the first enter turns the second gate off, so its
    // enter is never told and, never entered, it has no exit either.
    struct Shutter : engine::Component, engine::ContactListener {
        BoxCollider* other = nullptr;
        void OnTriggerEnter(BoxCollider&) override {
            // The pointer is emptied before the call, so the shutter works once. When the second
            // gate is enabled again at the end of the test, nothing turns it off.
            if (other) std::exchange(other, nullptr)->SetEnabled(false);
        }
    };
    GameObject& first = Box("first", {0, 0, 0}, {4, 4, 4}, true);
    GameObject& second = Box("second", {0, 0, 0}, {4, 4, 4}, true);
    // The first gate's collider is older than the second's, so its enter is told first and can
    // still stop the second one's.
    first.AddComponent<Shutter>().other = second.GetComponent<BoxCollider>();
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1});
    Body(car, {}, true);
    Steps(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:enter:car", "car:enter:first"}));
    // The one contact left is the first gate with the car. The second gate's dropped enter must
    // not leave an entry behind, or enabling it again would bring no enter.
    EXPECT_EQ(engine().physics().ContactCount(), 1u);
    second.GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(heard.size(), 4u) << "enabled again, it enters";
}

// Destroys a body from a callback in the middle of the step that is still working on it. The step
// must not go on to use the removed body or its collider.
TEST_F(PhysicsTest, ABodyRemovedDuringTheStepIsNeitherMovedNorTold) {
    // The zone's enter with the first car destroys the second car at once, in the step both
    // reached the zone: the second car's enter is dropped and it is not moved again.
    struct Remover : engine::Component, engine::ContactListener {
        GameObject* victim = nullptr;
        void OnTriggerEnter(BoxCollider&) override {
            // The victim pointer is cleared before the object is destroyed, so a later enter
            // cannot destroy it a second time through a stale pointer.
            if (victim) engine::Engine::Current().DestroyImmediate(*std::exchange(victim, nullptr));
        }
    };
    GameObject& zone = Box("zone", {3, 0, 0}, {1, 4, 4}, true);
    GameObject& first = Box("first", {0, 0, 0}, {1, 1, 1});
    // The front face starts at 0.5 and the zone's near face is at 2.5, so the second step is the
    // one in which both cars reach it.
    Body(first, {50, 0, 0});  // 1 m a step
    // At z = 2 this car spans 1.5 to 2.5, which still overlaps the zone's -2 to 2 while staying
    // clear of the first car.
    GameObject& second = Box("second", {0, 0, 2}, {1, 1, 1});
    Rigidbody& doomed = Body(second, {50, 0, 0});
    // Interpolation makes the body take part in work done after the steps of a frame as well, so a
    // leftover reference to it would be used there too.
    doomed.interpolate = true;
    zone.AddComponent<Remover>().victim = &second;
    auto handle = second.GetHandle();
    Steps(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"zone:enter:first", "first:enter:zone"}));
    // The handle, taken while the object lived, must now test false: the object went during the
    // step, not at some later point.
    EXPECT_FALSE(handle);
    Frames(1, 0.03f);  // a step and an interpolation after the removal
    // The remaining contact is the first car with the zone. It now stands at x = 3, in the middle
    // of it.
    EXPECT_EQ(engine().physics().ContactCount(), 1u);
}

// The callback disables the car's own body while the contact is being told, and the position must
// stay as it was at that moment.
TEST_F(PhysicsTest, ABodyDisabledByAContactCallbackStopsMoving) {
    struct Brake : engine::Component, engine::ContactListener {
        Rigidbody* body = nullptr;
        void OnTriggerEnter(BoxCollider&) override {
            if (body) std::exchange(body, nullptr)->SetEnabled(false);
        }
    };
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1});
    Rigidbody& body = Body(car, {50, 0, 0});
    car.AddComponent<Brake>().body = &body;
    Box("zone", {3, 0, 0}, {1, 4, 4}, true);
    Steps(3);
    // The zone is met in the second step, when the car's centre is at 2 and its front face at 2.5,
    // exactly the zone's near face. A third step of movement would have put it at 3.
    const float stoppedAt = car.transform().localPosition.x;
    Steps(3);
    EXPECT_FLOAT_EQ(car.transform().localPosition.x, stoppedAt);
    EXPECT_FLOAT_EQ(stoppedAt, 2.0f) << "moved to the zone's edge, then no further";
}

TEST_F(PhysicsTest, AStaticColliderMovedByItsTransformIsMetWhereItNowIs) {
    // A collider without a body keeps its box from step to step; moving its object must still
    // move the box.
    GameObject& gate = Box("gate", {50, 0, 0}, {1, 4, 4}, true);
    GameObject& car = Box("car", {0, 0, 0}, {1, 1, 1});
    Body(car, {}, true);
    Steps(2);
    EXPECT_TRUE(heard.empty());
    // The gate is moved by writing its transform, with nothing telling the physics, so the next
    // step has to notice the change by itself.
    gate.transform().localPosition = {0, 0, 0};
    Steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"gate:enter:car", "car:enter:gate"}));
    GameObject& holder = engine().CreateObject("holder");
    gate.SetParent(&holder);
    // Only the parent moves here; the gate's own local position stays the same. Comparing local
    // positions alone would miss it.
    holder.transform().localPosition = {30, 0, 0};
    Steps(1);
    // The box went from 0 to 30 in this step, and the stretch it covered still includes the car at
    // 0. The exit therefore comes one step later, when it has stood still at 30.
    EXPECT_EQ(heard.size(), 2u) << "a moved box sweeps the way it came, as a body's does";
    Steps(1);
    EXPECT_EQ(heard.size(), 4u) << "moved with its parent, it leaves";
    // Centred at x = 30 and 80 wide, the box now spans -10 to 70, so the car at 0 is inside again.
    // A change of size must be noticed just as a change of place is.
    gate.GetComponent<BoxCollider>()->size = {80, 4, 4};
    Steps(1);
    EXPECT_EQ(heard.size(), 6u) << "grown, it reaches the car again";
}

TEST_F(PhysicsTest, CollidersSharingParentsFollowEveryMoveOfEachParent) {
    // A parent is compared once a step for all the colliders below it: each must still follow
    // it, one level up or two, and a move undone by the next step must be seen both times.
    GameObject& holder = engine().CreateObject("holder");
    // Builds a tree of two depths: a hangs directly below holder, b one level further down below
    // mid. Moving holder must carry both, moving mid only b.
    GameObject& mid = engine().CreateObject("mid");
    mid.SetParent(&holder);
    GameObject& a = Box("a", {}, {1, 4, 4}, true);
    a.SetParent(&holder);
    GameObject& b = Box("b", {}, {1, 4, 4}, true);
    b.SetParent(&mid);
    GameObject& car = Box("car", {}, {1, 1, 1});
    Body(car, {}, true);
    // Moved away before the first step, so the car has not yet met either box when the log is
    // first checked.
    holder.transform().localPosition = {50, 0, 0};
    Steps(2);
    EXPECT_TRUE(heard.empty());
    // Places both parents, runs one step and returns a copy of what was heard in it. The log is
    // cleared after the moves and before the step, so each result stands for one step alone.
    const auto step = [&](Vector3 holderAt, Vector3 midAt) {
        holder.transform().localPosition = holderAt;
        mid.transform().localPosition = midAt;
        heard.clear();
        Steps(1);
        return heard;
    };
    using Heard = std::vector<std::string>;
    const Heard bothEnter{"a:enter:car", "car:enter:a", "b:enter:car", "car:enter:b"};
    EXPECT_EQ(step({0, 0, 0}, {}), bothEnter);
    // The boxes travel from 0 to 50 in this step and their sweep still covers the car, so the
    // contact goes on without any event. The next call, with nothing moved, brings the exits.
    EXPECT_EQ(step({50, 0, 0}, {}), Heard{}) << "swept the way back";
    EXPECT_EQ(step({50, 0, 0}, {}), (Heard{"a:exit:car", "car:exit:a", "b:exit:car", "car:exit:b"}));
    EXPECT_EQ(step({0, 0, 0}, {}), bothEnter) << "back where it was, both are met again";
    // Holder stays and mid moves, so a is untouched while b sweeps from 0 to 30. Again the exit of
    // b waits for the following step.
    EXPECT_EQ(step({0, 0, 0}, {30, 0, 0}), Heard{});
    EXPECT_EQ(step({0, 0, 0}, {30, 0, 0}), (Heard{"b:exit:car", "car:exit:b"})) << "only the one below mid";
    EXPECT_EQ(step({0, 0, 0}, {}), (Heard{"b:enter:car", "car:enter:b"}));
    // The turn affects both boxes, but b sits on the pivot and merely turns in place over the car,
    // so it must stay in contact and say nothing.
    holder.transform().localRotation = engine::Quaternion::Euler(0, 90, 0);
    a.transform().localPosition = {0, 0, 3};
    EXPECT_EQ(step({0, 0, 0}, {}), Heard{}) << "turned with its parent, a is swept from where it was";
    // The turn carries a's local offset of 3 along z onto the x axis. Its 4 m depth now lies along
    // x as well, which leaves it 1 m from the origin at the nearest, outside the car's 0.5.
    EXPECT_EQ(step({0, 0, 0}, {}), (Heard{"a:exit:car", "car:exit:a"})) << "turned, a lies 3 m to the side and leaves";
}

// Compares the box the step uses with WorldBounds(), down to the last bit. A difference of one
// rounding would show as a missing enter or as an extra one.
TEST_F(PhysicsTest, ACollidersBoxAtItsParentsOriginIsTheOneItsOwnPoseGives) {
    // A car's colliders sit at its origin: their boxes must be exactly those the colliders' own
    // poses give, whatever the car's turn, its zeros' signs or the parents above it, as must a
    // collider's off the origin. A box whose face touches exactly is met; one a hair further is not.
    struct Case {
        const char* name;
        Vector3 at;
        engine::Quaternion turn;
        bool underTurnedParent;
        Vector3 colliderAt;
    };
    const Case cases[] = {
        {"turned", {12.3f, 0.7f, -4.1f}, engine::Quaternion::Euler(3, 37, -5), false, {}},
        {"signed zeros", {-0.0f, 0.0f, 5}, {-0.0f, 0.6f, -0.0f, 0.8f}, false, {}},
        {"under a turned parent", {4, 0, -0.0f}, engine::Quaternion::Euler(0, -71, 0), true, {}},
        {"off the car's origin", {12.3f, 0.7f, -4.1f}, engine::Quaternion::Euler(3, 37, -5), true, {0.5f, 0, 1.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        GameObject* top = nullptr;
        if (c.underTurnedParent) {
            top = &engine().CreateObject("traffic");
            top->transform().localPosition = {1, 2, 3};
            top->transform().localRotation = engine::Quaternion::Euler(0, 30, 0);
        }
        GameObject& car = engine().CreateObject("car");
        // With no turned parent wanted, top is null and the car stays a root object.
        car.SetParent(top);
        car.transform().localPosition = c.at;
        car.transform().localRotation = c.turn;
        GameObject& side = Box("side", c.colliderAt, {1.7f, 1.1f, 4.3f}, true);
        side.SetParent(&car);
        Body(car, {}, true);
        Steps(1);
        // Read after a step has run, this is the highest x the collider reaches. The two probes
        // below are placed against this value.
        const float face = side.GetComponent<BoxCollider>()->WorldBounds().max.x;
        // Static boxes 2 m wide whose low face lies at `x` exactly.
        const auto probe = [&](const std::string& name, float x) {
            // Adding 1 may round, and then taking 1 away would not give x back. The loops move the
            // centre one float at a time until centre - 1 is exactly x, and the check after them
            // confirms that such a centre was found.
            float centre = x + 1;
            while (centre - 1 < x) centre = std::nextafter(centre, INFINITY);
            while (centre - 1 > x) centre = std::nextafter(centre, -INFINITY);
            EXPECT_EQ(centre - 1, x);
            // The probe is 400 m in y and z, so its low x face alone decides whether it meets the
            // collider.
            return &Box(name, {centre, 0, 0}, {2, 400, 400}, true);
        };
        GameObject* touching = probe("touching", face);
        // One representable float past the face, the smallest gap there can be. This probe listens
        // like the other, so an enter with it would show up in the log.
        GameObject* beyond = probe("beyond", std::nextafter(face, INFINITY));
        Steps(1);
        EXPECT_EQ(heard, (std::vector<std::string>{"side:enter:touching", "touching:enter:side"}));
        // Destroys the root of the tree, top where there is one and the car otherwise, together
        // with both probes, so that no box of this case can meet those of the next.
        for (GameObject* object : {touching, beyond, top ? top : &car}) engine().Destroy(*object);
        // Runs a frame after the destruction before the next case builds its objects. Exits logged
        // here are cleared at the top of the loop.
        Steps(1);
    }
}

TEST_F(PhysicsTest, AFixedColliderLeavingAndComingBackBeforeOthersIsMetAgain) {
    // The fixed boxes are kept in place from step to step: one that leaves and comes back ahead
    // of the others shifts them all, and none of theirs may be lost or told twice.
    GameObject& first = Box("first", {}, {2, 2, 2}, true);
    Box("second", {}, {2, 2, 2}, true);
    Box("third", {1, 0, 0}, {4, 2, 2}, true);
    GameObject& car = Box("car", {}, {1, 1, 1});
    Body(car, {}, true);
    Steps(1);
    // Three boxes around one car, each pair told to both sides, gives six entries.
    EXPECT_EQ(heard.size(), 6u);
    heard.clear();
    auto& box = *first.GetComponent<BoxCollider>();
    box.SetEnabled(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:exit:car", "car:exit:first"}));
    heard.clear();
    // Removing the first box moves the others up in the list of fixed boxes. Their contacts must
    // carry on without an exit or a second enter.
    Steps(2);
    EXPECT_TRUE(heard.empty());
    box.SetEnabled(true);
    Steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first:enter:car", "car:enter:first"}));
    box.SetEnabled(false);
    // Disabling has already logged its exits, so they are cleared to leave only what the move
    // brings.
    heard.clear();
    // The car now spans 2.5 to 3.5. The second box ends at 1 and is left, the third reaches to 3
    // and is not. As a write to a body's transform is not swept, the exit comes in this very step.
    car.transform().localPosition = {3, 0, 0};
    Steps(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"second:exit:car", "car:exit:second"})) << "the third still reaches it";
}

// The transform shows a pose between the last two steps, while position() gives the newest one.
// The picture is thus up to a whole step behind the simulation.
TEST_F(PhysicsTest, InterpolatedBodiesShowThePoseBetweenSteps) {
    GameObject& car = engine().CreateObject("car");
    Rigidbody& body = Body(car, {10, 0, 0});
    body.interpolate = true;
    Frames(1, 0.03f);  // one step (0.2 m) and half of the next
    EXPECT_FLOAT_EQ(body.position().x, 0.2f);
    EXPECT_NEAR(car.transform().localPosition.x, 0.1f, 1e-5f) << "half way from the step before";
    // The 0.01 s left over from the first frame and this 0.01 s make up one full step with nothing
    // remaining. At the start of the interval the pose shown is that of the step before, 0.2,
    // although the body is at 0.4.
    Frames(1, 0.01f);  // the second step
    EXPECT_FLOAT_EQ(body.position().x, 0.4f);
    EXPECT_NEAR(car.transform().localPosition.x, 0.2f, 1e-5f);
}

TEST_F(PhysicsTest, KinematicMovesSetTheBodyVelocity) {
    GameObject& car = engine().CreateObject("car");
    Rigidbody& body = Body(car, {}, true);
    // Moving 0.5 m in one step of 0.02 s gives a velocity of 0.5 / 0.02 = 25.
    body.MovePosition({0.5f, 0, 0});
    Steps(1);
    EXPECT_FLOAT_EQ(car.transform().localPosition.x, 0.5f);
    EXPECT_FLOAT_EQ(body.velocity.x, 25);
    Steps(1);
    // With no new target the body did not move in this step, so its velocity must drop back to
    // zero and not keep the last value.
    EXPECT_FLOAT_EQ(body.velocity.x, 0);
}

TEST_F(PhysicsTest, RaycastsFindTheNearestBoxOnTheMaskedLayers) {
    GameObject& near = Box("near", {5, 0, 0}, {1, 1, 1}, false, false);
    near.SetLayer(11);
    GameObject& far = Box("far", {10, 0, 0}, {1, 1, 1}, false, false);
    far.SetLayer(16);
    GameObject& zone = Box("zone", {2, 0, 0}, {1, 1, 1}, true, false);
    zone.SetLayer(20);
    GameObject& turned = Box("turned", {0, 0, 8}, {2, 2, 2}, false, false);
    // A quaternion holds the sine and cosine of half the angle, so a turn of 45 degrees uses 22.5
    // degrees, or 0.3926991 radians.
    const float s = std::sin(0.3926991f);  // 45 degrees about y
    turned.transform().localRotation = {0, s, 0, std::cos(0.3926991f)};
    turned.SetLayer(16);

    struct Case {
        Vector3 origin, direction;
        int mask;
        bool triggers;
        const char* hit;  // none: a miss
        // For a hit this is the distance expected. For a miss a value above zero serves as the
        // ray's reach, and zero means the usual reach of 100.
        float distance;
    };
    const int all = engine::Physics::kAllLayers;
    for (const Case& c : {Case{{0, 0, 0}, {1, 0, 0}, all, true, "zone", 1.5f},
                          Case{{0, 0, 0}, {1, 0, 0}, all, false, "near", 4.5f},
                          Case{{0, 0, 0}, {3, 0, 0}, 1 << 16, true, "far", 9.5f},
                          Case{{0, 0, 0}, {1, 0, 0}, 1 << 16 | 1 << 11, true, "near", 4.5f},
                          Case{{5, 0, 0}, {1, 0, 0}, 1 << 11, true, nullptr, 0},  // starts inside
                          Case{{0, 0, 0}, {-1, 0, 0}, all, true, nullptr, 0},
                          Case{{0, 0, 0}, {0, 0, 1}, all, true, "turned", 8 - std::sqrt(2.0f)},
                          Case{{0, 0, 0}, {1, 0, 0}, 1 << 11, true, nullptr, 4.0f}}) {  // beyond the reach
        engine::RaycastHit hit;
        const float reach = c.distance > 0 && !c.hit ? c.distance : 100;
        const bool found = engine::Physics::Raycast(c.origin, c.direction, hit, reach, c.mask, c.triggers);
        SCOPED_TRACE(c.hit ? c.hit : "miss");
        // Asserted, because hit.collider is read below and is only expected to be filled in after
        // a hit.
        ASSERT_EQ(found, c.hit != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), c.hit);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    }
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 100, 1 << 11));
    // The normal points back against the ray, out of the face that was struck, and the point lies
    // on that face at 5 - 0.5.
    EXPECT_FLOAT_EQ(hit.normal.x, -1);
    EXPECT_FLOAT_EQ(hit.point.x, 4.5f);
}

// What a sweep of moving boxes beside fixed ones must find: every pair the every-pair test finds
// among both lists but those of two fixed boxes.
std::vector<engine::SweepPair> PairsWithAMovingBox(const std::vector<engine::SweepBox>& fixed,
                                                   const std::vector<engine::SweepBox>& moving) {
    std::vector<engine::SweepBox> all = fixed;
    all.insert(all.end(), moving.begin(), moving.end());
    std::set<std::uint64_t> fixedIds;
    // Boxes are told apart by id alone, so an id may not occur in both lists. Tests that copy a
    // box from one list to the other give the copy a new id for this reason.
    for (const auto& box : fixed) fixedIds.insert(box.id);
    std::vector<engine::SweepPair> pairs;
    // Filtering keeps the order in which AllPairs gives the pairs. Callers compare whole vectors,
    // so the sweep has to return its pairs in that order too.
    for (const auto& pair : engine::ContactSweep::AllPairs(all))
        if (!fixedIds.count(pair.first) || !fixedIds.count(pair.second)) pairs.push_back(pair);
    return pairs;
}

// The contacts' table against a plain map through inserts, erases (probe runs that wrap the
// table's end and shift back), growth and stamps.
TEST(ContactTableTest, KeepsEveryNumberAndItsLastStampAsAMapWould) {
    engine::ContactTable table;
    std::map<std::uint64_t, std::uint64_t> want;  // number -> stamp
    std::mt19937_64 random(3);
    for (int round = 0; round < 3000; ++round) {
        // Stamps start at 100, so they can never equal the 0 that a newly inserted number carries.
        // A new number thus counts as not yet seen in any round.
        const std::uint64_t stamp = 100 + static_cast<std::uint64_t>(round);
        // Few distinct numbers, so runs are long and the same ones come and go.
        for (int op = 0; op < 12; ++op) {
            // Gives 90 low values, each with one of three high halves, so 270 numbers at most.
            // Numbers that agree in their low 32 bits must still be kept apart, and 0 is never
            // used.
            const std::uint64_t key = 1 + random() % 90 + (random() % 3) * (1ull << 32);
            switch (random() % 3) {
            case 0:
                table.Insert(key);
                // emplace leaves an existing entry alone, so inserting a number that is already
                // there must not reset its stamp in the table either.
                want.emplace(key, 0);
                break;
            case 1:
                table.Erase(key);
                want.erase(key);
                break;
            default: {
                const auto it = want.find(key);
                // See answers Absent for a number not in the table, First when it was last seen
                // under another stamp, and Again when this stamp has already been given. The map
                // is updated after the answer is worked out, as the old stamp decides it.
                const auto expected = it == want.end()      ? engine::ContactTable::Seen::Absent
                                      : it->second == stamp ? engine::ContactTable::Seen::Again
                                                            : engine::ContactTable::Seen::First;
                if (it != want.end()) it->second = stamp;
                ASSERT_EQ(table.See(key, stamp), expected) << "round " << round;
            }
            }
        }
        ASSERT_EQ(table.size(), want.size());
        std::vector<std::uint64_t> unseen, expected;
        table.Unseen(stamp, unseen);
        for (const auto& [key, seen] : want)
            if (seen != stamp) expected.push_back(key);
        // The map yields its numbers in ascending order and the table need not, so its result is
        // sorted before the two are compared.
        std::sort(unseen.begin(), unseen.end());
        ASSERT_EQ(unseen, expected) << "round " << round;
        // Empties both every 500 rounds, so that filling the table again after Clear is covered as
        // well.
        if (round % 500 == 499) {
            table.Clear();
            want.clear();
        }
    }
}

// A box's bounds are its half axes turned by its rotation, summed unsigned: the same bits as
// turning each one with the rotation itself, special values and unnormalised rotations too.
TEST(BoxBoundsTest, AreTheRotatedHalfAxesBitForBit) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    const float specials[] = {0.0f, -0.0f, 1.0f, -1.0f, 0.5f, 1e-30f, -1e-38f, 3e38f, inf, -inf, nan};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> unit(-1, 1), size(0, 40);
    // Of the 33 possible picks 11 stand for a special value, so about one number in three is
    // special and most boxes contain several.
    std::uniform_int_distribution<int> pick(0, 3 * static_cast<int>(std::size(specials)) - 1);
    // Mostly ordinary numbers, now and then a special one in any place.
    const auto value = [&](float ordinary) {
        const int k = pick(random);
        return k < static_cast<int>(std::size(specials)) ? specials[k] : ordinary;
    };
    // Comparing the bytes tells -0.0 from 0.0, which == would not. Two NaNs count as equal
    // whatever their bits, since the payload is not part of what is checked.
    const auto same = [](float a, float b) {
        return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
    };
    for (int i = 0; i < 20000; ++i) {
        BoxCollider::Oriented box;
        box.center = {value(unit(random) * 500), value(unit(random) * 500), value(unit(random) * 500)};
        box.halfExtents = {value(size(random)), value(size(random)), value(size(random))};
        box.rotation = {value(unit(random)), value(unit(random)), value(unit(random)), value(unit(random))};
        const Vector3 ax = box.rotation * Vector3{box.halfExtents.x, 0, 0};
        const Vector3 ay = box.rotation * Vector3{0, box.halfExtents.y, 0};
        const Vector3 az = box.rotation * Vector3{0, 0, box.halfExtents.z};
        // Float addition depends on its order, so the sums run x, y, z. Another grouping could
        // differ in the last bit and fail the test.
        const Vector3 extent{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x),
                             std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
                             std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};
        const Vector3 low = box.center - extent, high = box.center + extent;
        const engine::Aabb bounds = BoxCollider::BoundsOf(box);
        const float want[6] = {low.x, low.y, low.z, high.x, high.y, high.z};
        const float got[6] = {bounds.min.x, bounds.min.y, bounds.min.z, bounds.max.x, bounds.max.y, bounds.max.z};
        for (int k = 0; k < 6; ++k) ASSERT_TRUE(same(want[k], got[k])) << "case " << i << ", value " << k;

        // A collider's bounds at a pose, made in one pass, are those of its world box there.
        BoxCollider collider;
        collider.center = {value(unit(random) * 3), value(unit(random) * 3), value(unit(random) * 3)};
        // The size in y is negated, so negative sizes are covered too, and the last number of the
        // pose below is negative as well. Both ways of getting the bounds must treat the signs
        // alike.
        collider.size = {value(size(random)), value(-size(random)), value(size(random))};
        const engine::PhysicsPose pose{box.center, box.rotation, {value(2), value(1), value(-0.5f)}};
        const engine::Aabb at = collider.BoundsAt(pose), of = BoxCollider::BoundsOf(collider.WorldBoxAt(pose));
        const float wantAt[6] = {of.min.x, of.min.y, of.min.z, of.max.x, of.max.y, of.max.z};
        const float gotAt[6] = {at.min.x, at.min.y, at.min.z, at.max.x, at.max.y, at.max.z};
        for (int k = 0; k < 6; ++k) ASSERT_TRUE(same(wantAt[k], gotAt[k])) << "pose case " << i << ", value " << k;
    }
}

// Checks the sweep against the plain test of every pair, on 20 random sets of boxes.
TEST(ContactSweepTest, FindsExactlyThePairsThatEveryPairTestFinds) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(0, 60), extent(0.1f, 4);
    for (int round = 0; round < 20; ++round) {
        std::vector<engine::SweepBox> boxes;
        for (std::uint64_t id = 1; id <= 200; ++id) {
            // Heights spread over 6 m against 60 m in the other directions, so most boxes overlap
            // in y and it separates few of them.
            const Vector3 at{place(random), place(random) / 10, place(random)};
            const Vector3 half{extent(random), extent(random), extent(random)};
            // As 211 is prime, the ids stay distinct and above 0 but do not follow the order of
            // the list: 70 becomes 210 and 71 becomes 2. Pairs must be ordered properly even so.
            boxes.push_back({id * 3 % 211, {at - half, at + half}});
        }
        boxes.push_back(boxes.front());  // same bounds, another id
        boxes.back().id = 1000;
        engine::ContactSweep sweep;
        EXPECT_EQ(sweep.FindPairs(boxes), engine::ContactSweep::AllPairs(boxes));
    }
}

// The flag passed to FindPairs says whether the fixed boxes changed since the last call. It has to
// be true for the first call and after any change to the fixed list, because otherwise the sweep
// may go on with what it kept.
TEST(ContactSweepTest, FixedBoxesMeetOnlyMovingOnesAndKeepTheirOrderWhileUnchanged) {
    std::mt19937 random(9);
    std::uniform_real_distribution<float> place(0, 60), extent(0.1f, 4);
    const auto box = [&](std::uint64_t id) {
        const Vector3 at{place(random), place(random) / 10, place(random)};
        const Vector3 half{extent(random), extent(random), extent(random)};
        return engine::SweepBox{id, {at - half, at + half}};
    };
    std::vector<engine::SweepBox> fixed, moving;
    // One id in five goes to the moving list, giving 30 moving and 120 fixed boxes. 151 is prime,
    // so id * 7 % 151 mixes the ids without repeating one.
    for (std::uint64_t id = 1; id <= 150; ++id) (id % 5 ? fixed : moving).push_back(box(id * 7 % 151));
    moving.push_back(fixed.front());  // the same bounds on both sides
    moving.back().id = 1000;
    const auto expected = [&] { return PairsWithAMovingBox(fixed, moving); };
    engine::ContactSweep sweep;
    EXPECT_EQ(sweep.FindPairs(moving, fixed, true), expected());
    for (int step = 0; step < 10; ++step) {
        // All moving boxes jump to new random places while the fixed ones stay, so the kept order
        // of the fixed boxes must serve moving boxes it has not met before.
        for (auto& b : moving) b = box(b.id);
        EXPECT_EQ(sweep.FindPairs(moving, fixed, false), expected()) << "step " << step;
    }
    fixed[3] = box(fixed[3].id);
    EXPECT_EQ(sweep.FindPairs(moving, fixed, true), expected()) << "a fixed box moved";
    // Many of the fixed boxes may overlap one another, but with nothing moving there is no pair to
    // give.
    EXPECT_EQ(sweep.FindPairs({}, fixed, false), std::vector<engine::SweepPair>{});

    // Boxes of one body never pair, whether swept together or tested pair by pair.
    const engine::Aabb unit{{0, 0, 0}, {1, 1, 1}};
    // Three boxes with the same bounds, two of them in group 7. All overlap, so 1 and 2 are left
    // out purely because they share a group.
    const std::vector<engine::SweepBox> body{{1, unit, 7}, {2, unit, 7}, {3, unit, 8}};
    const std::vector<engine::SweepPair> across{{1, 3}, {2, 3}};
    EXPECT_EQ(sweep.FindPairs(body), across);
    EXPECT_EQ(engine::ContactSweep::AllPairs(body), across);
    // The sweep still holds the fixed boxes of the calls above, so the empty list is passed as a
    // change to make it drop them.
    EXPECT_EQ(sweep.FindPairs(body, {}, true), across);
}

// A body's boxes lie side by side in the moving list, as a car's colliders do: they are met by
// what each one meets, never by each other, however the bodies and loose boxes are mixed.
TEST(ContactSweepTest, ABodysBoxesSideBySideMeetWhatEachOneMeets) {
    std::mt19937 random(17);
    std::uniform_real_distribution<float> along(0, 300), across(-6, 6), extent(0.2f, 3), step(-3, 3);
    const auto box = [&](std::uint64_t id, std::uint64_t group, const Vector3& near) {
        const Vector3 centre = near + Vector3{step(random), step(random), step(random)};
        const Vector3 half{extent(random), extent(random), extent(random)};
        return engine::SweepBox{id, {centre - half, centre + half}, group};
    };
    std::vector<engine::SweepBox> fixed;
    for (std::uint64_t id = 1; id <= 150; ++id) fixed.push_back(box(id, 0, {across(random), 0, along(random)}));
    // Bodies of one to seven boxes, one body in two runs, and boxes of no group between them.
    std::vector<engine::SweepBox> moving;
    std::uint64_t next = 1000;
    for (std::uint64_t body = 1; body <= 12; ++body) {
        const Vector3 at{across(random), 0, along(random)};
        // Body 6 gets seven boxes, body 7 only one. Both ends of the range occur among the twelve
        // bodies.
        for (std::uint64_t k = 0; k < 1 + body % 7; ++k) moving.push_back(box(next++, body, at));
        // A box of group 0 belongs to no body and can pair with any neighbour, including another
        // of group 0. It also breaks up the rows of boxes that share a group.
        if (body % 4 == 0) moving.push_back(box(next++, 0, at));
        // Gives body 2 a second run, far from its first one in the list. The two runs lie apart
        // but must still not pair with each other, so looking at neighbours in the list is not
        // enough.
        if (body == 6) moving.push_back(box(next++, 2, at));
    }
    engine::ContactSweep sweep;
    for (int round = 0; round < 10; ++round) {
        EXPECT_EQ(sweep.FindPairs(moving, fixed, round == 0), PairsWithAMovingBox(fixed, moving)) << "round " << round;
        // Each body moves as one; now and then one leaves.
        for (std::size_t i = 0; i < moving.size();) {
            const Vector3 shift{step(random), 0, 4 * step(random)};
            const std::uint64_t group = moving[i].group;
            // Moves one run of a group by the same shift and leaves i at the start of the next
            // run. A box of group 0 ends the loop after itself, so each loose box gets a shift of
            // its own.
            do {
                moving[i].bounds.min = moving[i].bounds.min + shift;
                moving[i].bounds.max = moving[i].bounds.max + shift;
                ++i;
            } while (i < moving.size() && group != 0 && moving[i].group == group);
        }
        // Takes one box out after rounds 2, 5 and 8, which shortens a run or removes it. The fixed
        // flag stays false in the next round, as it concerns the fixed list alone.
        if (round % 3 == 2) moving.erase(moving.begin() + round);
    }
}

// A road may run along any axis, and cars come and go between steps: the pairs stay those of the
// every-pair test whichever axis the boxes spread on, however the moving set changed.
TEST(ContactSweepTest, FindsThePairsAlongEveryAxisAsMovingBoxesComeAndGo) {
    std::mt19937 random(13);
    std::uniform_real_distribution<float> along(0, 400), across(-6, 6), extent(0.2f, 3);
    for (int axis = 0; axis < 3; ++axis) {
        const auto box = [&](std::uint64_t id, std::uint64_t group) {
            float at[3] = {across(random), across(random), across(random)};
            // The chosen axis spreads the boxes over 400 m, the other two over just 12. A sweep
            // that assumed one particular axis would have to prove itself on the other two as
            // well.
            at[axis] = along(random);
            const Vector3 centre{at[0], at[1], at[2]}, half{extent(random), extent(random), extent(random)};
            return engine::SweepBox{id, {centre - half, centre + half}, group};
        };
        std::vector<engine::SweepBox> fixed, moving;
        for (std::uint64_t id = 1; id <= 120; ++id) fixed.push_back(box(id, 0));
        std::uint64_t next = 1000;
        // Ids go on counting up and are not used again after a box leaves, so a joining box cannot
        // be mistaken for one that has gone. The groups cycle through 1 to 9.
        for (int i = 0; i < 40; ++i, ++next) moving.push_back(box(next, 1 + next % 9));
        engine::ContactSweep sweep;
        for (int step = 0; step < 12; ++step) {
            EXPECT_EQ(sweep.FindPairs(moving, fixed, step == 0), PairsWithAMovingBox(fixed, moving))
                << "axis " << axis << ", step " << step;
            // Each moves a little; one leaves, one joins, and now and then a few at once.
            for (auto& b : moving) {
                const float shift[3] = {axis == 0 ? 2.0f : 0.0f, axis == 1 ? 2.0f : 0.0f, axis == 2 ? 2.0f : 0.0f};
                b.bounds.min = b.bounds.min + Vector3{shift[0], shift[1], shift[2]};
                b.bounds.max = b.bounds.max + Vector3{shift[0], shift[1], shift[2]};
            }
            // The place of the box that leaves moves along the list with the step, so what is
            // removed is not always the first or last entry.
            moving.erase(moving.begin() + step % static_cast<int>(moving.size()));
            // One box joins for the one that left, but on steps 3, 7 and 11 five do, so the moving
            // set also grows and its length changes between calls.
            for (int k = 0; k < (step % 4 == 3 ? 5 : 1); ++k, ++next) moving.push_back(box(next, 1 + next % 9));
        }
    }
}

}  // namespace
