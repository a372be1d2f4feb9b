// The lobby chat's lines, the automatic whisper refusal, chat refusals and the invitation
// answer.
#include <cstring>
#include <string>

#include "core/app/client_core.h"
#include "core/display/text_layer.h"
#include "core/net/packet_ids.h"
#include "core/widgets/ui_edit.h"
#include "core/widgets/ui_list_view.h"
#include "lobby/chat_line.h"
#include "lobby/chat_wrap.h"
#include "lobby/invite_answer.h"
#include "lobby/lobby_notice.h"
#include "lobby/waiting_room.h"
#include "platform/font.h"

namespace {

constexpr int kChatFontSize = 12;

// The received text from its offset to the end of the body or its NUL.
std::string_view BodyText(const char* body, int bodyLength, int offset) {
    if (bodyLength <= offset) return {};
    const char* text = body + offset;
    return {text, strnlen(text, static_cast<std::size_t>(bodyLength - offset))};
}

}  // namespace

const plat::Font& CWaitingRoom::ChatFont() const {
    static const plat::FixedWidthFont fallback;
    if (m_pChatFont != nullptr) return *m_pChatFont;
    if (const plat::Font* font = GetTextFont(kChatFontSize, false)) return *font;
    return fallback;
}

void CWaitingRoom::AddChatRow(const char* text, std::uint32_t color, int prefixLength,
                              std::uint32_t prefixColor) {
    auto* item = new CUIListItem;
    item->SetText(text, color, prefixLength, prefixColor, 0);
    m_pChatList->AddItem(0, item, false);
}

void CWaitingRoom::OnRecvChat(const char* body, int bodyLength, const char* whisperTo) {
    if (body == nullptr || bodyLength < ChatNotice::kHeadSize) {
        SetTraceMessage("##ERROR## chat body of %d bytes dropped", bodyLength);
        return;
    }
    const auto type = static_cast<std::int8_t>(body[ChatNotice::kTypeOffset]);
    char sender[ChatNotice::kSenderField + 1];
    ReadRecordText(sender, sizeof sender, body + ChatNotice::kSenderOffset,
                   ChatNotice::kSenderField);
    const std::string_view text = BodyText(body, bodyLength, ChatNotice::kTextOffset);
    ChatLine line;
    if (whisperTo != nullptr) {
        line = BuildOwnWhisperLine(whisperTo, text);
    } else if (type == kChatPublic) {
        line = BuildPublicChatLine(sender, text);
    } else if (type == kChatWhisper) {
        if (!m_bRecvWhisper) {
            RefuseWhisper(sender);
            return;
        }
        line = BuildWhisperLine(sender, text);
    } else if (type < 0) {
        AddNotice(std::string(text).c_str(), kNoticeAlert);
        return;
    } else {
        return;
    }
    if (m_pChatList == nullptr) return;
    for (const ChatRow& row :
         WrapChatLine(line.text, line.prefixLength, m_pChatList->Rect().width(), ChatFont())) {
        AddChatRow(row.text.c_str(), kChatTextColor, row.prefixLength, kChatPrefixColor);
    }
    m_pChatList->ScrollToBottom();
}

// Whisper receiving is off: the sender, when in the channel, learns so from the server.
void CWaitingRoom::RefuseWhisper(const char* sender) {
    const int userNo = FindUserNo(sender);
    if (userNo == -1) return;
    const auto body = RelayRequest{static_cast<std::int32_t>(PID_GAME2C_NOTIFY_CHAT),
                                   RelayRequest::kWhisperRefused, userNo, 0}
                          .Encode();
    Send(PID_C2GAME_REQUEST_RELAY, body.data(), static_cast<int>(body.size()));
}

void CWaitingRoom::AddChatLine(const char* text, std::uint32_t color) {
    if (text == nullptr || m_pChatList == nullptr) return;
    for (const std::string& row : WrapNoticeLine(text, m_pChatList->Rect().width(), ChatFont())) {
        AddChatRow(row.c_str(), color, 0, color);
    }
    m_pChatList->ScrollToBottom();
}

void CWaitingRoom::OnChatRefused(int code, int userNo) {
    std::string text;
    if (const CWaitingPlayer* user = FindUser(userNo)) {
        if (code == kRefusedOffline) {
            text = std::string(user->m_szID) + " is now offline. You can't send the message.";
        } else if (code == kRefusedReceipt) {
            text = "You can't send the message. He is on the receipt refusal.";
        }
    }
    AddNotice(text.c_str(), kNoticeInfo);
}

void CWaitingRoom::OnRecvInviteAccept(const char* body, int bodyLength) {
    if (body == nullptr || bodyLength < InviteAcceptAnswer::kSize) {
        SetTraceMessage("##ERROR## invitation answer of %d bytes dropped", bodyLength);
        return;
    }
    const std::int32_t flags = ReadPacketI32(body + InviteAcceptAnswer::kFlagsOffset);
    if (const char* refusal = InviteRefusalText(flags)) {
        AddNotice(refusal, kNoticeInfo);
        ShowGameMessage(nullptr, refusal);
        return;
    }
    const std::int32_t roomNo = ReadPacketI32(body + InviteAcceptAnswer::kRoomNoOffset);
    if (roomNo > 0) {
        if (m_UserInfo.m_Money <= 0) {
            AddNotice("You can't accept that inviting because you don't have enough money.",
                      kNoticeInfo);
            return;
        }
        gScreenState = 3;
        EnterInvitedRoomList();
        const auto join = JoinRoomRequest{roomNo, true}.Encode();
        Send(PID_C2GAME_REQUEST_JOIN_ROOM, join.data(), static_cast<int>(join.size()));
    } else {
        gScreenState = 3;
        m_nMode = kModeChannelList;
        ShowRoomList(false);
    }
    ReadRecordText(m_szServerName, sizeof m_szServerName,
                   body + InviteAcceptAnswer::kServerNameOffset, InviteAcceptAnswer::kNameField);
    ReadRecordText(m_szChannelName, sizeof m_szChannelName,
                   body + InviteAcceptAnswer::kChannelNameOffset, InviteAcceptAnswer::kNameField);
    m_ServerID = ReadPacketI16(body + InviteAcceptAnswer::kServerIdOffset);
}

// The room list as a channel's first entry shows it, without the settings, the entry request
// and the music, and with the controls set for it whatever the channel.
void CWaitingRoom::EnterInvitedRoomList() {
    m_nMode = kModeRoomList;
    const bool musicStarted = m_bMusicStarted;
    const std::uint32_t entryTime = m_nRoomListEntryTime;
    StartRoomListEntry();
    m_bMusicStarted = musicStarted;
    m_nRoomListEntryTime = entryTime;
    SendEmpty(PID_C2GAME_REQUEST_ROOM_INFO);
    m_nLastRequestTime = GetFrameTime();
    for (int id : {lobby_id::kBack, lobby_id::kEnter, lobby_id::kQuickJoin, lobby_id::kReport,
                   lobby_id::kRoomList, lobby_id::kChatList, lobby_id::kChatEdit,
                   lobby_id::kChatTarget, lobby_id::kAllUsers, lobby_id::kWaitingUsers}) {
        ShowControl(id, true);
    }
    for (int id : {lobby_id::kRoomListButton, lobby_id::kChannelList, lobby_id::kSeatList,
                   lobby_id::kRefresh}) {
        ShowControl(id, false);
    }
    if (m_pChatEdit != nullptr) m_pChatEdit->Edit().Control().focus();
    SetFocusChild(m_pChatEdit);
}
