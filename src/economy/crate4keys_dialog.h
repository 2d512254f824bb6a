/** @file crate4keys_dialog.h "Crate4Keys": three crates sold for keys and a fourth earned by spending them. */
#pragma once

#include <optional>

#include "core/event.h"
#include "engine/handle.h"
#include "ui/dialog_controller.h"
#include "ui/widgets/progress_bar.h"

class Crate4KeysItem;

/// Every key spent on the three crates counts in `KeysSpent`; at the cumulative crate's price
/// that crate opens for free and its price comes off the count.
class Crate4KeysDialog : public DialogController {
public:
    static constexpr const char* kCrate1 = "crate_for_keys1";
    static constexpr const char* kCrate2 = "crate_for_keys2";
    static constexpr const char* kCrate3 = "crate_for_keys3";
    static constexpr const char* kCumulative = "crate_for_keys4";

    engine::Handle<ProgressBar> crate4Progress;
    engine::Handle<Crate4KeysItem> crate1;
    engine::Handle<Crate4KeysItem> crate2;
    engine::Handle<Crate4KeysItem> crate3;
    engine::Handle<Crate4KeysItem> crateCumulative;
    engine::Handle<engine::GameObject> canOpenSpecialCrate;
    engine::Handle<engine::GameObject> canNotOpenSpecialCrate;

    /// The keys the cumulative crate needs; none (logged) when its price is not a positive amount.
    static std::optional<int> CumulativePrice();

    void UpdateProgress4();
    /// Opens the cumulative crate only when `KeysSpent` reaches its price.
    void OpenKeysSpendCrate();
    void BuyKeys();

    static void RegisterTemplates();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnKeysSpend(Events::Event& e);
};
