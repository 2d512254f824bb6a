/** @file car_layout.h Where a model's pieces sit: outlines, wheel, part, light and exhaust places. */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

/// Lengths in metres in the car's space: x right, y up from the ground, z forward from the
/// car's centre. Outlines are closed polygons: the side view in (z, y), the top view in (x, z).
struct CarLayoutWheel {
    std::array<float, 3> position{};
    float radius = 0.33f;
    float width = 0.22f;
    bool front = true;
};

struct CarLayoutPart {
    std::string type;  ///< an `ExternalPartType` name
    std::array<float, 3> position{};
    std::string defaultPart;
};

struct CarLayoutLight {
    std::string type;  ///< "front", "rear" or "parking"
    std::array<float, 3> position{};
};

struct CarLayout {
    std::string model;
    float length = 4.2f;
    float width = 1.8f;
    float height = 1.4f;
    std::vector<std::array<float, 2>> sideOutline;
    std::vector<std::array<float, 2>> glassOutline;
    std::vector<std::array<float, 2>> topOutline;
    /// The part of the body texture (u0, v0, u1, v1 in 0..1, v from the top) that the side
    /// view shows, spread over the side outline's box.
    std::array<float, 4> sideMapping{0, 0, 1, 1};
    std::vector<CarLayoutWheel> wheels;
    std::vector<CarLayoutPart> parts;
    std::vector<CarLayoutLight> lights;
    std::vector<std::array<float, 3>> exhausts;
    std::array<float, 3> plate{0, 0.45f, -2.1f};

    /// The layout at a resource path ("Cars/hatch_gt"); none, with a warning naming the path
    /// and what was wrong, when it is missing, does not read or holds a value out of range.
    static std::optional<CarLayout> Load(const std::string& resource);
    /// A plain saloon of the default sizes, for a model whose layout is missing.
    static const CarLayout& Default();
    /// Empty when every number is finite and in range and there are four wheels; else what is wrong.
    std::string Validate() const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CarLayoutWheel, position, radius, width, front)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CarLayoutPart, type, position, defaultPart)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CarLayoutLight, type, position)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(CarLayout, model, length, width, height, sideOutline, glassOutline,
                                                topOutline, sideMapping, wheels, parts, lights, exhausts, plate)
