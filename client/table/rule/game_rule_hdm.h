#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "core/net/table_records.h"
#include "table/rule/action_queue.h"
#include "table/rule/card_registry.h"
#include "table/rule/effect_records.h"
#include "table/rule/game_status_head.h"
#include "table/rule/hand_timers.h"
#include "table/rule/packet_queue.h"
#include "table/rule/raise_table.h"
#include "table/rule/table_layout.h"
#include "table/rule/table_links.h"
#include "table/win_percent.h"

// The table state `m_PokerStatus`.
inline constexpr int POKER_STATUS_NONE = 100;
inline constexpr int POKER_STATUS_WAITING = 101;
inline constexpr int POKER_STATUS_PLAYING = 102;
inline constexpr int POKER_STATUS_RESULT = 103;
inline constexpr int POKER_STATUS_DEALER_CHOICE = 104;
inline constexpr int POKER_STATUS_AFTER_DEALER_CHOICE = 105;

// The bet buttons of the two sets.
namespace bet_button {
inline constexpr int kTwelveRaise = 16047;  // to 16052, amounts 0 to 5 of the raise table
inline constexpr int kTwelveCheck = 16053;
inline constexpr int kTwelveCall = 16054;
inline constexpr int kTwelveDie = 16055;
inline constexpr int kTwelveAllIn = 16056;
inline constexpr int kStepDown = 16057;
inline constexpr int kStepUp = 16058;
inline constexpr int kSevenRaise = 16059;  // to 16061, the server's three amounts
inline constexpr int kSevenCheck = 16062;
inline constexpr int kSevenCall = 16063;
inline constexpr int kSevenDie = 16064;
inline constexpr int kSevenAllIn = 16065;
inline constexpr int kPreFold = 16066;
inline constexpr int kPreFoldOn = 16067;
}  // namespace bet_button

// The bet-button sets.
inline constexpr int kSevenButtonSet = 0;
inline constexpr int kTwelveButtonSet = 1;

extern int g_nTurnTime;
extern int g_nNextHandWait;

// Everything the rule reaches outside itself; null links are not allowed.
struct TableLinks {
    CTableScreenLink* screen = nullptr;
    CTableLobbyLink* lobby = nullptr;
    CReplayRecorderLink* recorder = nullptr;
    CTableSoundLink* sound = nullptr;
    CTableServiceLink* service = nullptr;
    CActionHandlerLink* actions = nullptr;
};

// The hold'em game rule beside the table screen: the table's state, its received-packet and
// action queues, the packet handlers, the requests and the betting rules.
class CGameRuleHDM {
public:
    explicit CGameRuleHDM(const TableLinks& links);
    CGameRuleHDM(const CGameRuleHDM&) = delete;
    CGameRuleHDM& operator=(const CGameRuleHDM&) = delete;

    // Layout points, as read at construction.
    const PositionLayout& GetPositionLayout() const { return m_Position; }
    const ChipLayout& GetChipLayout() const { return m_Chip; }
    int GetAutoMax() const { return AutoMax; }
    // The client core's shutdown: no screen from now on.
    void ResetCurrentScreen();
    void SetAutoMax(int value) { AutoMax = value; }

    // The frame: the rule's part of the table tick, then the action queue.
    void OnFrame();
    void DoActions();

    // Received packets.
    void PushPacket(std::uint32_t id, int length, const char* body);
    int GetQueuedPacketCount() const { return m_Packets.GetSize(); }
    void ClearPacketQueue() { m_Packets.ClearPacketQueue(); }
    bool OnRecvGamePacket(std::uint32_t id, int length, const char* body);
    void OnRecvReturnToLobby(const char* body, int bodyLength);

    // Entering a table: the lobby got the table's status (GameStatusLayout::kSize bytes) or an
    // event room's (kEventGameStatusSize bytes, applied never).
    void EnterGameRoom(int myUserNo, const char* status);
    void EnterEventGameRoom(int myUserNo, const char* eventStatus);
    void InitGameRule(bool sumRoom, bool keepMatch);
    void NewGame();
    void StoreGameStatus(const char* body);
    void OnRecvGameStatusHDM(bool first, bool keepOptions);
    void ResetGame(bool clearQueues);
    // Between hands: the hand wait cleared, waiting for a hand, every seat's cards gone.
    void ResetSeatsForWait();

    // Action queue.
    void ClearActions();
    void AddAction(int code, int blocking, int mainArgument, int a1 = 0, int a2 = 0, int a3 = 0,
                   int a4 = 0, int a5 = 0, int a6 = 0, int a7 = 0);
    void AddMoveChipAction(int seat, std::int64_t amount, int betCode);
    void AddMoneyAction(std::int64_t amount);
    void AddActionWait(int frames);
    void OnActionEnd();
    const CActionQueue& GetActionQueue() const { return m_Actions; }
    void CountWaitFrames();

    // Timers.
    void StartResultTimer(int durationMs);
    void ClearResultTimer();
    bool IsStartTimeOver();
    bool IsResultTimeOver();
    bool IsResultWaiting() const { return m_HandWait.IsResultWaiting(); }
    void StartTurnTimer(int durationMs);
    void StopTurnTimer();
    bool IsTimeBarShown() const { return m_TurnTimer.IsTimeBarShown(); }
    bool CheckTurnTimer();
    bool SendAlive();
    void SetStartCountdown(int waitMs, bool on);
    // The countdown's step of the table's drawing: after its wait and 2,000 ms more the next
    // hand is started.
    void UpdateStartCountdown();
    void RepeatRaiseButtons();
    void AddActionStartGame();

    // Seat queries.
    bool IsMatchGameRoom() const { return m_GameStatusHDM.IsMatchGameRoom(); }
    bool IsValidSeat(int seat) const;
    bool IsSeatOccupied(int seat) const;
    bool IsPlayingSeat(int seat) const;
    int GetPlayingCount() const;
    bool IsMyTurn() const;
    int GetScreenPos(int seat) const;
    int GetServerSeat(int pos) const;
    int GetNthPlayingSeat(int n) const;

    // Card sprites that reached a seat.
    bool AddCard(std::unique_ptr<CArrivedCard> sprite);
    void DeleteCardSprites();
    int GetCardSpriteCount() const { return m_CardSprites.GetCount(); }

    // Requests and betting rules.
    void SendGameStart();
    void SendBet(int code, int raiseStep);
    void SendMoneyBet(std::int64_t amount);
    void SendBetEnd();
    void SendRequestGameResult();
    void RequestGameResult() { SendRequestGameResult(); }
    bool ToggleExitReserve();
    // The leave request behind `CDeskTop::ExitRoom`: reason 0 the player's own, 1 forced.
    void RequestExitRoom(int reason);
    void ResetBetButtons();
    void UpdateBetButtons();
    void OnBetTurn();
    void CalcRaiseMoney(std::int64_t x, int step, std::int64_t base);
    // The raise-step buttons: c one up or down, then the buttons again.
    void OnBtnRaiseUp();
    void OnBtnRaiseDown();
    void CollectAnte();
    void CheckNextStreet();
    void ExitReserved();
    // The player's own action (any press of a bet button) resets the idle count; an
    // automatic fold at the time-out adds one.
    void NoteOwnAction() { m_nIdleCount = 0; }
    void NoteTimeOutFold() { ++m_nIdleCount; }

    // Hand packets.
    void OnRecvStartGame();
    void OnRecvBetStart(const unsigned char* body);
    bool OnRecvBet(const unsigned char* body);
    void OnRecvPotStatus(const unsigned char* body);
    void OnRecvGameResult(const unsigned char* body);
    void OnRecvAllinResult(const unsigned char* body);
    void OnRecvNotifyCurGameStatus(const unsigned char* body);
    // Returns what the seat paid.
    std::int64_t SetBetMoney(int seat, std::int64_t callChips, std::int64_t raiseChips,
                             std::int64_t owedOverride, int code);
    void CalcMyHand(int mode);

    // Table notices.
    void OnRecvExitReserve(const unsigned char* body);
    bool OnRecvDisconnect(const unsigned char* body);
    void OnRecvGame2CRespondObserverJoinGame(const unsigned char* body);

    // ---- State (read by the screen, the lobby and the tests) ----
    GameStatusHead m_GameStatusHDM;
    int m_PokerStatus = POKER_STATUS_NONE;
    int m_MyIndex = 0;
    int m_DealerIndex = -1;
    int m_CurBetIndex = -1;
    int m_SBIndex = -1;
    int m_BBIndex = -1;
    int m_MaxCardNum = 7;
    int m_MyUserNo = 0;
    bool m_bObserver = false;
    int m_nRoomPeople = 0;
    int m_nHandPlayers = 0;
    bool m_bRoomOwner = false;
    bool m_bNewcomer = true;
    int m_nTableCardNum = 0;
    char m_ChatBlock[2] = {0, 0};
    int m_nBetNumber = 0;
    int m_nMyBetCount = 0;
    int m_LastBetIndex = -1;
    int m_NextBetIndex = -1;
    int m_nBetButtonSet = kTwelveButtonSet;
    RaiseTable m_RaiseTable;
    std::int64_t m_RaiseBase = 0;  // X of the raise table
    std::int64_t m_PaidTotal = 0;  // B of the raise table
    int m_nRaiseStep = 0;          // c of the raise table
    std::int64_t m_SevenSet[3] = {};
    std::int64_t m_CallLevel = 0;
    bool m_bAwayMode = false;
    bool m_bPreFold = false;
    bool m_bFreeToLeave = true;
    bool m_bExitReserve[6] = {};
    bool m_bMyExitReserve = false;
    bool m_bBanned = false;
    bool m_bExitFlag = false;
    int m_nIdleCount = 0;
    int m_nAwayFoldCount = 0;
    std::uint32_t m_TournamentIdleStamp = 0;
    bool m_bFirstBetOfStreet = false;
    int m_nBetVoiceState = 0;
    std::int64_t m_AllinAmount = 0;
    CPotStatusHDM m_ShownPot;
    CPotStatusHDM m_RecvPot;
    int m_nBoardState = 0;
    int m_AllinResultStatus = -1;
    int m_AllinBoard[5] = {};
    bool m_bAllinMark[6] = {};
    bool m_bActed[6] = {};
    std::int64_t m_CallReached[6] = {};
    bool m_bJointBlind[6] = {};
    bool m_bCardShown[5] = {};  // board cards marked for drawing
    struct ResultRow {
        std::int64_t chipsAfter = 0;
        std::int64_t resultMoney = 0;
        bool winner = false;
        bool holdemWinner = false;
        // The seat drawing's result: the hand name or "abstention", and folded or not.
        bool folded = false;
        char text[128] = {};
    };
    ResultRow m_Result[6];
    int m_Winners[6] = {-1, -1, -1, -1, -1, -1};
    int m_nWinners = 0;
    bool m_bAllinShowdown = false;
    std::int8_t m_NewGrade[6] = {};
    CGameResultHDM m_StoredResult;
    std::int64_t m_MatchMoney = 0;
    bool m_bMatchResult = false;
    int m_PokerScore[6] = {};
    char m_PokerString[6][128] = {};
    int m_Best5[6][5] = {};
    int m_SevenCards[6][7] = {};
    int m_MyScore = 0;
    char m_MyHandName[128] = {};
    int m_KnownCards[24] = {};
    int m_nKnownCards = 0;
    CWinPercent m_WinPercent;
    bool m_bShowPercent = false;
    struct StreetEndMarker {
        bool used = false;
        std::uint32_t time = 0;
        int seat = -1;
        int value = 0;
    };
    StreetEndMarker m_StreetEnd[6];
    CTimedEffect m_IncreaseTimeBar;
    CStartCountdown m_StartCountdown;
    // ---- Table effects: the bet labels and the pre-fold blink are started here, the pot
    // split's outcome is kept here; the effect painters draw and advance them ----
    CBetEffect m_BetEffectA;  // an all-in
    CBetEffect m_BetEffectB;  // any other bet
    CPreFoldBlink m_PreFoldBlink;
    // The pot split leaves its outcome in m_ShownPot: the status is the side pot state (0 none,
    // 1 one, 2 two), potMoney[0] and [1] the frozen main and second pots, playerIndex the
    // seats' pot membership (1 main pot, 2 second pot). A new hand clears it.
    int GetSidePotState() const;
    std::int64_t GetFrozenPot(int pot) const;  // 0 main, 1 second
    int GetPotMembership(int seat) const;      // 0 for none or a seat out of range
    void ClearPotMembership();
    // The split has finished: side pot state 1 or 2, with the membership and pots received.
    void FreezePots(int sidePotState);
    bool m_bPendingExit = false;
    bool m_bPendingExitB = false;
    bool m_bPendingExitC = false;
    // ---- Tournament, match and merge (rule_tournament.cpp, rule_match.cpp, rule_merge.cpp) ----
    // The packets, from OnRecvGamePacket with their bodies' lengths checked. Refused packets
    // change nothing and return false.
    void OnRecvChooseDealer(const unsigned char* body, bool match);
    bool OnRecvChipBoard(const unsigned char* body);
    void OnRecvSumRoomRequest();
    void OnRecvSumRoomCancel();
    void OnRecvSumRoomGameStatus(const char* body);
    void OnRecvTournamentWinner();
    void OnRecvMatchGameStatus(const unsigned char* body);
    bool OnRecvMatchGameBlind(const unsigned char* body);
    void OnRecvMatchGameResult(const unsigned char* body);
    void OnRecvMatchExitLock();
    void OnRecvMatchStartCount();
    // Row 186: the merged table's stored status applied as a new table life that keeps the
    // packet queue and the rows still queued.
    void ApplySumRoomStatus();
    // The stored chip board's ante and blinds become the table's.
    void ApplyChipBoardBlinds();
    // A merge, a cut-off or a leave is pending: the tournament's blind rise and voices wait.
    bool IsTournamentStepHeld() const;
    // The room's ante and the blinds at 2x and 4x, or a trace line and nothing for an ante
    // that is negative or does not fit the room's 32-bit ante.
    bool SetRoomBlinds(std::int64_t ante, std::int64_t smallBlind, std::int64_t bigBlind,
                       const char* what);
    // InitGameRule's part: every tournament, match and merge flag and effect cleared; the
    // tournament won only with `clearWon`.
    void ClearTournamentState(bool clearWon);
    // The hand wait counts from now (a merge's wait).
    void RestampHandWait() { m_HandWait.Restamp(Now()); }

    bool m_bChooseDealer = false;
    bool m_bChooseDealerActive[6] = {};
    ChooseDealerRecord m_ChooseDealer;  // the last dealer-choice body
    // The last chip board; `m_bChipBoard` holds the next hand until its panel has shown.
    CChipBoardInfo m_ChipBoardInfo;
    bool m_bChipBoard = false;
    bool m_bIsGoingToSum = false;
    // The tournament's cut-offs to the semi-final and the final, pending.
    bool m_bSemiFinalCutOff = false;
    bool m_bFinalCutOff = false;
    CReadyPopUp m_ReadyPopUp;
    CTournamentWinnerEffect m_TournamentWinnerEffect;
    bool m_bTournamentWon = false;
    bool m_bMatchGaming = false;
    // One player in the match room: the match waits for the others, the leave button 16074
    // shown.
    bool m_bMatchWaiting = false;
    // A match blind rise shown after the hand (row 181), with its ante.
    bool m_bMatchBlindUp = false;
    std::int64_t m_MatchPendingAnte = 0;
    bool m_bFirstHandNotice[4] = {};  // tournament, semi-final, final, merged table
    int m_ObserverRequest = -1;
    // The observer-join notice: 0 none, 1 the seat was taken (3,000 ms), 2 the request refused.
    int m_nObserverJoinNotice = 0;
    bool m_bStepUpEnabled = false;
    bool m_bStepDownEnabled = false;
    // The next chip move opens the street (row 110 picks its throw by it).
    bool m_bFirstChipMove = false;
    std::int64_t m_MyTableMoneyAtEntry = 0;
    // The game-room music: armed at a time, started once.
    std::uint32_t m_MusicStart = 0;
    bool m_bMusicArmed = false;
    // ---- Notices and overlays: set by packets and the screen, drawn by the notice layers ----
    // The match start countdown: frames 0 to 9 shown, at 10 the end is reported; kind 1 is the
    // dealer choice of a multi-table match.
    struct MatchStartCount {
        bool active = false;
        int m_nFrame = 0;
        bool soundPlayed = false;
        int kind = 0;
        std::uint32_t lastStep = 0;  // system clock
        void Start(int frame, int startKind, std::uint32_t now) {
            *this = {};
            active = true;
            m_nFrame = frame;
            kind = startKind;
            lastStep = now;
        }
        void Clear() { *this = {}; }
    };
    MatchStartCount m_EffectMatchGameStartCount;
    bool m_bMatchStatus = false;  // the match-game status notice
    bool m_bMatchOver = false;
    bool m_bLeaveConfirm = false;
    bool m_bChatHint = false;
    bool m_bObserverListOpen = false;
    bool m_bObserverToggleHover = false;
    int m_nObserverListRow = -1;

    // ---- Bet buttons and board cards ----
    // The bet handlers, for clicks, hot keys and the automatic plays (automatic true): true
    // when the bet went out or the call is to be ignored, false when the button may not be
    // pressed.
    bool OnBtnCall(bool automatic = false);
    bool OnBtnCheck(bool automatic = false);
    bool OnBtnAllIn(bool automatic = false);
    bool OnBtnRaise1(bool automatic = false);
    bool OnBtnRaise2(bool automatic = false);
    bool OnBtnRaise3(bool automatic = false);
    bool OnBtnRaise4(bool automatic = false);
    bool OnBtnRaise5(bool automatic = false);
    bool OnBtnRaise6(bool automatic = false);
    // The fold: only from a seat in the hand, and only on the player's turn.
    bool OnBtnDie(bool automatic = false);
    bool OnBtnNone() { return true; }
    // The pre-fold option (16066 and 16067, the Delete key); nothing on the player's turn.
    void OnBtnToggleOption();
    // A dealt card arrives on the board. The rule owns the sprite from now on, refused or not.
    bool OnEffectMsgBoardCard(std::unique_ptr<CArrivedCard> sprite);
    // A card 1 to 52 the win percentages count as seen.
    void AddKnownCard(int card);
    // The opened flags (`m_bCardShown`) and both flips cleared.
    void ResetBoardEffects();
    // The board: cards `m_GameStatusHDM.board`, count `m_nBoardState`, opened `m_bCardShown`.
    struct FlopFlip {
        bool active = false;
        std::uint32_t start = 0;  // frame time
        int duration = 0;         // ms
    };
    struct CardFlip {
        bool active = false;
        std::uint32_t start = 0;  // frame time
        int place = -1;           // 3 the turn, 4 the river
        int duration = 0;         // ms
        bool soundPlayed = false;
    };
    FlopFlip m_FlopFlip;
    CardFlip m_CardFlip;
    std::uint32_t m_LastCardOpenTime = 0;  // system clock

    // ---- Seats: the hole-card open and the showdown display ----
    // Row 153's timed open: the seats whose cards are opening and those already shown; one
    // start (frame time, -1 none) and duration for all of them.
    bool m_bCardOpening[6] = {};
    bool m_bCardOpened[6] = {};
    std::int64_t m_CardOpenStart = -1;
    int m_CardOpenDuration = 0;
    // Set by the result action, cleared by the rows that clear the table for the next hand:
    // the result board and the seats' result money are drawn.
    bool m_bShowdownDisplay = false;
    void ClearCardOpen() {
        for (int s = 0; s < 6; ++s) m_bCardOpening[s] = m_bCardOpened[s] = false;
        m_CardOpenStart = -1;
        m_CardOpenDuration = 0;
    }
    const CTurnTimer& GetTurnTimer() const { return m_TurnTimer; }
    // ---- The table screen: leaving, the exit lock, the pointer over the own cards ----
    // Leaving the table: the voice, the queues, the own record back to the lobby, the reset,
    // and "AutoMax" to the settings.
    void ExitGameRule();
    bool m_bExitLock = false;
    bool m_bPointerOverOwnCards = false;

    // ---- Queued table actions ----
    // The money by which chip throws are judged big: the table money at entry in a tournament
    // channel, else the room's limit money.
    std::int64_t LimitMoney() const;
    // ---- Replays ----
    // `CDeskTop::SaveReplay`: the hand just played saved through the recorder; false when
    // nothing was saved.
    bool SaveReplayFile();
    // The last hand start as it arrived (the replay header reads its cards and dealer).
    Game2CStartGamePacketDataHDM GetStoredStart() const {
        return Game2CStartGamePacketDataHDM::Read(m_StoredStart.data());
    }

private:
    // ---- Bet buttons and board cards ----
    // The button of the current set (-1: the set has none) is enabled.
    bool IsBetButtonEnabled(int twelveButton, int sevenButton) const;
    // The turn timer stopped and the idle count kept, before a bet goes out.
    void BeginBet(bool automatic);
    bool PressCodeButton(int twelveButton, int sevenButton, int code, bool automatic);
    bool PressRaise(int twelveButton, int sevenButton, bool automatic);
    void Trace(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A trace line for input that is dropped; it also goes to the diagnostic output.
    void Drop(const char* format, ...) __attribute__((format(printf, 2, 3)));
    std::uint32_t Now() const { return m_Links.service->FrameTime(); }
    void Send(std::uint32_t id, const void* body = nullptr, int length = 0);
    void DoAction(int index);
    bool RunOwnAction(const CActionInfo& row);
    void PushRow(const CActionInfo& row);
    void HandleHeadPacket();
    int TurnTimeOfRoom() const;
    int StreetThreshold() const;
    bool SeatHasMoney(int seat) const;
    void ShowNotice(const char* format, std::string_view name, int kind);
    int FindSeatOfUser(int userNumber) const;
    void QueueAutoBet(int code);
    void QueueVoice(int voice);
    void QueueBoardCard(int card, int place, int effect, int boardState, bool blocking);
    void QueueFlop(const int* board);
    void QueueTurn(const int* board);
    void QueueRiver(const int* board);
    void QueuePercentages();
    void QueueReveals(bool blocking);
    void QueueChipMoveToWinners();
    // Playing seats in the order of the reveals: from the seat after the dealer, by screen
    // position; returns their count.
    int SeatsFromDealer(int* seats) const;
    void TakePotStatus(const CPotStatusHDM& pot);
    void ApplyNextHandRows(bool first, bool rose);
    // A seated player's match-game room: a full room starts the match countdown, a room left
    // to the player alone waits for others.
    void ApplyMatchRoomSeating(const GameStatusHead& status, bool first);
    void EnterMatchWaiting();
    void ReadChatOption();
    void WriteChatOption();
    void ClearHandValues();
    void TakeResultRows(const CGameResultHDM& result, bool writeGrades);
    void ComputeResultHands(const CGameResultHDM& result);
    bool SeatPacketOk(int seat, bool noneAllowed, const char* what);
    // The dealer and blind seats of a game status body are -1 or a seat.
    bool StatusSeatsOk(const unsigned char* status);
    void ApplyBetCode(const Game2CNotifyBetPacketDataHDM& bet);
    void ApplyRaise(int seat, const Game2CNotifyBetPacketDataHDM& bet, int lastAction, int effect);
    void ApplyBetVoice();
    void ApplyAllinVoice();
    void GiveTurn(const Game2CNotifyBetPacketDataHDM& bet);
    std::int64_t HalfLimitMoney() const;
    void DealHoleCards();
    void ShowPercent();

    TableLinks m_Links;
    PositionLayout m_Position;
    ChipLayout m_Chip;
    int AutoMax = 0;
    CActionQueue m_Actions;
    CPacketQueue m_Packets;
    std::deque<int> m_Voices;
    CCardSpriteRegistry m_CardSprites;
    CHandWaitTimer m_HandWait;
    CTurnTimer m_TurnTimer;
    std::uint32_t m_LastAlive = 0;
    std::uint32_t m_LastRaiseRepeat = 0;
    struct WaitFrames {
        bool active = false;
        int counter = 0;
        int target = 0;
    } m_WaitFrames;
    std::array<unsigned char, GameStatusLayout::kSize> m_StoredStatus{};
    std::array<unsigned char, Game2CStartGamePacketDataHDM::kSize> m_StoredStart{};
    std::array<unsigned char, kEventGameStatusSize> m_StoredEvent{};
};

extern CGameRuleHDM* gGameRuleHDM;
