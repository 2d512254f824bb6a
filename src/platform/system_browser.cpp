/** @file system_browser.cpp Checking and "opening" an address. */
#include "platform/system_browser.h"

#include <algorithm>
#include <cctype>

#include "core/console.h"

namespace SystemBrowser {

bool OpenURL(const std::string& address) {
    // A configured address reaches the system as it is: only a plain https address may go.
    const bool https = address.rfind("https://", 0) == 0 && address.size() > 8 &&
                       std::none_of(address.begin(), address.end(), [](unsigned char c) {
                           return std::isspace(c) || std::iscntrl(c);
                       });
    if (!https) {
        Console::Warning("[SystemBrowser] not an https address, not opened: " + address);
        return false;
    }
    Console::Log("[SystemBrowser] no system browser here (unavailable): " + address);
    if (Opener) Opener(address);
    return true;
}

}  // namespace SystemBrowser
