/*
 * Makes one button with its own pictures and click sound, and turns its click into the host's
 * SaveReplay. The panel does not hide itself on the click; that is left to the host.
 */
#include "table/panels/one_button_panel.h"

namespace {
constexpr int kNormalTile = 312;
constexpr int kPressedTile = 313;
constexpr int kHoverTile = 314;
constexpr int kClickSound = 1;
}  // namespace

COneButtonPanel::COneButtonPanel(CPanelHost* host, CUIWindow* parent, int id, int x, int y,
                                 int width, int height, int childLimit)
    : CTablePanel(host, parent, id, x, y, width, height, childLimit, -1) {
    m_pButton = MakeButton(kButtonId, kNormalTile, kPressedTile, kHoverTile, kClickSound, true);
}

COneButtonPanel::~COneButtonPanel() = default;

int COneButtonPanel::OnNotify(CUIWindow* sender, int code, UINotifyParam) {
    if (code == UI_NOTIFY_CLICKED && sender && sender->GetId() == kButtonId) Host().SaveReplay();
    return 0;
}
