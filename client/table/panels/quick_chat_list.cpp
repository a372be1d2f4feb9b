/*
 * Turns mouse points into phrase rows: a move highlights the row, and a press sends its phrase
 * through the host. RowAt serves both handlers, and its result indexes the phrases and the hover
 * tiles alike, so both must keep the same order.
 */
#include "table/panels/quick_chat_list.h"

#include "core/display/image_manager.h"

namespace {

constexpr int kBackgroundTile = 485;
constexpr int kFirstHoverTile = 486;
constexpr int kRowStep = 18;
constexpr int kRowHeight = 19;
constexpr int kRowWidth = 143;

constexpr const char* kPhrases[CQuickChatList::kRows] = {
    "Hello.",    "Welcome.",   "Congratulation.",  "Thank you.",          "Sorry.",
    "Cheer Up.", "Nice Play.", "Have to go. Bye~", "See you later. Bye~",
};

}  // namespace

CQuickChatList::CQuickChatList(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width,
                               int height, int childLimit)
    : CTablePanel(host, parent, id, x, y, width, height, childLimit, kBackgroundTile) {}

CQuickChatList::~CQuickChatList() = default;

const char* CQuickChatList::GetPhrase(int index) {
    return index >= 0 && index < kRows ? kPhrases[index] : nullptr;
}

// Row n covers 19 pixels from 18n below the panel's top, so offset 18 lies in rows 0 and 1 and
// gives 0. The last row ends before offset 8 * 18 + 19 = 163.
int CQuickChatList::RowAt(int x, int y) const {
    const plat::Rect& r = Rect();
    if (x < r.left || x >= r.left + kRowWidth) return -1;
    // Rows overlap by one pixel; the lower-numbered row wins.
    for (int row = 0; row < kRows; ++row) {
        const int top = r.top + kRowStep * row;
        if (y >= top && y < top + kRowHeight) return row;
    }
    return -1;
}

int CQuickChatList::OnDraw(int, int) {
    if (m_nHovered < 0 || !gImageManager) return 0;
    const plat::Rect& r = Rect();
    gImageManager->DrawTile(kFirstHoverTile + m_nHovered, r.left + 1,
                            r.top + kRowStep * m_nHovered + 2, 0xFFFFFFFF);
    return 0;
}

int CQuickChatList::OnMouseMove(int x, int y) {
    // Off the list the last highlighted row stays.
    if (const int row = RowAt(x, y); row >= 0) m_nHovered = row;
    return 0;
}

// A press outside the panel sends nothing but still closes the list; one inside the panel that
// hits no row leaves it open.
int CQuickChatList::OnLButtonDown(int x, int y) {
    if (Contains(x, y)) {
        const int row = RowAt(x, y);
        if (row < 0) return 0;
        Host().SendMacroChat(kPhrases[row]);
    }
    Host().FocusMainWindow();
    Hide();
    return 0;
}
