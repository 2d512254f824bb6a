/** @file resource_item.cpp Field list of the resource amount: {"Id", "Amount"}. */
#include "profile/resource_item.h"

namespace DataModel::Constants {

template <class V>
static void Fields(V& v, ResourceItem& r) {
    v("Id", r.Id);
    v("Amount", r.Amount);
}

NIGHTLANE_JSON_RECORD(ResourceItem)

}  // namespace DataModel::Constants
