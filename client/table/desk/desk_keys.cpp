#include "table/desk/desk_keys.h"

CDeskKeys::CDeskKeys(CDeskKeysHost& host, CDeskChat& chat, CGameRuleHDM& rule,
                     const TableLinks& links)
    : m_Host(host), m_Chat(chat), m_Rule(rule), m_Links(links) {}

int CDeskKeys::OnKeyDown(int) {
    return 0;
}
