/** @file promo.h Stand-in for the maker's promotion service of its client SDK. */
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Wendra::Promo {

struct Item {
    std::string id;
    std::string text;
    std::string resources;
};

struct Data {
    std::string port;
    std::string gameVer;
    std::string gameID;
    std::string product;
    std::string provider;
    std::string lang;
    std::string deviceID;
    std::string userID;
    std::function<void(const std::vector<Item>&)> userCB;
};

/// No promotion service is reachable here: logs what it would have sent and answers with an
/// empty list on the main loop's next frame. Without a callback it only warns.
void Get(Data data);

}  // namespace Wendra::Promo
