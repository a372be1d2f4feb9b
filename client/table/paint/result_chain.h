#pragma once
#include <cstdint>

#include "table/paint/action_end.h"
#include "table/paint/digit_roller.h"
#include "table/paint/result_flags.h"
#include "table/rule/game_rule_hdm.h"

// The result's effects after the showdown: the intro, then 700 ms later the banner, which
// shows the result board; 1,500 ms after the banner the chain's action ends, and the marks
// stay until the table is cleared. The intro starts the digit roller.
class CResultChain {
public:
    static constexpr std::uint32_t kIntroStepMs = 81;     // at least
    static constexpr std::uint32_t kBannerDelayMs = 700;  // more than
    static constexpr std::uint32_t kBannerStepMs = 40;    // more than
    static constexpr std::uint32_t kMarksMs = 1500;       // more than

    CResultChain(CGameRuleHDM& rule, const TableLinks& links, ResultFlags& flags,
                 CDigitRoller& roller);

    void StartResultChain();
    void DrawResultBanner();
    void DrawResultIntro();
    void DrawResultMarks();
    void Clear();

private:
    void DrawWinnerMarks();
    void DrawShownDigits();

    struct Intro {
        bool active = false;
        int step = 0;
        std::uint32_t lastStep = 0;
    };
    struct Banner {
        bool armed = false;
        std::uint32_t armedAt = 0;
        bool active = false;
        int step = 0;
        std::uint32_t lastStep = 0;
    };

    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    ResultFlags& m_Flags;
    CDigitRoller& m_Roller;
    Intro m_Intro;
    Banner m_Banner;
    CActionEndOnce m_End;
};
