/** @file mono_series_templates.h The mono series dialogs and items as the terminal shows them. */
#pragma once

namespace MonoSeriesTemplates {
void Register();
}
