/** @file event_dispatch.cpp Cost of a dispatch by name and by typed event with 1, 10 and 100 listeners. */
#include <benchmark/benchmark.h>

#include <vector>

#include "core/event_dispatcher.h"

namespace {

// Times how long the bus takes to hand one event to its listeners, once by name and once as an
// event object. Both benchmarks bind one Counter per listener before the loop, so only Dispatch is
// timed, and a listener does no more than add one.
struct Counter {
    long count = 0;
    void On(Events::Event&) { ++count; }
};

class TypedEvent : public Events::Event {
public:
    TypedEvent() : Event("Typed") {}
    int value = 0;
};

// Each handler is bound to the address of a vector element, so the vector must have its final size
// before this call.
void Listeners(Events::EventDispatcher& bus, const char* name, std::vector<Counter>& counters) {
    for (auto& c : counters) bus.AddListener(name, Events::EventHandler::Bind(&c, &Counter::On));
}

void BM_DispatchByName(benchmark::State& state) {
    Events::EventDispatcher bus;
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    Listeners(bus, "SAVE_GAME", counters);
    for (auto _ : state) bus.Dispatch("SAVE_GAME");
    benchmark::DoNotOptimize(counters.front().count);
}

void BM_DispatchTyped(benchmark::State& state) {
    Events::EventDispatcher bus;
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    // This name must equal the one TypedEvent passes to Event.
    Listeners(bus, "Typed", counters);
    TypedEvent e;
    for (auto _ : state) {
        e.value++;
        bus.Dispatch(e);
    }
    benchmark::DoNotOptimize(counters.front().count);
}

}  // namespace

BENCHMARK(BM_DispatchByName)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DispatchTyped)->Arg(1)->Arg(10)->Arg(100);
