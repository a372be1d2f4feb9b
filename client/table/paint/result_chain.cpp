/*
 * Plays the effects of a result as stages that hand over to each other through the banner record
 * and the shared flags. StartResultChain arms the action's end and starts the intro; the end of
 * the intro arms the banner and starts the roller. The end of the banner stamps the time from
 * which DrawResultMarks counts down to the end of the action. The draw calls are made every frame,
 * and each returns early or skips its parts while its stage is not due.
 */
#include "table/paint/result_chain.h"

#include "core/display/image_manager.h"
#include "table/paint/winner_points.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kIntroTile = 17;  // + step
constexpr int kIntroLastStep = 5;
constexpr int kIntroX = 366;
constexpr int kIntroY = 397;
constexpr int kBannerTile = 300;  // + step
constexpr int kBannerLastStep = 5;
constexpr int kBannerX = 345;
constexpr int kBannerY = 106;
constexpr int kBannerSound = 26;
constexpr int kWinnerTile = 16;
constexpr int kGlowTile = 23;
constexpr int kDigitTile = 441;  // + digit
constexpr int kDigitY = 398;
constexpr int kSeparator = 991;

}  // namespace

CResultChain::CResultChain(CGameRuleHDM& rule, const TableLinks& links, ResultFlags& flags,
                           CDigitRoller& roller)
    : m_Rule(rule), m_Links(links), m_Flags(flags), m_Roller(roller), m_End(rule) {}

void CResultChain::StartResultChain() {
    m_End.Arm();
    m_Intro = {true, 0, m_Links.service->SystemTime()};
}

// Drops the action's end as well, so a chain cut short does not pay it later. The flags belong to
// the caller, and resetting them also removes the winner marks set by the seat effect frames.
void CResultChain::Clear() {
    m_End.Drop();
    m_Intro = {};
    m_Banner = {};
    m_Flags = {};
    m_Roller.Clear();
}

void CResultChain::DrawResultIntro() {
    Intro& r = m_Intro;
    if (!r.active) return;
    gImageManager->DrawTileEx(kIntroTile + r.step, kIntroX, kIntroY, kTileOpaque);
    const std::uint32_t now = m_Links.service->SystemTime();
    if (now - r.lastStep >= kIntroStepMs) {
        ++r.step;
        r.lastStep = now;
    }
    // Steps 0 to 5 draw tiles 17 to 22. At step 6 the record is reset, and introDone makes
    // DrawResultMarks keep tile 22 on screen.
    if (r.step <= kIntroLastStep) return;
    r = {};
    m_Banner.armed = true;
    m_Banner.armedAt = now;
    m_Roller.StartRolling();
    m_Flags.introDone = true;
}

void CResultChain::DrawResultBanner() {
    Banner& b = m_Banner;
    const std::uint32_t now = m_Links.service->SystemTime();
    if (b.armed && now - b.armedAt > kBannerDelayMs) {
        m_Links.sound->PlayEffect(kBannerSound);
        // Disarms the wait and starts step 0 in one assignment, so the sound plays once and the
        // first step gets its full time from now.
        b = {false, 0, true, 0, now};
    }
    if (!b.active) return;
    gImageManager->DrawTileEx(kBannerTile + b.step, kBannerX, kBannerY, kTileOpaque);
    // Set while the last step is still being drawn, so the marks already hold tile 305 when the
    // record is reset and the board does not flicker.
    if (b.step == kBannerLastStep) m_Flags.resultBoard = true;
    if (now - b.lastStep > kBannerStepMs) {
        ++b.step;
        b.lastStep = now;
    }
    if (b.step <= kBannerLastStep) return;
    b = {};
    m_Flags.bannerShown = true;
    m_Flags.bannerShownAt = now;
}

void CResultChain::DrawWinnerMarks() {
    for (int seat = 0; seat < 6; ++seat) {
        WinnerPoints at;
        // A marked seat for which no points are found is skipped; its mark stays set.
        if (!m_Flags.winnerMark[seat] || !WinnerMarkPoints(m_Rule, seat, at)) continue;
        gImageManager->DrawTileEx(kWinnerTile, at.b.x, at.b.y, kTileOpaque);
        gImageManager->DrawTileEx(kGlowTile, at.a.x, at.a.y, kTileOpaque);
    }
}

void CResultChain::DrawShownDigits() {
    for (const ResultFlags::ShownDigit& d : m_Flags.digits) {
        if (d.shown) gImageManager->DrawTile(kDigitTile + d.digit, d.x, kDigitY, kTileOpaque);
    }
    // The separators follow the digit slots: each appears with the digit of its slot, so a short
    // amount shows none.
    if (m_Flags.digits[CDigitRoller::kThousandsSlot].shown)
        gImageManager->DrawTile(kSeparator, 557, kDigitY, kTileOpaque);
    if (m_Flags.digits[CDigitRoller::kMillionsSlot].shown)
        gImageManager->DrawTile(kSeparator, 458, kDigitY, kTileOpaque);
}

void CResultChain::DrawResultMarks() {
    DrawWinnerMarks();
    if (m_Flags.bannerShown && m_Links.service->SystemTime() - m_Flags.bannerShownAt > kMarksMs) {
        // Cleared before the call, so the end is paid once for each banner. The board, intro tile,
        // digits and winner marks have their own flags and stay.
        m_Flags.bannerShown = false;
        m_End.Pay();
    }
    if (m_Flags.resultBoard)
        gImageManager->DrawTileEx(kBannerTile + kBannerLastStep, kBannerX, kBannerY, kTileOpaque);
    if (m_Flags.introDone)
        gImageManager->DrawTileEx(kIntroTile + kIntroLastStep, kIntroX, kIntroY, kTileOpaque);
    DrawShownDigits();
}
