/*
 * Builds the OK button, traces its control rectangle when there is one, and closes the panel on
 * its click. Any click notice is traced, whoever sent it, but only the OK button's reaches
 * CloseModal.
 */
#include "table/panels/match_game_confirm_popup.h"

#include <cstdio>

#include "core/widgets/ctrl_rect.h"

namespace {
constexpr int kBackgroundTile = 1532;
constexpr int kPressedTile = 998;
constexpr int kHoverTile = 997;
constexpr const char* kConfirmTrace = "GAME_BTN_MATCH_GAME_CONFIRM 메세지 넘어왔다";
}  // namespace

CMatchGameConfirmPopUp::CMatchGameConfirmPopUp(CPanelHost* host, CUIWindow* parent, int id, int x,
                                               int y, int width, int height, int childLimit)
    : CTablePanel(host, parent, id, x, y, width, height, childLimit, kBackgroundTile) {
    m_pOk = MakeButton(kOkButtonId, -1, kPressedTile, kHoverTile, -1, false);
    if (const RECT* r = GetCtrlRect(kOkButtonId)) {
        // The fixed letters take 45 bytes and four numbers at most 11 each, so with the NUL the
        // line needs 90 of the 96.
        char line[96];
        std::snprintf(line, sizeof(line), "POPUP_OPTION_OK_BTN Left:%d Top:%d Right:%d Bottom:%d",
                      r->left, r->top, r->right, r->bottom);
        Host().Trace(line);
    }
}

CMatchGameConfirmPopUp::~CMatchGameConfirmPopUp() = default;

int CMatchGameConfirmPopUp::OnNotify(CUIWindow* sender, int code, UINotifyParam) {
    if (code != UI_NOTIFY_CLICKED) return 0;
    Host().Trace(kConfirmTrace);
    if (sender && sender->GetId() == kOkButtonId) CloseModal();
    return 0;
}
