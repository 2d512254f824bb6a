/** @file constant_forms.h Whether a named constant's text has the form its readers give it. */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "config/constant_config_type.h"

class Configurations;

namespace ConstantForms {

/// Forms that name rows of other tables, so they are checked once the indexes are built.
bool NeedsTables(DataModel::Constants::ConstantForm form);

/// None when `value` has the form of `d`; else what was expected, as "expected ..., found ...".
/// `c` is read only for the forms that need tables.
std::optional<std::string> Check(const Configurations& c, const DataModel::Constants::ConstantDescriptor& d,
                                 std::string_view value);

}  // namespace ConstantForms
