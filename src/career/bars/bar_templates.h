/** @file bar_templates.h The templates of the bars on the hub's menu screens. */
#pragma once

namespace BarTemplates {
/// Registers each bar whose path has none yet.
void Register();
}  // namespace BarTemplates
