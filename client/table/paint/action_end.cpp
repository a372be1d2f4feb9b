/*
 * Reports an owed end once, clearing the debt before the rule runs.
 */
#include "table/paint/action_end.h"

#include "table/rule/game_rule_hdm.h"

void CActionEndOnce::Arm() {
    Pay();
    m_bOwed = true;
}

void CActionEndOnce::Pay() {
    if (!m_bOwed) return;
    m_bOwed = false;
    m_Rule.OnActionEnd();
}
