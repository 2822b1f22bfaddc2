#pragma once
// The sortie and tile improvement dialogs on their own, headless, in the game dialog window
// (dialog_fixture.h): the window points of their parts, pointer moves as a hand makes them, and
// the game's pictures with the formation sheet replaced by one solid colour.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/label_button.h"
#include "dialogs/dialog_fixture.h"
#include "dialogs/dialog_frame.h"
#include "foundation/image_store.h"

namespace ruvo::dialogs_test {

// The one colour of the solid formation sheet.
inline constexpr platform::Pixel kSolidFigure = 0x2040C0;

// The pictures of the built program with the formation sheet replaced by one opaque colour from
// edge to edge, so that any copy past a cell's edge shows. Read once.
inline const clsMngImage& SolidFormationPictures() {
    static const clsMngImage* images = [] {
        auto* loaded = new clsMngImage;
        // The loader keeps a picture already stored and makes its mask from it.
        loaded->AddImage("陣形一覧", std::make_unique<platform::Surface>(80 * 13, 80, kSolidFigure), 80 * 13, 80);
        LoadGamePictures(*loaded);
        return loaded;
    }();
    return *images;
}

class TileDialogsTest : public GameDialogFixture {
protected:
    // Where the dialog lies in the window.
    static constexpr platform::Point kOrigin{kListDialogBounds.x, kListDialogBounds.y};
    // Window points of the "×" and execute labels.
    static constexpr platform::Point kCancel{kOrigin.x + 680, kOrigin.y + 20};
    static constexpr platform::Point kExcute{kOrigin.x + 630, kOrigin.y + 542};

    explicit TileDialogsTest(bool solid_formations = false)
        : GameDialogFixture(solid_formations ? SolidFormationPictures() : GamePictures()) {
        // A stand-in for the archive's "coin", so that the sound the build plays can be counted.
        const std::vector<uint8_t> effect(16, 0);
        sound.AddSound("coin", effect, 2, 0, 0);
    }

    // The window point of data row r of a grid whose top left lies at (left, top) of the dialog:
    // a 21-pixel header line, then 21-pixel rows.
    static platform::Point GridRow(int left, int top, int r) {
        return {kOrigin.x + left + 60, kOrigin.y + top + 21 * (r + 1) + 10};
    }

    // The pointer arriving at the point, at the time: two moves, as a hand makes them. The first
    // move out of a control that holds the mouse capture only tells that control it was left.
    void MoveAt(uint32_t at, platform::Point where) {
        script.At(at).Move({where.x - 1, where.y}).Move(where);
    }
    // The pointer arriving at the point and clicking there.
    void ClickAt(uint32_t at, platform::Point where) {
        MoveAt(at, where);
        script.Click(where);
    }

    // The execute label of the dialog shown now.
    controls::ctrGraphicalLabelLite& Excute() { return Control<controls::ctrGraphicalLabelLite>("GLExcute"); }

    // "coin" played so far.
    int Coins() const {
        int played = 0;
        for (const std::string& call : sound_backend.calls) played += call.rfind("PlayEx", 0) == 0 ? 1 : 0;
        return played;
    }
};

}  // namespace ruvo::dialogs_test
