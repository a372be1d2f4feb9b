/*
 * Draws the match game's notices on one shared board position and runs the start countdown. The
 * countdown's record lives in the rule; drawing it plays its sound, moves its frame on by the
 * system clock and, after the tenth frame, ends it. That end may switch the match on in the rule
 * and notify the server, so skipping the drawing also holds back the match start. The other layers
 * here just read the rule's flags.
 */
#include "table/paint/match_notices.h"

#include <cstdio>

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "core/net/packet_ids.h"
#include "core/net/table_records.h"
#include "platform/draw_text.h"
#include "table/screen/tile_draw.h"

namespace {

// The match record counters of a seat's user record.
constexpr int kMatchWins = 136;    // int32
constexpr int kMatchLosses = 140;  // int32
constexpr std::uint32_t kRecordColor = 0xFFC6C0CA;
constexpr std::uint32_t kPlainShadow = 0xFF101010;
constexpr int kCountFrames = 10;
constexpr std::uint32_t kCountStepMs = 1000;  // a frame lasts more than this
constexpr int kMatchBoard = 1500;

void DrawMatchBoard(int notice) {
    gImageManager->DrawTile(kMatchBoard, 346, 162, kTileOpaque);
    gImageManager->DrawTile(notice, 365, 297, kTileOpaque);
}

}  // namespace

CMatchNotices::CMatchNotices(CGameRuleHDM& rule, const TableLinks& links)
    : m_Rule(rule), m_Links(links), m_BlindNotice(links) {}

void CMatchNotices::DrawMatchRecord() {
    const CGameRuleHDM& r = m_Rule;
    const bool longTurns = r.m_GameStatusHDM.HasLongTurns();
    // A player whose own match flag is set in the lobby gets no record, and neither does a
    // finished match or a game with long turns.
    if (!r.m_bMatchGaming || !r.IsMatchGameRoom() || m_Links.lobby->GetOwnMatchFlag() ||
        r.m_bMatchOver || r.m_bMatchResult || longTurns)
        return;
    gImageManager->DrawTile(kMatchBoard, 346, 162, kTileOpaque);
    // The board is already drawn here, but the record line stays out while a countdown, status or
    // leave-confirm notice takes the same board.
    if (r.m_EffectMatchGameStartCount.active || r.m_bMatchStatus || r.m_bLeaveConfirm) return;
    // The seat test has to come before m_MyIndex is used as an index into the user records.
    if (!gTextLayer || !r.IsValidSeat(r.m_MyIndex)) return;
    const unsigned char* user = r.m_GameStatusHDM.users[r.m_MyIndex];
    char line[96];
    std::snprintf(line, sizeof(line), "매치게임 전적 : %d승 %d패",
                  table_wire::ReadI32(user + kMatchWins), table_wire::ReadI32(user + kMatchLosses));
    gTextLayer->AddText(line, 367, 413, 282, 12, kRecordColor, plat::DT_CENTER, 12, false,
                        TEXT_STYLE_SHADOW, kPlainShadow, false);
}

void CMatchNotices::DrawMatchEffects(bool resultBoardShown) {
    DrawMatchWaiting(resultBoardShown);
    DrawMatchStartCount();
    DrawBlindNotice();
    // Both notices use the same place, so with both flags set the leave-confirm notice is drawn
    // last and ends on top.
    if (m_Rule.m_bMatchStatus) DrawMatchBoard(1503);
    if (m_Rule.m_bLeaveConfirm) DrawMatchBoard(1504);
}

void CMatchNotices::DrawMatchWaiting(bool resultBoardShown) {
    // Shown to a player left alone at a running match's table while the result board is not up.
    const CGameRuleHDM& r = m_Rule;
    if (r.IsMatchGameRoom() && r.m_GameStatusHDM.Players() == 1 && r.m_bMatchGaming &&
        r.m_PokerStatus == POKER_STATUS_WAITING && !r.m_bMatchOver && !resultBoardShown)
        gImageManager->DrawTile(1549, 346, 215, kTileOpaque);
}

void CMatchNotices::DrawMatchStartCount() {
    CGameRuleHDM::MatchStartCount& c = m_Rule.m_EffectMatchGameStartCount;
    if (!c.active) return;
    if (c.m_nFrame >= 0 && c.m_nFrame < kCountFrames) {
        // Frame 0 is drawn many times during its second; the flag keeps the sound to a single
        // play.
        if (c.m_nFrame == 0 && !c.soundPlayed) {
            m_Links.sound->PlayEffect(6);
            c.soundPlayed = true;
        }
        gImageManager->DrawTile(kMatchBoard, 346, 162, kTileOpaque);
        gImageManager->DrawTile(1502, 365, 297, kTileOpaque);
        // The tiles run downwards: frame 0 shows 1514 and frame 9 shows 1505.
        gImageManager->DrawTile(1514 - c.m_nFrame, 474, 343, kTileOpaque);
    }
    const std::uint32_t now = m_Links.service->SystemTime();
    // At most one frame passes per draw and the clock restarts from now, so a long pause delays
    // the count instead of skipping frames.
    if (now - c.lastStep > kCountStepMs) {
        ++c.m_nFrame;
        c.lastStep = now;
    }
    // Tested after the step, so the draw that moves the frame from 9 to 10 also ends the count.
    if (c.m_nFrame >= kCountFrames) EndMatchStartCount();
}

void CMatchNotices::EndMatchStartCount() {
    CGameRuleHDM::MatchStartCount& c = m_Rule.m_EffectMatchGameStartCount;
    // Kind 0 needs a second player still present, otherwise the count ends without a packet. Kind
    // 1 sends the packet whatever the number of players and leaves m_bMatchGaming alone; other
    // kinds are just cleared.
    if (c.kind == 0) {
        if (m_Rule.m_GameStatusHDM.Players() > 1) {
            m_Rule.m_bMatchGaming = true;
            m_Links.service->SendPacket(PID_C2GAME_NOTIFY_MATCH_START_COUNT_END, nullptr, 0);
        }
    } else if (c.kind == 1) {
        m_Links.service->Trace("다면 대전일때 딜러 선택 보냈음");
        m_Links.service->SendPacket(PID_C2GAME_NOTIFY_MATCH_START_COUNT_END, nullptr, 0);
    }
    c.Clear();
}
