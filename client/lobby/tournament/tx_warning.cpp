/*
 * Shows the notice as one 358 by 551 picture with a close button over it, and frees the picture
 * and the button's bitmaps again in DestroyControls.
 */
#include "lobby/tournament/tx_warning.h"

namespace {

constexpr plat::Rect kCloseButton{143, 501, 213, 535};
constexpr int kWidth = 358;
constexpr int kHeight = 551;

}  // namespace

bool CTXWarning::onInitDialog() {
    // Only page 0 loads a picture here; with another value the method goes straight on to the
    // button.
    if (m_nPage == 0) {
        SetBackground(".\\c_image\\TX_image\\Tournament_Wanning.BMP", {0, 0, kWidth, kHeight},
                      true);
    }
    SetNeverShown(false);
    CreateControls();
    return false;
}

void CTXWarning::CreateControls() {
    CreateButton(m_btnFirst, plat::IDOK, kCloseButton,
                 {".\\c_image\\TX_image\\btn_blue_close_nor.bmp",
                  ".\\c_image\\TX_image\\btn_blue_close_over.bmp",
                  ".\\c_image\\TX_image\\btn_blue_close_down.bmp"});
}

void CTXWarning::DestroyControls() {
    FreeBackground();
    m_btnFirst.FreeBitmaps();
}

void CTXWarning::onPaint(plat::Painter& painter) {
    // The picture carries the notice.
    PaintBackground(painter);
}
