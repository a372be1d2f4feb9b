// The head of a hand's record: the table, its rules, the players, the dealer and the own cards.
#include <cinttypes>

#include "replay/replay_text.h"
#include "table/replay/replay_recorder.h"
#include "table/replay/replay_text_bounds.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

namespace {

// The user record's comment: the 24 bytes at 37 that nothing else uses, NUL-ended or full.
constexpr int kCommentOffset = 37;
constexpr std::size_t kCommentField = 24;
// "걍..." in CP949.
constexpr const char* kReplayMessage = "\xB0\xC1...";

// The view points into the user record and owns nothing, so it is valid only as long as that
// record. strnlen bounds the read, since a full field of 24 bytes has no NUL.
std::string_view CommentOf(const unsigned char* user) {
    const char* field = reinterpret_cast<const char*>(user + kCommentOffset);
    return std::string_view(field, strnlen(field, kCommentField));
}

}  // namespace

// Leaves one Deeper unmatched: <preflop> stays open for the actions that follow, until
// ChangeStreet(0) steps back and closes it. BeginHand must have switched recording on, or Line
// drops all of this.
void CReplayRecorder::WriteHeader() {
    const GameStatusHead& status = m_Rule.m_GameStatusHDM;
    const std::int64_t ante = status.Ante();
    const char* channel = m_Links.lobby->GetChannelName();
    Line("<info>");
    Deeper();
    Line("<type>official</type>");
    // Escaping keeps the name from being read as markup, and the byte limit keeps the line within
    // what Line accepts.
    Line("<channel>%s</channel>",
         EscapeReplayText(channel != nullptr ? channel : "", kReplayChannelBytes).c_str());
    Line("<title>%s</title>", "Corvantile");
    Line("<room>%d Table </room>", status.RoomNumber());
    Line("<msg>%s</msg>", kReplayMessage);
    Line("<rules>");
    Deeper();
    Line("<type>holdem</type>");
    Line("<betting>no-limit</betting>");
    Line("<ante>%" PRId64 "</ante>", ante);
    // Blinds are derived from the ante: an ante of 100 gives 200 and 400.
    Line("<small-blind>%" PRId64 "</small-blind>", 2 * ante);
    Line("<big-blind>%" PRId64 "</big-blind>", 4 * ante);
    Line(m_Rule.m_bObserver ? "<option handopen=\"none\" user=\"observer\" />"
                            : "<option handopen=\"me\" />");
    Shallower();
    Line("</rules>");
    Line("<players>");
    Deeper();
    // Walks screen positions, not server seats, so players are listed in the numbering that the
    // action lines use.
    for (int pos = 0; pos < 6; ++pos) {
        const int seat = m_Rule.GetServerSeat(pos);
        if (!IsSeatIndex(seat) || status.SeatId(seat).empty()) continue;
        // Five antes equal the ante plus the big blind. With an ante of 100, a seat holding 499 is
        // left out and one holding 500 is listed.
        if (status.seatMoney[seat] < 5 * ante) continue;
        WritePlayer(pos, seat);
    }
    Shallower();
    Line("</players>");
    Shallower();
    Line("</info>");

    const auto start = m_Rule.GetStoredStart();
    // The stored dealer is a server seat and needs converting. A seat out of range and one without
    // a screen position both fall back to 0, so the element is still written.
    int dealer = IsSeatIndex(start.dealer) ? m_Rule.GetScreenPos(start.dealer) : -1;
    if (dealer < 0) {
        Trace("replay: dealer seat %d is no seat, position 0 written", start.dealer);
        dealer = 0;
    }
    Line("<dealer>%d</dealer>", dealer);
    Line("<preflop>");
    Deeper();
    Line("<player action=\"open-hand\" number=\"0\" card=\"%d:%d\" />", start.holeCards[0],
         start.holeCards[1]);
}

void CReplayRecorder::WritePlayer(int pos, int seat) {
    const GameStatusHead& status = m_Rule.m_GameStatusHDM;
    const unsigned char* user = status.users[seat];
    // The byte is read as signed, so 0xFF is written as -1 and not 255.
    const auto grade = static_cast<std::int8_t>(user[GameUserInfoLayout::kGrade]);
    Line("<player>");
    Deeper();
    Line("<id>%s</id>", EscapeReplayText(status.SeatId(seat), kReplayNameBytes).c_str());
    Line("<number>%d</number>", pos);
    Line("<sex>%d</sex>", 1);
    Line("<grade>%d</grade>", grade);
    Line("<chips>%" PRId64 "</chips>", status.seatMoney[seat]);
    Line("<comment>%s</comment>", EscapeReplayText(CommentOf(user), kReplayCommentBytes).c_str());
    Shallower();
    Line("</player>");
    // Counts the players passed to Line, even if one of their lines was lost.
    ++m_ReplaySummary.listedPlayers;
}
