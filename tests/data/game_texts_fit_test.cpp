// The game's own texts measured in the game's font where the screens draw them: a sub-menu tip is
// one line cut at its strip's edge, and a request's name stands in a line of the 依頼 dialog.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/font_text.h"
#include "foundation/split_text.h"
#include "platform/font_library.h"
#include "platform/text_layout.h"
#include "tools/content_rules.h"

namespace ruvo::test {
namespace {

constexpr int kMenuTable = 17, kRequestTable = 13;
constexpr int kTipField = 3, kNameField = 3;
// Both are drawn at 12 points: the tip in the main screen's strip of 300 pixels under the sub-menu,
// the dialog's text in its body of 380 pixels.
constexpr int16_t kTextPoints = 12;
constexpr int kTipWidth = 300;
constexpr int kDialogWidth = 380;

class GameTextsFit : public ::testing::Test {
protected:
    int Width(const std::string& text) {
        platform::Font& font = fonts_.Get({"MS UI Gothic", FontCellHeight(kTextPoints), false});
        return platform::MeasureText(font, text, 0, platform::text_format::kSingleLine).width;
    }
    std::vector<std::string> Column(int table, int field) const {
        std::vector<std::string> texts;
        for (const std::string& record : sources_[table].records) {
            texts.emplace_back(SplitText(record, ',').at(static_cast<std::size_t>(field)));
        }
        return texts;
    }

private:
    tools::GameDataSources sources_ = tools::ReadGameDataSources(RUVO_TABLE_SOURCES);
    platform::FontLibrary fonts_{platform::FaceTable::Standard()};
};

TEST_F(GameTextsFit, EveryMenuTipShowsWholeOnItsLine) {
    for (const std::string& tip : Column(kMenuTable, kTipField)) EXPECT_LE(Width(tip), kTipWidth) << tip;
}

TEST_F(GameTextsFit, EveryRequestNameShowsUnbrokenInTheRequestDialog) {
    for (const std::string& name : Column(kRequestTable, kNameField)) {
        EXPECT_LE(Width("[" + name + "]です"), kDialogWidth) << name;
    }
}

}  // namespace
}  // namespace ruvo::test
