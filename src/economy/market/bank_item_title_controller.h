/** @file bank_item_title_controller.h The bank section's title, with the ads line for players who may see ads. */
#pragma once

#include "core/event.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace engine::ui {
class Text;
}

class BankItemTitleController : public engine::Component {
public:
    engine::Handle<engine::ui::Text> titleLabel;

    void RefreshUI();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnMarketPurchase(Events::Event&) { RefreshUI(); }
    bool listening_ = false;
};
