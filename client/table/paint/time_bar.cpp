/*
 * Turns the time left in a turn into the width of a cropped bar tile and puts an animated flame at
 * its end. The width follows the frame clock, while the flame steps on the system clock. When the
 * turn is extended, the bar leaves the turn timer and shrinks over a new duration from the width
 * it had at that moment.
 */
#include "table/paint/time_bar.h"

#include <algorithm>

#include "core/display/image_manager.h"
#include "table/paint/seat_points.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kLongTurnMs = 20000;
constexpr int kTurnMs = 10000;

// The unsigned difference stays right when the clock wraps, and the cast makes a start later than
// now negative.
int Since(std::uint32_t now, std::uint32_t start) {
    return static_cast<int>(now - start);
}

}  // namespace

CTimeBar::CTimeBar(CGameRuleHDM& rule, const TableLinks& links) : m_Rule(rule), m_Links(links) {}

int CTimeBar::BarWidth() {
    g_nTurnTime = m_Rule.m_GameStatusHDM.HasLongTurns() ? kLongTurnMs : kTurnMs;
    const int full = TileWidth(kBarTile);
    const CTurnTimer& timer = m_Rule.GetTurnTimer();
    const std::uint32_t now = m_Links.service->FrameTime();
    const std::int64_t remaining =
        static_cast<std::int64_t>(timer.GetDuration()) - Since(now, timer.GetStart());
    // With 4000 ms left of a 10000 ms turn the bar is 40% of the tile. The product is 64-bit
    // because remaining is.
    std::int64_t width = full * remaining / g_nTurnTime;
    CTimedEffect& increase = m_Rule.m_IncreaseTimeBar;
    if (!increase.active) {
        m_bIncreaseSeen = false;
    } else {
        // Runs once per extension; repeating it each frame would restart the shrink. With 2000 ms
        // left the duration becomes 5000 ms, and 2500 ms later the bar is half the width kept
        // here.
        if (!m_bIncreaseSeen) {
            m_bIncreaseSeen = true;
            m_nIncreaseWidth = static_cast<int>(std::clamp<std::int64_t>(width, 0, full));
            increase.duration =
                static_cast<int>(std::max<std::int64_t>(remaining, 0)) + kIncreaseExtraMs;
            increase.start = now;
        }
        const std::int64_t left =
            static_cast<std::int64_t>(increase.duration) - Since(now, increase.start);
        width = increase.duration > 0 ? left * m_nIncreaseWidth / increase.duration : 0;
    }
    // A bar outside the tile would be cut from the neighbouring pictures of the atlas.
    return static_cast<int>(std::clamp<std::int64_t>(width, 0, full));
}

void CTimeBar::DrawTimeBar(int pos) {
    if (pos < 0 || pos > 5) return;
    const int width = BarWidth();
    const LayoutPoint& origin = m_Rule.GetPositionLayout().seat[pos];
    const int x = origin.x - (IsRightSidePos(pos) ? 10 : 104);
    const int y = origin.y - 47;
    gImageManager->DrawTileBlend(kBarTile, x + 1, y, {0, 0, width, TileHeight(kBarTile)},
                                 kTileOpaque);
    gImageManager->DrawTileEx(kFirstFlameTile + m_nFlameFrame, x + width - 18, y - 25, kTileOpaque);
    StepFlame();
}

void CTimeBar::StepFlame() {
    const std::uint32_t now = m_Links.service->SystemTime();
    if (now - m_LastFlameStep <= kFlameStepMs) return;
    m_LastFlameStep = now;
    if (++m_nFlameFrame >= kFlameFrames) m_nFlameFrame = 0;
}
