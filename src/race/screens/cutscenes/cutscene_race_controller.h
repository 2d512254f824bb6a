/** @file cutscene_race_controller.h The race's cutscene controller: one cutscene module at a time, chosen by the race phase. */
#pragma once

#include <memory>
#include <vector>

#include "engine/component.h"
#include "race/screens/cutscenes/cutscene_race_module.h"

namespace Events {
class Event;
}

/// Present while a main race or a brake race runs (the race screens' templates carry it). It
/// answers "RacePhaseChanged": `StartAnimation` starts the start selection, `StartMinigame` the
/// tyre minigame, `Ready` the start lights, `FinishStarted` the finish; other phases leave the
/// running module alone. Every module routine runs on this component, so disabling it stops them all.
class CutsceneRaceController : public engine::Component {
public:
    static constexpr const char* kObjectName = "Cutscenes";

    CutsceneRaceController();
    ~CutsceneRaceController() override;

    /// Stops the current module, makes the module of kind T current, then starts it.
    template <typename T>
    T* SetActiveModule() {
        StopCurrentModule();
        T* next = GetModule<T>();
        currentModule = next;
        if (next) next->Start();
        return next;
    }
    template <typename T>
    T* GetModule() const {
        for (const auto& m : modules)
            if (auto* found = dynamic_cast<T*>(m.get())) return found;
        return nullptr;
    }
    void StopCurrentModule();
    CutsceneRaceModule* CurrentModule() const { return currentModule; }

    void OnRacePhaseChagedHandler(Events::Event& e);

    std::vector<std::unique_ptr<CutsceneRaceModule>> modules;
    CutsceneRaceModule* currentModule = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool listening_ = false;
};
