#pragma once
#include <cstdint>

// How the game rule reaches what it does not own: the table screen, the waiting room, the
// replay recorder, the sound, the connection, the clocks and the rows of the action queue
// that other code plays out. Each is as narrow as the rule needs; the client wires the real
// ones, tests record.

// A card sprite that has reached its place and hands itself to the rule's registry.
class CArrivedCard {
public:
    virtual ~CArrivedCard() = default;
    virtual int GetCard() const = 0;
    virtual int GetSeat() const = 0;
    virtual int GetPlace() const = 0;
};

// The table screen (`CDeskTop`) and the window around it.
class CTableScreenLink {
public:
    virtual ~CTableScreenLink() = default;
    // `CDeskTop::AddNoticeMessage`.
    virtual void AddNoticeMessage(const char* text, std::uint32_t color, int kind) = 0;
    virtual void ShowControl(int id, bool shown) = 0;
    virtual void EnableControl(int id, bool enabled) = 0;
    // A bet button's amount, and its plain (not pressed, not hovered) state.
    virtual void SetControlAmount(int id, std::int64_t amount) = 0;
    virtual void SetControlPlain(int id) = 0;
    virtual void SetControlImages(int id, int normal, int over, int down) = 0;
    // `CDeskTop::ShowBetButtonSet`.
    virtual void ShowBetButtonSet(int set) = 0;
    // The panels the rule shows or hides: the game-info panel (mode, ms), the chip board.
    virtual void ShowGameInfoPanel(int mode, int durationMs) = 0;
    virtual void HideGameInfoPanel() = 0;
    virtual void HideChipBoard() = 0;
    virtual bool IsChipBoardShown() const = 0;
    // The user list: cleared, then one row per occupied seat.
    virtual void ClearUserList() = 0;
    virtual void AddUserListRow(const char* id, int userNumber) = 0;
    // Seat panel of a screen position: the avatar bitmap shown or the panel hidden.
    virtual void ShowSeatPanel(int screenPos, bool shown) = 0;
    virtual void HideRoomButtons() = 0;
    // `CDeskTop::ExitRoom` (reason, the player's exit flag).
    virtual void ExitRoom(int reason, bool exitFlag) = 0;
    virtual void RemoveSprite(CArrivedCard* sprite) = 0;
    // The game room's free drawables are deleted.
    virtual void DeleteDrawables() = 0;
    // The main window: active or not, taskbar flashing, the restore command.
    virtual bool IsWindowActive() const = 0;
    virtual void FlashWindow() = 0;
    virtual void RestoreWindow() = 0;
    // The table screen takes the whole screen and becomes visible.
    virtual void ShowTableScreen() = 0;
    // Bet buttons: enabled or not, and the amount a money button shows (0 for any other).
    virtual bool IsControlEnabled(int id) const = 0;
    virtual std::int64_t GetControlAmount(int id) const = 0;
    // A raise-step button held down (it repeats).
    virtual bool IsControlHeld(int id) const = 0;
    // The save-replay prompt (hidden by the start countdown).
    virtual void HideReplayPrompt() = 0;
    // The table's layers of this frame, in their fixed order.
    virtual void DrawTable() = 0;
};

// The waiting room as the table sees it.
class CTableLobbyLink {
public:
    virtual ~CTableLobbyLink() = default;
    virtual bool IsTournamentChannel() const = 0;
    // The tournament stage (`m_TournamentStatus`).
    virtual int GetTournamentStatus() const = 0;
    // `m_Holdem_MinMoney`, the first of the joined room's stakes.
    virtual std::int64_t GetHoldemMinMoney() const = 0;
    // The four int64 values of the room, kept for the game-info panel.
    virtual void SetRoomStakes(const std::int64_t stakes[4]) = 0;
    // Stake i (0 to 3) of the joined room, 0 outside that range.
    virtual std::int64_t GetRoomStake(int i) const = 0;
    // The channel the table belongs to, as the room title and the background show it.
    virtual const char* GetChannelName() const = 0;
    virtual int GetChannelId() const = 0;
    virtual int GetRoomNumber() const = 0;
    // The player's table money at entry in a tournament channel; kept and updated.
    virtual std::int64_t GetTableMoneyAtEntry() const = 0;
    virtual void SetTableMoney(std::int64_t money) = 0;
    virtual bool IsMusicOff() const = 0;
    virtual void OnEnterGameRoom() = 0;
    virtual void SetRoomNumber(int roomNumber) = 0;
    virtual void NoteBanReservation() = 0;
    virtual void NoteIdleLeave() = 0;
    virtual void SetReturnPending(int pending) = 0;
    virtual void SetLastGameResult(int kind, int detail, int value) = 0;
    // The player's own record (`g_pUserInfo`) and the lobby's copies of it.
    virtual void SetOwnResult(std::int64_t money, int wins, int losses, std::int64_t secondMoney,
                              int grade, int valueA, int valueB) = 0;
    virtual void SetOwnGrade(int grade) = 0;
    // The player's own match flag (byte 151 of the own record).
    virtual bool GetOwnMatchFlag() const = 0;
    // ---- Tournament and match game ----
    // The channel's match-game status and fee, kept by the waiting room.
    virtual void SetMatchGameStatus(int status, std::int64_t fee) = 0;

    // ---- The table's chat ----
    // The player receives whispers (the waiting room's "RecvWhisper").
    virtual bool IsWhisperReceptionOn() const { return true; }
    // The user number of an ID in the channel's user list, -1 when it is not there.
    virtual int FindUserNo(const char* /*id*/) const { return -1; }
    // The screen regions around the table's chat edit while it is shown, else the whole
    // screen (`CWaitingRoom::SetGameRoomRegions`).
    virtual void SetGameRoomRegions(bool /*chatShown*/) {}
    // The report pop-up with the collected chat and the reported ID (null: none).
    virtual void ShowReportPopUp(const char* /*chatText*/, const char* /*targetId*/) {}

    // ---- The table screen's buttons and its leaving ----
    virtual void OnMinimizeButton() = 0;
    virtual void OnScreenModeButton() = 0;
    virtual void SaveScreenshot() = 0;
    // The player's seat record (GameUserInfoLayout::kSize bytes) replaces the own record, but
    // the lobby's grade, money, win and loss counts and tournament values stay.
    virtual void TakeOwnRecordFromSeat(const unsigned char* seatRecord) = 0;
};

// One call per replay event the rule writes; the recorder formats and stores them.
class CReplayRecorderLink {
public:
    virtual ~CReplayRecorderLink() = default;
    // The recording of a table life starts off, at depth and street 0, its clock stamped.
    virtual void ResetRecording() = 0;
    // A new hand: the temp file reset and its header written.
    virtual void BeginHand() = 0;
    virtual void JointBlind(int seat, std::int64_t amount) = 0;
    virtual void BetAction(int seat, const char* actionName, std::int64_t callChips,
                           std::int64_t raiseChips) = 0;
    virtual void StampActionClock() = 0;
    virtual void ChangePot() = 0;
    virtual void AllinStatus() = 0;
    virtual void Disconnect(int seat) = 0;
    virtual void ShowPercent(int screenPos, int percent) = 0;
    // The replay street: 0 pre-flop, 1 flop, 2 turn, 3 river.
    virtual int GetStreet() const = 0;
    // Events of the queued table actions.
    // A dealt card 1 to 52 (the flop is collected until its third card).
    virtual void DealCard(int card) = 0;
    // The street 0 to 2 has ended: its closing tag, the next one's opening tag; the replay
    // street moves on to street + 1. Any other street changes nothing.
    virtual void ChangeStreet(int endedStreet) = 0;
    // A seat's hole cards shown: an all-in reveal ("open-hand") or a showdown ("result").
    virtual void OpenHand(int screenPos, int card1, int card2, const char* handName) = 0;
    virtual void ResultHand(int screenPos, int card1, int card2, const char* handName) = 0;
    // An all-in reveal has been written in this hand.
    virtual bool HasOpenHand() const = 0;
    // The result block: the street closed and the result opened; the winners' IDs (none,
    // one or several); the first winner's best five (null without a winner) and each screen
    // position's result money; the hand ranking; the closing tags.
    virtual void BeginResult() = 0;
    virtual void ResultWinners(const char* const* ids, int count) = 0;
    virtual void ResultMoney(const int* best5, const std::int64_t money[6]) = 0;
    virtual void HandRanking(const char* text) = 0;
    virtual void EndResult() = 0;
    virtual bool IsRecording() const = 0;
    // ---- Saving ----
    // The hand just played written as a replay file and the index rewritten; false when
    // nothing was saved (the failure has been noticed to the player).
    virtual bool SaveReplayFile() = 0;
};

// The sound system as the table uses it.
class CTableSoundLink {
public:
    virtual ~CTableSoundLink() = default;
    virtual void PlayEffect(int id) = 0;
    // True when the voice was accepted.
    virtual bool PlayVoice(int id) = 0;
    virtual void PlayVoices(int first, int second) = 0;
    // Three voices joined into one (the tournament's voices after a hand).
    virtual void PlayThreeVoices(int first, int second, int third) = 0;
    virtual void StopVoice() = 0;
    virtual void PlayGameRoomBGM() = 0;
    // The situation of the last voice played, -1 before any.
    virtual int GetLastVoice() const = 0;
};

// The game-server connection and the clocks.
class CTableServiceLink {
public:
    virtual ~CTableServiceLink() = default;
    virtual int SendPacket(std::uint32_t packetId, const void* body, int bodyLength) = 0;
    // `GetFrameTime` and the system millisecond clock.
    virtual std::uint32_t FrameTime() const = 0;
    virtual std::uint32_t SystemTime() const = 0;
    // A trace line (`SetTraceMessage`).
    virtual void Trace(const char* text) = 0;
    // The player's own ID, "" while unknown.
    virtual const char* OwnUserId() const = 0;
};

struct CActionInfo;

// The rows of the action queue whose ends come from drawing code: sprites, chips, flips,
// effects, panels, the result chain, and the tournament, match and merge rows. The handler
// starts the row; whoever finishes it calls `CGameRuleHDM::OnActionEnd`.
class CActionHandlerLink {
public:
    virtual ~CActionHandlerLink() = default;
    virtual void StartAction(const CActionInfo& row) = 0;
    // The pot chip stack and the six bet-chip stacks start empty.
    virtual void ResetChipStacks() = 0;
};
