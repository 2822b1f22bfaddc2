#include "dialogs/list_dialog.h"

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "foundation/numbers.h"

namespace ruvo {

namespace {

using controls::ctrGraphicalGridVer2;
using controls::ctrGraphicalLabelLite;
using controls::ctrGraphicalSlider;

// ---- Layout, in the dialog's pixels (700 x 560) ----------------------------------------------

struct ListSlots {
    Slot grid;
    Slot excute;
    Slot cancel;
    Slot period;
};

// The grid sizes itself to its columns and rows when it is filled; the slot gives its corner.
constexpr ListSlots kSlots{
    {"GGList", {20, 40, 660, 483}, Look::ListGrid},
    {"GLExcute", {580, 530, 100, 25}, Look::DialogButton},
    {"GLCancel", {670, 10, 20, 20}, Look::CloseCross},
    // The slider's own defaults are the period slider's look: black tint, gold frame, arrows.
    {"GSList", {120, 410, 300, 25}, Look::Plain},
};

// Below the grid: the summary of the checked rows, and for 投資 the period label left of the slider.
constexpr platform::Rect kTipsRect{100, 440, 400, 100};
constexpr platform::Rect kPeriodLabelRect{40, 410, 100, 25};
// Right of the grid of 建設可能: the open areas with their difficulty.
constexpr platform::Rect kAreaOverviewRect{540, 40, 130, 300};

// Investment: weeks from 1 to 24, 500 エニス per building and week.
constexpr int32_t kPeriodMin = 1;
constexpr int32_t kPeriodMax = 24;
constexpr int64_t kInvestmentPerWeek = 500;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kGold = 0x00D7FF;  // RGB(255, 215, 0), red in the low byte

const TextStyle& TipsStyle() {
    static const TextStyle style{"", 12, kGold, false, kFormatCenter | kFormatWordBreak | kFormatVCenter, true};
    return style;
}

// ---- The checked rows -------------------------------------------------------------------------

// The rows of the grid whose check cell holds "1", read at one moment.
class CheckedRows {
public:
    CheckedRows(const ctrGraphicalGridVer2& grid, int16_t row_count) : grid_(grid) {
        for (int16_t row = 0; row < row_count; ++row) {
            if (grid.Checked(row)) rows_.push_back(row);
        }
    }

    int64_t Count() const { return static_cast<int64_t>(rows_.size()); }

    // The record numbers in the rows' "ID" cells.
    template <typename Id>
    std::vector<Id> Ids() const {
        std::vector<Id> ids;
        for (const int16_t row : rows_) {
            const std::optional<int64_t> id = ParseWhole(grid_.GetColNameData(row, "ID"));
            if (id && *id >= std::numeric_limits<Id>::min() && *id <= std::numeric_limits<Id>::max()) {
                ids.push_back(static_cast<Id>(*id));
            }
        }
        return ids;
    }

    // The sum of the checked items' values for the command word: sale money, contribution points
    // or research points.
    int64_t ItemValueSum(const clsMngItem& items, std::string_view word) const {
        int64_t sum = 0;
        for (const int16_t row : rows_) sum += items.GetSelectItemData(grid_.GetColNameData(row, "アイテム名"), word);
        return sum;
    }

private:
    const ctrGraphicalGridVer2& grid_;
    std::vector<int16_t> rows_;
};

// What a word's tips text and execute action read and act on.
struct ListState {
    const CheckedRows& checked;
    GameSession& session;
    std::string_view word;
    int32_t weeks;  // the investment period; 0 without the slider
    DialogFrame& frame;
};

int64_t InvestmentCost(const ListState& s) { return int64_t{s.weeks} * s.checked.Count() * kInvestmentPerWeek; }

int64_t Money(const ListState& s) { return s.session.People().DataGetAsLong("money"); }

// ---- Tips texts -------------------------------------------------------------------------------

std::string Num(int64_t value) { return std::to_string(value); }

std::string DemolitionTips(const ListState& s) { return Num(s.checked.Count()) + "ヶ所の建物を解体します"; }

std::string InvestmentTips(const ListState& s) {
    const int64_t n = s.checked.Count();
    return Num(n) + "ヶ所の建物に投資をします\r\n" + "一週あたり" + Num(n * kInvestmentPerWeek) + "エニス必要です\r\n" +
           Num(s.weeks) + "週間の投資には" + Num(InvestmentCost(s)) + "エニス必要です\r\n" + "資金は" + Num(Money(s)) +
           "エニスです";
}

std::string SaleTips(const ListState& s) {
    return Num(s.checked.Count()) + "個のアイテムを売却します\r\n" + "合計売却金額は" +
           Num(s.checked.ItemValueSum(s.session.Items(), s.word)) + "エニスです\r\n" + "現在の資金" + Num(Money(s)) +
           "エニス";
}

std::string ResearchTips(const ListState& s) {
    int32_t progress = 0;
    int32_t requirement = 0;
    std::string technology;
    std::string type;
    s.session.Items().GetTechnologyResearch(progress, requirement, technology, type);
    const int64_t sum = s.checked.ItemValueSum(s.session.Items(), s.word);
    const int64_t missing = int64_t{requirement} - progress - sum;
    return "研究している[" + technology + "]の技術は" + Num(progress) + "/" + Num(requirement) + "です\r\n" +
           Num(s.checked.Count()) + "個のアイテムを投入します\r\n" + "合計研究値は" + Num(sum) + "ptです\r\n" +
           (missing <= 0 ? std::string("ターン終了後、技術を獲得できます") : "あと" + Num(missing) + "pt足りません");
}

std::string DeliveryTips(const ListState& s) {
    return Num(s.checked.Count()) + "個のアイテムを王国に納品します\r\n" + "王国から貰える貢献の合計は" +
           Num(s.checked.ItemValueSum(s.session.Items(), s.word)) + "ptです\r\n" + "現在" +
           Num(s.session.People().DataGetAsLong("curcontribution")) + "貢献pt";
}

// ---- Execute actions --------------------------------------------------------------------------

void Demolish(const ListState& s) {
    for (const int16_t id : s.checked.Ids<int16_t>()) s.session.Kingdom().Pulldown(id);
}

void Invest(const ListState& s) {
    s.frame.PlaySound("coin");
    for (const int16_t id : s.checked.Ids<int16_t>()) s.session.Kingdom().Investment(id, static_cast<int16_t>(s.weeks));
    s.session.People().DataSet("money", ClampTo<int32_t>(InvestmentCost(s)), 3);
}

// Takes the checked items out of the store and answers the sum of their values for the word.
int64_t HandOverItems(const ListState& s) {
    const int64_t sum = s.checked.ItemValueSum(s.session.Items(), s.word);
    for (const int32_t serial : s.checked.Ids<int32_t>()) s.session.Items().ItemSub(serial);
    return sum;
}

void Sell(const ListState& s) {
    s.frame.PlaySound("coin");
    if (s.checked.Count() == 0) return;
    s.session.People().DataSet("money", ClampTo<int32_t>(HandOverItems(s)), 1);
}

void Research(const ListState& s) {
    if (s.checked.Count() == 0) return;
    s.session.Items().TechnologyResearchAdd(ClampTo<int32_t>(HandOverItems(s)));
}

void Deliver(const ListState& s) {
    if (s.checked.Count() == 0) return;
    const int32_t points = ClampTo<int32_t>(HandOverItems(s));
    s.session.People().DataSet("curcontribution", points, 1);
    s.session.People().DataSet("totalcontribution", points, 1);
}

// Action kinds of the people manager.
constexpr int32_t kActionSearch = 1;
constexpr int32_t kActionMercenaries = 5;

void Search(const ListState& s) {
    for (const int16_t id : s.checked.Ids<int16_t>()) s.session.People().AddAction(id, kActionSearch, "");
}

void RecruitMercenaries(const ListState& s) {
    for (const int16_t id : s.checked.Ids<int16_t>()) s.session.People().AddAction(id, kActionMercenaries, "");
}

// During the month's last week the pay due already holds every hired person's monthly pay, so a
// person dismissed then takes that pay back out. A dismissed person never comes back.
void Dismiss(const ListState& s) {
    clsMngHuman& people = s.session.People();
    const bool pay_charged = s.session.Kingdom().GetWeek() == 4;
    for (const int16_t id : s.checked.Ids<int16_t>()) {
        if (pay_charged) people.DataSet("pay", people.GetTalentCost(id), 3);
        people.RemoveTalent(id);
        people.HumanDead(id);
    }
}

}  // namespace

// ---- The words --------------------------------------------------------------------------------

// When the execute label may be pressed.
enum class EnableRule {
    // Always; executing with nothing checked changes nothing.
    Always,
    // Only while the clicked row is checked (single-select lists): starts disabled.
    CheckedRow,
    // Only while a row is checked and the money covers weeks x rows x 500: starts disabled.
    Funds,
};

struct frmList::Word {
    std::string_view word;
    bool tips_area;
    EnableRule enable;
    std::string (*tips)(const ListState& state);  // none: the tips area is cleared
    void (*execute)(const ListState& state);      // none: the label only closes
    bool period_slider;                            // the investment period below the grid
    bool building_tips;                            // the area overview and the hovered type's tip
};

namespace {

constexpr frmList::Word kViewOnly{"", false, EnableRule::Always, nullptr, nullptr, false, false};

constexpr std::array<frmList::Word, 13> kWords{{
    {"人物一覧", false, EnableRule::Always, nullptr, nullptr, false, false},
    {"建物一覧", false, EnableRule::Always, nullptr, nullptr, false, false},
    {"アイテム一覧", false, EnableRule::Always, nullptr, nullptr, false, false},
    {"倉庫一覧", false, EnableRule::Always, nullptr, nullptr, false, false},
    {"建設可能", true, EnableRule::Always, nullptr, nullptr, false, true},
    {"捜索", false, EnableRule::CheckedRow, nullptr, Search, false, false},
    {"募兵", false, EnableRule::CheckedRow, nullptr, RecruitMercenaries, false, false},
    {"解体", true, EnableRule::Always, DemolitionTips, Demolish, false, false},
    {"投資", true, EnableRule::Funds, InvestmentTips, Invest, true, false},
    {"売却", true, EnableRule::Always, SaleTips, Sell, false, false},
    {"投入", true, EnableRule::Always, ResearchTips, Research, false, false},
    {"納品", true, EnableRule::Always, DeliveryTips, Deliver, false, false},
    {"解雇", false, EnableRule::Always, nullptr, Dismiss, false, false},
}};

const frmList::Word& FindWord(std::string_view word) {
    for (const frmList::Word& entry : kWords) {
        if (entry.word == word) return entry;
    }
    return kViewOnly;
}

bool FundsCover(const ListState& s) { return s.checked.Count() >= 1 && Money(s) >= InvestmentCost(s); }

}  // namespace

// ---- The dialog -------------------------------------------------------------------------------

frmList::frmList(platform::Node& root, const DialogServices& services, GameSession& session)
    : root_(root), services_(services), session_(session) {}

frmList::~frmList() = default;

DialogFrame& frmList::Frame() {
    if (!frame_) throw std::logic_error("frmList: ListShow has not run");
    return *frame_;
}

void frmList::ListShow(std::string_view Target, std::string_view ExcuteName) {
    if (frame_) throw std::logic_error("frmList: ListShow runs once");
    target_ = std::string(Target);
    word_ = &FindWord(Target);
    frame_ = std::make_unique<DialogFrame>(root_, services_, "frmList", kListDialogBounds, kListOverlayTag,
                                           GradientBackground{target_});
    if (word_->tips_area) tips_rect_ = kTipsRect;
    // The texts lie on the background before the controls copy it.
    if (word_->building_tips) {
        frame_->DrawText(session_.Kingdom().GetAreaTips(), kAreaOverviewRect,
                         {"", 12, kWhite, false, kFormatWordBreak | kFormatVCenter, true});
    }
    if (word_->period_slider) {
        frame_->DrawText("投資期間", kPeriodLabelRect,
                         {"", 12, kWhite, false, kFormatCenter | kFormatVCenter | kFormatSingleLine, true});
    }
    PlaceControls(ExcuteName);
}

void frmList::PlaceControls(std::string_view ExcuteName) {
    DialogFrame& frame = *frame_;
    grid_ = &frame.Place<ctrGraphicalGridVer2>(kSlots.grid);
    excute_ = &frame.Place<ctrGraphicalLabelLite>(kSlots.excute);
    cancel_ = &frame.Place<ctrGraphicalLabelLite>(kSlots.cancel);
    slider_ = &frame.Place<ctrGraphicalSlider>(kSlots.period);
    excute_->Text(std::string(ExcuteName));

    excute_->OnClick = [this] { ExecuteClicked(); };
    cancel_->OnClick = [this] { frame_->EndModal(DialogResult::Cancel); };
    grid_->OnRowSelect = [this](int16_t row, int16_t /*col*/) { RowSelected(row); };
    if (word_->building_tips) {
        grid_->OnMouseSelect = [this](int16_t row, int16_t /*col*/) { RowHovered(row); };
        grid_->OnMouseLeave = [this] { frame_->Erase(tips_rect_); };
    }
    slider_->OnValueChange = [this](int32_t& weeks, bool& /*accept*/) { PeriodChanged(weeks); };

    if (word_->enable != EnableRule::Always) excute_->Enable(false);
    if (word_->period_slider) {
        SetUpPeriodSlider();
    } else {
        slider_->HIDE();
    }
}

void frmList::SetUpPeriodSlider() {
    slider_->Mix(kPeriodMin);
    slider_->Max(kPeriodMax);
    slider_->Value(kPeriodMin);
}

void frmList::LoadData(std::span<const clsGetGridData> clData, bool blMulti, int16_t intVisibleRows,
                       std::string_view GGName) {
    Frame().FillGrid(*grid_, GGName, clData, intVisibleRows, 21, blMulti);
    row_count_ = ClampTo<int16_t>(static_cast<int64_t>(clData.size()));
    loaded_ = true;
}

DialogResult frmList::Show() { return Frame().RunModal(); }

int32_t frmList::Weeks() const { return word_->period_slider ? slider_->Value() : 0; }

void frmList::RowSelected(int16_t row) {
    if (word_->enable == EnableRule::CheckedRow) {
        excute_->Enable(grid_->Checked(row));
        return;
    }
    if (word_->tips_area) UpdateTips(Weeks());
}

void frmList::PeriodChanged(int32_t weeks) {
    // The slider offers its first value while the dialog is placed, before the grid holds rows.
    if (!loaded_ || !word_->period_slider) return;
    UpdateTips(weeks);
}

void frmList::UpdateTips(int32_t weeks) {
    const CheckedRows checked(*grid_, row_count_);
    const ListState state{checked, session_, target_, weeks, *frame_};
    DrawTips(word_->tips ? word_->tips(state) : std::string());
    if (word_->enable == EnableRule::Funds) excute_->Enable(FundsCover(state));
}

void frmList::RowHovered(int16_t row) {
    if (row < 0 || row >= row_count_) {
        frame_->Erase(tips_rect_);
        return;
    }
    const std::optional<int16_t> type = ParseInt16(grid_->GetColNameData(row, "ID"));
    DrawTips(type ? session_.Kingdom().GetConstructTips(*type) : std::string());
}

void frmList::DrawTips(const std::string& text) {
    if (tips_rect_.w <= 0 || tips_rect_.h <= 0) return;
    frame_->DrawText(text, tips_rect_, TipsStyle());
}

void frmList::ExecuteClicked() {
    if (word_->execute && loaded_) {
        const CheckedRows checked(*grid_, row_count_);
        word_->execute({checked, session_, target_, Weeks(), *frame_});
    }
    if (OnResult) {
        const std::function<void()> handler = OnResult;
        handler();
    }
    frame_->EndModal(DialogResult::Execute);
}

}  // namespace ruvo
