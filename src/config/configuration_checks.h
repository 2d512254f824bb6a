/** @file configuration_checks.h Checks a document must pass before it becomes the configuration in use. */
#pragma once

class Configurations;

namespace ConfigurationChecks {

/// Every named constant the game reads as a number, a flag or a number list must parse as one,
/// and every constant of a known form must have it; throws `ConfigurationException` naming the
/// constant, its value and the form expected. Runs before the constants are moved.
void CheckConstantValues(const Configurations& c);

/// The constants whose form names rows of other tables (resources, crates, paints, parts):
/// checked once the indexes are built; throws naming the constant, its value and the form.
void CheckConstantReferences(const Configurations& c);

/// The columns whose form their readers give: car sizes, traffic templates, combo entries and
/// parameter ids; throws naming the table, record and key.
void CheckColumnForms(const Configurations& c);

/// Every prize, price and loot text must be a resource string naming known resources (a
/// challenge prize may also name a crate type); throws naming the table, record and key.
void CheckResourceStrings(const Configurations& c);

/// Logs one error per constant the game needs that the document lacks; the getters' defaults
/// then apply, so the load goes on.
void ReportMissingConstants(const Configurations& c);

}  // namespace ConfigurationChecks
