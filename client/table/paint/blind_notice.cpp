/*
 * Shows the blind notice's panel and its three amounts from the start call until a draw finds the
 * time over.
 */
#include "table/paint/blind_notice.h"

#include "core/display/image_manager.h"
#include "table/rule/money.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kMeasureFont = 653;
constexpr int kAmountY = 268;
constexpr int kCentres[3] = {428, 549, 640};
constexpr int kFactors[3] = {1, 2, 4};

}  // namespace

CBlindNotice::CBlindNotice(const TableLinks& links) : m_Links(links) {}

void CBlindNotice::StartBlindNotice(std::int64_t ante) {
    m_bActive = true;
    m_Start = m_Links.service->SystemTime();
    m_Ante = ante;
}

void CBlindNotice::DrawBlindNotice() {
    if (!m_bActive) return;
    if (m_Links.service->SystemTime() - m_Start > kShownMs) {
        m_bActive = false;
        return;
    }
    gImageManager->DrawTile(1515, 332, 216, kTileOpaque);
    for (int i = 0; i < 3; ++i) {
        // The product saturates, so a huge ante cannot overflow; an ante of 100 gives 100, 200 and
        // 400.
        const std::int64_t amount = SaturatingMul(m_Ante, kFactors[i]);
        const int halfWidth = GetNumberWidth(amount, kMeasureFont, 1, 0) / 2;
        // Half the measured width is taken off so that the number is centred.
        DrawNumber(amount, kCentres[i] - halfWidth, kAmountY, 0, false);
    }
}
