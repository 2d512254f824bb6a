/** @file promo.cpp The promotion request and its answer. */
#include "services/wendra/promo.h"

#include <exception>
#include <sstream>
#include <utility>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include "services/wendra/core.h"
#include "services/wendra/network.h"
#include "services/wendra/tools.h"

namespace Wendra::Promo {

namespace {

namespace pt = boost::property_tree;

std::string Attribute(const pt::ptree& node, const char* name) {
    return node.get<std::string>(std::string("<xmlattr>.") + name, "");
}

bool IsMarkup(const std::string& key) { return key == "<xmlattr>" || key == "<xmltext>" || key == "<xmlcomment>"; }

// The item's whole inner text: its own text and that of every element under it, in order.
void InnerText(const pt::ptree& node, std::string& text) {
    text += node.data();
    for (const auto& [key, child] : node)
        if (!IsMarkup(key)) InnerText(child, text);
}

}  // namespace

std::vector<Item> Parse(std::string_view answer) {
    std::istringstream input{std::string(answer)};
    pt::ptree document;
    pt::read_xml(input, document);
    if (document.empty()) throw std::runtime_error("no root element");
    std::vector<Item> items;
    for (const auto& [rootKey, root] : document) {
        if (IsMarkup(rootKey)) continue;
        for (const auto& [key, node] : root) {
            if (IsMarkup(key)) continue;
            Item item;
            item.id = Attribute(node, "id");
            InnerText(node, item.text);
            const auto resources = node.get_child_optional("resources");
            if (!resources) throw std::runtime_error("an item without resources");
            for (const auto& [resourceKey, resource] : *resources) {
                if (IsMarkup(resourceKey)) continue;
                item.resources.push_back({Attribute(resource, "url"), Attribute(resource, "res-id"), Attribute(resource, "cache")});
            }
            items.push_back(std::move(item));
        }
        break;
    }
    return items;
}

void Get(Data data) {
    if (!data.userCB) {
        Core::Warning("WENDRA: cb is null!");
        return;
    }
    const std::string query = Network::BuildPostBody({{"port", data.port},
                                                      {"game_version", data.gameVer},
                                                      {"prod", data.product},
                                                      {"prov", data.provider},
                                                      {"game_id", data.gameID},
                                                      {"lang", data.lang},
                                                      {"api_version", "1"},
                                                      {"device_id", data.deviceID},
                                                      {"user_id", data.userID}});
    const std::string target = Tools::Base64Decode("L2V4dGVybmFsL2FwaS9nZXRfbGFiZWxfc2FsZXMv") + "?" + query;
    Network::Post(Core::PromotionHost(), target, {},
                  [](const std::string&, const std::string& bytes, const std::any& tag) {
                      const auto& callback = std::any_cast<const PromoCB&>(tag);
                      std::vector<Item> items;
                      try {
                          items = Parse(bytes);
                      } catch (const std::exception& e) {
                          Core::Warning(std::string("WENDRA: exception = ") + e.what());
                          items.clear();
                      }
                      callback(items);
                  },
                  std::move(data.userCB));
}

}  // namespace Wendra::Promo
