#pragma once

class CGameRuleHDM;

// The end a painter owes the action that started its effect: reported exactly once. A new
// start while an end is still owed reports that one first, so no started row waits forever.
class CActionEndOnce {
public:
    explicit CActionEndOnce(CGameRuleHDM& rule) : m_Rule(rule) {}

    void Arm();
    // Reports the end when one is owed.
    void Pay();
    // The effect was cleared with its rows: nothing is reported.
    void Drop() { m_bOwed = false; }
    bool IsOwed() const { return m_bOwed; }

private:
    CGameRuleHDM& m_Rule;
    bool m_bOwed = false;
};
