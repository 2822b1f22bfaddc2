#pragma once
// The command words: the main screen's sub-menu entries carry them (the menu table's messages) and
// the list windows are opened with them. One name for each word, shared by the screens that give a
// command and the dialogs that carry it out, so no word is spelt twice.

#include <string_view>

namespace ruvo::command_words {

// 人事: the people.
inline constexpr std::string_view kPeopleList = "人物一覧";
inline constexpr std::string_view kSearch = "捜索";
inline constexpr std::string_view kRecruit = "登用";
inline constexpr std::string_view kGift = "贈物";
inline constexpr std::string_view kDismiss = "解雇";
inline constexpr std::string_view kLevy = "募兵";

// 建設: the capital's buildings and land.
inline constexpr std::string_view kBuild = "建設";
inline constexpr std::string_view kBuildable = "建設可能";
inline constexpr std::string_view kBuildingList = "建物一覧";
inline constexpr std::string_view kInvest = "投資";
inline constexpr std::string_view kDemolish = "解体";
inline constexpr std::string_view kLand = "土地";

// 倉庫: the storehouse.
inline constexpr std::string_view kStorageList = "倉庫一覧";
inline constexpr std::string_view kSell = "売却";
inline constexpr std::string_view kAutoSell = "自動";
inline constexpr std::string_view kExtendStorage = "拡張";

// アイテム: the held items.
inline constexpr std::string_view kItemList = "アイテム一覧";
inline constexpr std::string_view kDeliver = "納品";

// 王国: the kingdom.
inline constexpr std::string_view kRequest = "依頼";
inline constexpr std::string_view kPropose = "提言";
inline constexpr std::string_view kTechTree = "系図";

// 研究: the research.
inline constexpr std::string_view kResearchItems = "投入";

// システム: the game itself.
inline constexpr std::string_view kSettings = "設定";
inline constexpr std::string_view kSave = "記録";
inline constexpr std::string_view kLoad = "読込";
inline constexpr std::string_view kLog = "ログ";

// The sortie dialog's word: a party formed and sent out (on an exploration or a request).
inline constexpr std::string_view kFormation = "編成";

}  // namespace ruvo::command_words
