// The recorder's state and the lines written while a hand runs.
#include "table/replay/replay_recorder.h"

#include <cinttypes>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "replay/replay_text.h"
#include "table/replay/replay_street_tags.h"
#include "table/replay/replay_text_bounds.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

namespace {

bool Is(const char* name, const char* expected) {
    return std::strcmp(name, expected) == 0;
}

}  // namespace

CReplayRecorder::CReplayRecorder(const CGameRuleHDM& rule, const TableLinks& links,
                                 ReplayPlace place)
    : m_Rule(rule), m_Links(links), m_Place(std::move(place)) {}

// The name is taken from the clock on the first call and then kept. Later hands reuse the same
// path, which is why BeginHand has to delete the old file before writing.
const std::filesystem::path& CReplayRecorder::GetReplayTempName() {
    if (m_Writer.GetPath().empty()) {
        char name[32];
        std::snprintf(name, sizeof name, "replay_%ld", static_cast<long>(Now()));
        m_Writer.SetPath(m_Place.folder / name);
    }
    return m_Writer.GetPath();
}

// Formats one line and hands it to the writer at the current depth. Outside a recording, or once
// the root is closed, it does nothing, so the event methods need not check that themselves.
void CReplayRecorder::Line(const char* format, ...) {
    if (!m_bReplayRecording || m_bRootClosed) return;
    char text[CReplayLineWriter::kMaxLineBytes + 1];
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the whole text would have had, so a result of 512 or more means
    // the buffer held only a part.
    const int length = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // Texts are bounded so that no line is cut; one that would be is lost, not cut.
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof text) {
        Trace("replay line too long, lost: %.40s", text);
        m_Writer.LoseLine();
        return;
    }
    // Write has already marked the line as lost; only the trace is left to do. It can still refuse
    // a text that fitted the buffer, because the TABs count towards the limit.
    if (!m_Writer.Write(m_nReplayDepth, std::string_view(text, static_cast<std::size_t>(length))))
        Trace("replay line lost: %.40s", text);
}

// Unlike Line, a text over 255 bytes is simply cut here, as it goes to the log and not into the
// record.
void CReplayRecorder::Trace(const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    m_Links.service->Trace(text);
}

std::uint32_t CReplayRecorder::Now() const {
    return m_Links.service->SystemTime();
}

// The difference is taken modulo 2^32, so a clock that wraps still works: from 4294967290 to 5 is
// 11. A clock set back gives a huge difference, which is held at INT_MAX rather than turning
// negative.
int CReplayRecorder::Elapsed() const {
    const std::uint32_t elapsed = Now() - m_nReplayTime;
    return elapsed > static_cast<std::uint32_t>(INT_MAX) ? INT_MAX : static_cast<int>(elapsed);
}

// Converts a server seat to the screen position written in the record. A negative result has been
// traced already, and callers just skip their line.
int CReplayRecorder::LinePosition(int seat, const char* what) {
    const int pos = IsSeatIndex(seat) ? m_Rule.GetScreenPos(seat) : -1;
    if (pos < 0) Trace("replay %s of seat %d skipped: no such seat", what, seat);
    return pos;
}

// Stops recording without deleting the file, so the last hand's record remains until BeginHand. It
// also stamps the action clock, which BeginHand does not.
void CReplayRecorder::ResetRecording() {
    GetReplayTempName();
    m_bReplayRecording = false;
    m_bRootClosed = false;
    m_nReplayDepth = 0;
    m_nReplayBetStatus = 0;
    m_nReplayTime = Now();
    m_ReplaySummary = {};
}

void CReplayRecorder::BeginHand() {
    // The previous hand's file goes now, so its prompt must go too.
    m_Links.screen->HideReplayPrompt();
    GetReplayTempName();
    m_Writer.Reset();
    // The flags, the depth and the empty summary must be set before WriteHeader: Line drops text
    // while recording is off, and WritePlayer counts into the summary.
    m_bReplayRecording = true;
    m_bRootClosed = false;
    m_nReplayBetStatus = 0;
    m_nReplayFlopCount = 0;
    m_bReplayOpenHand = false;
    m_ReplaySummary = {};
    m_nReplayDepth = 1;
    WriteHeader();
}

void CReplayRecorder::JointBlind(int seat, std::int64_t amount) {
    const int pos = LinePosition(seat, "joint blind");
    if (pos < 0) return;
    Line("<player number=\"%d\" action=\"%s\" chips=\"%" PRId64 "\" />", pos, "joint-blind",
         amount);
}

// Must run before the bet is applied to the game status, since the amounts are checked against the
// seat's chips and debt from before it.
void CReplayRecorder::BetAction(int seat, const char* actionName, std::int64_t callChips,
                                std::int64_t raiseChips) {
    const int pos = LinePosition(seat, "bet");
    if (pos < 0) return;
    const char* action = actionName != nullptr && actionName[0] != '\0' ? actionName : "unknown";
    const int time = Elapsed();
    if (Is(action, "fold")) {
        Line("<player number=\"%d\" action=\"%s\" callchips=\"0\" raisechips=\"0\" time=\"%d\" />",
             pos, action, time);
        return;
    }
    // What the seat could put in: its chips before the notice is applied.
    const std::int64_t chips = m_Rule.m_GameStatusHDM.seatMoney[seat];
    std::int64_t call = callChips;
    std::int64_t raise = raiseChips;
    // A call is capped at the chips held: calling 500 with 300 left is written as 300. The raise
    // amount is passed through.
    if (Is(action, "call") || Is(action, "all-in-call")) {
        if (chips < call) call = chips;
    } else {
        // For other actions the call part is what the seat owes, not callChips, and the raise is
        // capped at the rest. With 1000 chips, 200 owed and a raise of 900, the line says call
        // 200, raise 800.
        const std::int64_t owed = m_Rule.m_GameStatusHDM.play[seat].owed;
        std::int64_t left = 0;
        // If the subtraction overflows, the remainder is meaningless and the raise is left
        // uncapped.
        const bool huge = __builtin_sub_overflow(chips, owed, &left);
        // Not enough even for the debt: 150 chips against 200 owed is written as call 150, raise
        // 0.
        if (owed > chips) {
            call = chips;
            raise = 0;
        } else if (!huge && raiseChips > left) {
            call = owed;
            raise = left;
        } else {
            call = owed;
        }
    }
    Line("<player number=\"%d\" action=\"%s\" callchips=\"%" PRId64 "\" raisechips=\"%" PRId64
         "\" time=\"%d\" />",
         pos, action, call, raise, time);
}

// Starts the time that BetAction and Disconnect report. They only read the clock, so without a new
// stamp the next action's time includes the previous one.
void CReplayRecorder::StampActionClock() {
    m_nReplayTime = Now();
}

// Writes the first three pots as they stand in m_RecvPot, so that must be updated before the call.
void CReplayRecorder::ChangePot() {
    const std::int64_t* pots = m_Rule.m_RecvPot.potMoney;
    Line("<system action=\"changepot\" mainpot=\"%" PRId64 "\" secondpot=\"%" PRId64
         "\" thirdpot=\"%" PRId64 "\" />",
         pots[0], pots[1], pots[2]);
}

void CReplayRecorder::AllinStatus() {
    Line("<system action=\"all-in-status\" />");
}

void CReplayRecorder::Disconnect(int seat) {
    const int pos = LinePosition(seat, "disconnect");
    if (pos < 0) return;
    Line(
        "<player number=\"%d\" action=\"Disconnect\" callchips=\"0\" raisechips=\"0\" "
        "time=\"%d\" />",
        pos, Elapsed());
}

// Already gets a screen position; the server seat is needed only to look up the hand name.
void CReplayRecorder::ShowPercent(int screenPos, int percent) {
    const int seat = m_Rule.GetServerSeat(screenPos);
    if (!IsSeatIndex(seat)) return;
    const std::string hands = EscapeReplayText(m_Rule.m_PokerString[seat], kReplayNameBytes);
    Line("<player action=\"show-percent\" number=\"%d\" value=\"%d\" hands=\"%s\"/>", screenPos,
         percent, hands.c_str());
}

// What a card means depends on the street, so ChangeStreet must come before its cards. The three
// flop cards are collected and written as one line with the third; turn and river cards are
// written at once. Before the flop, cards are ignored.
void CReplayRecorder::DealCard(int card) {
    if (!table_codes::IsCard(card)) return;
    if (m_nReplayBetStatus == 1) {
        // Keeps the index into m_ReplayFlop within 0 to 2. Only BeginHand sets the count back.
        if (m_nReplayFlopCount >= 3) {
            Trace("replay: a fourth flop card %d ignored", card);
            return;
        }
        m_ReplayFlop[m_nReplayFlopCount++] = card;
        if (m_nReplayFlopCount == 3) {
            Line("<system action=\"deal\" card=\"%d:%d:%d\"/>", m_ReplayFlop[0], m_ReplayFlop[1],
                 m_ReplayFlop[2]);
        }
    } else if (m_nReplayBetStatus == 2 || m_nReplayBetStatus == 3) {
        Line("<system action=\"deal\" card=\"%d\"/>", card);
    }
}

// Takes the street that has just ended, 0 to 2, which must be the one whose tag is open. Passing 0
// closes street 0, opens street 1 and makes DealCard collect a flop. The last street is not closed
// here.
void CReplayRecorder::ChangeStreet(int endedStreet) {
    if (endedStreet < 0 || endedStreet > 2) return;
    // Step back first, so that the closing and the next opening tag line up with the tag that
    // began the street.
    Shallower();
    Line("</%s>", ReplayStreetTag(endedStreet));
    Line("<%s>", ReplayStreetTag(endedStreet + 1));
    Deeper();
    m_nReplayBetStatus = endedStreet + 1;
}

// Shared by OpenHand and ResultHand. The position is a screen position and is only range-checked,
// not converted; a null hand name is written as empty.
void CReplayRecorder::WriteReveal(const char* action, int screenPos, int card1, int card2,
                                  const char* handName) {
    if (!IsSeatIndex(screenPos)) {
        Trace("replay %s of position %d skipped: no such seat", action, screenPos);
        return;
    }
    const std::string hands =
        EscapeReplayText(handName != nullptr ? handName : "", kReplayNameBytes);
    Line("<player action=\"%s\" number=\"%d\" card=\"%d:%d\" hands=\"%s\" />", action, screenPos,
         card1, card2, hands.c_str());
}

void CReplayRecorder::OpenHand(int screenPos, int card1, int card2, const char* handName) {
    WriteReveal("open-hand", screenPos, card1, card2, handName);
    // Set even when the position was skipped above, and cleared by the next BeginHand. ResultHand
    // leaves it alone.
    m_bReplayOpenHand = true;
}

void CReplayRecorder::ResultHand(int screenPos, int card1, int card2, const char* handName) {
    WriteReveal("result", screenPos, card1, card2, handName);
}
