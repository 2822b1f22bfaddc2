#include "dialogs/settings_dialog.h"

#include <string>
#include <string_view>
#include <vector>

#include "controls/label_button.h"
#include "foundation/grid_data.h"
#include "game/game_settings.h"

namespace ruvo {

namespace {

using platform::Rect;

constexpr int32_t kWhitePalette = 3;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;      // RGB(255, 0, 0), red in the low byte
constexpr uint32_t kSilver = 0xC0C0C0;   // RGB(192, 192, 192)
constexpr int32_t kTextSize = 12;

constexpr Slot kExcute{"GLExcute", {580, 530, 100, 25}, Look::DialogButton};
constexpr Slot kCancel{"GLCancel", {670, 10, 20, 20}, Look::CloseCross};
constexpr Slot kSound{"GLSound", {255, 150, 20, 20}, Look::CloseCross};
constexpr Slot kReport{"GGReport", {350, 80, 305, 420}, Look::ListGrid};

// The captions of the left column (one over each slider, one over each group of boxes) and the
// one over the grid. They are labels that take no input.
struct Caption {
    Slot slot;
    std::string_view text;
};
constexpr std::array kCaptions = {
    Caption{{"GLMenu(0)", {20, 50, 150, 20}, Look::DialogButton}, "BGM音量"},
    Caption{{"GLMenu(1)", {20, 120, 150, 20}, Look::DialogButton}, "SE音量"},
    Caption{{"GLMenu(2)", {20, 190, 150, 20}, Look::DialogButton}, "表示速度"},
    Caption{{"GLMenu(3)", {20, 260, 150, 20}, Look::DialogButton}, "自動帰還"},
    Caption{{"GLMenu(4)", {20, 330, 150, 20}, Look::DialogButton}, "戦闘画面"},
    Caption{{"GLMenu(5)", {20, 400, 150, 20}, Look::DialogButton}, "オートセーブ"},
    Caption{{"GLMenu(6)", {330, 50, 150, 20}, Look::DialogButton}, "報告"},
};

// Each slider with the key that gives its range, and the area to its right where its value is
// written. The first two are the live volumes; the others are committed to their keys by 設定.
struct SliderSlot {
    Slot slot;
    std::string_view key;
    Rect value_area;
};
constexpr int kMusicSlider = 0;
constexpr int kEffectSlider = 1;
constexpr int kFirstCommittedSlider = 2;
constexpr std::array<SliderSlot, frmSetting::kSliders> kSliderSlots = {{
    {{"GSSetting(0)", {30, 80, 190, 20}, Look::Plain}, "BGMVolume", {220, 80, 30, 20}},
    {{"GSSetting(1)", {30, 150, 190, 20}, Look::Plain}, "SEVolume", {220, 150, 30, 20}},
    {{"GSSetting(2)", {30, 220, 190, 20}, Look::Plain}, "Wait", {220, 220, 30, 20}},
    {{"GSSetting(3)", {30, 290, 190, 20}, Look::Plain}, "AutoReturn", {220, 290, 30, 20}},
}};

struct CheckSlot {
    Slot slot;
    std::string_view text;
    std::string_view key;
};
constexpr std::array<CheckSlot, frmSetting::kChecks> kCheckSlots = {{
    {{"GCSetting(0)", {60, 353, 100, 20}, Look::Plain}, "表示する", "ShowBattle"},
    {{"GCSetting(1)", {100, 376, 200, 20}, Look::Plain}, "アニメーションを表示する", "ShowAnimation"},
    {{"GCSetting(2)", {60, 425, 100, 20}, Look::Plain}, "有効にする", "AutoSave"},
}};

// Row n of the grid switches the key "Report" n: the turn report's kinds 0 to 23, then the
// profit lines of the production reports and the log view's full log.
constexpr std::array<std::string_view, 26> kReportLabels = {
    "人物のレベルアップ", "エリア発見", "建物完成", "建物がレベルアップ", "募兵結果", "捜索結果", "登用結果",
    "探索結果", "討伐結果", "技術獲得", "リュシーレ平原の改善の生産", "ルイン平原の改善の生産",
    "ナハムルト海岸の改善の生産", "レディクスの森の改善の生産", "ソールズ平原の改善の生産",
    "ソリート丘陵の改善の生産", "ダンプリー丘陵の改善の生産", "ウーリーの森の改善の生産",
    "レンテン山の改善の生産", "バシュラール山の改善の生産", "王都に建設した建物の生産", "倉庫の容量制限",
    "自動売却した商品", "食料品の自動売却", "建物、改善の利益を表示する", "ログ表示時は全て表示する",
};
constexpr std::string_view kReportList = "報告";
constexpr int16_t kReportVisibleRows = 19;
constexpr int16_t kReportRowHeight = 21;

// Rules that other parts of the game carry out, stated under the controls in red.
struct Note {
    int top;
    std::string_view text;
};
constexpr std::array kNotes = {
    Note{500, "自動帰還はプレイヤーが探索した時のみ、有効です"},
    Note{520, "プレイヤーの場合は、強制的に戦闘画面を表示します"},
    Note{540, "オートセーブはスロット20番を使用します"},
};

std::string ReportKey(size_t row) { return "Report" + std::to_string(row); }

// The boxes' switches as the dialog writes them; the report ticks go as the grid holds them.
std::string_view SwitchText(bool on) { return on ? "-1" : "0"; }

// Single lines in the dialog's face (the frame's) at 12 points.
TextStyle Style(uint32_t color, int32_t format) {
    return {.face = {}, .size = kTextSize, .color = color, .format = format | kFormatVCenter | kFormatSingleLine};
}

}  // namespace

frmSetting::frmSetting(platform::Node& root, const DialogServices& services, CIniFile& settings)
    : frame_(root, services, "frmSetting", kListDialogBounds, kListOverlayTag, GradientBackground{"設定"}),
      settings_(settings), sound_(services.sound) {
    // The notes belong to the background, which the controls copy.
    for (const Note& note : kNotes) frame_.DrawText(note.text, {40, note.top, 600, 20}, Style(kRed, 0));

    auto& excute = frame_.Place<controls::ctrGraphicalLabelLite>(kExcute);
    excute.Text("設定");
    excute.OnClick = [this] {
        WriteSetting();
        frame_.EndModal(DialogResult::Execute);
    };
    frame_.Place<controls::ctrGraphicalLabelLite>(kCancel).OnClick = [this] { frame_.EndModal(DialogResult::Cancel); };
    auto& sound_test = frame_.Place<controls::ctrGraphicalLabelLite>(kSound);
    sound_test.Text("♪");
    sound_test.SoundEffect(false);  // it plays the coin and nothing else
    sound_test.OnClick = [this, &sound_test] {
        frame_.PlaySound("coin");
        sound_test.MouseLeave();
    };

    for (const Caption& caption : kCaptions) {
        auto& label = frame_.Place<controls::ctrGraphicalLabelLite>(caption.slot);
        label.FontColor(kWhitePalette);
        label.Text(std::string(caption.text));
        label.Enable(false);
    }
    for (int i = 0; i < kSliders; ++i) {
        const SliderSlot& slot = kSliderSlots[static_cast<size_t>(i)];
        auto& slider = frame_.Place<controls::ctrGraphicalSlider>(slot.slot);
        const SettingKey& key = *FindSettingKey(slot.key);
        slider.Max(key.high);
        slider.Mix(key.low);
        slider.OnValueChange = [this, i](int32_t& value, bool&) { SliderChanged(i, value); };
        sliders_[static_cast<size_t>(i)] = &slider;
    }
    for (size_t i = 0; i < kCheckSlots.size(); ++i) {
        auto& box = frame_.Place<controls::ctrGraphicalCheck>(kCheckSlots[i].slot);
        box.Text(std::string(kCheckSlots[i].text));
        box.TextColor(kSilver);
        box.FlameColor(kWhite);
        box.OnMouseMove = [&box] {
            if (box.FlameWidth() != 1) box.FlameWidth(1);
        };
        box.OnMouseLeave = [&box] { box.FlameWidth(0); };
        checks_[i] = &box;
    }
    report_ = &frame_.Place<controls::ctrGraphicalGridVer2>(kReport);
    report_->EnableSort(false);

    LoadSetting();
}

void frmSetting::Show() { frame_.RunModal(); }

void frmSetting::LoadSetting() {
    const GameSettings reader(settings_);
    std::vector<clsGetGridData> rows(kReportLabels.size());
    for (size_t n = 0; n < rows.size(); ++n) {
        rows[n].SetCols(1);
        rows[n].Data(0, reader.Switch(ReportKey(n)) ? "1" : "0");
        rows[n].Data(1, std::string(kReportLabels[n]));
    }
    frame_.FillGrid(*report_, kReportList, rows, kReportVisibleRows, kReportRowHeight, true);

    sliders_[kMusicSlider]->Value(sound_.BGMVolume());
    sliders_[kEffectSlider]->Value(sound_.SEVolume());
    for (int i = kFirstCommittedSlider; i < kSliders; ++i) {
        sliders_[static_cast<size_t>(i)]->Value(reader.WholeInRange(kSliderSlots[static_cast<size_t>(i)].key));
    }
    for (size_t i = 0; i < kCheckSlots.size(); ++i) checks_[i]->Value(reader.Switch(kCheckSlots[i].key));

    loaded_ = true;
    for (int i = 0; i < kSliders; ++i) DrawSliderValue(i, sliders_[static_cast<size_t>(i)]->Value());
}

void frmSetting::DrawSliderValue(int index, int32_t value) {
    frame_.DrawText(value <= 0 ? "なし" : std::to_string(value), kSliderSlots[static_cast<size_t>(index)].value_area,
                    Style(kWhite, kFormatRight));
}

void frmSetting::SliderChanged(int index, int32_t value) {
    if (!loaded_) return;
    if (index == kMusicSlider) sound_.BGMVolume(value);
    if (index == kEffectSlider) sound_.SEVolume(value);
    DrawSliderValue(index, value);
}

void frmSetting::WriteSetting() {
    settings_.NowSection(kSettingsSection);
    for (int i = kFirstCommittedSlider; i < kSliders; ++i) {
        const auto at = static_cast<size_t>(i);
        settings_.Data(kSliderSlots[at].key, std::to_string(sliders_[at]->Value()));
    }
    for (size_t i = 0; i < kCheckSlots.size(); ++i) settings_.Data(kCheckSlots[i].key, SwitchText(checks_[i]->Value()));
    for (int16_t n = 0; n <= report_->Rows(); ++n) {
        settings_.Data(ReportKey(static_cast<size_t>(n)), report_->GetData(n, 0));
    }
}

}  // namespace ruvo
