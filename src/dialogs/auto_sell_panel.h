#pragma once
// The auto-sell settings of one good, shown under the goods grid of the 自動 dialog while a good
// is checked: whether the weekly turn sells it, how many units stay in storage, the lowest price
// it may go for, whether to sell as many as possible, how many to sell, and whether to sell when
// fewer are at hand. Each yes/no choice is a pair of boxes that works as a two-way switch. Only
// "設定" hands the values to the item manager; moving a slider or switching a box stores nothing.

#include <cstdint>
#include <functional>

#include "controls/check_box.h"
#include "controls/label_button.h"
#include "controls/slider.h"
#include "dialogs/dialog_frame.h"
#include "economy/mng_item.h"
#include "people/mng_human.h"

namespace ruvo {

// The settings as "設定" stored them.
struct AutoSellSettings {
    bool auto_sell = false;
    int32_t keep = 0;
    int16_t min_price = 0;
    bool sell_max = false;
    int16_t sell_count = 0;
    int16_t policy = 0;  // 0 sell what there is, 1 sell nothing below the count
};

class AutoSellPanel {
public:
    // Places the panel's controls on the frame, hidden. The managers must outlive the panel.
    AutoSellPanel(DialogFrame& frame, clsMngItem& items, const clsMngHuman& people);
    AutoSellPanel(const AutoSellPanel&) = delete;
    AutoSellPanel& operator=(const AutoSellPanel&) = delete;

    // Shows the panel with the good's stored settings.
    void Show(int16_t good_id);
    // Hides the panel; what was changed on it is dropped.
    void Hide();
    bool Visible() const { return good_id_ >= 0; }

    // Raised after "設定" stored the settings of the good shown.
    std::function<void(const AutoSellSettings&)> OnStored;

private:
    // Two boxes of which exactly one is on once a good is shown.
    struct Switch {
        controls::ctrGraphicalCheck& first;
        controls::ctrGraphicalCheck& second;
        void Set(bool first_on);
    };

    void DrawNumber(int row, int32_t value);
    void DrawCaptions();
    void SetVisible(bool visible);
    void Store();

    DialogFrame& frame_;
    clsMngItem& items_;
    const clsMngHuman& people_;
    controls::ctrGraphicalLabelLite& GLCmd_;
    Switch GCAutoSell_;
    controls::ctrGraphicalSlider& GSSellKeep_;
    controls::ctrGraphicalSlider& GSSellMixPrice_;
    Switch GCSellMax_;
    controls::ctrGraphicalSlider& GSSellNum_;
    Switch GCSellType_;
    // The good shown, -1 while hidden.
    int16_t good_id_ = -1;
};

}  // namespace ruvo
