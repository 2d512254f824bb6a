/** @file named_curves_reader.cpp Reading an animation asset's curves by their keys. */
#include "economy/named_curves_reader.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/json_field_reader.h"

namespace {

constexpr int kMaxDepth = 16;

}  // namespace

std::vector<std::string> ReadNamedCurves(std::string_view text, const std::string& source,
                                         std::span<const NamedCurve> curves) {
    using json = nlohmann::json;
    std::vector<std::string> errors;
    json root;
    try {
        int deepest = 0;
        // Deep nesting is refused before it can exhaust the stack.
        root = json::parse(text, [&](int depth, json::parse_event_t event, json&) {
            if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start)
                deepest = std::max(deepest, depth + 1);
            if (deepest > kMaxDepth) throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth));
            return true;
        });
    } catch (const std::exception& e) {
        errors.push_back(source + ": not JSON: " + e.what());
        return errors;
    }
    JsonFieldReader reader(source, errors, 1.0e6);
    if (!root.is_object()) {
        reader.Fail("(document)", root, "not a JSON object");
        return errors;
    }
    for (const NamedCurve& named : curves) reader.Curve(root, "", named.key, *named.curve);
    // The first fault names the key; what the reader adds about the same key says no more.
    if (!errors.empty()) errors.resize(1);
    return errors;
}
