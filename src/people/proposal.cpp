/*
 * Reads one row of proposal table 14 and checks its type, its ranges and the fixed roles of
 * certain IDs. It also renders the proposal's selection as save text, as field text by number and
 * as a proposals-list row. The selection is the only state that changes after loading.
 */
#include "people/proposal.h"

#include "foundation/errors.h"
#include "foundation/save_text.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {
constexpr int kProposalTable = 14;
// The value is 8191, the thirteen low bits.
constexpr int32_t kFactorBits = (1 << 13) - 1;  // product factor kinds 1 to 13
}  // namespace

std::string clsProposal::GetSaveData() const {
    return std::to_string(id_) + ";" + BooleanText(selected_);
}

std::string clsProposal::GetData(int32_t Target) const {
    switch (Target) {
        case 1: return type_;
        case 2: return std::to_string(rank_);
        case 3: return text_;
        case 4: return std::to_string(consume_);
        case 5: return std::to_string(money_);
        case 6: return tips_;
        // This field always gives "True" or "False", independent of the save text's BooleanText.
        case 7: return selected_ ? "True" : "False";
        default: return "";
    }
}

clsGetGridData clsProposal::GetList() const {
    clsGetGridData row;
    row.SetCols(3);
    row.Data(0, selected_ ? "1" : "0");
    row.Data(1, text_);
    row.Data(2, std::to_string(consume_));
    row.Data(3, std::to_string(id_));
    return row;
}

void clsProposal::SetData(std::string_view line, int line_number) {
    const TableFields f(line, kProposalTable, line_number);
    id_ = f.Int16(0, "ID");
    type_ = f.Text(1, "ProposalType");
    rank_ = f.Int16(2, "Rank");
    text_ = f.Text(3, "Proposal");
    consume_ = f.Int16(4, "Consume");
    positive_ = f.Int32(5, "Positive");
    negative_ = f.Int32(6, "Negative");
    money_ = f.Int32(7, "Money");
    tips_ = f.Text(8, "Tips");
    // The type is checked first, because the Money checks below depend on it.
    if (type_ != "消費" && type_ != "進路" && type_ != "補助") {
        throw TableError(kProposalTable, line_number, "ProposalType", "not 消費, 進路 or 補助");
    }
    if (rank_ < 0 || rank_ > 8) throw TableError(kProposalTable, line_number, "Rank", "outside 0..8");
    if (consume_ < 0) throw TableError(kProposalTable, line_number, "Consume", "negative");
    if (positive_ < 0 || positive_ > kFactorBits) {
        throw TableError(kProposalTable, line_number, "Positive", "bits outside 1..13");
    }
    if (negative_ < 0 || negative_ > kFactorBits) {
        throw TableError(kProposalTable, line_number, "Negative", "bits outside 1..13");
    }
    // For 進路 the Money field holds a direction 1..4 rather than an amount.
    if (type_ == "進路" && (money_ < 1 || money_ > 4)) {
        throw TableError(kProposalTable, line_number, "Money", "direction outside 1..4");
    }
    if (type_ == "補助" && money_ < 0) throw TableError(kProposalTable, line_number, "Money", "negative");
    // The compass of the proposals dialog: 12 north (1), 9 south (2), 11 east (3), 10 west (4).
    const int16_t compass[] = {2, 4, 3, 1};
    // The compass array is indexed by ID minus 9. For example, ID 11 reads compass[2] = 3 (east),
    // and ID 12 reads compass[3] = 1 (north).
    if (id_ >= 9 && id_ <= 12 && (type_ != "進路" || money_ != compass[id_ - 9])) {
        throw TableError(kProposalTable, line_number, "Money", "proposals 9-12 are the compass directions");
    }
    // These IDs must carry the 補助 type whatever their other fields hold.
    if ((id_ == 4 || id_ == 8 || id_ == 13 || id_ == 19) && type_ != "補助") {
        throw TableError(kProposalTable, line_number, "ProposalType", "proposals 4, 8, 13, 19 are 補助");
    }
    // IDs 6 and 17 must likewise be 消費 proposals.
    if ((id_ == 6 || id_ == 17) && type_ != "消費") {
        throw TableError(kProposalTable, line_number, "ProposalType", "proposals 6 and 17 are 消費");
    }
}

}  // namespace ruvo
