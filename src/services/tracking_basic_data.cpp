/** @file tracking_basic_data.cpp Text forms of tracked parameters. */
#include "services/tracking_basic_data.h"

#include <cmath>
#include <sstream>

// Turns JSON parameter values into plain text for event names and log lines, and finds a value in
// a record by its key.
std::string TrackingParameter::ValueText() const {
    if (Value.is_string()) return Value.get<std::string>();
    if (Value.is_boolean()) return Value.get<bool>() ? "True" : "False";
    if (Value.is_number_float()) {
        const double v = Value.get<double>();
        // 3.0 becomes "3". The 1e15 limit keeps the cast within long long; other values use the
        // stream's six significant digits.
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
        std::ostringstream out;
        out << v;
        return out.str();
    }
    if (Value.is_null()) return "";
    return Value.dump();
}

std::string TrackingParameter::ToString() const { return "[" + Key + ":" + ValueText() + "]"; }

const nlohmann::json* TrackingBasicData::Find(const std::string& key) const {
    for (const auto& parameter : Parameters)
        if (parameter.Key == key) return &parameter.Value;
    return nullptr;
}
