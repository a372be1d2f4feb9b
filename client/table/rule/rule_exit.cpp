// Leaving the table.
#include "core/app/reg_key_holder.h"
#include "table/rule/game_rule_hdm.h"
#include "table/rule/seat_map.h"

namespace {

// The winners' voice goes on playing while the player returns to the lobby.
constexpr int kWinnersVoice = 214;

}  // namespace

void CGameRuleHDM::ExitGameRule() {
    if (m_Links.sound->GetLastVoice() != kWinnersVoice) m_Links.sound->StopVoice();
    ClearActions();
    DeleteCardSprites();
    if (IsSeatIndex(m_MyIndex) && !m_bObserver)
        m_Links.lobby->TakeOwnRecordFromSeat(m_GameStatusHDM.users[m_MyIndex]);
    ResetGame(true);
    ClearResultTimer();
    StopTurnTimer();
    m_PokerStatus = POKER_STATUS_NONE;
    CRegKeyHolder key;
    if (key.Open()) key.SetDword("AutoMax", static_cast<std::uint32_t>(AutoMax));
}
