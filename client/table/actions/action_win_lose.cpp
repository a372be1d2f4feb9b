// The last row of a hand's result: the winners panel, the leave for lack of money, or the
// voice of the players who ran short.
#include <string_view>

#include "table/actions/table_action_handler.h"
#include "table/rule/seat_map.h"

namespace {

constexpr int kWinnerPanelMs = 3000;
constexpr int kWinnerVoice = 214;
constexpr int kBlindRiseVoices[2] = {206, 207};

// The voice for N seats short of money; -1 for none.
constexpr int ShortSeatsVoice(int n) {
    if (n <= 0) return -1;
    return n == 1 ? 217 : (n == 2 ? 218 : 219);
}

}  // namespace

void CTableActionHandler::CheckWinLose(const CActionInfo& row) {
    const bool winnerPanel = row.Arg(1) != 0;
    const bool lowMoney = row.Arg(2) != 0;
    Trace("DoActionCheckWinLose() bLowmoney : %d, HDMWinner : %d", lowMoney ? 1 : 0,
          winnerPanel ? 1 : 0);
    if (lowMoney) {
        End();
        m_Links.screen->ExitRoom(1, m_Rule.m_bExitFlag);
        return;
    }
    const bool tournament = m_Links.lobby->IsTournamentChannel();
    if (winnerPanel) {
        if (m_Rule.m_bMatchGaming || tournament) {
            End();
            return;
        }
        std::string_view ids[6];
        bool holdemWinner[6];
        for (int s = 0; s < 6; ++s) {
            ids[s] = m_Rule.m_GameStatusHDM.SeatId(s);
            holdemWinner[s] = m_Rule.m_Result[s].holdemWinner;
        }
        m_Effects.ShowWinnerPanel(ids, holdemWinner, kWinnerPanelMs,
                                  [this] { CheckExitThenDone(); });
        m_Links.sound->PlayVoice(kWinnerVoice);
        return;
    }
    // No voice once the tournament or the match is decided.
    if (!m_Rule.m_bTournamentWon && !m_Rule.m_bMatchResult) PlayShortSeatsVoice(row.Arg(3));
    End();
}

void CTableActionHandler::PlayShortSeatsVoice(int shortSeats) {
    const int voice = ShortSeatsVoice(shortSeats);
    if (!m_Links.lobby->IsTournamentChannel()) {
        if (voice >= 0) m_Links.sound->PlayVoice(voice);
        return;
    }
    // In a tournament the voices announce the blind rise the chip board brought.
    if (!m_Rule.m_bChipBoard || m_Rule.IsTournamentStepHeld()) return;
    if (voice >= 0)
        m_Links.sound->PlayThreeVoices(voice, kBlindRiseVoices[0], kBlindRiseVoices[1]);
    else
        m_Links.sound->PlayVoices(kBlindRiseVoices[0], kBlindRiseVoices[1]);
}

void CTableActionHandler::CheckExitThenDone() {
    const int me = m_Rule.m_MyIndex;
    if (IsSeatIndex(me) && m_Rule.m_Result[me].holdemWinner && !m_Rule.m_bObserver)
        m_Links.screen->ExitRoom(1, m_Rule.m_bExitFlag);
    End();
}
