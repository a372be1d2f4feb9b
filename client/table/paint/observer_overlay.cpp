/*
 * Draws what concerns observers over the table: the frame and join panel for an observer, then the
 * list, the count and the join notice. Most of it follows flags the rule holds, while the blink
 * frame and the notice's timing are kept here and move on as they are drawn. The join notice can
 * be set in the rule directly or through StartObserverJoinNotice; the drawing notices a changed
 * kind and times it from there.
 */
#include "table/paint/observer_overlay.h"

#include <string>

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "core/net/table_records.h"
#include "platform/draw_text.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kRoomObservers = 102;  // int8 of the room head
constexpr std::uint32_t kBlinkStepMs = 500;
// A multiple of 8, so the wrap from 999 to 0 goes from the eighth blink tile to the first without
// a jump.
constexpr int kBlinkWrap = 1000;
constexpr int kToggleX = 247;
constexpr int kToggleY = 664;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kPlainShadow = 0xFF101010;

void Tile(int id, int x, int y) {
    gImageManager->DrawTile(id, x, y, kTileOpaque);
}

}  // namespace

CObserverOverlay::CObserverOverlay(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links) {}

void CObserverOverlay::DrawObserverOverlay() {
    if (m_Rule.m_bObserver) DrawObserverFrame();
    DrawObserverList();
    DrawObserverCount();
    DrawObserverJoinNotice();
}

void CObserverOverlay::DrawObserverFrame() {
    // Steps of 256 give four tiles along the top and bottom edges and three along the sides.
    for (int x = 0; x < 1024; x += 256) {
        Tile(712, x, 0);
        Tile(712, x, 766);
    }
    for (int y = 0; y < 768; y += 256) {
        Tile(713, 0, y);
        Tile(713, 1022, y);
    }
    // A negative request shows the panel without the blink; from 0 up the other panel comes with
    // its blinking tile.
    if (m_Rule.m_ObserverRequest < 0) {
        Tile(739, 650, 534);
        return;
    }
    Tile(740, 650, 534);
    Tile(731 + m_nBlink % 8, 747, 632);
    const std::uint32_t now = m_Links.service->SystemTime();
    if (now - m_LastBlink > kBlinkStepMs) {
        m_nBlink = (m_nBlink + 1) % kBlinkWrap;
        m_LastBlink = now;
    }
}

void CObserverOverlay::DrawObserverList() {
    // With the list closed, the toggle is drawn just while the pointer is on it.
    if (!m_Rule.m_bObserverListOpen) {
        if (m_Rule.m_bObserverToggleHover) Tile(744, kToggleX, kToggleY);
        return;
    }
    Tile(725, 246, 534);
    Tile(m_Rule.m_bObserverToggleHover ? 727 : 726, kToggleX, kToggleY);
    for (int i = 0; i < table_wire::kObserverPlaces; ++i) {
        const std::string name(m_Rule.m_GameStatusHDM.ObserverName(i));
        // An empty place keeps its line blank; the names below it do not move up.
        if (name.empty() || !gTextLayer) continue;
        gTextLayer->AddText(name.c_str(), 256, 568 + 19 * i, 128, 12, kWhite, plat::DT_LEFT, 12,
                            false, TEXT_STYLE_SHADOW, kPlainShadow, false);
    }
    const int row = m_Rule.m_nObserverListRow;
    // The range is checked before the row is used to look up a name, so a row of -1 marks nothing.
    if (row >= 0 && row < table_wire::kObserverPlaces &&
        !m_Rule.m_GameStatusHDM.ObserverName(row).empty())
        Tile(724, 252, 565 + 18 * row);
}

void CObserverOverlay::DrawObserverCount() {
    // The remainder keeps two digits. A count of 23 draws tile 717 for the 3 and, to its left,
    // tile 716 for the 2.
    const int count = table_wire::ReadI8(m_Rule.m_GameStatusHDM.roomInfo + kRoomObservers) % 100;
    const int ones = count % 10;
    const int tens = count / 10;
    if (ones >= 1 && ones <= 9) Tile(714 + ones, 343, 668);
    if (tens >= 1 && tens <= 9) Tile(714 + tens, 336, 668);
}

void CObserverOverlay::StartObserverJoinNotice(int kind) {
    m_Rule.m_nObserverJoinNotice = kind;
    // Recording the kind here as well restarts the time even if the same kind is already showing;
    // setting the rule's field to an unchanged kind does not.
    m_nJoinNoticeKind = kind;
    m_JoinNoticeStart = m_Links.service->SystemTime();
}

void CObserverOverlay::DrawObserverJoinNotice() {
    const int kind = m_Rule.m_nObserverJoinNotice;
    const std::uint32_t now = m_Links.service->SystemTime();
    // Runs before the test for 0, so a notice cleared by the rule is recorded too and the same
    // kind can start afresh later.
    if (kind != m_nJoinNoticeKind) {
        m_nJoinNoticeKind = kind;
        m_JoinNoticeStart = now;
    }
    if (kind == 0) return;
    if (now - m_JoinNoticeStart > kJoinNoticeMs) {
        // Both fields go back to 0 together, so that the next notice of this kind counts as a
        // change.
        m_Rule.m_nObserverJoinNotice = 0;
        m_nJoinNoticeKind = 0;
        return;
    }
    if (kind == 1) Tile(746, 375, 216);
    if (kind == 2) Tile(747, 672, 626);
}
