/*
 * Registers the column layout of every list grid with the shared header registry. The check-box
 * picture strip is set first; then the table is walked list by list, adding each column's caption,
 * cell kind, width and bar range in table order. The dialogs name these lists when filling a grid,
 * as the improvement dialog does with "建設" and "建設人物". A list that ends in an Id column can have
 * its picks read by record number through the hidden "ID" cell.
 */
#include "dialogs/list_columns.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ruvo {

namespace {

using controls::GridCellKind;

// One column: its header caption, how its cells are drawn and its width in pixels.
struct Column {
    std::string_view caption;
    GridCellKind kind;
    int16_t width;
};

// One list's registered name and its columns from left to right.
struct List {
    std::string_view name;
    std::vector<Column> columns;
};

// The check column has an empty caption and is 25 pixels wide; BuildListColumns gives it a range
// of 0 to 0 where other columns get the bar scale.
constexpr Column Check{"", controls::kCellCheck, 25};
// Each helper fixes the cell kind, so the table only gives a caption and a width.
constexpr Column Left(std::string_view caption, int16_t width) { return {caption, controls::kCellTextLeft, width}; }
constexpr Column Centre(std::string_view caption, int16_t width) { return {caption, controls::kCellTextCentre, width}; }
constexpr Column Right(std::string_view caption, int16_t width) { return {caption, controls::kCellTextRight, width}; }
constexpr Column Bar(std::string_view caption, int16_t width) { return {caption, controls::kCellBar, width}; }
// The hidden column is always captioned "ID", the name RowID looks up, and only its width varies
// by list.
constexpr Column Id(int16_t width) { return {"ID", controls::kCellHidden, width}; }

// The check strip: unchecked above, checked below, each 10 x 10.
constexpr int16_t kCheckWidth = 10;
// The strip is 10 wide and 20 high: two 10 x 10 states stacked, unchecked at y 0 and checked at y
// 10.
constexpr int16_t kCheckHeight = 20;
// The scale of a bar column: status values from 0 to 100.
constexpr int16_t kBarLow = 0;
// Every non-check column gets this 0 to 100 range, whatever its kind.
constexpr int16_t kBarHigh = 100;

// The lists in the order they are registered. The person lists show their five status bars in
// different orders: each puts first the status its command uses.
std::vector<List> ListTable() {
    // A fresh vector is built on each call and walked once by BuildListColumns; the list names
    // here are the keys the dialogs pass when they fill a grid.
    return {
        {"Start", {Check, Centre("出身", 80), Right("年齢", 50), Right("所持金", 80), Right("体力", 50), Right("統率", 50),
                   Right("武力", 50), Right("論理", 50), Right("魅力", 50)}},
        {"人物一覧", {Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Right("給料", 40), Bar("体力", 45),
                      Bar("統率", 45), Bar("武力", 45), Bar("論理", 45), Bar("魅力", 45), Centre("退却", 40),
                      Centre("寿命", 40), Centre("任務", 75)}},
        {"アイテム一覧", {Centre("アイテム名", 130), Right("売値", 60), Right("貢献", 40), Centre("技術", 50),
                          Right("研究値", 50), Centre("能力", 50), Right("経験値", 50), Centre("退却", 40),
                          Centre("寿命", 40), Id(40)}},
        {"倉庫一覧", {Centre("商品名", 100), Right("価格", 50), Right("数量", 60), Centre("自動売却", 80),
                      Right("最低金額", 80), Right("売却数", 60), Centre("売却方針", 90)}},
        {"建物一覧", {Centre("建物", 100), Bar("レベル", 60), Centre("投資", 50), Centre("生産物", 100), Right("経費", 60),
                      Centre("状態", 150)}},
        {"投入", {Check, Centre("アイテム名", 120), Centre("技術", 40), Right("研究値", 50), Right("売値", 60),
                  Right("貢献", 40), Centre("能力", 40), Right("経験値", 50), Centre("退却", 40), Centre("寿命", 40),
                  Id(40)}},
        {"売却", {Check, Centre("アイテム名", 120), Right("売値", 60), Right("貢献", 40), Centre("技術", 40),
                  Right("研究値", 50), Centre("能力", 40), Right("経験値", 50), Centre("退却", 40), Centre("寿命", 40),
                  Id(40)}},
        {"納品", {Check, Centre("アイテム名", 120), Right("貢献", 40), Right("売値", 60), Centre("技術", 40),
                  Right("研究値", 50), Centre("能力", 40), Right("経験値", 50), Centre("退却", 40), Centre("寿命", 40),
                  Id(40)}},
        {"贈物アイテム", {Check, Centre("アイテム名", 120), Centre("能力", 40), Right("経験値", 50), Right("売値", 60),
                          Right("貢献", 40), Centre("技術", 40), Right("研究値", 50), Centre("退却", 40),
                          Centre("寿命", 40), Id(40)}},
        {"贈物人物", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Centre("退却", 40),
                      Centre("寿命", 40), Id(40)}},
        {"建物選択", {Check, Centre("建物", 100), Bar("レベル", 60), Centre("投資", 50), Centre("生産物", 100),
                      Right("経費", 60), Id(10)}},
        {"建設", {Check, Centre("建物", 100), Right("建設費", 70), Right("経費", 60), Right("成長", 40), Right("貢献", 40),
                  Right("文化", 40), Id(10)}},
        {"捜索", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Bar("論理", 50), Bar("体力", 50),
                  Bar("統率", 50), Bar("武力", 50), Bar("魅力", 50), Id(50)}},
        {"登用", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Bar("魅力", 50), Bar("体力", 50),
                  Bar("統率", 50), Bar("武力", 50), Bar("論理", 50), Centre("退却", 40), Centre("寿命", 40), Id(50)}},
        {"登用対象", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Right("給料", 40),
                      Bar("体力", 50), Bar("統率", 50), Bar("武力", 50), Bar("論理", 50), Bar("魅力", 50), Id(50)}},
        {"探索", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Bar("体力", 50), Bar("武力", 50),
                  Bar("統率", 50), Bar("論理", 50), Centre("退却", 40)}},
        {"解雇", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Right("給料", 40), Bar("体力", 50),
                  Bar("統率", 50), Bar("武力", 50), Bar("論理", 50), Bar("魅力", 50), Centre("退却", 40),
                  Centre("寿命", 40), Id(50)}},
        {"建設人物", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Bar("武力", 50),
                      Bar("体力", 50), Bar("統率", 50), Bar("論理", 50), Bar("魅力", 50), Centre("退却", 40),
                      Centre("寿命", 40), Id(50)}},
        {"自動", {Check, Centre("商品名", 100), Right("価格", 50), Right("数量", 60), Centre("自動売却", 80),
                  Right("確保数", 80), Right("最低金額", 80), Right("売却数", 60), Centre("売却方針", 90), Id(10)}},
        {"編成", {Check, Centre("名前", 120), Centre("出身", 60), Right("年齢", 40), Bar("体力", 50), Bar("統率", 50),
                  Bar("武力", 50), Bar("論理", 50), Bar("魅力", 50), Centre("退却", 40), Centre("寿命", 40), Id(50)}},
        {"提言", {Check, Centre("提言", 200), Right("消費貢献pt", 80), Id(10)}},
        {"報告", {Check, Centre("種類", 260)}},
        {"セーブ", {Check, Right("No", 25), Centre("王国暦", 120), Centre("冒険者名", 120), Centre("出身", 80),
                    Centre("称号", 120), Right("プレイ時間", 120), Centre("記録日時", 150)}},
        {"Bonus", {Check, Centre("能力", 75), Left("説明", 200)}},
        {"建設可能", {Centre("建物名", 100), Right("経費", 60), Right("成長", 50), Right("利益", 60), Right("貢献", 50),
                      Right("文化", 50), Centre("街", 50), Right("建設費", 80), Id(20)}},
    };
}

}  // namespace

// Registers every list in ListTable order under its name, after the check pictures, which every
// check column draws from.
void BuildListColumns(controls::clsGGVer2Headers& headers, const clsMngImage& images) {
    // The strip and its mask are looked up in the image store by name, and their addresses are
    // handed to the registry along with the strip's size.
    headers.SetCheckImage(&images.GetImageHDC("チェック"), &images.GetImageHDC("チェックmask"), kCheckWidth,
                          kCheckHeight);
    // Each column takes the next index of its list; a check column takes the check strip above.
    for (const List& list : ListTable()) {
        for (const Column& column : list.columns) {
            // Only check columns differ here: they get a range of 0 to 0 instead of kBarLow to
            // kBarHigh.
            const bool check = column.kind == controls::kCellCheck;
            headers.Add2(std::string(list.name), std::string(column.caption), column.kind, column.width,
                         check ? int16_t{0} : kBarLow, check ? int16_t{0} : kBarHigh, nullptr, nullptr);
        }
    }
}

}  // namespace ruvo
