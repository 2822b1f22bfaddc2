// The log panel in each of its four modes over the turn screen's background, every one given the
// same week's report: from the top with its thumb at the top, scrolled to the end with its thumb
// at the bottom, no text, and the turn report's reveal run to its end (no thumb in that mode).

#include <string>

#include "controls/log_panel.h"
#include "tools/control_gallery/gallery_pages.h"

namespace ruvo::gallery {

namespace {

std::string WeekReport() {
    static const char* const kLines[] = {
        "第12週の報告",
        "小麦を 120 個収穫しました。",
        "市場で毛皮を 35 個、1 個 48 ゴールドで売却しました。",
        "鍛冶の研究が進みました（残り 3 週）。",
        "冒険者アリアが北の森の探索から戻りました。森の奥で古い石碑を見つけ、持ち帰った拓本が学者たちを驚かせています。",
        "人口が 14 人増えました。",
        "倉庫に入りきらない木材 8 個が失われました。",
        "隣国から交易の申し出が届いています。",
        "税収 1,250 ゴールド。",
        "港の建設が完了しました。",
        "兵士の訓練が終わり、部隊の武力が上がりました。",
        "魔物の群れが東の街道に現れたとの噂です。",
        "来週は収穫祭です。",
    };
    std::string report;
    for (const char* line : kLines) {
        if (!report.empty()) report += "\r\n";
        report += line;
    }
    return report;
}

}  // namespace

void FillLogPanelPage(GalleryPage& page) {
    page.Background("背景", 0, 0);
    struct Panel {
        int32_t mode;
        const char* caption;
    };
    const Panel panels[] = {{0, "0: from the top"}, {1, "1: at the end"}, {2, "2: no text"}, {3, "3: revealed"}};
    int left = 10;
    for (const Panel& shown : panels) {
        page.Caption(shown.caption, left, 6);
        auto& panel = controls::PlaceControl<controls::ctrGraphicalMSG>(page.Host(), page.Services(), shown.caption,
                                                                        platform::Rect{left, 28, 190, 260});
        panel.InitProperties();
        panel.FontSize(12);
        panel.FontColor(3);
        panel.VerticalAlignment(shown.mode);
        panel.BackImageCopy(&page.Host().Picture(), static_cast<int16_t>(left), 28);
        panel.Text("先週の報告は以上です。");
        panel.AddText(WeekReport());  // in mode 3 the rows climb into view on the page's clock
        left += 197;
    }
}

}  // namespace ruvo::gallery
