/*
 * Builds and runs the new-game scene: a name box, an origin grid, three bonus labels and an
 * opening crawl, all drawn on one 800 x 600 node. PlaceStartScene creates the controls at
 * placeholder sizes. clsStart's constructor wires their events, SetLoad paints the background and
 * positions everything, and SHOW refills the origin list and enables the scene. The scene is
 * disabled while any dialog is up and re-enabled through Resume. On Start the inputs are checked,
 * the bonus captions become counts, the session sets up a new game and the host hears of it
 * through OnGameStart.
 */
#include "screens/start_scene.h"

#include <utility>

#include "foundation/font_text.h"
#include "foundation/palette.h"
#include "people/player_name.h"
#include "platform/encoding.h"

namespace ruvo {

namespace {

using controls::ctrGraphicalLabelLite;

constexpr int16_t kLabelFontSize = 13;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr std::string_view kFace = "MS UI Gothic";
// Every hint is drawn into this area after the background under it has been restored.
constexpr platform::Rect kHintArea{50, 400, 400, 200};
// Only the corner is used, as the grid's position and the point its background is copied from; the
// size comes from PlaceStartScene.
constexpr platform::Rect kGridPlace{50, 125, 0, 0};
constexpr platform::Rect kCrawlArea{100, 100, 600, 400};
constexpr platform::Rect kNameBox{50, 50, 200, 25};
constexpr int16_t kGridVisibleRows = 11;
constexpr int16_t kGridRowHeight = 22;
// A name is at most this many UTF-16 units, as the save header counts it.
constexpr std::size_t kLongestName = 8;

constexpr std::string_view kAskBonus = "どの能力に割り振りますか？";
constexpr std::string_view kBonusHint = "選択した能力に+1を追加します\r\nなしの場合は、資金+500エニスです";
constexpr std::string_view kNoBonus = "なし";

// A choice's name is also the caption a bonus label shows, and BonusesOf matches labels to choices
// by that text.
struct BonusChoice {
    std::string_view name;
    std::string_view description;
};
// The rows of the bonus dialog; the index of a status is its place in the starting bonuses.
constexpr std::array<BonusChoice, 6> kBonusChoices{{
    {"体力", "探索期間に影響"},
    {"統率", "探索コストに影響"},
    {"武力", "建設期間に影響"},
    {"論理", "捜索、建設コストに影響"},
    {"魅力", "登用、募兵に影響"},
    {kNoBonus, "資金+500エニス"},
}};
// Counted in place of a +1 for each label left at "なし": three untouched labels give bonuses[5] =
// 1500.
constexpr int16_t kMoneyPerUnusedBonus = 500;

struct OriginHintLines {
    std::string_view origin;
    std::string_view hint;
};
// Looked up by the exact origin text from column 1 of the origin grid.
constexpr std::array<OriginHintLines, 10> kOriginHints{{
    {"孤児", "初期技術-なし\r\n特になし"},
    {"農民", "初期技術-農業\r\n畑の収穫量+25％"},
    {"兵士", "初期技術-剣術、槍術\r\n陣形-防壁陣\r\n半人前冒険者からスタート"},
    {"漁師", "初期技術-漁業\r\n港、養殖場の漁獲量+25％"},
    {"遊び人", "初期技術-騎乗\r\n文化pt+20％"},
    {"職人", "初期技術-なし\r\n製造量+15％"},
    {"猟師", "初期技術-狩猟\r\nモンスターを倒すと、必ずアイテムを落とす"},
    {"商人", "初期技術-なし\r\n税金5％(-5％)、建設費90％(-10％)"},
    {"学者", "初期技術-車輪、筆記、粘土、ミスリル\r\n見習い冒険者からスタート、研究速度+25％"},
    {"騎士", "初期技術-剣術、槍術、弓術、馬術\r\n陣形-強襲陣、防壁陣\r\n一人前冒険者からスタート、貢献pt+20％"},
}};

struct Caption {
    std::string_view text;
    platform::Rect rect;
};
// Drawn straight onto the scene's surface in SetLoad, centred in their rectangles; they are not
// controls.
constexpr std::array<Caption, 5> kCaptions{{
    {"・名前入力 (1～8文字)", {40, 25, 200, 25}},
    {"・出身選択", {40, 100, 100, 25}},
    {"・ボーナス1", {580, 200, 100, 25}},
    {"・ボーナス2", {580, 260, 100, 25}},
    {"・ボーナス3", {580, 320, 100, 25}},
}};

// The story the crawl shows and the main screen's log begins with: four paragraphs, an empty
// line between them and four after the last, so the crawl runs the text fully out of view.
constexpr std::string_view kOpening =
    "世界は二つの驚きを同時に知った\r\n"
    "内乱の中で行方知れずとなった旧王国の王子が、生きていたこと\r\n"
    "そしてその王子が『未開の地』に『ロンデール王国』を興し\r\n"
    "自ら王となったことを\r\n"
    "\r\n"
    "未開の地には、おびただしい数のモンスターが棲みついている\r\n"
    "王都『王都ロンデリア』は、守りの利く開けた場所に築かれたが\r\n"
    "わずかな人手で建てられた、何もない町にすぎない\r\n"
    "\r\n"
    "王国が最初になすべきは、この地の探索である\r\n"
    "だが人も物も足りない今、それは容易ではない\r\n"
    "兵士たちは昼も夜も王都の見回りに追われ\r\n"
    "残るわずかな者だけでは、探索は遅々として進まない\r\n"
    "懸賞を出そうにも、王国には資金がない\r\n"
    "\r\n"
    "そこで王国は、冒険者を募ることにした\r\n"
    "探索を成し遂げた土地は、すべて自由に使ってよいという条件で\r\n"
    "\r\n\r\n\r\n\r\n";

// The label copies the surface under its final position before it is moved there, so it must be
// called after the background is on the surface.
void SetUpLabel(ctrGraphicalLabelLite& label, const platform::Surface& back, platform::Rect place,
                std::string_view caption) {
    label.BackImageCopy(back, static_cast<int16_t>(place.x), static_cast<int16_t>(place.y));
    label.SetLeft(place.x);
    label.SetTop(place.y);
    label.SetWidth(place.w);
    label.SetHeight(place.h);
    label.Text(std::string(caption));
    label.FontColor(palette::kGold);
    label.FontSize(kLabelFontSize);
    label.Refresh();
}

}  // namespace

// Linear search over the ten origins; an origin not in the table gives an empty hint, which leaves
// the hint area blank.
std::string OriginHint(std::string_view origin) {
    for (const auto& entry : kOriginHints) {
        if (entry.origin == origin) return std::string(entry.hint);
    }
    return {};
}

// Each caption is compared with every choice name. A caption matching none adds nothing, and
// repeats add up: {"体力", "体力", "なし"} gives {2, 0, 0, 0, 0, 500}.
std::array<int16_t, 6> BonusesOf(const std::array<std::string, 3>& captions) {
    std::array<int16_t, 6> bonuses{};
    for (const std::string& caption : captions) {
        for (std::size_t i = 0; i < kBonusChoices.size(); ++i) {
            if (kBonusChoices[i].name != caption) continue;
            bonuses[i] = static_cast<int16_t>(bonuses[i] + (caption == kNoBonus ? kMoneyPerUnusedBonus : 1));
        }
    }
    return bonuses;
}

// Controls are created disabled and under picStart; their sizes and places are set later by
// SetLoad, except for the grid, name box and crawl rectangles given here.
StartSceneParts PlaceStartScene(platform::Node& root, const controls::ControlServices& services) {
    using namespace controls;
    platform::Node& picStart = root.AddChild("picStart", {0, 0, 800, 600});
    picStart.Enabled(false);
    // Every label starts at a 120 x 25 placeholder at the corner.
    const auto label = [&](std::string name) -> ctrGraphicalLabelLite& {
        auto& placed = PlaceControl<ctrGraphicalLabelLite>(picStart, services, std::move(name), platform::Rect{0, 0, 120, 25});
        placed.InitProperties();
        return placed;
    };
    ctrGraphicalLabelLite& title = label("GLStartTitle");
    ctrGraphicalLabelLite& start = label("GLStartGame");
    auto& grid = PlaceControl<ctrGraphicalGridVer2>(picStart, services, "GGStart", platform::Rect{50, 125, 400, 250});
    grid.InitProperties();
    grid.GridFontSize(12);
    grid.HeaderFontSize(12);
    grid.Effect(false);
    auto& name = PlaceControl<ctrGraphicalTextBox>(picStart, services, "txtStart", kNameBox);
    ctrGraphicalLabelLite& bonus1 = label("GLStartBonus(0)");
    ctrGraphicalLabelLite& bonus2 = label("GLStartBonus(1)");
    ctrGraphicalLabelLite& bonus3 = label("GLStartBonus(2)");
    auto& crawl = PlaceControl<ctrGraphicalMovie>(picStart, services, "GMStart", kCrawlArea);
    crawl.InitProperties();
    crawl.HIDE();
    return {picStart, title, start, grid, name, bonus1, bonus2, bonus3, crawl};
}

// The handlers capture this, so the object must stay at its address and outlive the controls that
// can raise them.
clsStart::clsStart(const StartSceneParts& parts, MessageDialogs& cMSG, StartServices services)
    : parts_(parts), cMSG_(cMSG), services_(services), opening_(kOpening) {
    parts_.GTitle.OnClick = [this] { GTitle_Click(); };
    parts_.GStart.OnClick = [this] { GStart_Click(); };
    // Each bonus label's click handler holds a pointer to its own label, so a choice changes only
    // the label clicked.
    for (ctrGraphicalLabelLite* bonus : {&parts_.GBonus1, &parts_.GBonus2, &parts_.GBonus3}) {
        bonus->OnClick = [this, bonus] { ChooseBonus(*bonus); };
        bonus->OnMouseMove = [this] { DrawHint(kBonusHint); };
        bonus->OnMouseLeave = [this] { ClearHint(); };
    }
    // Column 1 of the row under the pointer holds the origin name, the same column GStart_Click
    // reads as the chosen origin.
    parts_.GList.OnMouseSelect = [this](int16_t row, int16_t) { DrawHint(OriginHint(parts_.GList.GetData(row, 1))); };
    parts_.GList.OnMouseLeave = [this] { ClearHint(); };
}

// The background must be blitted first: labels, the grid, the crawl and the name box all take
// copies of the surface behind them.
void clsStart::SetLoad() {
    platform::Node& picStart = parts_.picStart;
    picStart.Move({0, 0, 800, 600});
    platform::Surface& screen = picStart.Picture();
    platform::BitBlt(screen, 0, 0, 800, 600, services_.images.GetImageHDC("背景"), 0, 0);
    picStart.Refresh();

    SetUpLabel(parts_.GTitle, screen, {20, 550, 120, 24}, "タイトルに戻る");
    SetUpLabel(parts_.GStart, screen, {660, 550, 120, 25}, "ゲーム開始");
    // Bonus labels land at Y 220, 280 and 340, each 20 below its caption at 200, 260 and 320.
    int top = 220;
    for (ctrGraphicalLabelLite* bonus : {&parts_.GBonus1, &parts_.GBonus2, &parts_.GBonus3}) {
        SetUpLabel(*bonus, screen, {600, top, 120, 25}, kNoBonus);
        bonus->SHOW();
        top += 60;
    }

    controls::ctrGraphicalGridVer2& grid = parts_.GList;
    grid.SetScrollBarImage(&services_.images.GetImageHDC("スクロール"), false);
    grid.SetBackImage(&screen, kGridPlace.x, kGridPlace.y);
    grid.EnableSort(false);
    grid.SetMove(kGridPlace.x, kGridPlace.y);

    controls::ctrGraphicalMovie& crawl = parts_.GM;
    crawl.TextColor(static_cast<int32_t>(kWhite));
    crawl.SetDisp(screen, kCrawlArea.x, kCrawlArea.y, kCrawlArea.w, kCrawlArea.h);
    crawl.SetPos(kCrawlArea.x, kCrawlArea.y);
    crawl.HIDE();

    parts_.txtName.SetMove(kNameBox.x, kNameBox.y, kNameBox.w, kNameBox.h);
    parts_.txtName.BackImageCopy(screen, kNameBox.x, kNameBox.y);

    // Captions go on after the controls took their background copies, so those copies do not
    // contain caption text.
    for (const Caption& caption : kCaptions) {
        DrawFontText(services_.fonts, screen, caption.text, caption.rect,
                     TextStyle{std::string(kFace), 14, kWhite, false, platform::text_format::kCenter, true});
    }
    picStart.Refresh();
}

// The origin list is rebuilt from the session each time the scene is shown.
void clsStart::SHOW() {
    for (ctrGraphicalLabelLite* label : {&parts_.GStart, &parts_.GBonus1, &parts_.GBonus2, &parts_.GBonus3, &parts_.GTitle}) {
        label->SHOW();
    }
    parts_.GList.SHOW();
    parts_.txtName.SHOW();
    parts_.GStart.MouseLeave();
    FillOriginGrid();
    Resume();
}

// SetGrid takes the last row and column indexes, hence the minus ones; an empty list passes -1
// rows.
void clsStart::FillOriginGrid() {
    const std::vector<clsGetGridData> rows = services_.session.People().GetPlayerTypeList();
    controls::ctrGraphicalGridVer2& grid = parts_.GList;
    const int16_t columns = services_.headers.GetHeaderCols("Start");
    grid.SetGrid(services_.headers.GetHeaders("Start"), kGridVisibleRows, static_cast<int16_t>(rows.size() - 1),
                 static_cast<int16_t>(columns - 1), kGridRowHeight);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Cols() is taken as the last cell index, inclusive, as with rows built by SetCols(2) that
        // fill cells 0 to 2.
        for (int16_t c = 0; c <= rows[r].Cols(); ++c) {
            grid.Row(static_cast<int16_t>(r));
            grid.Col(c);
            grid.Value(rows[r].Data(c));
        }
    }
    grid.Paint(-1, 0);
}

// The counterpart of every Enabled(false) in this class; each dialog path that returns to the
// scene ends here.
void clsStart::Resume() {
    parts_.picStart.Enabled(true);
    parts_.picStart.BringToFront();
}

// Dialogs are drawn on the scene's own surface and node, with the given button captions.
MessageFrame clsStart::Frame(std::string ExcuteName, std::string CancelName) const {
    return {parts_.picStart.Picture(), parts_.picStart, std::move(ExcuteName), std::move(CancelName)};
}

// Restoring the background first wipes the previous hint; without it, hint texts would pile up.
void clsStart::DrawHint(std::string_view text) {
    platform::Surface& screen = parts_.picStart.Picture();
    platform::BitBlt(screen, kHintArea.x, kHintArea.y, kHintArea.w, kHintArea.h, services_.images.GetImageHDC("背景"),
                     kHintArea.x, kHintArea.y);
    DrawFontText(services_.fonts, screen, text, kHintArea,
                 TextStyle{std::string(kFace), 14, kWhite, false, GetDrawTextFormat(1, false, 0), true});
    parts_.picStart.Refresh();
}

// Builds six rows, each unchecked ("0") with a choice name and description, for a one-pick list
// dialog.
void clsStart::ChooseBonus(ctrGraphicalLabelLite& label) {
    std::vector<clsGetGridData> rows;
    for (const BonusChoice& choice : kBonusChoices) {
        clsGetGridData row;
        row.SetCols(2);
        row.Data(0, "0");
        row.Data(1, std::string(choice.name));
        row.Data(2, std::string(choice.description));
        rows.push_back(std::move(row));
    }
    // The scene stays disabled while the dialog is up, so no other control reacts to clicks behind
    // it.
    parts_.picStart.Enabled(false);
    std::string answer;
    // Only an OK with a non-empty answer changes the caption; cancelling keeps the label's old
    // choice.
    if (cMSG_.ShowListMSG(std::string(kAskBonus), Frame("OK", "やめる"), rows, "Bonus", 1, answer, false) &&
        !answer.empty()) {
        label.Text(answer);
    }
    ClearHint();
    Resume();
    label.MouseLeave();
}

// The checks run in this order and the first failure is the only notice: an empty name with no
// origin reports the missing name.
std::optional<std::string_view> clsStart::CheckInput(std::string_view name, int16_t checked_row) const {
    if (name.empty()) return kNoName;
    // Counted in UTF-16 units: eight kana pass, but a character outside the basic plane counts as
    // two.
    if (platform::Utf16Length(name) > kLongestName) return kNameTooLong;
    // The name goes raw into the save header and body: their separators, control characters and
    // characters without a code in the save's code page would make the slot unreadable.
    if (!NameCharactersAllowed(name)) return kBadNameCharacters;
    // A negative row means no origin row is checked in the grid.
    if (checked_row < 0) return kNoOrigin;
    if (!services_.session.People().CheckPlayerName(name)) return kReservedName;
    return std::nullopt;
}

void clsStart::GStart_Click() {
    const std::string name = parts_.txtName.Text();
    const int16_t checked_row = parts_.GList.GetCheckRow();
    // Disabled before any dialog; the refusal path resumes, while the success path leaves resuming
    // to the opening and the host.
    parts_.picStart.Enabled(false);
    if (const auto refusal = CheckInput(name, checked_row)) {
        cMSG_.ShowMSG(std::string(*refusal), Frame(), true);
        Resume();
        parts_.GStart.MouseLeave();
        return;
    }
    // The three captions as chosen now; labels never clicked still read "なし" from SetLoad.
    const std::array<int16_t, 6> arrBonus =
        BonusesOf({parts_.GBonus1.Text(), parts_.GBonus2.Text(), parts_.GBonus3.Text()});
    const std::string origin = parts_.GList.GetData(checked_row, 1);
    // The whole game is set up before the opening question, so watching it changes nothing.
    services_.session.NewGame(origin, name, arrBonus);
    // Whether or not the opening is watched, the host is told the game has started.
    if (cMSG_.ShowMSG(std::string(kAskOpening), Frame(), false)) LoadOpening();
    if (OnGameStart) OnGameStart();
    parts_.GStart.MouseLeave();
}

// Hides the setup controls and disables the name box, so the crawl is the only thing to click.
void clsStart::LoadOpening() {
    for (ctrGraphicalLabelLite* label : {&parts_.GStart, &parts_.GBonus1, &parts_.GBonus2, &parts_.GBonus3, &parts_.GTitle}) {
        label->HIDE();
    }
    parts_.GList.HIDE();
    parts_.txtName.Enable(false);
    // The crawl takes the click that ends it.
    Resume();
    parts_.GM.SHOW();
    parts_.GM.SetMSG(opening_, 150, 0);
    parts_.GM.HIDE();
    parts_.txtName.Enable(true);
    // Ends with the labels hidden and the scene disabled; SHOW is what brings them back.
    parts_.picStart.Enabled(false);
}

// The scene is left disabled; it is enabled again only when shown once more.
void clsStart::GTitle_Click() {
    parts_.picStart.Enabled(false);
    if (OnGotoTitle) OnGotoTitle();
    parts_.GTitle.MouseLeave();
}

}  // namespace ruvo
