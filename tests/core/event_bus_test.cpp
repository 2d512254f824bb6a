/** @file event_bus_test.cpp Handler order, equality, removal and the rules of a running dispatch. */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/engine_fixture.h"
#include "core/event_manager.h"

namespace {
using testing_support::EngineTest;

// Writes its name into a shared list on each call, so a test can compare the exact order in which
// a dispatcher ran its handlers. EventBusTest has a dispatcher of its own and three such listeners
// that write to one list. The tests change the handler list before or during a dispatch, then send
// an event and read the calls. The two engine tests use the process-wide EventManager instead, and
// clear it at the end because their handlers point at objects that do not outlive the test.
struct Listener {
    std::string name;
    std::vector<std::string>* calls;
    void On(Events::Event&) { calls->push_back(name); }
    void Other(Events::Event&) { calls->push_back(name + "!"); }
};

class EventBusTest : public ::testing::Test {
public:
    Events::EventDispatcher bus;
    std::vector<std::string> calls;
    Listener a{"A", &calls}, b{"B", &calls}, c{"C", &calls};
    Events::EventHandler H(Listener& l) { return Events::EventHandler::Bind(&l, &Listener::On); }
    // Sends an event object made for this one call. Dispatching by name is a separate path, in
    // which the dispatcher keeps one cached event for the name.
    void Send(const std::string& name = "E") {
        Events::Event e(name);
        bus.Dispatch(e);
    }
};

TEST_F(EventBusTest, HandlersRunInRegistrationOrderAndDuplicatesTwice) {
    bus.AddListener("E", H(a));
    bus.AddListener("E", H(b));
    bus.AddListener("E", H(c));
    bus.AddListener("E", H(a));
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C", "A"}));
}

TEST_F(EventBusTest, RemoveTakesTheLastEqualHandlerOnly) {
    bus.AddListener("E", H(a));
    bus.AddListener("E", H(b));
    bus.AddListener("E", H(a));
    bus.RemoveListener("E", H(a));  // a handler made afresh equals the registered one
    Send();
    // Removing the first A instead would have left B, A.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    calls.clear();
    // None of these three removals finds a match, and each must leave the list as it is without
    // failing.
    bus.RemoveListener("E", Events::EventHandler::Bind(&a, &Listener::Other));  // other method: not equal
    bus.RemoveListener("E", H(c));                                               // never added
    bus.RemoveListener("nobody", H(a));                                          // no entry
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

TEST_F(EventBusTest, RunningDispatchWalksTheListItStartedWith) {
    bool changed = false;
    struct Mutator {
        EventBusTest* t;
        bool* changed;
        void On(Events::Event&) {
            t->calls.push_back("M");
            // On the second pass the handler only records its call, so the list stays at M, C.
            if (*changed) return;
            *changed = true;
            t->bus.RemoveListener("E", t->H(t->b));  // later in the list: still called now
            t->bus.AddListener("E", t->H(t->c));     // new: first called next time
        }
    } m{this, &changed};
    bus.AddListener("E", Events::EventHandler::Bind(&m, &Mutator::On));
    bus.AddListener("E", H(b));
    Send();
    // The first pass still uses the list M, B, although B has just been removed and C added.
    EXPECT_EQ(calls, (std::vector<std::string>{"M", "B"}));
    calls.clear();
    Send();
    EXPECT_EQ(calls, (std::vector<std::string>{"M", "C"}));
}

TEST_F(EventBusTest, NestedDispatchOfSameNameReusesCachedEvent) {
    std::vector<const Events::Event*> seen;
    int depth = 0;
    struct Nester {
        Events::EventDispatcher* bus;
        std::vector<const Events::Event*>* seen;
        int* depth;
        void On(Events::Event& e) {
            seen->push_back(&e);
            // Only the first call sends again, which stops the recursion after one level. The
            // outer dispatch is still running then, and both levels work on the same event object.
            if ((*depth)++ == 0) bus->Dispatch("N");
        }
    } n{&bus, &seen, &depth};
    bus.AddListener("N", Events::EventHandler::Bind(&n, &Nester::On));
    bus.Dispatch("N");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);
    bus.Dispatch("N");
    // The third call comes from a separate dispatch, so the cached event also outlives the
    // dispatch that created it.
    EXPECT_EQ(seen[2], seen[0]);
}

TEST_F(EventBusTest, ByNameDispatchCachesEvenWithoutListeners) {
    EXPECT_FALSE(bus.HasCachedEvent("LONELY"));
    bus.Dispatch("LONELY");
    // Each new name sent this way leaves a cached event behind, with or without listeners.
    EXPECT_TRUE(bus.HasCachedEvent("LONELY"));
}

TEST_F(EventBusTest, FailingHandlerEndsDispatchAndReachesSender) {
    struct Thrower {
        void On(Events::Event&) { throw std::runtime_error("handler failed"); }
    } t;
    bus.AddListener("E", H(a));
    bus.AddListener("E", Events::EventHandler::Bind(&t, &Thrower::On));
    bus.AddListener("E", H(b));
    // The dispatcher lets the exception through to the sender. B stands after the throwing handler
    // and is not called, so one failing handler also costs the later ones their event.
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventBusTest, NamesAreCaseSensitiveAndClearEmptiesEverything) {
    bus.AddListener("SAVE_GAME", H(a));
    Send("save_game");
    EXPECT_TRUE(calls.empty());
    bus.ClearEventHandlers();
    Send("SAVE_GAME");
    EXPECT_TRUE(calls.empty());
    // Clearing removes the handlers but leaves the dispatcher usable; only B, added afterwards, is
    // called.
    bus.AddListener("SAVE_GAME", H(b));
    Send("SAVE_GAME");
    EXPECT_EQ(calls, (std::vector<std::string>{"B"}));
}

class ListeningComponent : public engine::Component {
public:
    // Must be set before the first event arrives, because the handler uses it without a check.
    int* count = nullptr;
    void On(Events::Event&) { ++*count; }
};

TEST_F(EngineTest, HandlerOfDestroyedComponentIsSkipped) {
    int count = 0;
    auto& object = engine().CreateObject("l");
    auto& listener = object.AddComponent<ListeningComponent>();
    listener.count = &count;
    EventManager::AddEventListener("PING", Events::EventHandler::Bind(&listener, &ListeningComponent::On));
    EventManager::DispatchEvent("PING");
    engine().Destroy(object);
    // The destruction takes effect during this frame. Without it the component could still be
    // alive for the second PING.
    Frames(1);
    EventManager::DispatchEvent("PING");  // would call into a destroyed object
    EXPECT_EQ(count, 1);
    EventManager::Instance().ClearEventHandlers();
}

TEST_F(EngineTest, DispatchFromOtherThreadArrivesOnMainLoop) {
    std::vector<std::string> received;
    struct Sink {
        std::vector<std::string>* received;
        // The cast relies on the sender using EventWithData for this name, as the worker below
        // does.
        void On(Events::Event& e) { received->push_back(static_cast<Events::EventWithData&>(e).Data.has_value() ? "data" : "none"); }
    } sink{&received};
    EventManager::AddEventListener("FROM_WORKER", Events::EventHandler::Bind(&sink, &Sink::On));
    // The join ensures that the event has been handed over before the next check, so an empty list
    // means it is waiting for the main loop and not that the worker was late.
    std::thread([] {
        EventManager::DispatchEventFromAnyThread(std::make_shared<Events::EventWithData>("FROM_WORKER", 1));
    }).join();
    EXPECT_TRUE(received.empty());
    Frames(1);
    EXPECT_EQ(received, (std::vector<std::string>{"data"}));
    // The handler points at the local sink, so it must be gone before the test returns.
    EventManager::Instance().ClearEventHandlers();
}

}  // namespace
