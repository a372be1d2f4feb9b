#include "table/actions/table_action_handler.h"

#include <cstdio>

CTableActionHandler::CTableActionHandler(CGameRuleHDM& rule, const TableLinks& links,
                                         CTableEffectStarts& effects)
    : m_Rule(rule), m_Links(links), m_Effects(effects) {}

void CTableActionHandler::Trace(const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    m_Links.service->Trace(text);
}

void CTableActionHandler::StartAction(const CActionInfo& row) {
    NotBuilt(row);
}

void CTableActionHandler::NotBuilt(const CActionInfo& row) {
    Trace("action %d not built", row.code);
    End();
}

void CTableActionHandler::ResetChipStacks() {
    m_Effects.PotReset();
    m_Effects.ResetChipStacks();
}
