/** @file localize_tmp_text.h A text label that shows the localised text of its key, in the current language. */
#pragma once

#include <string>

#include "core/event.h"
#include "engine/component.h"

/// Needs the label's text component on its object (added when missing).
class LocalizeTMPText : public engine::Component {
public:
    std::string key;

    /// Shows the text of `key`: `noKeyText` when the key is empty, `noValueText` when its text is.
    void UpdateValue(const std::string& noKeyText, const std::string& noValueText);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalizationChanged(Events::Event& e);
};
