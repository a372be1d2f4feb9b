#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "chat_rig.h"

// Any run of chat records reaches the table's chat list: each record is [flags, length low,
// length high, body], the body in a buffer of exactly its length. The flags pick the own
// echo, the two blocks, whisper reception and a system line or notice made of the same
// bytes. False when the chat list breaks its bounds.
inline bool SoakChatRecords(const std::uint8_t* data, std::size_t size) {
    ChatRig rig;
    rig.lobby.channelUsers["ab"] = 7;
    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t flags = data[at];
        std::size_t length = (data[at + 1] | data[at + 2] << 8) % 400;
        at += 3;
        length = std::min(length, size - at);
        std::unique_ptr<char[]> body(new char[length]);
        std::memcpy(body.get(), data + at, length);
        at += length;
        rig.rule.m_ChatBlock[0] = (flags & 0x02) != 0 ? '1' : '0';
        rig.rule.m_ChatBlock[1] = (flags & 0x04) != 0 ? '1' : '0';
        rig.lobby.whisperOn = (flags & 0x08) == 0;
        rig.chat.AddChatMessage(body.get(), static_cast<int>(length), false, (flags & 0x01) != 0);
        if ((flags & 0x10) != 0) {
            const std::string text(body.get(), length);
            rig.chat.AddNoticeMessage(text.c_str(), 0xFFFFFFFF, flags >> 5);
        }
    }
    if (rig.chatList->GetRowCount() > CDeskChat::kMaxChatRows) return false;
    for (int n = 0; n < rig.chatList->GetRowCount(); ++n) {
        const CUIListItem* cell = rig.chatList->GetRow(n)->GetItem(0);
        if (cell == nullptr || std::strlen(cell->m_szText) > 255) return false;
    }
    return true;
}
