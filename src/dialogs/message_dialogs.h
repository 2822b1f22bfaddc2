#pragma once
// The game's modal message dialogs: a notice, a yes/no question, a count chosen on a slider with
// a live caption of the count and its price, and a pick from a list grid. Every screen and the
// weekly turn ask the player through them.
//
// A dialog is drawn on its own picture box inside the main window, over a darkened, gold-framed
// copy of the caller's screen (the screen's picture plus the controls lying on it). The call
// blocks in a wait on the clock that keeps the window's events running, so the dialog's buttons
// (and the scripted input of a test) are handled while the caller is suspended; it returns when a
// button is pressed. A quit allowed during the wait (AppQuit) unwinds through the call: the
// dialog is taken down on the way out and the service is ready for the next dialog.
//
// Scenes take the dialogs as MessageDialogs&, so their tests may answer with a recording fake;
// the program has one clsMSG, made by the main window.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "dialogs/dialog_frame.h"
#include "foundation/grid_data.h"
#include "platform/node.h"
#include "platform/surface.h"

namespace ruvo {

// Where a dialog opens and over what: the caller's current screen picture, the picture box that
// holds the caller's controls (their images join the background), the two button captions and
// the dialog's rectangle in window pixels. Every caller keeps the centred 400 x 300 box.
struct MessageFrame {
    const platform::Surface& ImageHDC;
    const platform::Node& Parent;
    std::string ExcuteName = "はい";
    std::string CancelName = "いいえ";
    int16_t pLeft = 200;
    int16_t pTop = 150;
    int16_t pWidth = 400;
    int16_t pHeight = 300;
};

class MessageDialogs {
public:
    virtual ~MessageDialogs() = default;

    // blShowCancel true: a notice with the execute button alone, always true. False: a question,
    // true for the execute button, false for cancel. strBody breaks lines at CR-LF.
    virtual bool ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) = 0;
    // A count from pMin to pMax on the slider, starting at pValue. The caption template has
    // every "count" replaced by the count and then every "price" by count x lngPrice. Execute is
    // offered only off the minimum. retValue receives the slider's value on either answer.
    virtual bool ShowCountMSG(const std::string& strBody, const MessageFrame& frame, int32_t pMax, int32_t pMin,
                              int32_t pValue, const std::string& strCaption, int32_t& retValue, int32_t lngPrice) = 0;
    // A pick among clData's rows, shown with the columns registered under strGGH. Execute is
    // offered while the clicked row is checked. On true, RetData receives the checked row's text in
    // column RetCol (blMulti: every checked row's text followed by CR-LF, appended to RetData); on
    // false RetData is untouched.
    virtual bool ShowListMSG(const std::string& strBody, const MessageFrame& frame,
                             std::span<const clsGetGridData> clData, const std::string& strGGH, int16_t RetCol,
                             std::string& RetData, bool blMulti) = 0;
};

// The program's message dialogs: each call makes a fresh dialog frame over the caller's screen,
// places only the controls its kind uses and waits for the answer in the frame's modal loop.
class clsMSG final : public MessageDialogs {
public:
    // The dialogs open as overlays of root. The services must outlive the service.
    clsMSG(platform::Node& root, const DialogServices& services) : root_(root), services_(services) {}
    clsMSG(const clsMSG&) = delete;
    clsMSG& operator=(const clsMSG&) = delete;

    bool ShowMSG(const std::string& strBody, const MessageFrame& frame, bool blShowCancel) override;
    bool ShowCountMSG(const std::string& strBody, const MessageFrame& frame, int32_t pMax, int32_t pMin,
                      int32_t pValue, const std::string& strCaption, int32_t& retValue, int32_t lngPrice) override;
    bool ShowListMSG(const std::string& strBody, const MessageFrame& frame, std::span<const clsGetGridData> clData,
                     const std::string& strGGH, int16_t RetCol, std::string& RetData, bool blMulti) override;

    // True while a dialog waits for its answer.
    bool Waiting() const { return open_ != nullptr; }
    // The text the count dialog's caption line shows; empty at the minimum.
    const std::string& CaptionLine() const { return strCaptionLine; }

private:
    class OpenDialog;

    platform::Node& root_;
    DialogServices services_;
    // The dialog waiting for its answer; one at a time, since its answer is the caller's.
    OpenDialog* open_ = nullptr;
    std::string strCaptionLine;
};

// The count caption: every "count" in the template replaced by the count, then every "price" by
// count x price, both in plain decimal digits. The product is taken in 64 bits, so it stays right
// past the 32-bit range.
std::string CountCaption(const std::string& strCaption, int32_t count, int32_t lngPrice);

}  // namespace ruvo
