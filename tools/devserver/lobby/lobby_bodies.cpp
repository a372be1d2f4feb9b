/*
 * Builds the byte bodies of the lobby's answers and notices from the state of players, rooms and
 * channels. Each function starts from an empty or zero-filled Body, writes values at the offsets
 * its layout names or appends whole records, and returns the bytes by value; nothing here sends
 * anything or keeps state between calls. Lists are runs of fixed-size records in the order of the
 * lobby's own vectors. Where a function takes a pointer, null is a valid argument and leaves that
 * part zeroed or out.
 */
#include "devserver/lobby/lobby_bodies.h"

#include "core/net/table_records.h"
#include "devserver/lobby/lobby.h"

namespace {

template <typename T>
void Append(Body& body, const T& record) {
    // `at` is an offset, not a pointer, because the resize may move the buffer; data() is asked
    // for only afterwards.
    const std::size_t at = body.size();
    body.resize(at + sizeof(T));
    WriteRecord(body.data() + at, record);
}

}  // namespace

Body ChannelListBody(const std::string& serverName, const std::vector<LobbyChannel>& channels) {
    Body body(ChannelListAnswer::kHeadSize, 0);
    CopyRecordText(body.data(), ChannelListAnswer::kServerNameField, serverName.c_str());
    for (const LobbyChannel& channel : channels) {
        // Value-initialised, so a field that is not set below goes out as zero.
        CChannelInfo info{};
        info.m_nServerID = Lobby::kServerId;
        info.m_nChannelID = channel.config.id;
        info.m_nUserLimit = channel.config.userLimit;
        // The members may include players who sit at a table, and they count against the limit
        // like the others.
        info.m_nUsers = static_cast<std::int32_t>(channel.members.size());
        CopyRecordText(info.m_szName, sizeof info.m_szName, channel.config.name.c_str());
        info.m_Tournament = channel.config.tournament ? 1 : 0;
        info.m_Highlighted = channel.config.highlighted ? 1 : 0;
        CopyRecordText(info.m_szDescription, sizeof info.m_szDescription,
                       channel.config.description.c_str());
        Append(body, info);
    }
    return body;
}

Body JoinChannelBody(std::int32_t code, const LobbyChannel* channel,
                     const std::string& serverName) {
    Body body(JoinChannelAnswer::kSize, 0);
    char* at = body.data();
    WritePacketU32(at + JoinChannelAnswer::kCodeOffset, static_cast<std::uint32_t>(code));
    if (channel != nullptr) {
        WritePacketI16(at + JoinChannelAnswer::kServerIdOffset, Lobby::kServerId);
        // The lobby file's parser holds channel ids to 1 to 32767, so the cast to 16 bits loses
        // nothing.
        WritePacketI16(at + JoinChannelAnswer::kChannelIdOffset,
                       static_cast<std::int16_t>(channel->config.id));
        CopyRecordText(at + JoinChannelAnswer::kChannelNameOffset, JoinChannelAnswer::kNameField,
                       channel->config.name.c_str());
        WritePacketI64(at + JoinChannelAnswer::kMoneyLimitOffset, channel->config.moneyLimit);
    }
    CopyRecordText(at + JoinChannelAnswer::kServerNameOffset, JoinChannelAnswer::kNameField,
                   serverName.c_str());
    return body;
}

Body RoomListBody(const LobbyChannel* channel, std::int32_t serverTime) {
    Body body;
    if (channel != nullptr) {
        for (const auto& room : channel->rooms) Append(body, room->ListInfo());
    }
    // The time follows the last record directly and no record count is written. Two rooms give two
    // records and then the time; an empty channel and no channel both give the time alone.
    const std::size_t at = body.size();
    body.resize(at + RoomListAnswer::kServerTimeSize);
    WritePacketU32(body.data() + at, static_cast<std::uint32_t>(serverTime));
    return body;
}

Body WaitingPlayersBody(const LobbyChannel* channel) {
    Body body;
    if (channel != nullptr) {
        for (const LobbyPlayer* player : channel->members) Append(body, player->WaitingRecord());
    }
    return body;
}

Body UserInfoBody(const LobbyPlayer& player) {
    Body body;
    Append(body, player.UserRecord());
    return body;
}

Body OtherUserInfoBody(const LobbyPlayer* found) {
    // The body has its full size whether or not the player was found; if not, the found field and
    // the record stay zero.
    Body body(OtherUserInfoAnswer::kSize, 0);
    if (found != nullptr) {
        WritePacketU32(body.data() + OtherUserInfoAnswer::kFoundOffset, 1);
        WriteRecord(body.data() + OtherUserInfoAnswer::kRecordOffset, found->UserRecord());
    }
    return body;
}

// `request` is the packet id of the request that failed. For a chat refusal `userNo` is the player
// who did not get the whisper, not the one who reads this notice.
Body ImpossibleBody(std::uint32_t request, std::int32_t code, std::int32_t userNo) {
    Body body(ImpossibleNotice::kSize, 0);
    WritePacketU32(body.data() + ImpossibleNotice::kRequestOffset, request);
    WritePacketU32(body.data() + ImpossibleNotice::kCodeOffset, static_cast<std::uint32_t>(code));
    WritePacketU32(body.data() + ImpossibleNotice::kUserNoOffset,
                   static_cast<std::uint32_t>(userNo));
    return body;
}

Body ChatNoticeBody(std::int8_t type, const std::string& sender, const std::string& text) {
    // The size follows the text, and the extra byte stays 0 to end it: "hello" takes kTextOffset +
    // 6 bytes. The sender has a field of fixed size instead.
    Body body(ChatNotice::kTextOffset + text.size() + 1, 0);
    body[ChatNotice::kTypeOffset] = static_cast<char>(type);
    CopyRecordText(body.data() + ChatNotice::kSenderOffset, ChatNotice::kSenderField,
                   sender.c_str());
    std::memcpy(body.data() + ChatNotice::kTextOffset, text.data(), text.size());
    return body;
}

// Refusals and acceptances share this layout; Lobby::Invite passes room number 0 with a refusal.
Body InviteAcceptBody(std::int32_t flags, std::int32_t roomNo, const std::string& serverName,
                      const std::string& channelName) {
    Body body(InviteAcceptAnswer::kSize, 0);
    char* at = body.data();
    WritePacketU32(at + InviteAcceptAnswer::kFlagsOffset, static_cast<std::uint32_t>(flags));
    WritePacketU32(at + InviteAcceptAnswer::kRoomNoOffset, static_cast<std::uint32_t>(roomNo));
    CopyRecordText(at + InviteAcceptAnswer::kServerNameOffset, InviteAcceptAnswer::kNameField,
                   serverName.c_str());
    CopyRecordText(at + InviteAcceptAnswer::kChannelNameOffset, InviteAcceptAnswer::kNameField,
                   channelName.c_str());
    WritePacketI16(at + InviteAcceptAnswer::kServerIdOffset, Lobby::kServerId);
    return body;
}

Body ExitRoomBody(const LobbyPlayer& player) {
    using namespace table_wire;
    Body body(ReturnToLobbyLayout::kSize, 0);
    // The table_wire writers work on unsigned bytes, while a Body holds char.
    auto* at = reinterpret_cast<unsigned char*>(body.data());
    WriteI16(at + ReturnToLobbyLayout::kWins, static_cast<std::int16_t>(player.wins));
    WriteI16(at + ReturnToLobbyLayout::kLosses, static_cast<std::int16_t>(player.losses));
    WriteI8(at + ReturnToLobbyLayout::kGrade, player.Grade());
    WriteI64(at + ReturnToLobbyLayout::kMoney, player.CurrentMoney());
    return body;
}
