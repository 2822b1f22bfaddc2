/*
 * The constructor builds the whole proposal dialog at once: a fixed note, the execute and close
 * labels, four bonus buttons, four research boxes and, when the people manager offers rows, a
 * multi-select grid of weekly proposals. Hover and selection handlers end in ShowStatus, which
 * works out the weekly total from the ticked rows and the chosen direction. Bonus clicks write to
 * the people manager at once. The grid and research choices reach it only through RecordChoices on
 * the execute click, just before the modal loop ends.
 */
#include "dialogs/proposal_dialog.h"

#include <optional>
#include <vector>

#include "foundation/grid_data.h"
#include "foundation/keyed_collection.h"
#include "foundation/text_conversion.h"

namespace ruvo {

namespace {

using platform::Rect;

// A palette number, which label font colours take; the texts and check boxes below take RGB
// values.
constexpr int32_t kWhitePalette = 3;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;     // RGB(255, 0, 0), red in the low byte
constexpr uint32_t kSilver = 0xC0C0C0;  // RGB(192, 192, 192)
constexpr int32_t kTextSize = 12;
constexpr std::string_view kLineBreak = "\r\n";

constexpr Slot kExcute{"GLExcute", {580, 530, 100, 25}, Look::DialogButton};
constexpr Slot kCancel{"GLCancel", {670, 10, 20, 20}, Look::CloseCross};
constexpr Slot kList{"GGList", {340, 80, 325, 273}, Look::ListGrid};
constexpr std::string_view kProposalList = "提言";
constexpr int16_t kListVisibleRows = 12;
constexpr int16_t kListRowHeight = 21;
// Above the execute label, which it would otherwise run over.
constexpr Rect kStatusArea{130, 440, 540, 90};
constexpr Rect kNoteArea{40, 540, 600, 20};
constexpr std::string_view kNote = "消費貢献ptの合計が足りない場合は、選択した全ての提言が無視されます";

// A control standing for one proposal.
struct ProposalSlot {
    Slot slot;
    int16_t id;
};
// The research directions as a compass: north on top, west and east beside, south below.
constexpr std::array<ProposalSlot, frmProposal::kResearchBoxes> kResearchSlots = {{
    {{"GCResearch(0)", {105, 360, 100, 25}, Look::Plain}, 9},
    {{"GCResearch(1)", {40, 320, 100, 25}, Look::Plain}, 10},
    {{"GCResearch(2)", {165, 320, 100, 25}, Look::Plain}, 11},
    {{"GCResearch(3)", {105, 280, 100, 25}, Look::Plain}, 12},
}};
// The bonuses two by two. The last, the plea to the king, is shown but never open.
constexpr std::array<ProposalSlot, frmProposal::kBonusButtons> kBonusSlots = {{
    {{"GLBonus(0)", {40, 100, 120, 25}, Look::DialogButton}, 4},
    {{"GLBonus(1)", {180, 100, 120, 25}, Look::DialogButton}, 8},
    {{"GLBonus(2)", {40, 160, 120, 25}, Look::DialogButton}, 13},
    {{"GLBonus(3)", {180, 160, 120, 25}, Look::DialogButton}, 19},
}};
// Index into kBonusSlots of the plea to the king. Its button still gets text and handlers but is
// never enabled.
constexpr size_t kClosedBonus = 3;

// Texts in the dialog's face (the frame's) at 12 points.
TextStyle Style(uint32_t color, int32_t format) {
    return {.face = {}, .size = kTextSize, .color = color, .format = format};
}

// Null when the id is not among the manager's proposals; the constructor answers that by disabling
// the button.
const clsProposal* FindProposal(const clsMngHuman& people, int16_t id) { return people.Proposals().Find(IdKey(id)); }

// The shortage line is added only when the points are below the cost. With a cost of 30 and 20
// points, both lines appear; with 30 points, only the first.
std::string BonusMessage(const clsProposal& bonus, int32_t points) {
    std::string message = std::to_string(bonus.PropConsume()) + "貢献ptを消費し、" + bonus.PropTips();
    message += kLineBreak;
    if (points < bonus.PropConsume()) message += "貢献ptが足りません";
    return message;
}

}  // namespace

frmProposal::frmProposal(platform::Node& root, const DialogServices& services, clsMngHuman& people)
    : frame_(root, services, "frmProposal", kListDialogBounds, kListOverlayTag, GradientBackground{"提言"},
             /*silent=*/true),
      people_(people) {
    frame_.DrawText(kNote, kNoteArea, Style(kRed, kFormatVCenter | kFormatSingleLine));

    auto& excute = frame_.Place<controls::ctrGraphicalLabelLite>(kExcute);
    excute.Text("提言する");
    excute.OnClick = [this] {
        RecordChoices();
        frame_.EndModal(DialogResult::Execute);
    };
    frame_.Place<controls::ctrGraphicalLabelLite>(kCancel).OnClick = [this] { frame_.EndModal(DialogResult::Cancel); };

    // The rank is read once, so the enabled states hold for the dialog's whole run.
    const int32_t rank = people_.DataGetAsLong("rank");
    for (size_t i = 0; i < kBonusSlots.size(); ++i) {
        auto& button = frame_.Place<controls::ctrGraphicalLabelLite>(kBonusSlots[i].slot);
        button.FontColor(kWhitePalette);
        const clsProposal* bonus = FindProposal(people_, kBonusSlots[i].id);
        if (bonus == nullptr) {
            button.Enable(false);  // missing from the data: nothing to offer
            continue;
        }
        button.Text(bonus->PropProposal());
        // A found bonus opens when it is not the closed slot and the rank reaches its required
        // rank. Rank 2 against a required 3 leaves it disabled.
        button.Enable(i != kClosedBonus && rank >= bonus->PropRank());
        // The points are read again on every move, so the shortage line reflects bonuses bought
        // meanwhile.
        button.OnMouseMove = [this, bonus] {
            ShowStatus(BonusMessage(*bonus, people_.DataGetAsLong("curcontribution")));
        };
        button.OnMouseLeave = [this] { ShowStatus(""); };
        button.OnClick = [this, bonus, &button] {
            BuyBonus(*bonus);
            button.MouseLeave();
        };
    }

    for (size_t i = 0; i < kResearchSlots.size(); ++i) {
        auto& box = frame_.Place<controls::ctrGraphicalCheck>(kResearchSlots[i].slot);
        // Directions are taken with Item rather than Find, so this loop has no missing-proposal
        // case as the bonuses do.
        const clsProposal& direction = people_.Proposals().Item(IdKey(kResearchSlots[i].id));
        box.Text(direction.PropProposal());
        box.TextColor(kSilver);
        box.FlameColor(kWhite);
        box.Enable(rank >= direction.PropRank());
        // The last flagged direction is the chosen one.
        if (direction.PropSelected()) chosen_ = static_cast<int>(i);
        box.OnClick = [this, i] { ResearchClick(static_cast<int>(i)); };
        box.OnMouseMove = [this, &box, &direction] {
            if (box.FlameWidth() != 1) box.FlameWidth(1);
            ShowStatus(std::to_string(direction.PropConsume()) + "貢献pt消費し、" + direction.PropTips());
        };
        box.OnMouseLeave = [this, &box] {
            box.FlameWidth(0);
            ShowStatus("");
        };
        research_[i] = &box;
    }
    // Only the chosen direction shows ticked, also where older data flagged several.
    if (chosen_ >= 0) research_[static_cast<size_t>(chosen_)]->Value(true);

    // The list is loaded before the first ShowStatus, so the first status already counts any
    // ticked rows of the grid.
    LoadProposalList();
    ShowStatus("");
}

void frmProposal::Show() { frame_.RunModal(); }

void frmProposal::LoadProposalList() {
    const std::vector<clsGetGridData> rows = people_.GetProposal();
    // With no rows list_ stays null, and ShowStatus and RecordChoices both test it before reading
    // the grid.
    if (rows.empty()) return;  // no grid at all rather than an empty one
    list_ = &frame_.Place<controls::ctrGraphicalGridVer2>(kList);
    frame_.FillGrid(*list_, kProposalList, rows, kListVisibleRows, kListRowHeight, true);
    list_->OnMouseSelect = [this](int16_t row, int16_t) { ShowStatus(RowTips(row)); };
    list_->OnRowSelect = [this](int16_t row, int16_t) { ShowStatus(RowTips(row)); };
    list_->OnMouseLeave = [this] { ShowStatus(""); };
}

std::optional<int16_t> frmProposal::RowID(int16_t row) const {
    return TextToInt16(list_->GetColNameData(row, "ID"));
}

std::string frmProposal::RowTips(int16_t row) const {
    const std::optional<int16_t> id = RowID(row);
    return id ? people_.GetProposalTips(*id) : "";
}

void frmProposal::ShowStatus(std::string_view message) {
    int64_t total = 0;
    // Sums, in 64 bits, the weekly cost of every ticked row with an ID plus the chosen direction.
    // Ticked rows of 5 and 3 with a direction of 10 show (18貢献pt消費/週).
    for (int16_t row = 0; list_ != nullptr && row <= list_->Rows(); ++row) {
        const std::optional<int16_t> id = RowID(row);
        if (id && list_->Checked(row)) total += people_.GetProposalConsume(*id);
    }
    if (chosen_ >= 0) total += people_.GetProposalConsume(kResearchSlots[static_cast<size_t>(chosen_)].id);

    // The whole text is rebuilt and redrawn on each call, so the money and points follow any
    // purchases made since.
    status_text_ = "資金" + std::to_string(people_.DataGetAsLong("money")) + "エニス";
    status_text_ += kLineBreak;
    status_text_ += std::to_string(people_.DataGetAsLong("curcontribution")) + "貢献pt(" + std::to_string(total) +
                    "貢献pt消費/週)";
    status_text_ += kLineBreak;
    status_text_ += message;
    frame_.DrawText(status_text_, kStatusArea, Style(kWhite, kFormatWordBreak));
}

// Clicking the chosen box again leaves no direction chosen. Clicking another box turns the old one
// off in code: with 1 chosen, a click on 2 unticks box 1 and makes 2 chosen.
void frmProposal::ResearchClick(int index) {
    // The box has toggled itself already.
    if (chosen_ == index) {
        chosen_ = -1;
        return;
    }
    if (chosen_ >= 0) research_[static_cast<size_t>(chosen_)]->Value(false);
    chosen_ = index;
}

void frmProposal::BuyBonus(const clsProposal& bonus) {
    const int32_t cost = bonus.PropConsume();
    // With too few points the click ends with no sound, no change and no status update.
    if (people_.DataGetAsLong("curcontribution") < cost) return;
    frame_.PlaySound("coin");
    people_.DataSet("curcontribution", cost, 3);
    people_.DataSet("money", bonus.PropMoney(), 1);
    std::string message = std::to_string(cost) + "貢献ptを消費し、" + bonus.PropTips();
    message += kLineBreak;
    // The purchase message goes through ShowStatus, so the money and points lines show the new
    // balances.
    ShowStatus(message);
}

void frmProposal::RecordChoices() {
    for (int16_t row = 0; list_ != nullptr && row <= list_->Rows(); ++row) {
        // Every row with an ID is recorded, ticked or not, so rows unticked in this run are
        // recorded as unticked.
        if (const std::optional<int16_t> id = RowID(row)) people_.AddProposal(*id, list_->Checked(row));
    }
    // All directions are recorded off before the chosen one is recorded on; the reverse order
    // would clear the choice.
    for (const ProposalSlot& direction : kResearchSlots) people_.AddProposal(direction.id, false);
    if (chosen_ >= 0) people_.AddProposal(kResearchSlots[static_cast<size_t>(chosen_)].id, true);
}

}  // namespace ruvo
