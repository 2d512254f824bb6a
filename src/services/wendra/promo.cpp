/** @file promo.cpp The promotion request and its answer. */
#include "services/wendra/promo.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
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

// The XML reader and the tree's destructor both recurse once per level, so a deep answer must be
// refused on its bytes, before any tree is built.
constexpr std::size_t kMaxDepth = 64;

// The deepest element nesting of the text, counted over its tags: comments, CDATA, processing
// instructions and declarations are skipped, quoted attribute values cannot close a tag. It never
// counts less than the reader would build; it stops counting once past `limit`.
std::size_t ElementDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::size_t i = 0;
    const auto skipPast = [&](std::string_view end) {
        const std::size_t at = text.find(end, i);
        i = at == std::string_view::npos ? text.size() : at + end.size();
    };
    while (i < text.size() && deepest <= limit) {
        i = text.find('<', i);
        if (i == std::string_view::npos) break;
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("<!--")) {
            skipPast("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            skipPast("]]>");
        } else if (rest.starts_with("<?")) {
            skipPast("?>");
        } else if (rest.starts_with("<!") && !rest.starts_with("<!DOCTYPE")) {
            skipPast(">");
        } else if (rest.starts_with("<!")) {
            // The document type, perhaps with an internal subset in brackets holding '>' of its own.
            int brackets = 0;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '[') ++brackets;
                else if (text[i] == ']') --brackets;
                else if (text[i] == '>' && brackets <= 0) break;
            }
            ++i;
        } else {
            const bool closing = rest.starts_with("</");
            char quote = 0;
            bool selfClosing = false;
            for (++i; i < text.size(); ++i) {
                const char c = text[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    selfClosing = text[i - 1] == '/';
                    break;
                }
            }
            ++i;
            if (closing) {
                if (depth > 0) --depth;
            } else {
                deepest = std::max(deepest, depth + 1);
                if (!selfClosing) ++depth;
            }
        }
    }
    return deepest;
}

}  // namespace

std::vector<Item> Parse(std::string_view answer) {
    if (ElementDepth(answer, kMaxDepth) > kMaxDepth)
        throw std::runtime_error("the answer nests deeper than " + std::to_string(kMaxDepth) + " elements");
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
