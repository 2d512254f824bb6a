/** @file push_rewards.cpp Fuzz target: a push's "dollars" and "cents" texts (split at the first newline). */
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "services/dev_to_dev_manager.h"

namespace {
// A kept amount is digits only and within 0..int maximum.
void Check(const std::optional<std::string>& kept) {
    if (!kept) return;
    int value = -1;
    const auto [end, error] = std::from_chars(kept->data(), kept->data() + kept->size(), value);
    if (kept->empty() || error != std::errc() || end != kept->data() + kept->size() || value < 0) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto cut = text.find('\n');
    std::map<std::string, std::string> push{{"dollars", text.substr(0, cut)}};
    if (cut != std::string::npos) push["cents"] = text.substr(cut + 1);
    DevToDevManager::goldReward.reset();
    DevToDevManager::silverReward.reset();
    DevToDevManager::OnPushReceived(push);
    Check(DevToDevManager::goldReward);
    Check(DevToDevManager::silverReward);
    return 0;
}
