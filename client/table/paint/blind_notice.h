#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

// The blind level notice: the ante, twice and four times it, for 5,000 ms.
class CBlindNotice {
public:
    static constexpr std::uint32_t kShownMs = 5000;  // gone once more than this has passed

    explicit CBlindNotice(const TableLinks& links);

    void StartBlindNotice(std::int64_t ante);
    void DrawBlindNotice();
    bool IsRunning() const { return m_bActive; }

private:
    TableLinks m_Links;
    bool m_bActive = false;
    std::uint32_t m_Start = 0;
    std::int64_t m_Ante = 0;
};
