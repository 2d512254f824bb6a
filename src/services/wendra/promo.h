/** @file promo.h The maker's promotions: one request and the parse of its XML answer. */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Wendra::Promo {

struct Resource {
    std::string url;
    std::string resID;
    std::string cache;
};

struct Item {
    std::string id;
    std::string text;
    std::vector<Resource> resources;
};

using PromoCB = std::function<void(const std::vector<Item>&)>;

struct Data {
    std::string port;
    std::string gameVer;
    std::string gameID;
    std::string product;
    std::string provider;
    std::string lang;
    std::string deviceID;
    std::string userID;
    PromoCB userCB;
};

/// Posts the request; the callback hears the items exactly once, an empty list when the answer
/// is missing or not understood. Without a callback nothing is sent.
void Get(Data data);
/// The items of an answer; throws when it is not XML or an item has no "resources". No DTD or
/// external entity is read.
std::vector<Item> Parse(std::string_view answer);

}  // namespace Wendra::Promo
