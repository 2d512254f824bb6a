/** @file resource_string.h The grammar of resource strings ("silver:500", "gold(20)", "ucard(3)(rare)"), without side effects. */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "profile/resource_item.h"

class Configurations;

enum class ResourceStringFault {
    None,
    NotFound,  ///< a form matched but names no resource; `argument` says what was sought
    Invalid,   ///< no form fits and the text is no resource id
    BadAmount  ///< an amount that is empty or does not fit 32 bits
};

struct ResourceStringResult {
    std::vector<DataModel::Constants::ResourceItem> items;
    ResourceStringFault fault = ResourceStringFault::None;
    std::string argument;  ///< for NotFound the configuration-error argument, else the blank-free text
};

/// Parses one resource string against a configuration. Blanks (spaces) are removed first; the
/// forms are tried in order: type(amount)(rarity), id(amount) or type(amount), type(rarity),
/// id:amount, bare id.
ResourceStringResult ParseResourceString(const Configurations& configuration, std::string_view text);
