// The result block that ends every recorded hand, and with it the root element.
#include <cinttypes>
#include <string>

#include "replay/replay_text.h"
#include "table/replay/replay_recorder.h"
#include "table/replay/replay_street_tags.h"
#include "table/replay/replay_text_bounds.h"
#include "table/rule/cards.h"

void CReplayRecorder::BeginResult() {
    if (m_bRootClosed) return;
    Shallower();
    if (const char* street = ReplayStreetTag(m_nReplayBetStatus)) Line("</%s>", street);
    Line("<result>");
    Deeper();
    Line("<winner>");
    Deeper();
}

void CReplayRecorder::ResultWinners(const char* const* ids, int count) {
    if (m_bRootClosed) return;
    if (count == 1) {
        Line("<id>%s</id>", EscapeReplayText(ids[0], kReplayNameBytes).c_str());
        m_ReplaySummary.winner = ReplaySummaryText(ids[0], ReplaySummaryTexts::kWinnerBytes);
        return;
    }
    std::string joined;
    for (int i = 0; i < count; ++i) {
        const std::string id = EscapeReplayText(ids[i], kReplayNameBytes);
        const std::size_t separator = i > 0 ? 1 : 0;
        if (joined.size() + separator + id.size() > kReplayWinnerIdsBytes) {
            Trace("replay: winner IDs from the %dth on left out", i + 1);
            break;
        }
        if (separator != 0) joined += ':';
        joined += id;
    }
    Line("<id>%s</id>", joined.c_str());
    m_ReplaySummary.winner = "Draw";
}

void CReplayRecorder::ResultMoney(const int* best5, const std::int64_t money[6]) {
    if (m_bRootClosed) return;
    // Five cards or none: a hand won before five were known has no best five to show.
    std::string hand;
    for (int i = 0; best5 != nullptr && i < 5; ++i) {
        if (!table_codes::IsCard(best5[i])) {
            hand.clear();
            break;
        }
        if (i > 0) hand += ':';
        hand += std::to_string(best5[i]);
    }
    Line("<hand>%s</hand>", hand.c_str());
    for (int pos = 0; pos < 6; ++pos)
        Line("<result_money number=\"%d\" money=\"%" PRId64 "\"/>", pos, money[pos]);
}

void CReplayRecorder::HandRanking(const char* text) {
    if (m_bRootClosed) return;
    const char* ranking = text != nullptr ? text : "";
    Line("<hand_ranking>%s</hand_ranking>", EscapeReplayText(ranking, kReplayNameBytes).c_str());
    m_ReplaySummary.ranking = ReplaySummaryText(ranking, ReplaySummaryTexts::kRankingBytes);
}

void CReplayRecorder::EndResult() {
    if (m_bRootClosed) return;
    Shallower();
    Line("</winner>");
    Shallower();
    Line("</result>");
    Shallower();
    Line("</corvantile-replay>");
    // Only a recorded hand has its root closed; one seen from its middle has none to close.
    m_bRootClosed = m_bReplayRecording;
}
