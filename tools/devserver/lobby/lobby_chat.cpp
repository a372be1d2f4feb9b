// Chat lines, whispers, their refusals and invitations.
#include <optional>
#include <string>
#include <string_view>

#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby.h"
#include "devserver/lobby/lobby_bodies.h"
#include "devserver/lobby/lobby_room.h"
#include "devserver/server_log.h"
#include "devserver/session.h"

namespace {

constexpr std::string_view kInviteCommand = "/invite";

void Send(Session& session, std::uint32_t id, const Body& body) {
    session.Send(id, body.data(), body.size());
}

// The ID of an invitation line ("/invite ID"), or nothing when the line is chat.
std::optional<std::string> InvitedId(std::string_view text) {
    // The match is case-sensitive and must stand at the very start, so a leading space makes the
    // line chat.
    if (!text.starts_with(kInviteCommand)) return std::nullopt;
    std::string_view rest = text.substr(kInviteCommand.size());
    // A longer word is not the command: "/invited bob" stays chat.
    if (!rest.empty() && rest.front() != ' ') return std::nullopt;
    const std::size_t start = rest.find_first_not_of(' ');
    // "/invite" without an ID is still an invitation, with an empty ID, so it is not shown to the
    // room as chat.
    if (start == std::string_view::npos) return std::string();
    rest = rest.substr(start);
    // Only the first word counts: "/invite bob please" gives "bob".
    return std::string(rest.substr(0, rest.find(' ')));
}

void SendChatRefusal(Session& whisperer, std::int32_t code, std::int32_t userNo) {
    Send(whisperer, PID_GAME2C_NOTIFY_IMPOSSIBLE,
         ImpossibleBody(PID_C2GAME_REQUEST_CHAT, code, userNo));
}

}  // namespace

// Picks the audience in a fixed order: a target makes the line a whisper, then the player's room
// gets it, then the channel. Since the target is tested first, a whisper that starts with
// "/invite" is delivered as text, and in the channel such a line is plain chat, because an
// invitation needs a room to invite to.
void Lobby::Chat(LobbyPlayer& player, std::int32_t target, const std::string& text) {
    if (text.empty()) return;
    if (target != 0) {
        Whisper(player, target, text);
        return;
    }
    if (player.room != nullptr) {
        if (std::optional<std::string> invitee = InvitedId(text)) {
            Invite(player, *invitee);
            return;
        }
        // At a table the line goes to the room; an observer's line is marked as one.
        const bool observer = player.room->PlaceOf(*player.session) >= kFirstObserverPlace;
        const Body notice = ChatNoticeBody(observer ? kChatObserver : kChatPublic, player.id, text);
        player.room->SendToAll(PID_GAME2C_NOTIFY_CHAT, notice.data(), notice.size(),
                               player.session);
        return;
    }
    if (player.channel == nullptr) return;
    // The sender shows its own line already.
    const Body notice = ChatNoticeBody(kChatPublic, player.id, text);
    // Players at a table stay members of the channel but do not get its chat.
    for (LobbyPlayer* member : player.channel->members) {
        if (member != &player && member->room == nullptr) {
            Send(*member->session, PID_GAME2C_NOTIFY_CHAT, notice);
        }
    }
}

void Lobby::Whisper(LobbyPlayer& player, std::int32_t target, const std::string& text) {
    LobbyPlayer* addressee = FindPlayerByNo(target);
    if (addressee == nullptr) {
        SendChatRefusal(*player.session, kRefusedOffline, target);
        return;
    }
    Send(*addressee->session, PID_GAME2C_NOTIFY_CHAT,
         ChatNoticeBody(kChatWhisper, player.id, text));
}

// Carries an addressee's refusal of a whisper back to the whisperer: `player` is the one refusing
// and request.userNo the one who whispered. Only this one combination of packet and code is passed
// on.
void Lobby::Relay(LobbyPlayer& player, const RelayRequest& request) {
    if (request.packetId != static_cast<std::int32_t>(PID_GAME2C_NOTIFY_CHAT) ||
        request.code != RelayRequest::kWhisperRefused) {
        ServerLog("connection %d: relay of %d with code %d is none the server knows; dropped",
                  player.session->Number(), request.packetId, request.code);
        return;
    }
    // The whisperer may have gone meanwhile.
    if (LobbyPlayer* whisperer = FindPlayerByNo(request.userNo)) {
        SendChatRefusal(*whisperer->session, kRefusedReceipt, player.userNo);
    }
}

// Needs an inviter with a room and a channel, as both are dereferenced at once; Chat calls it only
// for a player in a room. The tests run in order and the first that applies sets the flags, with
// the null test first because the others read the invitee.
void Lobby::Invite(LobbyPlayer& inviter, const std::string& inviteeId) {
    Room& room = *inviter.room;
    LobbyChannel& channel = *inviter.channel;
    LobbyPlayer* invitee = FindPlayerById(inviteeId);
    std::int32_t flags = kInviteAccepted;
    if (invitee == nullptr) {
        flags = kInviteeLoggedOut;
    } else if (invitee->room == &room) {
        flags = kInviteeInSameRoom;
    } else if (invitee->room != nullptr) {
        flags = kInviteeCannotMove;
    } else if (invitee->channel != &channel && channel.Full()) {
        // Someone already in the channel takes no new place: with 100 members and a limit of 100,
        // a member can still be invited, a player from elsewhere cannot.
        flags = kInviteChannelFull;
    } else if (!channel.AdmitsMoney(invitee->CurrentMoney()) ||
               invitee->CurrentMoney() < room.stakes.joinMoney) {
        // With a joinMoney of 2000, an invitee holding 1999 is refused here.
        flags = kInviteGradeRefused;
    }
    ServerLog("connection %d: '%s' invites '%s' to room %d: flags 0x%02X",
              inviter.session->Number(), LogText(inviter.id).c_str(), LogText(inviteeId).c_str(),
              room.Number(), static_cast<unsigned>(flags));
    // Compared with kInviteAccepted rather than with zero, since kInviteGradeRefused is 0x00 and
    // the other refusals are not.
    if (flags != kInviteAccepted) {
        Send(*inviter.session, PID_S2C_RESPOND_INVITE_ACCEPT,
             InviteAcceptBody(flags, 0, m_serverName, channel.config.name));
        return;
    }
    // The client joins by the room number alone, so the invitee is in the room's channel
    // from now on.
    EnterChannel(*invitee, channel);
    // A refusal answers the inviter, but an acceptance goes to the invitee, whose client needs the
    // room number.
    Send(*invitee->session, PID_S2C_RESPOND_INVITE_ACCEPT,
         InviteAcceptBody(flags, room.Number(), m_serverName, channel.config.name));
}
