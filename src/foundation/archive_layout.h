#pragma once
// Where everything sits in the game's archives. The picture and sound archives carry no directory
// of their own: these fixed tables are their only directory, read by the loader and written by the
// packer alike, so the two can never disagree. Byte ranges include both ends.

#include <array>
#include <cstdint>
#include <string_view>

namespace ruvo {

// Archive files, relative to the program's folder.
inline constexpr std::string_view kGameDataArchive = "Data/ruvogamedatatrial.yrt";
inline constexpr std::string_view kImageArchive = "Data/ruvoimagetrial.yrt";
inline constexpr std::string_view kSoundArchive = "Data/ruvosoundtrial.yrt";
inline constexpr std::string_view kTitlePicture = "Data/title.yrt";

// Size every stretched picture is stored at, whatever its own size.
inline constexpr int32_t kScreenWidth = 800;
inline constexpr int32_t kScreenHeight = 600;

struct ImageEntry {
    std::string_view name;
    int32_t first_byte;
    int32_t last_byte;
    bool stretch_to_screen;  // stored at 800 x 600 instead of its own size
    bool has_mask;           // a white-keyed mask is stored too, under name + "mask"
    constexpr int32_t Size() const { return last_byte - first_byte + 1; }
};

// Sound types: the looping background music and the effects played once.
inline constexpr int32_t kMusicSound = 1;
inline constexpr int32_t kEffectSound = 2;

struct SoundEntry {
    std::string_view name;
    int32_t first_byte;
    int32_t last_byte;
    int32_t type;
    constexpr int32_t Size() const { return last_byte - first_byte + 1; }
};

// In loading order.
inline constexpr std::array kImageEntries = {
    ImageEntry{"メニュMove", 0, 44213, false, false},
    ImageEntry{"メニュBase", 44214, 88427, false, true},
    ImageEntry{"技術ツリー用イメージ", 88428, 124481, false, false},
    ImageEntry{"建物一覧", 124482, 412535, false, true},
    ImageEntry{"資源一覧", 412536, 585389, false, true},
    ImageEntry{"商品一覧", 585390, 621443, false, true},
    ImageEntry{"陣形一覧", 621444, 777497, false, true},
    ImageEntry{"地形一覧", 777498, 931151, false, false},
    ImageEntry{"背景", 931152, 1075087, true, false},
    ImageEntry{"背景海", 1075088, 1315141, false, false},
    ImageEntry{"背景陸", 1315142, 1555195, false, false},
    ImageEntry{"ケンタウロス", 1555196, 1584817, false, false},
    ImageEntry{"シルフ", 1584818, 1612327, false, false},
    ImageEntry{"スライム", 1612328, 1615453, false, false},
    ImageEntry{"セイレーン", 1615454, 1645459, false, false},
    ImageEntry{"ゾンビ", 1645460, 1653193, false, false},
    ImageEntry{"ナーガ", 1653194, 1670143, false, false},
    ImageEntry{"ハーピー", 1670144, 1684981, false, false},
    ImageEntry{"ファントム", 1684982, 1733419, false, false},
    ImageEntry{"ワイバーン", 1733420, 1762273, false, false},
    ImageEntry{"ガルーダ", 1762274, 1802263, false, false},
    ImageEntry{"グリフォン", 1802264, 1827661, false, false},
    ImageEntry{"ゴーレム", 1827662, 1867651, false, false},
    ImageEntry{"サイクロプス", 1867652, 1886905, false, false},
    ImageEntry{"シーサーペント", 1886906, 1929199, false, false},
    ImageEntry{"ドラゴンロード", 1929200, 1966117, false, false},
    ImageEntry{"ドリアード", 1966118, 1991131, false, false},
    ImageEntry{"ヒュドラ", 1991132, 2024977, false, false},
    ImageEntry{"ミドガルズオルム", 2024978, 2067271, false, false},
    ImageEntry{"黒龍", 2067272, 2099005, false, false},
    ImageEntry{"赤龍", 2099006, 2138227, false, false},
    ImageEntry{"スクロール", 2138228, 2165281, false, false},
    ImageEntry{"スライダー左右", 2165282, 2167735, false, true},
    ImageEntry{"チェック", 2167736, 2168429, false, true},
    ImageEntry{"ミニマップMove", 2168430, 2213683, false, false},
    ImageEntry{"ミニマップMask", 2213684, 2258937, false, false},
    ImageEntry{"ミニマップBase", 2258938, 2304191, false, false},
    ImageEntry{"研究バーNow", 2304192, 2340245, false, true},
    ImageEntry{"研究バーBase", 2340246, 2376299, false, true},
    ImageEntry{"研究バーNext", 2376300, 2412353, false, true},
    ImageEntry{"王国情報", 2412354, 2585367, false, true},
    ImageEntry{"エリア", 2585368, 2603421, false, true},
    ImageEntry{"王国情報背景", 2603422, 2776435, false, false},
    ImageEntry{"サブメニュBase", 2776436, 2888989, false, true},
    ImageEntry{"サブメニュMove", 2888990, 3001543, false, false},
    ImageEntry{"冒険者情報背景", 3001544, 3234717, false, false},
    ImageEntry{"冒険者情報", 3234718, 3467891, false, true},
    ImageEntry{"地図情報", 3467892, 3542825, false, true},
    ImageEntry{"価格情報", 3542826, 3846879, false, true},
    ImageEntry{"価格", 3846880, 3854133, false, true},
    ImageEntry{"タイル情報", 3854134, 3929387, false, true},
    ImageEntry{"エリア情報", 3929388, 4845041, false, true},
    ImageEntry{"タイル情報背景", 4845042, 4920295, false, false},
    ImageEntry{"NextTurn", 4920296, 5028829, false, false},
    ImageEntry{"技術ツリー背景ライン入り", 5028830, 5140475, true, false},
};

inline constexpr std::array kSoundEntries = {
    SoundEntry{"bgm1", 0, 1477777, 1},
    SoundEntry{"click", 1477778, 1489981, 2},
    SoundEntry{"coin", 1489982, 1563369, 2},
    SoundEntry{"mousemove", 1563370, 1572693, 2},
    SoundEntry{"lvup", 1572694, 1577629, 2},
    SoundEntry{"scroll", 1577630, 1582161, 2},
    SoundEntry{"sort", 1582162, 1584400, 2},
    SoundEntry{"damage", 1584401, 1591864, 2},
};

inline constexpr int32_t kImageArchiveSize = 5140476;
inline constexpr int32_t kSoundArchiveSize = 1591865;

namespace archive_layout_detail {
// Entries lie back to back from byte 0 to the archive's last byte, each long enough to hold the
// shifted bytes 4 to 7.
template <typename Entries>
constexpr bool BackToBack(const Entries& entries, int32_t archive_size) {
    int32_t next = 0;
    for (const auto& entry : entries) {
        if (entry.first_byte != next || entry.Size() < 8) return false;
        next = entry.last_byte + 1;
    }
    return next == archive_size;
}
}  // namespace archive_layout_detail

static_assert(kImageEntries.size() == 55 && kSoundEntries.size() == 8);
static_assert(archive_layout_detail::BackToBack(kImageEntries, kImageArchiveSize));
static_assert(archive_layout_detail::BackToBack(kSoundEntries, kSoundArchiveSize));

}  // namespace ruvo
