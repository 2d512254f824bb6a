/** @file system_browser.h Stand-in for opening an address in the system browser. */
#pragma once

#include <functional>
#include <string>

namespace SystemBrowser {

/// Only https addresses are opened; any other is refused with a warning. There is no browser on
/// this machine: an accepted address is logged as unavailable and handed to `Opener` when a test
/// sets one. True when the address was accepted.
bool OpenURL(const std::string& address);

inline std::function<void(const std::string& address)> Opener;

}  // namespace SystemBrowser
