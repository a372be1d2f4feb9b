/*
 * Runs the hold'em table's frame tick, timers, seat queries, arrived card sprites and resets.
 * OnFrame drives it: sprites, voices and music come first, then keep-alive, held raise buttons and
 * drawing, then the hand timers, and last the received packets. A packet waits until the action
 * queue is empty, so rows queued by one packet finish before the next changes the table. Timers,
 * seat checks and resets all work on m_PokerStatus and m_GameStatusHDM, and drawing, sound and
 * sending go through the links handed to the constructor.
 */
#include "table/rule/game_rule_hdm.h"

#include <cstdarg>
#include <cstdio>

#include "core/app/client_core.h"
#include "core/app/reg_key_holder.h"
#include "core/net/packet_ids.h"
#include "platform/trace.h"
#include "table/rule/seat_map.h"

int g_nTurnTime = 10000;
int g_nNextHandWait = 0;
CGameRuleHDM* gGameRuleHDM = nullptr;

// The links are kept as given and used without a null check, so they must outlive the rule.
// AutoMax stays 0 when the settings key or its value is absent.
CGameRuleHDM::CGameRuleHDM(const TableLinks& links) : m_Links(links) {
    LoadPositionFile(kPositionFile, m_Position);
    LoadChipFile(kChipFile, m_Chip);
    CRegKeyHolder key;
    if (key.Open()) {
        if (auto value = key.FindDword("AutoMax")) AutoMax = static_cast<int>(*value);
    }
}

void CGameRuleHDM::ResetCurrentScreen() {
    gScreenState = -1;
}

void CGameRuleHDM::Trace(const char* format, ...) {
    // Longer text is cut to 511 characters plus the terminator.
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    m_Links.service->Trace(text);
}

void CGameRuleHDM::Drop(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    m_Links.service->Trace(text);
    plat::trace("%s", text);
}

void CGameRuleHDM::Send(std::uint32_t id, const void* body, int length) {
    m_Links.service->SendPacket(id, body, length);
}

int CGameRuleHDM::TurnTimeOfRoom() const {
    return m_GameStatusHDM.HasLongTurns() ? 20000 : 10000;
}

// ---- Frame ----

void CGameRuleHDM::OnFrame() {
    DeleteCardSprites();
    // A voice leaves the queue only once PlayVoice returns true; otherwise the same one is tried
    // again next frame, so voices keep their order.
    if (!m_Voices.empty() && m_Links.sound->PlayVoice(m_Voices.front())) m_Voices.pop_front();
    // The unsigned difference cast to int stays right when the millisecond clock wraps past its
    // 32-bit end.
    if (m_bMusicArmed && static_cast<int>(m_Links.service->SystemTime() - m_MusicStart) > 2000) {
        m_bMusicArmed = false;
        m_Links.sound->PlayGameRoomBGM();
    }
    SendAlive();
    RepeatRaiseButtons();
    m_Links.screen->DrawTable();
    CountWaitFrames();
    if (IsResultTimeOver() &&
        (m_PokerStatus == POKER_STATUS_WAITING || m_PokerStatus == POKER_STATUS_RESULT)) {
        ExitReserved();
        // Going back to WAITING here lets the start check below succeed in this same frame.
        if (m_PokerStatus == POKER_STATUS_RESULT) m_PokerStatus = POKER_STATUS_WAITING;
        m_Links.actions->ResetChipStacks();
    }
    if (IsStartTimeOver() && m_PokerStatus == POKER_STATUS_WAITING) AddActionStartGame();
    // The timer is stopped whatever OnBtnDie returns, so a refused fold is not tried again each
    // frame.
    if (CheckTurnTimer()) {
        OnBtnDie(true);
        StopTurnTimer();
    }
    if (m_Actions.GetCount() == 0) HandleHeadPacket();
}

void CGameRuleHDM::HandleHeadPacket() {
    const CPacketNode* node = m_Packets.PeekPacket();
    if (node == nullptr) return;
    // The node is only peeked at, since the handler reads the body inside it; popping comes after.
    // The handler's result is ignored, so a refused packet is removed too.
    OnRecvGamePacket(node->id, node->length, node->body.data());
    m_Packets.PopPacket();
}

void CGameRuleHDM::PushPacket(std::uint32_t id, int length, const char* body) {
    if (!m_Packets.PushPacket(id, length, body)) {
        // The length counts 8 bytes ahead of the body: a length of 108 is reported as a body of
        // 100.
        Drop("table packet %u dropped: body of %d bytes is over %d", id, length - 8,
             CPacketNode::kBodyRoom);
    }
}

// ---- Timers ----

void CGameRuleHDM::StartResultTimer(int durationMs) {
    m_HandWait.StartResultTimer(durationMs, Now());
}
void CGameRuleHDM::ClearResultTimer() {
    m_HandWait.ClearResultTimer();
}
bool CGameRuleHDM::IsStartTimeOver() {
    return m_HandWait.IsStartTimeOver(Now());
}
bool CGameRuleHDM::IsResultTimeOver() {
    return m_HandWait.IsResultTimeOver(Now());
}
void CGameRuleHDM::StartTurnTimer(int durationMs) {
    m_TurnTimer.StartTurnTimer(durationMs, Now());
}
void CGameRuleHDM::StopTurnTimer() {
    m_TurnTimer.StopTurnTimer();
}

bool CGameRuleHDM::CheckTurnTimer() {
    int elapsedOfBar = 0;
    const bool over = m_TurnTimer.CheckTurnTimer(Now(), m_IncreaseTimeBar, &elapsedOfBar);
    if (over && m_IncreaseTimeBar.active) {
        // The bar's elapsed time is written back only when the turn ran out while the extra time
        // was active.
        m_IncreaseTimeBar.m_nElapseTime = elapsedOfBar;
        Trace("▶▶m_IncreaseTimeBar.m_nElapseTime:%d ", elapsedOfBar);
    }
    return over;
}

bool CGameRuleHDM::SendAlive() {
    // A pending exit is held until the table is WAITING, so a hand in progress is not cut off. The
    // return value tells only whether the alive packet went out.
    if (m_bPendingExit && m_PokerStatus == POKER_STATUS_WAITING) {
        m_Links.screen->ExitRoom(1, m_bExitFlag);
        m_bPendingExit = m_bPendingExitB = m_bPendingExitC = false;
    }
    const std::uint32_t now = Now();
    if (static_cast<int>(now - m_LastAlive) < 12001) return false;
    Send(PID_C2S_NOTIFY_ALIVE);
    m_LastAlive = now;
    return true;
}

void CGameRuleHDM::RepeatRaiseButtons() {
    const std::uint32_t now = m_Links.service->SystemTime();
    // The stamp moves only when a held button steps the raise, so a press after a pause acts at
    // once and then repeats at intervals of more than 100 ms.
    if (static_cast<int>(now - m_LastRaiseRepeat) <= 100) return;
    if (m_Links.screen->IsControlHeld(bet_button::kStepUp)) {
        OnBtnRaiseUp();
        m_LastRaiseRepeat = now;
    }
    if (m_Links.screen->IsControlHeld(bet_button::kStepDown)) {
        OnBtnRaiseDown();
        m_LastRaiseRepeat = now;
    }
}

void CGameRuleHDM::SetStartCountdown(int waitMs, bool on) {
    m_StartCountdown.state = on ? 1 : 0;
    m_StartCountdown.start = Now();
    m_StartCountdown.wait = waitMs;
    m_HandWait.NoteCountdownArmed(on);
}

void CGameRuleHDM::UpdateStartCountdown() {
    CStartCountdown& c = m_StartCountdown;
    // State 0 is off, 1 armed, 2 running. An armed countdown with a wait of 0 stays in state 1 and
    // starts nothing until it is set again.
    if (c.state == 1) {
        if (c.wait != 0) c.state = 2;
        return;
    }
    // Time counts from arming, not from the change to state 2: with a wait of 3000 it passes at
    // 5001 ms.
    if (c.state != 2 || static_cast<int>(Now() - c.start) - c.wait <= 2000) return;
    if (m_nRoomPeople >= 2) {
        c.state = 0;
        ClearResultTimer();
        if (m_PokerStatus != POKER_STATUS_PLAYING && m_PokerStatus != POKER_STATUS_DEALER_CHOICE)
            AddActionStartGame();
    } else {
        m_Links.screen->HideReplayPrompt();
        // With fewer than two people the countdown is armed anew; while g_nNextHandWait is 0 it
        // then rests in state 1.
        SetStartCountdown(g_nNextHandWait, true);
    }
}

void CGameRuleHDM::AddActionStartGame() {
    Trace("AddActionStartGame()");
    ClearResultTimer();
    // Clearing the table is queued before the seats are counted, so it happens even when no hand
    // can start.
    AddAction(ACTION_CODE_CLEAR_TABLE, 1, -1);
    int seated = 0;
    for (int s = 0; s < 6; ++s) seated += m_GameStatusHDM.SeatId(s).empty() ? 0 : 1;
    if (seated >= 2 && m_PokerStatus != POKER_STATUS_PLAYING) {
        AddAction(ACTION_CODE_GAME_START, 1, -1);
    } else {
        m_PokerStatus = POKER_STATUS_WAITING;
    }
}

// ---- Seats ----

bool CGameRuleHDM::IsValidSeat(int seat) const {
    // Observer places have no play records: only the six seats index the seat arrays.
    return IsSeatIndex(seat);
}

bool CGameRuleHDM::IsSeatOccupied(int seat) const {
    // The seat check must come first, as it guards the array index. A folded seat still counts as
    // occupied, unlike in IsPlayingSeat.
    return IsValidSeat(seat) && !m_GameStatusHDM.SeatId(seat).empty() &&
           m_GameStatusHDM.play[seat].betStatus != table_codes::kSeatOut;
}

bool CGameRuleHDM::IsPlayingSeat(int seat) const {
    if (!IsValidSeat(seat)) return false;
    // A seat active in the dealer choice counts as playing whatever its id or bet status.
    if (m_bChooseDealerActive[seat]) return true;
    const int status = m_GameStatusHDM.play[seat].betStatus;
    return !m_GameStatusHDM.SeatId(seat).empty() && status != table_codes::kSeatEmpty &&
           status != table_codes::kSeatOut && status != table_codes::kSeatFolded;
}

int CGameRuleHDM::GetPlayingCount() const {
    int n = 0;
    for (int s = 0; s < 6; ++s) n += IsPlayingSeat(s) ? 1 : 0;
    return n;
}

bool CGameRuleHDM::IsMyTurn() const {
    return IsPlayingSeat(m_MyIndex) && m_MyIndex == m_CurBetIndex;
}

int CGameRuleHDM::GetScreenPos(int seat) const {
    return ScreenPosOf(m_MyIndex, seat);
}
int CGameRuleHDM::GetServerSeat(int pos) const {
    return ServerSeatOf(m_MyIndex, pos);
}

int CGameRuleHDM::GetNthPlayingSeat(int n) const {
    // Counting starts at the dealer's own seat. With dealer 4 and seats 0, 2 and 4 playing, n = 0
    // gives 4, n = 1 gives 0, n = 2 gives 2 and n = 3 gives -1.
    if (n < 0 || n > 5 || !IsSeatIndex(m_DealerIndex)) return -1;
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        const int seat = (m_DealerIndex + i) % 6;
        if (!IsPlayingSeat(seat)) continue;
        if (count == n) return seat;
        ++count;
    }
    return -1;
}

// ---- Card sprites ----

bool CGameRuleHDM::AddCard(std::unique_ptr<CArrivedCard> sprite) {
    if (!sprite) return false;
    // Card, seat and place are read now because the sprite is moved away before they are last
    // needed.
    const int card = sprite->GetCard();
    const int seat = sprite->GetSeat();
    const int place = sprite->GetPlace();
    const bool cardOk =
        card == 0 || table_codes::IsCard(card) || card == table_codes::kFaceDownCard;
    // A refused sprite is still listed by the screen: it goes with the next frame's sprites.
    if (!cardOk || !IsSeatIndex(seat) || place < 0 || place >= m_MaxCardNum) {
        m_CardSprites.KeepRefused(std::move(sprite));
        return false;
    }
    PlayStatusRecord& play = m_GameStatusHDM.play[seat];
    // The count is the index of the next write: with a maximum of 7, counts 0 to 6 are accepted.
    if (play.cardCount < 0 || play.cardCount >= m_MaxCardNum) {
        m_CardSprites.KeepRefused(std::move(sprite));
        return false;
    }
    // A full registry does not refuse the card: it is still recorded for the seat and true is
    // returned.
    if (!m_CardSprites.AddCardSprite(std::move(sprite)))
        Drop("card sprite kept aside: the card sprite registry is full");
    play.cards[play.cardCount++] = card;
    m_Links.sound->PlayEffect(41);
    return true;
}

void CGameRuleHDM::DeleteCardSprites() {
    m_CardSprites.DeleteCardSprites([this](CArrivedCard* s) { m_Links.screen->RemoveSprite(s); });
}

// ---- Reset ----

void CGameRuleHDM::ResetGame(bool clearQueues) {
    m_MyIndex = 0;
    m_nBetNumber = 0;
    m_nMyBetCount = 0;
    m_CurBetIndex = -1;
    DeleteCardSprites();
    // The whole status goes, seat ids included, so no seat is occupied until a new status is
    // stored.
    m_GameStatusHDM = GameStatusHead{};
    // Without clearQueues the received packets and voices survive the reset. The action queue is
    // left alone in both cases.
    if (clearQueues) {
        m_Packets.ClearPacketQueue();
        m_Voices.clear();
    }
    m_nKnownCards = 0;
    for (auto& name : m_PokerString) name[0] = 0;
    for (auto& best : m_Best5)
        for (int& c : best) c = 0;
    m_WinPercent.ClearWinPercent();
    ClearCardOpen();
    m_bShowdownDisplay = false;
    ClearResultTimer();
    StopTurnTimer();
    m_PokerStatus = POKER_STATUS_WAITING;
}

// Lighter than ResetGame: seat ids, bet statuses, queues and the turn timer are kept.
void CGameRuleHDM::ResetSeatsForWait() {
    ClearResultTimer();
    ClearCardOpen();
    m_PokerStatus = POKER_STATUS_WAITING;
    for (PlayStatusRecord& play : m_GameStatusHDM.play) {
        play.cardCount = 0;
        for (int& card : play.cards) card = 0;
    }
}
