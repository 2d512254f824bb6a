/** @file cutscene_module.h Base of every cutscene module: one scripted sequence that can be started and stopped. */
#pragma once

/// A plain object kept for the life of its controller; `IsActive` while its cutscene runs.
class CutsceneModule {
public:
    virtual ~CutsceneModule() = default;
    CutsceneModule() = default;
    CutsceneModule(const CutsceneModule&) = delete;
    CutsceneModule& operator=(const CutsceneModule&) = delete;

    bool IsActive() const { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }

    virtual void Start() { isActive_ = true; }
    virtual void Stop() { isActive_ = false; }
    /// The controller goes: what the cutscene left playing is stopped.
    virtual void Destroy() {}

private:
    bool isActive_ = false;
};
