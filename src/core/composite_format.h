/** @file composite_format.h Texts with "{0}", "{1}" placeholders filled from a list of arguments. */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Placeholders are "{index[,alignment][:format]}": a positive alignment pads on the left, a
/// negative one on the right; the format part means nothing to text arguments and is ignored.
/// "{{" and "}}" stand for braces. None when a brace is unmatched or an index has no argument.
std::optional<std::string> CompositeFormat(std::string_view format, const std::vector<std::string>& arguments);
