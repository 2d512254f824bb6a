/** @file crate4keys_dialog.cpp The cumulative crate's bar and opening, and the dialog's tree. */
#include "economy/crate4keys_dialog.h"

#include <memory>
#include <string>
#include <vector>

#include "config/configurations_utils.h"
#include "config/league_records.h"
#include "core/console.h"
#include "core/event_manager.h"
#include "economy/crate4keys_item.h"
#include "economy/crate_opening_dialog_controller.h"
#include "economy/dialog_back_key.h"
#include "economy/resource_container.h"
#include "economy/resource_container_updater.h"
#include "economy/resource_price_container.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/ui/data_binding.h"
#include "engine/ui/ui_builder.h"
#include "engine/ui/ui_templates.h"
#include "profile/user_data.h"
#include "state/global_data.h"
#include "ui/dialog_name_constants.h"
#include "ui/shell_builder.h"
#include "ui/ui_controller.h"

namespace {
// Runs the dialog that sells crates for keys and opens a further one once enough keys have been
// spent, and builds its object tree. While enabled, the dialog listens for the key-spending event
// and redraws the bar and the two groups below it from KeysSpent and the cumulative price. Opening
// the cumulative crate lowers that count, shows the opening dialog, asks for a save and redraws.
// The builder functions at the end create the children and store the handles that these methods
// read.
constexpr const char* kKeysSpend = "KEYS_SPEND_EVENT";
}

// A missing row, an unreadable price and an amount of zero or less all end in nullopt. A returned
// price is therefore at least 1 and can serve as a divisor. Only the first item of the parsed
// price counts.
std::optional<int> Crate4KeysDialog::CumulativePrice() {
    const ResourceConfig* row = ResourceContainer::FindResource(kCumulative);
    std::vector<DataModel::Constants::ResourceItem> parsed;
    if (row) ConfigurationsUtils::ParseResource(row->price, &parsed);
    if (parsed.empty() || parsed.front().Amount <= 0) {
        Console::Error(std::string("[Crate4KeysDialog] \"") + kCumulative +
                       "\" has no price of a positive amount: the cumulative crate cannot fill");
        return std::nullopt;
    }
    return parsed.front().Amount;
}

void Crate4KeysDialog::OnEnable() {
    const std::pair<engine::Handle<Crate4KeysItem>*, const char*> tiles[] = {
        {&crate1, kCrate1}, {&crate2, kCrate2}, {&crate3, kCrate3}, {&crateCumulative, kCumulative}};
    for (const auto& [tile, id] : tiles)
        if (auto* item = tile->Get()) item->UpdateWith(id);
    // The bar is drawn here as well as on the event, because KeysSpent may have changed while the
    // dialog was not listening.
    UpdateProgress4();
    EventManager::AddEventListener(kKeysSpend, Events::EventHandler::Bind(this, &Crate4KeysDialog::OnKeysSpend));
}

void Crate4KeysDialog::OnDisable() {
    // This mirrors OnEnable with the same event, object and method, so repeated enabling does not
    // pile up listeners.
    EventManager::RemoveEventListener(kKeysSpend, Events::EventHandler::Bind(this, &Crate4KeysDialog::OnKeysSpend));
}

void Crate4KeysDialog::Update() {
    // The back key counts only while the dialog is open, and gives the same false result as the
    // Close button.
    if (IsOpened() && DialogBackKey::Pressed(*this)) Close(false);
}

void Crate4KeysDialog::OnKeysSpend(Events::Event&) { UpdateProgress4(); }

void Crate4KeysDialog::UpdateProgress4() {
    const DataModel::ProfileData* profile = GlobalData::Profile();
    const auto price = CumulativePrice();
    ProgressBar* bar = crate4Progress.Get();
    // With 30 keys spent and a price of 40 the bar is filled with 0.75; the casts keep integer
    // division from cutting that to 0. Without a profile or a price it is filled with 0, and the
    // empty price is not read.
    if (bar) bar->Fill(profile && price ? static_cast<float>(profile->KeysSpent) / static_cast<float>(*price) : 0.0f);
    // Fullness is read back from the bar, so without a bar the crate counts as not full. The two
    // groups get opposite states, which shows either the open button or the "not yet" text.
    const bool full = bar && bar->percent >= 1;
    if (auto* group = canOpenSpecialCrate.Get()) group->SetActive(full);
    if (auto* group = canNotOpenSpecialCrate.Get()) group->SetActive(!full);
}

void Crate4KeysDialog::OpenKeysSpendCrate() {
    DataModel::ProfileData* profile = GlobalData::Profile();
    const auto price = CumulativePrice();
    if (!profile || !price) return;
    // The count would fall below zero: the crate waits until the keys spent reach its price.
    if (profile->KeysSpent < *price) return;
    // The crate row and the UI controller are looked up before the count is lowered, so a missing
    // one costs the player nothing.
    const LeagueCratesConfig* row = Crate4KeysItem::CrateRow(kCumulative);
    UiController* ui = UiController::InstanceIfAny();
    if (!row || !ui) return;
    const LeagueCratesConfig crate = LeagueCratesConfig::Copy(*row);
    // Only the price is taken off, so a surplus carries over: 55 keys spent at a price of 40 leave
    // 15 towards the next crate.
    profile->KeysSpent -= *price;
    if (auto* dialog = ui->ShowDialog<CrateOpeningDialogController>(DialogNameConstants::LEAGUE_CRATE_OPENING_DIALOG))
        dialog->Initialize(crate, "crate", "free");
    EventManager::DispatchEvent("SAVE_GAME");
    // Lowering the count dispatches no key-spending event, so the bar has to be redrawn directly.
    UpdateProgress4();
}

void Crate4KeysDialog::BuyKeys() {
    if (UiController* ui = UiController::InstanceIfAny()) ui->ShowDialog<DialogController>(DialogNameConstants::BUT_CRATE_KEYS);
}

namespace {

namespace ui = engine::ui;
namespace sb = ShellBuilder;
using engine::GameObject;

// Builds one tile and returns a handle to it. Only a priced tile gets a price view and its own
// open button; the cumulative tile is built without them, because its open button belongs to the
// dialog and follows other rules.
engine::Handle<Crate4KeysItem> Tile(GameObject& parent, const std::string& name, const std::string& title, bool priced) {
    GameObject& root = ui::AddPanel(parent, name);
    auto& item = root.AddComponent<Crate4KeysItem>();
    const auto self = item.GetHandle<Crate4KeysItem>();
    sb::LocalizedLabel(root, "Name", title);
    if (priced) {
        GameObject& price = ui::AddPanel(root, "Price");
        auto& view = price.AddComponent<ResourcePriceContainer>();
        view.amount = ui::AddLabel(price, "Amount").GetHandle<ui::Text>();
        view.title = ui::AddLabel(price, "Currency").GetHandle<ui::Text>();
        item.priceRss = view.GetHandle<ResourceContainer>();
        // The callback captures a handle instead of a reference and tests it, so a click does
        // nothing once the handle no longer resolves.
        sb::Button(root, "Open", "crate4keys_open", [self] {
            if (self) self->OpenCrate();
        });
    }
    sb::Button(root, "Info", "crate4keys_info", [self] {
        if (self) self->InfoCrate();
    });
    return self;
}

// Assembles the tree under the given root and stores in the dialog the handles to its tiles, bar
// and groups. A handle left unset here would make the dialog's methods skip that part without an
// error.
void Dialog(GameObject& root) {
    root.AddComponent<ui::RectTransform>();
    root.AddComponent<ui::DataContext>(std::make_shared<ui::ViewModel>());
    auto& dialog = root.AddComponent<Crate4KeysDialog>();
    const auto self = dialog.GetHandle<Crate4KeysDialog>();
    ui::AddBlocker(root);
    sb::LocalizedLabel(root, "Title", "crate4keys_title");
    GameObject& held = ui::AddPanel(root, "Keys");
    sb::LocalizedLabel(held, "Caption", "held");
    GameObject& amount = ui::AddPanel(held, "Amount");
    auto& keys = amount.AddComponent<ResourcePriceContainer>();
    keys.title = ui::AddLabel(amount, "Title").GetHandle<ui::Text>();
    keys.amount = ui::AddLabel(amount, "Amount").GetHandle<ui::Text>();
    // The amount of keys held belongs to this updater component. UpdateProgress4 does not touch it
    // and deals only with keys already spent.
    amount.AddComponent<ResourceProfileAmountUpdater>().resourceId = "key_for_crate";
    dialog.crate1 = Tile(root, "Crate1", "crate_keys1", true);
    dialog.crate2 = Tile(root, "Crate2", "crate_keys2", true);
    dialog.crate3 = Tile(root, "Crate3", "crate_keys3", true);
    GameObject& cumulative = ui::AddPanel(root, "Cumulative");
    sb::LocalizedLabel(cumulative, "Description", "crate4keys_cumulative");
    dialog.crateCumulative = Tile(cumulative, "Crate4", "crate_keys4", false);
    GameObject& bar = ui::AddPanel(cumulative, "Progress");
    auto& progress = bar.AddComponent<ProgressBarSimple>();
    progress.Filler = ui::AddFilledImage(bar, "Fill").gameObject().GetHandle();
    dialog.crate4Progress = progress.GetHandle<ProgressBar>();
    // The open control sits in the full group: opening takes the price off without asking.
    GameObject& canOpen = ui::AddPanel(cumulative, "CanOpen");
    sb::Button(canOpen, "OpenCumulative", "crate4keys_open", [self] {
        if (self) self->OpenKeysSpendCrate();
    });
    // This group and the "NotYet" one below are a pair that UpdateProgress4 switches; a control
    // that must work only with a full bar belongs in this one.
    dialog.canOpenSpecialCrate = canOpen.GetHandle();
    GameObject& notYet = ui::AddPanel(cumulative, "NotYet");
    sb::LocalizedLabel(notYet, "NotFull", "crate4keys_not_yet");
    dialog.canNotOpenSpecialCrate = notYet.GetHandle();
    sb::Button(root, "BuyKeys", "crate4keys_buy_keys", [self] {
        if (self) self->BuyKeys();
    });
    sb::Button(root, "Close", "close", [self] {
        if (self) self->Close(false);
    });
}

}  // namespace

void Crate4KeysDialog::RegisterTemplates() { ui::RegisterTemplate(std::string("Ui/Dialogs/") + DialogNameConstants::CRATE4_KEYS, Dialog); }
