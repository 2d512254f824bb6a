/** @file ads_network.h The ad mediation SDK of this machine: none. */
#pragma once

#include "platform/ads_provider.h"

namespace platform {

/// Answers as a device without ads: it never reports itself initialised, so nothing loads.
class AdsNetwork final : public AdsProvider {
public:
    void SetSdkKey(const std::string&) override {}
    void Initialize(std::function<void()>) override {}
    void SetHasUserConsent(bool) override {}
    void SetDoNotSell(bool) override {}
    void SetIsAgeRestrictedUser(bool) override {}
    void SetMuted(bool) override {}
    void SetCallbacks(AdKind, AdCallbacks) override {}
    void Load(AdKind, const std::string&) override {}
    bool IsReady(AdKind, const std::string&) const override { return false; }
    void Show(AdKind, const std::string&, const std::string&) override {}
};

}  // namespace platform
