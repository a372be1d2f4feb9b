// Saving the hand just played: the recorder writes the file and the index.
#include "table/rule/game_rule_hdm.h"

bool CGameRuleHDM::SaveReplayFile() {
    return m_Links.recorder->SaveReplayFile();
}
