/*
 * Looks a sub-menu word up in one static command table and runs its action through a
 * member-function pointer, with the main screen's picture box disabled meanwhile. Each action
 * answers a Redraw: empty after a refusal or a declined question, otherwise usually its row's own
 * fields. Run applies that Redraw, then enables and raises the box again, except for the commands
 * that hand the screen to another scene. Notices, questions and count prompts all stand over the
 * picture box through the message dialogs. The list commands go through the ListCommands, which
 * must have been given.
 */
#include "screens/main_menu.h"

#include <algorithm>
#include <stdexcept>

#include "dialogs/command_words.h"
#include "foundation/common_routines.h"
#include "foundation/numbers.h"
#include "screens/scene_modes.h"

namespace ruvo {
namespace {

// The log view looks for the click that closes it ten times a second.
constexpr double kLogWaitSlice = 100;

// The storehouse grows in steps: from a capacity to the next, at a price in エニス. At the last
// step's capacity it grows no further.
struct StorageStep {
    // The capacity a step starts from, matched exactly against the stored value; the capacity it
    // reaches; the money it takes.
    int32_t now;
    int32_t after;
    int32_t price;
};
// Each step's after is the next step's now, so successive extensions walk 50, 100, 250, 500, 1000,
// 2000, 4000.
constexpr std::array<StorageStep, 6> kStorageSteps = {{
    {50, 100, 5000},
    {100, 250, 25000},
    {250, 500, 75000},
    {500, 1000, 150000},
    {1000, 2000, 400000},
    {2000, 4000, 1000000},
}};
// The last step's after; it is checked before the step search, so a full storehouse gets its own
// notice rather than silence.
constexpr int32_t kLargestStorage = 4000;

}  // namespace

MainMenu::MainMenu(MenuScreen& screen, const MainScreenServices& services) : screen_(screen), services_(services) {}

// The table is static, so the span returned stays valid. In a row's redraw, {{"human"}} fills the
// first field and leaves the others empty for Apply to skip, and a true after the fields asks for
// the research bar.
std::span<const MainMenu::Command> MainMenu::Commands() {
    using namespace command_words;
    // The research bar after the fields; 依頼 redraws per branch of the request.
    static constexpr Command kCommands[] = {
        {kTechTree, &MainMenu::ShowTechTree, {}, {}, true},
        {kRequest, &MainMenu::TakeRequest, {}},
        {kRecruit, &MainMenu::OpenTwoGrid, {{"human"}}},
        {kGift, &MainMenu::OpenTwoGrid, {}},
        {kBuild, &MainMenu::OpenTwoGrid, {{"money", "land", "human"}}},
        {kAutoSell, &MainMenu::OpenTwoGrid, {}},
        {kPropose, &MainMenu::OpenProposals, {{"curcontribution", "money"}}},
        {kResearchItems, &MainMenu::OpenList, {{}, true},
         "研究する技術に対応するアイテムがないか、研究する技術が選択されていません"},
        {kPeopleList, &MainMenu::OpenList, {}},
        {kBuildingList, &MainMenu::OpenList, {}, "建物がありません"},
        {kItemList, &MainMenu::OpenList, {}, "アイテムがありません"},
        {kStorageList, &MainMenu::OpenList, {}},
        {kSell, &MainMenu::OpenList, {{"money"}}, "アイテムがありません"},
        {kDeliver, &MainMenu::OpenList, {{"curcontribution"}}, "アイテムがありません"},
        {kDemolish, &MainMenu::OpenList, {{"land"}}, "建物がありません"},
        {kInvest, &MainMenu::OpenList, {{"money"}}, "建物がありません"},
        {kSearch, &MainMenu::OpenList, {{"human"}}, "捜索できる人物がいません"},
        {kDismiss, &MainMenu::OpenList, {{"human", "pay"}, true},
         "解雇できる人物がいません\r\n探索など行動が決まっている人物は、その期間中解雇できません"},
        {kLevy, &MainMenu::OpenList, {{"human"}}, "兵を募集できる人物がいないか、傭兵を増やせません"},
        {kBuildable, &MainMenu::OpenList, {}, "建設可能な建物がありません"},
        {kLand, &MainMenu::BuyLand, {{"money", "land"}}},
        {kExtendStorage, &MainMenu::ExtendStorage, {{"money", "storage"}}},
        {kSettings, &MainMenu::OpenSettings, {}},
        {kLoad, &MainMenu::ShowLoad, {}, {}, true},
        {kSave, &MainMenu::ShowSave, {}, {}, true},
        {kLog, &MainMenu::ShowLog, {}},
    };
    return kCommands;
}

void MainMenu::Run(std::string_view word) {
    const std::span<const Command> commands = Commands();
    const auto command =
        std::find_if(commands.begin(), commands.end(), [&](const Command& c) { return c.word == word; });
    // An unknown word returns before the screen is touched.
    if (command == commands.end()) return;
    platform::Node& picMain = screen_.Screen();
    // Disabled before the action runs, so a click during a dialog's wait cannot start a second
    // command.
    picMain.Enabled(false);
    Apply((this->*command->run)(*command));
    if (command->hands_over) return;
    picMain.Enabled(true);
    picMain.BringToFront();
}

// Empty names are only padding in shorter lists, and the box refreshes once, only if anything was
// drawn: {"money","land"} draws two fields and then refreshes once, while {} draws and refreshes
// nothing.
void MainMenu::Apply(const Redraw& redraw) {
    bool drawn = false;
    for (const std::string_view field : redraw.fields) {
        if (field.empty()) continue;
        screen_.DrawData(field);
        drawn = true;
    }
    if (redraw.research_bar) {
        screen_.DrawTech();
        drawn = true;
    }
    if (drawn) screen_.Screen().Refresh();
}

// ---- The commands ------------------------------------------------------------------------------

MainMenu::Redraw MainMenu::ShowTechTree(const Command&) {
    screen_.ShowTech();
    return {};
}

MainMenu::Redraw MainMenu::TakeRequest(const Command&) {
    static constexpr Redraw kSubjugation{{"human", "soldier", "pay"}};
    static constexpr Redraw kDelivery{{"money", "curcontribution"}};
    clsMngKingdom& kingdom = services_.session.Kingdom();
    // The kingdom words the request, its reward and its question, or why it cannot be taken.
    std::string message;
    bool subjugation = false;
    if (!kingdom.CheckQuest(message, subjugation)) {
        Notice(message);
        return {};
    }
    if (!Ask(message)) return {};
    if (subjugation) {
        // The sortie dialog sends the party it forms: to the request's land, away for the
        // request's weeks.
        const int16_t land = ParseInt16(kingdom.GetQuestDetail(6, 0)).value_or(0);
        const std::string target = std::to_string(kingdom.GetMonthlyQuest()) + ":" + kingdom.GetQuestDetail(3, 0);
        NoticeIfAny(Lists().SHOW3(command_words::kFormation, land, false, target));
        // The subjugation fields are redrawn whatever the sortie dialog did.
        return kSubjugation;
    }
    // A delivery request is recorded by the kingdom at once, with no further dialog.
    kingdom.SetQuest();
    return kDelivery;
}

MainMenu::Redraw MainMenu::OpenTwoGrid(const Command& command) {
    // SHOW2 answers an empty string when its window went through; any text is a refusal, and then
    // nothing is redrawn.
    const std::string refusal = Lists().SHOW2(command.word);
    if (!refusal.empty()) {
        Notice(refusal);
        return {};
    }
    return command.redraw;
}

MainMenu::Redraw MainMenu::OpenProposals(const Command& command) {
    if (services_.session.People().DataGetAsLong("rank") < 1) {
        Notice("冒険者ランクが低いため、提言することができません");
        return {};
    }
    Lists().SHOW4();
    return command.redraw;
}

MainMenu::Redraw MainMenu::OpenList(const Command& command) {
    // SHOW answers false when the list had no rows; the row's redraw is returned either way, and
    // an empty refusal shows nothing.
    if (!Lists().SHOW(command.word)) NoticeIfAny(std::string(command.refusal));
    return command.redraw;
}

MainMenu::Redraw MainMenu::BuyLand(const Command& command) {
    clsMngHuman& people = services_.session.People();
    const int32_t money = people.DataGetAsLong("money");
    const int32_t price = services_.session.Kingdom().DataGetAsLong("priceofland");
    // Without a price there is no land for sale (and no count to work out from the money).
    if (price <= 0) {
        Notice("現在、土地を購入することはできません");
        return {};
    }
    if (money < price) {
        Notice("土地を購入する資金が足りません");
        return {};
    }
    const std::string text = "土地を購入します　地価は" + std::to_string(price) +
                             "エニスです\r\n何も建設されない空き地には、\r\n毎月、地価の半分が税金としてかかります";
    int32_t count = 0;
    // Money divided by price bounds the count: 12000 money at a price of 5000 allows at most 2
    // plots. False, or a declined count, changes nothing.
    if (!services_.dialogs.ShowCountMSG(text, Frame("購入"), money / price, 0, 1, "count箇所=priceエニス", count,
                                        price)) {
        return {};
    }
    // The dialog offers at most money / price plots, so their cost stays within the money.
    const int64_t cost = static_cast<int64_t>(price) * count;
    services_.sound.SoundPlay("coin");
    people.DataSet("land", count, 1);
    // The cost is narrowed back to 32 bits; with 2 plots at 5000 it is 10000, within the 12000
    // money.
    people.DataSet("money", static_cast<int32_t>(cost), 3);
    return command.redraw;
}

MainMenu::Redraw MainMenu::ExtendStorage(const Command& command) {
    clsMngHuman& people = services_.session.People();
    const int32_t storage = people.DataGetAsLong("storage");
    if (storage >= kLargestStorage) {
        Notice("これ以上、倉庫の数量を増やすことはできません");
        return {};
    }
    // Exact match on the current capacity: 250 finds the step to 500 at 75000.
    const auto step = std::find_if(kStorageSteps.begin(), kStorageSteps.end(),
                                   [&](const StorageStep& s) { return s.now == storage; });
    if (step == kStorageSteps.end()) return {};  // a capacity off the steps is offered nothing
    const std::string text = "倉庫の保管数を" + std::to_string(storage) + "から" + std::to_string(step->after) +
                             "に拡張します\r\n拡張するのに、資金" + std::to_string(step->price) + "エニス必要です";
    // Short of money, the notice still shows the offer and its price before refusing.
    if (people.DataGetAsLong("money") < step->price) {
        Notice(text + "\r\n資金が足りません");
        return {};
    }
    if (!Ask(text + "\r\n拡張しますか？")) return {};
    services_.sound.SoundPlay("coin");
    // The money goes before the capacity changes, and both only after the question was answered
    // yes.
    people.DataSet("money", step->price, 3);
    // The people manager stores the value given for this key.
    people.DataSet("storage", step->after, 1);
    return command.redraw;
}

MainMenu::Redraw MainMenu::OpenSettings(const Command&) {
    Lists().ShowSettings();
    return {};
}

MainMenu::Redraw MainMenu::ShowLoad(const Command&) {
    screen_.ShowSystem(kSystemLoad);
    return {};
}

MainMenu::Redraw MainMenu::ShowSave(const Command&) {
    screen_.ShowSystem(kSystemSave);
    return {};
}

MainMenu::Redraw MainMenu::ShowLog(const Command&) {
    // The flag is set before the log is shown, so a click during ShowLOG already ends the wait.
    // The loop then polls every 100 ms with the events pumped, until ReturnMain clears it, and Run
    // then enables the screen as for any command.
    blLogWait = true;
    // "Report25" chooses the full log over the lines of the report kinds switched on.
    const bool full = services_.session.Settings().Switch("Report25");
    screen_.ShowLOG((full ? screen_.LOG() : screen_.LimitLOG()) + "\r\nここをクリックしてください");
    while (blLogWait) WaitMilliseconds(kLogWaitSlice, services_.clock, services_.pump);
    return {};
}

// ---- Asking the player -------------------------------------------------------------------------

MessageFrame MainMenu::Frame(std::string ExcuteName) const {
    platform::Node& picMain = screen_.Screen();
    return MessageFrame{picMain.Picture(), picMain, std::move(ExcuteName)};
}

// Notice and Ask differ only in ShowMSG's last flag; Ask returns the dialog's answer, which gates
// every change.
void MainMenu::Notice(const std::string& text) { services_.dialogs.ShowMSG(text, Frame(), true); }

void MainMenu::NoticeIfAny(const std::string& text) {
    if (!text.empty()) Notice(text);
}

bool MainMenu::Ask(const std::string& text) { return services_.dialogs.ShowMSG(text, Frame(), false); }

// The throw leaves Run before the screen is enabled again.
ListCommands& MainMenu::Lists() const {
    if (services_.lists == nullptr) throw std::logic_error("the main screen has no list windows");
    return *services_.lists;
}

}  // namespace ruvo
