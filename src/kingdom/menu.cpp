/*
 * Parses one line of the sub-menu table into a clsMenu and checks it. The keyword must be one of
 * the seven main-menu keywords, the caption must be one of the commands the main screen carries
 * out, the place must be 0 to 5 and both icon coordinates must be non-negative.
 */
#include "kingdom/menu.h"

#include <algorithm>
#include <array>

#include "foundation/errors.h"
#include "foundation/table_fields.h"

namespace ruvo {
namespace {

// The seven keywords of the main menu.
constexpr std::array<std::string_view, 7> kKeywords = {"人事", "建設", "倉庫", "アイテム", "王国", "研究", "システム"};

// The commands the main screen knows how to carry out.
constexpr std::array<std::string_view, 26> kCommands = {
    "系図", "依頼", "登用", "贈物", "建設", "自動", "提言", "投入", "人物一覧", "建物一覧",
    "アイテム一覧", "倉庫一覧", "売却", "納品", "解体", "投資", "捜索", "解雇", "募兵", "建設可能",
    "土地", "拡張", "設定", "読込", "記録", "ログ"};

// An empty text never counts as listed, so an empty MSGType or Message fails its check. The auto
// parameter lets one function search both arrays.
bool Listed(std::string_view text, auto const& list) {
    return !text.empty() && std::find(list.begin(), list.end(), text) != list.end();
}

}  // namespace

// Every field is read before any check, so a bad value leaves the members already assigned when
// TableError is thrown.
void clsMenu::SetData(std::string_view strData, int line_number) {
    const TableFields fields(strData, kTable, line_number);
    msg_type_ = fields.Text(0, "MSGType");
    index_ = fields.Int16(1, "Index");
    message_ = fields.Text(2, "Message");
    tips_ = fields.Text(3, "Tips");
    image_row_ = fields.Int16(4, "ImageRow");
    image_col_ = fields.Int16(5, "ImageCol");
    if (!Listed(msg_type_, kKeywords)) throw TableError(kTable, line_number, "MSGType", "not a main-menu keyword");
    // A strip holds at most six cells.
    if (index_ < 0 || index_ > 5) throw TableError(kTable, line_number, "Index", "places are 0 to 5");
    if (!Listed(message_, kCommands)) throw TableError(kTable, line_number, "Message", "not a command of the game");
    if (image_row_ < 0) throw TableError(kTable, line_number, "ImageRow", "must not be negative");
    if (image_col_ < 0) throw TableError(kTable, line_number, "ImageCol", "must not be negative");
}

}  // namespace ruvo
