/** @file profile_resources_changed_event.h Announces a change of one resource amount of the profile. */
#pragma once

#include <string>

#include "core/event.h"

/// One instance is refilled by `Modify` for every change, so listeners copy what they keep.
class ProfileResourcesChangedEvent : public Events::Event {
public:
    static constexpr const char* ID = "ProfileResourcesChanged";

    ProfileResourcesChangedEvent(std::string resourceId, int previous, int current, std::string source,
                                 std::string resourceArg)
        : Event(ID) {
        Modify(std::move(resourceId), previous, current, std::move(source), std::move(resourceArg));
    }

    void Modify(std::string resourceId, int previous, int current, std::string source, std::string resourceArg) {
        resourceId_ = std::move(resourceId);
        previous_ = previous;
        current_ = current;
        source_ = std::move(source);
        resourceArg_ = std::move(resourceArg);
    }

    const std::string& ResourceId() const { return resourceId_; }
    int Previous() const { return previous_; }
    int Current() const { return current_; }
    const std::string& Source() const { return source_; }
    const std::string& ResourceArg() const { return resourceArg_; }

private:
    std::string resourceId_;
    int previous_ = 0;
    int current_ = 0;
    std::string source_;
    std::string resourceArg_;
};
