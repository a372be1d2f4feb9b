// Table packet dispatch, entering a table and applying the game status.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/app/client_core.h"
#include "core/net/packet_ids.h"
#include "core/net/packet_sizes.h"
#include "platform/paths.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

using namespace table_codes;

namespace {

constexpr const char* kChatOptionFile = ".\\c_interface\\ChatOption";

bool IsSeatOrNone(int seat) {
    return seat == -1 || IsSeatIndex(seat);
}

}  // namespace

// Reports a bad seat through Drop and returns false; the callers then skip the packet before its
// seat is used as an index. With noneAllowed, -1 passes as no seat.
bool CGameRuleHDM::SeatPacketOk(int seat, bool noneAllowed, const char* what) {
    if (IsSeatIndex(seat) || (noneAllowed && seat == -1)) return true;
    Drop("table packet dropped: %s seat %d", what, seat);
    return false;
}

// Checks a packet's size and then its seats before handing it on. Statuses, hand starts and event
// statuses are stored and queued as actions, while the other packets go to their handlers at once.
// It returns true even for a dropped or ignored packet.
bool CGameRuleHDM::OnRecvGamePacket(std::uint32_t id, int length, const char* body) {
    Trace("[ID:%s]OnRecvGamePacket() PacketID:%d", m_Links.service->OwnUserId(),
          static_cast<int>(id));
    // The length counts 8 bytes ahead of the body, so a length of 12 leaves 4 bytes, enough for
    // one 32-bit field.
    const int bodyLength = length - 8;
    // A null body passes only for ids whose minimum is 0, as their handlers read nothing from it.
    if (!HasMinimumBody(id, bodyLength) || (MinimumBodySize(id) > 0 && body == nullptr)) {
        Drop("table packet %u dropped: body of %d bytes, its handler reads %d", id, bodyLength,
             MinimumBodySize(id));
        return true;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(body);
    switch (id) {
        case PID_GAME2C_PROVIDE_GAME_STATUS_HDM:
            if (!StatusSeatsOk(bytes)) break;
            StoreGameStatus(body);
            AddAction(ACTION_CODE_GAME_STATUS, 1, -1);
            break;
        case PID_GAME2C_NOTIFY_START_GAME_HDM: {
            const auto start = Game2CStartGamePacketDataHDM::Read(bytes);
            if (!SeatPacketOk(start.dealer, true, "dealer") ||
                !SeatPacketOk(start.smallBlind, true, "small-blind") ||
                !SeatPacketOk(start.bigBlind, true, "big-blind")) {
                break;
            }
            // The table is cleared at once, while the start data waits in m_StoredStart for its
            // queued row.
            NewGame();
            // Copies the whole buffer size, so the minimum body of this id must be at least that
            // large. The same holds for the event copy below.
            std::memcpy(m_StoredStart.data(), body, m_StoredStart.size());
            AddAction(ACTION_CODE_START_GAME, 1, -1);
            break;
        }
        case PID_GAME2C_NOTIFY_BET_START_HDM:
            if (SeatPacketOk(table_wire::ReadI32(bytes), false, "small-blind"))
                OnRecvBetStart(bytes);
            break;
        case PID_GAME2C_NOTIFY_POT_STATUS_HDM:
            if (SeatPacketOk(table_wire::ReadI32(bytes), true, "next")) OnRecvPotStatus(bytes);
            break;
        case PID_GAME2C_NOTIFY_BET_HDM: {
            const auto bet = Game2CNotifyBetPacketDataHDM::Read(bytes);
            // The acting seat must exist, but the next one may be -1 when nobody is to act.
            if (SeatPacketOk(bet.actingSeat, false, "acting") &&
                SeatPacketOk(bet.nextSeat, true, "next")) {
                OnRecvBet(bytes);
            }
            break;
        }
        case PID_GAME2C_PROVIDE_GAME_RESULT_HDM:
            OnRecvGameResult(bytes);
            break;
        case PID_GAME2C_NOTIFY_EXIT_RESERVE_HDM:
            OnRecvExitReserve(bytes);
            break;
        case PID_GAME2C_NOTIFY_DISCONNECT_HDM:
            OnRecvDisconnect(bytes);
            break;
        case PID_GAME2C_NOTIFY_CUR_GAME_STATUS_HDM:
            OnRecvNotifyCurGameStatus(bytes);
            break;
        case PID_GAME2C_PROVIDE_ALLIN_RESULT_HDM:
            Trace("PID_GAME2C_PROVIDE_ALLIN_RESULT_HDM 받았다");
            OnRecvAllinResult(bytes);
            break;
        case PID_GAME2C_RESPOND_OBSERVER_JOIN_GAME:
            OnRecvGame2CRespondObserverJoinGame(bytes);
            break;
        case PID_GAME2C_EVENT_PROVIDE_GAME_STATUS_HDM:
            std::memcpy(m_StoredEvent.data(), body, m_StoredEvent.size());
            AddAction(ACTION_CODE_EVENT_GAME_STATUS, 1, -1);
            break;
        // ---- Tournament, match game and merge ----
        case PID_GAME2C_NOTIFY_CHOOSE_DEALER:
        // Both ids carry the same body; the flag tells the handler which of the two came.
        case PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER:
            OnRecvChooseDealer(bytes, id == PID_GAME2C_NOTIFY_MATCH_CHOOSE_DEALER);
            break;
        case PID_GAME2C_NOTIFY_CHIP_BOARD:
            OnRecvChipBoard(bytes);
            break;
        case PID_GAME2C_REQUEST_SUM_ROOM:
            OnRecvSumRoomRequest();
            break;
        case PID_GAME2C_NOTIFY_SUM_ROOM_CANCEL:
            OnRecvSumRoomCancel();
            break;
        case PID_GAME2C_RESPOND_SUM_ROOM_GAME_STATUS_TORUNAMENT:
            // The merged table's status has the layout of an ordinary one and gets the same seat
            // check before it is stored.
            if (StatusSeatsOk(bytes)) OnRecvSumRoomGameStatus(body);
            break;
        case PID_GAME2C_NOTIFY_TOURNAMENT_WINNER:
            OnRecvTournamentWinner();
            break;
        case PID_GAME2C_NOTIFY_MATCH_GAME_STATUS:
            OnRecvMatchGameStatus(bytes);
            break;
        case PID_GAME2C_NOTIFY_MATCH_GAME_BLIND:
            OnRecvMatchGameBlind(bytes);
            break;
        case PID_GAME2C_NOTIFY_MATCH_GAME_RESULT:
            OnRecvMatchGameResult(bytes);
            break;
        case PID_GAME2C_NOTIFY_MATCH_EXIT_LOCK:
            OnRecvMatchExitLock();
            break;
        case PID_GAME2C_NOTIFY_MATCH_START_COUNT:
            OnRecvMatchStartCount();
            break;
        default:
            // The ids the table ignores.
            break;
    }
    return true;
}

// Tests the three seat bytes in the raw body, before anything is stored. They are signed, so a
// byte of 0xFF reads as -1 and passes as no seat.
bool CGameRuleHDM::StatusSeatsOk(const unsigned char* status) {
    using L = GameStatusLayout;
    if (IsSeatOrNone(table_wire::ReadI8(status + L::kDealer)) &&
        IsSeatOrNone(table_wire::ReadI8(status + L::kSmallBlindSeat)) &&
        IsSeatOrNone(table_wire::ReadI8(status + L::kBigBlindSeat))) {
        return true;
    }
    Drop("table packet dropped: game status with a seat outside the table");
    return false;
}

// Copies a fixed number of bytes without a length check; the caller must supply a body at least
// that long.
void CGameRuleHDM::StoreGameStatus(const char* body) {
    std::memcpy(m_StoredStatus.data(), body, m_StoredStatus.size());
}

// ---- Entering a table ----

void CGameRuleHDM::EnterGameRoom(int myUserNo, const char* status) {
    // Needed first, as the status finds the own seat by this number. The clean-up then comes
    // before the new status is stored, and the status is applied directly instead of through the
    // action queue.
    m_MyUserNo = myUserNo;
    InitGameRule(false, false);
    NewGame();
    StoreGameStatus(status);
    OnRecvGameStatusHDM(true, false);
}

void CGameRuleHDM::EnterEventGameRoom(int myUserNo, const char* eventStatus) {
    m_MyUserNo = myUserNo;
    InitGameRule(false, false);
    NewGame();
    // Stored only: unlike EnterGameRoom, nothing is applied or queued here.
    std::memcpy(m_StoredEvent.data(), eventStatus, m_StoredEvent.size());
}

// Resets everything that belongs to a table. Entering passes false, false; a merge passes true,
// false; an observer taking a seat passes true, true. The last two stay within a running session,
// so sumRoom keeps the queues and the tournament state.
void CGameRuleHDM::InitGameRule(bool sumRoom, bool keepMatch) {
    m_Links.screen->ShowTableScreen();
    gScreenState = 2;
    ResetGame(false);
    Trace("bSumRoom %d", sumRoom);
    // After a merge or a new seat, the rows and packets already waiting still have to run.
    if (!sumRoom) {
        ClearActions();
        m_Packets.ClearPacketQueue();
    }
    m_Voices.clear();
    // A placeholder until OnRecvGameStatusHDM looks up the real seat.
    m_MyIndex = 0;
    m_nBetNumber = 0;
    m_LastBetIndex = m_NextBetIndex = -1;
    m_MaxCardNum = 7;
    m_RaiseTable = RaiseTable{};
    m_RaiseBase = m_PaidTotal = 0;
    m_nRaiseStep = 0;
    for (std::int64_t& a : m_SevenSet) a = 0;
    m_CallLevel = 0;
    m_AllinAmount = 0;
    for (int s = 0; s < 6; ++s) {
        m_bAllinMark[s] = m_bActed[s] = m_bJointBlind[s] = false;
        m_CallReached[s] = 0;
        m_bChooseDealerActive[s] = false;
        m_bExitReserve[s] = false;
    }
    SetStartCountdown(0, false);
    m_LastAlive = 0;
    m_nBoardState = 0;
    ResetBoardEffects();
    // Marks that no all-in result is waiting, so a stray OnRecvNotifyCurGameStatus is ignored.
    m_AllinResultStatus = -1;
    ClearTournamentState(!sumRoom && !keepMatch);
    m_EffectMatchGameStartCount.Clear();
    m_bMatchStatus = m_bMatchOver = false;
    m_bPendingExit = m_bPendingExitB = m_bPendingExitC = false;
    m_IncreaseTimeBar = {};
    m_StoredStart.fill(0);
    m_bObserver = false;
    // A table just entered runs no hand of the player's yet.
    m_bFreeToLeave = true;
    m_bMyExitReserve = m_bBanned = false;
    // Ends any earlier seat request. Otherwise an old accepted answer would keep the user an
    // observer at the next status.
    m_ObserverRequest = -1;
    m_nBetButtonSet = kTwelveButtonSet;
    m_Links.recorder->ResetRecording();
    m_bNewcomer = true;
    m_Links.lobby->OnEnterGameRoom();
    if (m_Links.lobby->IsTournamentChannel()) m_TournamentIdleStamp = Now();
    Trace("InitGameRule() m_bEmerExitItemjUse : %d", 0);
    m_Links.screen->ShowBetButtonSet(m_nBetButtonSet);
}

// Clears what belongs to one hand and leaves the seats' users and money alone. It runs on entry,
// on a merge and when a start packet arrives.
void CGameRuleHDM::NewGame() {
    Trace("================= New Game ====================");
    g_nTurnTime = TurnTimeOfRoom();
    if (m_Links.lobby->IsTournamentChannel()) m_TournamentIdleStamp = Now();
    m_GameStatusHDM.SetGameCount(m_GameStatusHDM.GameCount() + 1);
    for (int s = 0; s < 6; ++s) {
        PlayStatusRecord& play = m_GameStatusHDM.play[s];
        play = PlayStatusRecord{};
        // Set for all six seats, including those without a player.
        play.betStatus = kSeatPlaying;
        m_bAllinMark[s] = false;
    }
    for (int& card : m_GameStatusHDM.board) card = 0;
    ResetBoardEffects();
    // Restarts the list that the all-in showdown fills, so its limit counts for one hand.
    m_nKnownCards = 0;
    ClearHandValues();
    ClearCardOpen();
    m_WinPercent.ClearWinPercent();
    m_bShowPercent = false;
    m_GameStatusHDM.potTotal = 0;
    m_ShownPot = {};
    m_BetEffectA.Clear();
    m_BetEffectB.Clear();
    m_nBetNumber = 0;
    m_GameStatusHDM.bettingStarted = 0;
    m_Links.actions->ResetChipStacks();
    DeleteCardSprites();
    m_Links.screen->DeleteDrawables();
    // The table stays in the waiting state here, even when a start packet made the call.
    m_PokerStatus = POKER_STATUS_WAITING;
    OnBetTurn();
}

// Names are emptied by a zero in their first character; the rest of the text stays behind it. Also
// used by a first status, which may arrive without NewGame.
void CGameRuleHDM::ClearHandValues() {
    m_MyScore = 0;
    m_MyHandName[0] = 0;
    for (int s = 0; s < 6; ++s) {
        m_PokerScore[s] = 0;
        m_PokerString[s][0] = 0;
        for (int& c : m_Best5[s]) c = 0;
        for (int& c : m_SevenCards[s]) c = 0;
    }
}

// The file holds two characters, for example 10 to block the first kind of chat and not the
// second. Both are read into locals, so a missing or shorter file leaves the current settings in
// place.
void CGameRuleHDM::ReadChatOption() {
    std::FILE* f = std::fopen(plat::resolvePath(kChatOptionFile).c_str(), "r");
    if (f == nullptr) return;
    char general = 0, observer = 0;
    if (std::fscanf(f, "%c%c", &general, &observer) == 2) {
        m_ChatBlock[0] = general;
        m_ChatBlock[1] = observer;
    }
    std::fclose(f);
}

void CGameRuleHDM::WriteChatOption() {
    // Opening for writing empties the file, so it holds just the two characters afterwards.
    std::FILE* f = std::fopen(plat::resolvePath(kChatOptionFile).c_str(), "w");
    if (f == nullptr) return;
    std::fprintf(f, "%c%c", m_ChatBlock[0], m_ChatBlock[1]);
    std::fclose(f);
}

// Applies the stored status. A first application takes the packet as it is; an update merges it
// with the hand in progress. The steps depend on their order: the old status is kept for
// comparison, then the own place is found, and later steps use that place and the head counts.
// keepOptions is set by a merge to leave the player's away mode alone.
void CGameRuleHDM::OnRecvGameStatusHDM(bool first, bool keepOptions) {
    const GameStatusHead copy = GameStatusHead::Read(m_StoredStatus.data());
    const bool observerJoin = m_StoredStatus[GameStatusLayout::kObserverJoinGame] == 1;
    bool stayObserver = false;
    // 1. Taking a seat turns the update into a first application of a new table life.
    if (observerJoin) {
        // The copy was read above, so this reset cannot harm it. The queued actions are kept.
        InitGameRule(true, true);
        first = true;
        m_nObserverJoinNotice = 1;
    } else if (m_bObserver && m_ObserverRequest >= 0) {
        // The seat request was accepted but this status does not confirm it. The user goes on
        // watching even if already listed on a seat.
        stayObserver = true;
    }
    // 2.
    if (first) {
        std::int64_t stakes[4];
        for (int k = 0; k < 4; ++k) stakes[k] = copy.RoomStake(k);
        m_Links.lobby->SetRoomStakes(stakes);
        m_bMusicArmed = !m_Links.lobby->IsMusicOff();
        m_MusicStart = m_Links.service->SystemTime();
        DeleteCardSprites();
        m_RaiseTable = RaiseTable{};
        m_Links.screen->DeleteDrawables();
        // With the old count at 0, a first status counts as a rise whenever someone is in the
        // room.
        m_nRoomPeople = 0;
    }
    // 4.
    const GameStatusHead old = m_GameStatusHDM;
    const int oldPeople = m_nRoomPeople;
    m_nRoomPeople = 0;
    m_nHandPlayers = 0;
    m_GameStatusHDM = copy;
    // 5. An update keeps the hand of every seat whose user stayed.
    if (!first) {
        for (int s = 0; s < 6; ++s) {
            PlayStatusRecord& play = m_GameStatusHDM.play[s];
            // Compares ids, so two empty seats also count as unchanged. If another user took the
            // seat, the old hand is dropped and the newcomer sits out as kSeatOut.
            if (copy.SeatId(s) == old.SeatId(s)) {
                play = old.play[s];
                // A player keeps the money tracked during the hand; an observer takes the amount
                // in the packet.
                if (!m_bObserver) m_GameStatusHDM.seatMoney[s] = old.seatMoney[s];
            } else {
                play.betStatus = copy.SeatId(s).empty() ? kSeatEmpty : kSeatOut;
                play.lastAction = kBetNone;
            }
        }
        // These values follow the running hand through its own packets, so an update must not
        // overwrite them.
        m_GameStatusHDM.cardCount = old.cardCount;
        m_GameStatusHDM.dealer = old.dealer;
        m_GameStatusHDM.bettingStarted = old.bettingStarted;
        m_GameStatusHDM.callLevel = old.callLevel;
        m_GameStatusHDM.potTotal = old.potTotal;
    }
    // 6.
    m_Links.screen->ClearUserList();
    for (int s = 0; s < 6; ++s) {
        if (copy.SeatId(s).empty()) continue;
        m_Links.screen->AddUserListRow(std::string(copy.SeatId(s)).c_str(), copy.SeatUserNumber(s));
    }
    // 7. A player found nowhere watches: never seat -1.
    m_MyIndex = -1;
    int seated = 0;
    for (int s = 0; s < 6; ++s) {
        if (copy.SeatId(s).empty()) continue;
        ++seated;
        if (copy.SeatUserNumber(s) == m_MyUserNo) m_MyIndex = s;
    }
    int watching = 0;
    for (int k = 0; k < 3; ++k) {
        if (copy.ObserverName(k).empty()) continue;
        ++watching;
        // Observers are numbered from 6, so the third place gives 8. A seat found above takes
        // precedence.
        if (m_MyIndex < 0 && copy.observers[k].userNumber == m_MyUserNo) m_MyIndex = 6 + k;
    }
    const bool foundNowhere = m_MyIndex < 0;
    m_nRoomPeople = seated + watching;
    for (int s = 0; s < 6; ++s) {
        const int status = m_GameStatusHDM.play[s].betStatus;
        // Counts those playing or to act. A newcomer who sits out is left out, which matters for
        // step 14.
        m_nHandPlayers += status == kSeatPlaying || status == kSeatToAct ? 1 : 0;
        if (first && status == kSeatToAct) m_CurBetIndex = s;
    }
    if (foundNowhere) Trace("own user %d on no seat: watching", m_MyUserNo);
    // 8.
    m_bObserver = m_MyIndex >= 6 || foundNowhere || stayObserver;
    // The observer test guards the lookup, since the index may be -1 or above 5. A room belongs to
    // the player whose id is its name.
    if (!m_bObserver) m_bRoomOwner = copy.SeatId(m_MyIndex) == copy.RoomName();
    // 9.
    const bool rose = m_nRoomPeople > oldPeople;
    if (!first) {
        auto wasSeated = [&old](std::string_view id) {
            for (int s = 0; s < 6; ++s)
                if (!id.empty() && old.SeatId(s) == id) return true;
            return false;
        };
        auto isSeated = [&copy](std::string_view id) {
            for (int s = 0; s < 6; ++s)
                if (!id.empty() && copy.SeatId(s) == id) return true;
            return false;
        };
        if (rose) {
            for (int s = 0; s < 6; ++s) {
                // Own moves make no sound. An id is looked for on all old seats, so a player who
                // merely changed seats is not taken for a new one.
                if (!copy.SeatId(s).empty() && !wasSeated(copy.SeatId(s)) && s != m_MyIndex)
                    m_Links.sound->PlayEffect(2);
            }
            for (int k = 0; k < 3; ++k) {
                const std::string_view name = copy.ObserverName(k);
                bool present = false;
                for (int j = 0; j < 3; ++j) present = present || old.ObserverName(j) == name;
                if (!name.empty() && !present) ShowNotice("%s have entered", name, 3);
            }
        } else if (m_nRoomPeople < oldPeople) {
            for (int s = 0; s < 6; ++s) {
                if (!old.SeatId(s).empty() && !isSeated(old.SeatId(s)) && s != m_MyIndex)
                    m_Links.sound->PlayEffect(3);
            }
        }
        m_bNewcomer = rose && seated > 0;
    }
    // 10.
    if (m_nRoomPeople <= 1) m_Links.screen->HideGameInfoPanel();
    // 11.
    if (first) {
        m_MaxCardNum = 7;
        const std::uint8_t status = copy.Status();
        // Playing is tested first, so it wins if both flags are set. With neither, the previous
        // state stays.
        if (status & RoomBriefLayout::kStatusPlaying) {
            m_PokerStatus = POKER_STATUS_PLAYING;
        } else if (status & RoomBriefLayout::kStatusWaiting) {
            m_PokerStatus = POKER_STATUS_WAITING;
        }
        Trace("m_Status : %d", status);
        m_DealerIndex = copy.dealer;
        m_SBIndex = copy.smallBlindSeat;
        m_BBIndex = copy.bigBlindSeat;
        Trace("D : %d, SB : %d, BB : %d", m_DealerIndex, m_SBIndex, m_BBIndex);
        // Joining a running hand: the count is two hole cards plus the board cards shown. After
        // the flop that is 2 + 3 = 5, so the board state becomes 3. An all-in hand is left out, as
        // its cards are asked for below.
        if (m_PokerStatus == POKER_STATUS_PLAYING && copy.allIn == 0) {
            m_nTableCardNum = 2;
            m_GameStatusHDM.bettingStarted = 1;
            for (int i = 0; i < 5; ++i) {
                if (!IsCard(copy.board[i])) continue;
                ++m_nTableCardNum;
                m_bCardShown[i] = true;
            }
            m_nBoardState = m_nTableCardNum - 2;
        }
        if (IsSeatIndex(m_MyIndex) && !m_bObserver) {
            m_MyTableMoneyAtEntry = copy.seatMoney[m_MyIndex];
        }
        const bool panelAllowed = !IsMatchGameRoom() && !m_bObserver;
        const int panelMode = m_Links.lobby->IsTournamentChannel() ? 2 : 0;
        if (copy.allIn != 0) {
            if (!keepOptions && panelAllowed) m_Links.screen->ShowGameInfoPanel(panelMode, 7000);
            // The status does not bring the run-out, so the client asks the server for it.
            Send(PID_C2GAME_REQUEST_ALLIN_STATUS_HDM);
        } else if (!keepOptions && panelAllowed && !observerJoin) {
            m_Links.screen->ShowGameInfoPanel(panelMode, 7000);
        }
        ClearHandValues();
        m_Links.sound->StopVoice();
        m_Links.sound->PlayVoice(m_PokerStatus == POKER_STATUS_WAITING ? 3 : 2);
        if (m_Links.lobby->IsTournamentChannel() && IsSeatIndex(m_MyIndex) && !m_bObserver)
            m_Links.lobby->SetTableMoney(copy.seatMoney[m_MyIndex]);
        // A merge keeps the away mode and its button; other first statuses switch it off.
        if (!keepOptions) {
            m_bAwayMode = false;
            m_Links.screen->SetControlImages(16075, 1526, 1528, 1527);
        }
        m_Links.screen->ShowControl(16068, false);
        ReadChatOption();
        if (m_ChatBlock[0] == '1')
            m_Links.screen->SetControlImages(16070, 700, 702, 701);
        else
            m_Links.screen->SetControlImages(16070, 703, 705, 704);
        if (m_ChatBlock[1] == '1')
            m_Links.screen->SetControlImages(16071, 706, 708, 707);
        else
            m_Links.screen->SetControlImages(16071, 709, 711, 710);
        m_nBetNumber = 3;
        // Before the first hand of a tournament there is no dealer yet, whatever seat the packet
        // names.
        if (m_Links.lobby->IsTournamentChannel() && copy.GameCount() == 0) m_DealerIndex = -1;
        m_bChooseDealer = m_PokerStatus != POKER_STATUS_WAITING;
        m_Links.actions->ResetChipStacks();
    }
    // 12.
    if (!first && rose && m_PokerStatus == POKER_STATUS_WAITING) m_Links.sound->PlayVoice(3);
    // 13.
    if (m_PokerStatus == POKER_STATUS_WAITING && !m_StartCountdown.IsArmed())
        ApplyNextHandRows(first, rose);
    // 14.
    if (m_PokerStatus == POKER_STATUS_PLAYING && m_nHandPlayers <= 1 && !observerJoin)
        RequestGameResult();
    // 15. An observer is drawn from seat 0.
    if (m_bObserver) m_MyIndex = 0;
    for (int pos = 0; pos < 6; ++pos) {
        m_Links.screen->ShowSeatPanel(pos, !copy.SeatId(GetServerSeat(pos)).empty());
    }
    // 16.
    if (IsMatchGameRoom() && !m_bObserver) ApplyMatchRoomSeating(copy, first);
    // 17.
    Trace("옵저버 세팅 관련 최대 관전자수:%d", copy.MaxObservers());
    // 18.
    if (first) {
        if (!m_bObserver) m_Links.screen->ShowControl(16075, true);
        if (m_bObserver) {
            // The loop relies on the bet buttons' ids being consecutive from kTwelveRaise to
            // kStepUp.
            for (int id = bet_button::kTwelveRaise; id <= bet_button::kStepUp; ++id)
                m_Links.screen->ShowControl(id, false);
        }
        if (IsMatchGameRoom()) m_Links.screen->ShowControl(16002, false);
    }
    // Offered to an observer while a seat is free and no request has been accepted. A refused
    // request is negative, so the button returns.
    const bool offerJoin = m_bObserver && copy.Players() != 6 && m_ObserverRequest < 0;
    m_Links.screen->ShowControl(16072, offerJoin);
    if (offerJoin) m_nObserverJoinNotice = 0;
    // 19.
    m_Links.lobby->SetRoomNumber(copy.RoomNumber());
    // 20.
    if (seated == 0 && m_bObserver) m_Links.screen->ExitRoom(1, m_bExitFlag);
}

// Decides how the next hand is queued while the table waits. A first status leaves a pause of 36
// frames; a later one ends the result timer and goes on at once. More people than the capacity
// after a rise queue nothing.
void CGameRuleHDM::ApplyNextHandRows(bool first, bool rose) {
    const int cap = m_GameStatusHDM.Capacity();
    const int people = m_nRoomPeople;
    auto waitThenNext = [this]() {
        AddActionWait(36);
        AddAction(ACTION_CODE_WAIT_NEXT_HAND, 1, -1);
    };
    auto clearThenNext = [this]() {
        ClearResultTimer();
        AddAction(ACTION_CODE_WAIT_NEXT_HAND, 1, -1);
    };
    if (people >= 2 && rose) {
        if (people > cap) return;
        if (first)
            waitThenNext();
        else
            clearThenNext();
    } else if (people >= 2) {
        if (first && people < cap) {
            // Taken without a rise. In a room for six, a later status with three people queues
            // nothing, so whatever is already waiting goes on.
            waitThenNext();
        } else if (people == cap - 1 && IsResultWaiting()) {
            // One place below capacity with a result still showing: in a room for six that is five
            // people. The timer is replaced by a queued wait, after which the table is cleared
            // before the next hand.
            ClearResultTimer();
            AddActionWait(MsToFrames(g_nNextHandWait));
            AddAction(ACTION_CODE_CLEAR_TABLE, 1, -1);
            AddAction(ACTION_CODE_WAIT_NEXT_HAND, 1, -1);
        }
    } else if (first) {
        // Fewer than two people are here. The row is queued all the same, with the pause on a
        // first status and without it later.
        waitThenNext();
    } else {
        clearThenNext();
    }
}
