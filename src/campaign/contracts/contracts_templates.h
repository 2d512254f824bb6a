/** @file contracts_templates.h Registers the contracts screen, its item and the contract car selection dialog. */
#pragma once

namespace ContractsTemplates {

void Register();

}  // namespace ContractsTemplates
