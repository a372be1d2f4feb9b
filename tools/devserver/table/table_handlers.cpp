/*
 * Connects the packet ids of table requests to the methods of HoldemTable. AddTableHandlers
 * registers an AtTable instance for each id; that wrapper finds the session's table and place,
 * then calls a small adapter, which decodes the body where there is one and calls the table. The
 * adapters read the body without a length of their own, so the size registered beside each must
 * cover what it reads.
 */
#include "devserver/table/table_handlers.h"

#include "core/net/packet_ids.h"
#include "core/net/table_records.h"
#include "devserver/handler_table.h"
#include "devserver/server_log.h"
#include "devserver/session.h"
#include "devserver/table/holdem_table.h"
#include "devserver/table/table_hall.h"

namespace {

using TableRequest = void (*)(HoldemTable& table, Session& session, int place,
                              const unsigned char* body);

// Runs a table request of a player at a table; from anyone else it is dropped.
template <TableRequest handle>
void AtTable(Session& session, const ReceivedPacket& packet) {
    ServerContext& context = session.Context();
    HoldemTable* table = context.tables.TableOf(session, context.lobby);
    if (table == nullptr) {
        // The request ends here with a log line and no reply.
        ServerLog("connection %d: table request %u from no table; dropped", session.Number(),
                  packet.id);
        return;
    }
    const auto* body = reinterpret_cast<const unsigned char*>(packet.body.data());
    // The place is looked up in the table's room and not read from the packet, so a client can act
    // only for its own seat.
    handle(*table, session, table->TableRoom().PlaceOf(session), body);
}

void Start(HoldemTable& table, Session&, int place, const unsigned char*) {
    table.OnStartRequest(place);
}

void DealEnd(HoldemTable& table, Session&, int place, const unsigned char*) {
    table.OnDealEnd(place);
}

void Bet(HoldemTable& table, Session&, int place, const unsigned char* body) {
    table.OnBet(place, C2GameRequestBetPacketDataHDM::Read(body));
}

void BetEnd(HoldemTable& table, Session&, int place, const unsigned char* body) {
    table.OnBetEnd(place, table_wire::ReadI32(body));
}

void Result(HoldemTable& table, Session&, int place, const unsigned char*) {
    table.OnResultRequest(place);
}

void ExitReserve(HoldemTable& table, Session&, int place, const unsigned char* body) {
    // One request both makes and cancels the reservation: any nonzero value turns it on, 0 turns
    // it off.
    table.OnExitReserve(place, table_wire::ReadI32(body) != 0);
}

void AllInStatus(HoldemTable& table, Session& session, int, const unsigned char*) {
    // Passes the session on instead of the place, unlike the requests that act for a seat.
    table.OnAllInStatusRequest(session);
}

void ObserverJoin(HoldemTable& table, Session& session, int place, const unsigned char*) {
    table.OnObserverJoinRequest(session, place);
}

// The client tells its street for its own bookkeeping; the table needs nothing of it.
void Street(HoldemTable&, Session&, int, const unsigned char*) {}

}  // namespace

void AddTableHandlers(HandlerTable& table) {
    table.Add(PID_C2GAME_REQUEST_START_HDM, {"start request", 0, AtTable<Start>});
    table.Add(PID_C2GAME_NOTIFY_DEAL_END_HDM, {"deal end", 0, AtTable<DealEnd>});
    table.Add(PID_C2GAME_REQUEST_BET_HDM,
              {"bet request", C2GameRequestBetPacketDataHDM::kSize, AtTable<Bet>});
    table.Add(PID_C2GAME_REQUEST_BET_END_HDM, {"street end", kBetEndRequestSize, AtTable<BetEnd>});
    table.Add(PID_C2GAME_REQUEST_GAME_RESULT_HDM, {"result request", 0, AtTable<Result>});
    table.Add(PID_C2GAME_REQUEST_EXIT_RESERVE_HDM,
              {"leave reservation", kExitReserveRequestSize, AtTable<ExitReserve>});
    // The notice has a handler although Street does nothing; it still passes through AtTable, so
    // one from a session without a table is logged.
    table.Add(PID_C2GAME_NOTIFY_STREET_HDM, {"street notice", kStreetNoticeSize, AtTable<Street>});
    table.Add(PID_C2GAME_REQUEST_ALLIN_STATUS_HDM, {"all-in status", 0, AtTable<AllInStatus>});
    table.Add(PID_C2GAME_REQUEST_OBSERVER_JOIN_GAME, {"seat request", 0, AtTable<ObserverJoin>});
}
