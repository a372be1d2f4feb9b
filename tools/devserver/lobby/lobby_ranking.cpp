// The ranking, the refills of players with no money and the chips bought on the recharge page.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/net/packet_ids.h"
#include "devserver/lobby/lobby.h"
#include "devserver/lobby/lobby_bodies.h"
#include "devserver/server_log.h"
#include "devserver/session.h"

namespace {

struct RankedPlayer {
    std::string id;
    std::int64_t money;
};

// The record holds one array per field, so a player's row is the same index in each of them. The
// grade comes from the money passed in, which keeps the two in step.
void FillRankingRow(CRankingData& data, int row, const RankedPlayer& player, int rank) {
    CopyRecordText(data.m_szID[row], CRankingData::kIdField, player.id.c_str());
    data.m_Grade[row] = static_cast<std::uint8_t>(GradeForMoney(player.money));
    data.m_Flag[row] = 0;
    data.m_Rank[row] = rank;
    data.m_Money[row] = player.money;
}

Body RefillBody(std::int16_t count, std::int16_t number, std::int8_t grade, std::int64_t amount) {
    Body body(RefillAnswer::kSize, 0);
    WritePacketI16(body.data() + RefillAnswer::kCountOffset, count);
    WritePacketI16(body.data() + RefillAnswer::kValueOffset, number);
    body[RefillAnswer::kGradeOffset] = static_cast<char>(grade);
    WritePacketI64(body.data() + RefillAnswer::kAmountOffset, amount);
    return body;
}

}  // namespace

// Ranks everyone the lobby knows, online or saved, and sends the top rows with the asking player's
// own row at the end.
void Lobby::SendRanking(LobbyPlayer& player) {
    std::vector<RankedPlayer> known;
    for (const auto& [session, online] : m_players) {
        known.push_back({online->id, online->CurrentMoney()});
    }
    for (const auto& [id, saved] : m_saved) {
        // A player who is online is already in the list with current money; taking the saved entry
        // as well would rank them twice.
        if (FindPlayerById(id) == nullptr) known.push_back({id, saved.money});
    }
    // Richest first; equal money by ID, so the order never depends on the maps.
    std::sort(known.begin(), known.end(), [](const RankedPlayer& a, const RankedPlayer& b) {
        return a.money != b.money ? a.money > b.money : a.id < b.id;
    });
    CRankingData data{};
    // The last row is kept for the asking player. With fewer players than rows, the rows between
    // stay zeroed.
    const int top = std::min<int>(static_cast<int>(known.size()), CRankingData::kRows - 1);
    for (int row = 0; row < top; ++row) FillRankingRow(data, row, known[row], row + 1);
    const auto own = std::find_if(known.begin(), known.end(),
                                  [&](const RankedPlayer& p) { return p.id == player.id; });
    if (own != known.end()) {
        // The rank is the position in the full list, so a player at index 41 gets rank 42 although
        // the top rows end earlier. One who is among the top rows appears twice.
        FillRankingRow(data, CRankingData::kRows - 1, *own,
                       static_cast<int>(own - known.begin()) + 1);
    }
    player.session->Send(PID_GAME2C_RESPOND_RANKING, &data, sizeof data);
}

void Lobby::EnterWaitingRoom(LobbyPlayer& player) {
    // Inside a room the place's chips count and player.money may be out of date, so a refill is
    // considered only outside. It comes before SendLists, so the lists are built from the new
    // money.
    if (player.room == nullptr && player.money <= 0) Refill(player);
    SendLists(player);
}

void Lobby::Refill(LobbyPlayer& player) {
    Session& session = *player.session;
    // With refillTimes 3 and one refill given, left is 2; this refill uses one and the answer
    // names 1 as still left.
    const int left = m_config.refillTimes - player.refills;
    if (left <= 0) {
        // Nothing is given: the client shows that every refill is used.
        const Body none = RefillBody(0, 0, player.Grade(), 0);
        session.Send(PID_GAME2C_RESPOND_REFILL, none.data(), none.size());
        return;
    }
    ++player.refills;
    // Added before the answer is built, because Grade() reads the money and the answer must carry
    // the new grade.
    player.money += m_config.refillAmount;
    const Body body =
        RefillBody(1, static_cast<std::int16_t>(left - 1), player.Grade(), m_config.refillAmount);
    session.Send(PID_GAME2C_RESPOND_REFILL, body.data(), body.size());
    ServerLog("connection %d: '%s' refilled with %lld, %d refills left", session.Number(),
              LogText(player.id).c_str(), static_cast<long long>(m_config.refillAmount), left - 1);
    if (player.channel != nullptr) PushLists(*player.channel, &player);
}

bool Lobby::CreditBoughtChips(LobbyPlayer& player, std::int64_t amount) {
    // Refused in a room without sending anything: on leaving, Release overwrites player.money with
    // the place's chips unless they are a mode's, and the bought amount would be lost.
    if (player.room != nullptr) return false;
    player.money += amount;
    Body body(BuyChipAnswer::kSize, 0);
    body[BuyChipAnswer::kGradeOffset] = static_cast<char>(player.Grade());
    WritePacketI64(body.data() + BuyChipAnswer::kAmountOffset, amount);
    player.session->Send(PID_GAME2C_RESPOND_BUY_CHIP, body.data(), body.size());
    ServerLog("connection %d: '%s' bought %lld chips", player.session->Number(),
              LogText(player.id).c_str(), static_cast<long long>(amount));
    if (player.channel != nullptr) PushLists(*player.channel, &player);
    return true;
}
