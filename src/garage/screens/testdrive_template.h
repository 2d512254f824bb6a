/** @file testdrive_template.h The template of the test-drive screen. */
#pragma once

namespace TestdriveTemplate {
/// Registers "Ui/Screens/Testdrive".
void Register();
}  // namespace TestdriveTemplate
