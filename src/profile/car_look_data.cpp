/** @file car_look_data.cpp Field lists of the car look records. */
#include "profile/car_look_data.h"

namespace DataModel {

// Lists the JSON keys of the look records and gives the text keys of the part parameters. Each
// `Fields` template passes a key and a reference to the member to whatever visitor it is given, so
// one list describes a record in full. The keys are written out as text and do not follow a
// renamed member.
const char* ToString(ExternalPartAddParamType type) {
    switch (type) {
        case ExternalPartAddParamType::alpha: return "alpha";
        case ExternalPartAddParamType::rimSize: return "rimSize";
        case ExternalPartAddParamType::rimInnerColor: return "rimInnerColor";
        case ExternalPartAddParamType::rimSpokeColor: return "rimSpokeColor";
    }
    // Reached only by a value outside the four enumerators, such as one cast from an integer; the
    // result is then an empty string, not null.
    return "";
}

template <class V>
static void Fields(V& v, CarSkillItem& r) {
    v("Id", r.Id);
    v("Level", r.Level);
}

template <class V>
static void Fields(V& v, ExternalPartData& r) {
    v("PartId", r.PartId);
    v("PartType", r.PartType);
    v("AdditionalParams", r.AdditionalParams);
}

template <class V>
static void Fields(V& v, InternalPartData& r) {
    v("ResourceId", r.ResourceId);
    v("Experience", r.Experience);
}

template <class V>
static void Fields(V& v, MaterialData& r) {
    v("Type", r.Type);
    v("PaintType", r.PaintType);
    v("Paints", r.Paints);
    v("PaintColors", r.PaintColors);
}

template <class V>
static void Fields(V& v, VinylItem& r) {
    v("Id", r.Id);
    v("SideType", r.SideType);
    v("TargetType", r.TargetType);
    v("X", r.X);
    v("Y", r.Y);
    v("Scale", r.Scale);
    v("Angle", r.Angle);
    v("ColorPaint", r.ColorPaint);
    v("Locked", r.Locked);
    v("Flip", r.Flip);
    v("WrapMode", r.WrapMode);
}

// The `Fields` templates are static and visible in this source file only, so the lines that use
// them stand here, after the lists.
NIGHTLANE_JSON_RECORD(CarSkillItem)
NIGHTLANE_JSON_RECORD(ExternalPartData)
NIGHTLANE_JSON_RECORD(InternalPartData)
NIGHTLANE_JSON_RECORD(MaterialData)
NIGHTLANE_JSON_RECORD(VinylItem)

}  // namespace DataModel
