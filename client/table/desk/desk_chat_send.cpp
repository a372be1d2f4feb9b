// The player's own chat: the chat edit, sending, the chat blocks and the chat report.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/net/lobby_records.h"
#include "core/net/packet_ids.h"
#include "core/widgets/report_lines.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "platform/edit_control.h"
#include "platform/encoding.h"
#include "platform/virtual_keys.h"
#include "table/desk/desk_chat.h"

namespace {

constexpr int kGeneralBlockButton = 16070;
constexpr int kObserverBlockButton = 16071;
// The edit's text is read into a 256-byte buffer.
constexpr int kEditTextSize = 257;

// One chat block's button: its two image sets and the notices for switching on and off. The
// position in kBlockButtons is also the index into the rule's m_ChatBlock, 0 for general and 1 for
// observer chat, so the two orders must agree.
struct BlockButton {
    int id;
    int on[3];  // normal, pressed, hover
    int off[3];
    const char* onText;
    const char* offText;
};
constexpr BlockButton kBlockButtons[2] = {
    {kGeneralBlockButton,
     {700, 702, 701},
     {703, 705, 704},
     "You have blocked off the general chat.",
     "You have canceled blocking off the general chat."},
    {kObserverBlockButton,
     {706, 708, 707},
     {709, 711, 710},
     "You have blocked off the observer chat.",
     "You have canceled blocking off the observer chat."},
};

}  // namespace

// The flags are characters, not numbers: '1' blocks, and any other value leaves the chat open.
bool CDeskChat::IsGeneralChatBlocked() const {
    return m_Rule.m_ChatBlock[0] == '1';
}
bool CDeskChat::IsObserverChatBlocked() const {
    return m_Rule.m_ChatBlock[1] == '1';
}

// Encodes the text first and builds the local echo from the encoded body, so the player sees the
// text as it is sent. The echo goes through AddChatMessage like a received record, with the same
// blocks and wrapping.
void CDeskChat::SendChat(const char* text) {
    if (text == nullptr || text[0] == '\0') return;
    const ChatRequest request{0};
    const std::vector<char> body = request.Encode(text);
    // The text lies between the request's head and one closing byte, which is left out here and
    // added again to the echo below.
    const std::string_view sent(body.data() + ChatRequest::kHeadSize,
                                body.size() - ChatRequest::kHeadSize - 1);
    // The echo is the record a chat packet would bring.
    std::string echo(ChatNotice::kTextOffset, '\0');
    echo[ChatNotice::kTypeOffset] = 0;
    const char* own = m_Links.service->OwnUserId();
    // An ID is cut one byte short of the field, so the zero that filled the field still ends it.
    const std::string_view ownId(own, strnlen(own, ChatNotice::kSenderField - 1));
    std::copy(ownId.begin(), ownId.end(), echo.begin() + ChatNotice::kSenderOffset);
    echo.append(sent);
    echo.push_back('\0');
    AddChatMessage(echo.data(), static_cast<int>(echo.size()), false, true);
    m_Links.service->SendPacket(PID_C2GAME_REQUEST_CHAT, body.data(),
                                static_cast<int>(body.size()));
    m_ChatEdit.SetText("");
}

// One open block is enough to let the phrase through.
void CDeskChat::SendMacroChat(const char* text) {
    if (IsGeneralChatBlocked() && IsObserverChatBlocked()) {
        AddNoticeMessage("You can't chat for you have blocked off 'General Chat'", kNoticeColor,
                         kNoticeInfo);
        return;
    }
    SendChat(text);
}

void CDeskChat::OnChatEditKey(int virtualKey) {
    if (virtualKey == plat::VK_RETURN) {
        // A seated player is stopped by the general block and an observer by the observer block;
        // the other block doesn't matter to either.
        const bool observer = m_Rule.m_bObserver;
        if ((IsGeneralChatBlocked() && !observer) || (IsObserverChatBlocked() && observer)) {
            AddNoticeMessage("You can't chat due to the receipt refusal.", kNoticeColor,
                             kNoticeNotify);
            // The typed text stays in the edit, and the hint flag keeps its value.
            return;
        }
        char text[kEditTextSize];
        m_ChatEdit.Edit().Control().getText(text, sizeof text);
        if (text[0] != '\0') SendChat(text);
        // The Enter that opened the edit reaches it too: the hint stays off while it is open.
        m_bChatHint = !m_ChatEdit.IsVisible();
    } else if (virtualKey == plat::VK_ESCAPE && m_Links.lobby->IsTournamentChannel()) {
        // Outside a tournament channel Escape does nothing here. In one, it discards the text and
        // hides the edit.
        m_ChatEdit.SetText("");
        m_ChatEdit.Show(false);
        m_Links.lobby->SetGameRoomRegions(false);
    }
}

void CDeskChat::ToggleChatEdit(bool tableState) {
    if (!m_ChatEdit.IsVisible()) {
        if (tableState) {
            m_bChatHint = false;
            m_ChatEdit.Show(true);
            m_ChatEdit.SetText("");
            m_ChatEdit.Invalidate();
            m_Links.lobby->SetGameRoomRegions(true);
        }
        // Two focuses are set: the edit control's own, and the screen's record of its focused
        // child when the edit has a parent.
        m_ChatEdit.Edit().Control().focus();
        if (CUIWindow* screen = m_ChatEdit.GetParent()) screen->SetFocusChild(&m_ChatEdit);
    } else if (tableState) {
        m_ChatEdit.Show(false);
        m_Links.lobby->SetGameRoomRegions(false);
        // The focus goes back to the main window.
        plat::EditControl::clearFocus();
    }
}

// Both tests count, because a hidden edit can hold the focus.
bool CDeskChat::IsTyping() const {
    return m_ChatEdit.IsVisible() && m_ChatEdit.Edit().Control().hasFocus();
}

void CDeskChat::ToggleGeneralChatBlock() {
    SetChatBlock(0, !IsGeneralChatBlocked());
}
void CDeskChat::ToggleObserverChatBlock() {
    SetChatBlock(1, !IsObserverChatBlocked());
}

// Stores the flag, swaps the button's images and reports the change with a notice. Blocking
// general chat sets m_ChatBlock[0] to '1' and gives button 16070 the images 700, 702 and 701.
void CDeskChat::SetChatBlock(int which, bool on) {
    const BlockButton& button = kBlockButtons[which];
    m_Rule.m_ChatBlock[which] = on ? '1' : '0';
    const int* images = on ? button.on : button.off;
    m_Links.screen->SetControlImages(button.id, images[0], images[1], images[2]);
    AddNoticeMessage(on ? button.onText : button.offText, kNoticeColor, kNoticeNotify);
}

void CDeskChat::ReportChat(const char* targetId) {
    // The collected lines are a temporary string, so the pointer passed on is valid only during
    // this call.
    m_Links.lobby->ShowReportPopUp(CollectReportLines(m_ChatList).c_str(), targetId);
}
