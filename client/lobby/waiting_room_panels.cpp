// The lobby's texts over its background: the own user panel, the selected room and the
// channel's name.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "core/util/fit_text.h"
#include "lobby/lobby_rows.h"
#include "lobby/waiting_room.h"
#include "platform/draw_text.h"

namespace {

// Puts the lobby's changing texts at fixed screen positions, reading the panel's user record, the
// selected room and the channel name. Texts pass through one helper to the shared text layer and
// vanish quietly when that layer is missing. Where a tile is drawn first, a negative result from
// it is returned at once and the texts after it are left out; otherwise the drawing methods return
// 0.
constexpr std::uint32_t kShadow = 0xFF101010;
constexpr int kGradeTileBase = 1480;
// Grades with a picture of their own: 1480 itself is the replay button's and 1491 the sponsor
// banner, so grade 0 (no record yet) and anything out of range draw no grade.
constexpr int kFirstGrade = 1;
constexpr int kLastGrade = 10;
constexpr int kRoomPanelTile = 67;

int Text(const char* text, int x, int y, int width, int height, std::uint32_t colour, int fontSize,
         bool bold) {
    if (gTextLayer == nullptr) return 0;
    return gTextLayer->AddText(text, x, y, width, height, colour, plat::DT_LEFT, fontSize, bold,
                               TEXT_STYLE_PLAIN, kShadow, false);
}

int TextWidth(const char* text, int fontSize, bool bold) {
    const plat::RasterFont* font = GetTextFont(fontSize, bold);
    // A missing font counts as width 0, so the next piece of a row still gets its fixed gap.
    return font != nullptr ? font->textWidth(text) : 0;
}

// The text shortened with ".." to the width in the font.
void Fit(char* text, std::size_t size, int width, int fontSize, bool bold) {
    // Without the font there is nothing to measure with, and the text stays at full length.
    if (const plat::RasterFont* font = GetTextFont(fontSize, bold)) {
        FitTextWithDots(text, size, width, *font);
    }
}

}  // namespace

int CWaitingRoom::DrawMyInfo() {
    const CGameUserInfo& me = m_PanelInfo;
    // Grade 3 draws tile 1483 and grade 10 tile 1490, the last one before the banner.
    if (gImageManager != nullptr && me.m_nGrade >= kFirstGrade && me.m_nGrade <= kLastGrade) {
        const int result =
            gImageManager->DrawTile(kGradeTileBase + me.m_nGrade, 684, 607, 0xFFFFFFFF);
        if (result < 0) return result;
    }
    char id[CGameUserInfo::kIdField];
    // The precision stops the read after kIdField - 1 bytes, so an ID without an end mark is not
    // read past its field, and the closing zero still fits.
    std::snprintf(id, sizeof id, "%.*s", CGameUserInfo::kIdField - 1, me.m_szID);
    Fit(id, sizeof id, 180, 18, true);
    Text(id, 710, 607, 0, 0, 0xFFF21C62, 18, true);

    char rank[16];
    // Ranks count from 1; zero or a negative rank shows as a dash.
    if (me.m_nRank < 1) {
        std::snprintf(rank, sizeof rank, "-");
    } else {
        std::snprintf(rank, sizeof rank, "%d", me.m_nRank);
    }
    Text(rank, 738, 642, 47, 13, 0xFFF21D60, 12, true);
    // The place follows the measured rank: a rank 20 pixels wide puts this text at 738 + 20 + 10 =
    // 768.
    Text("th", 738 + TextWidth(rank, 12, true) + 10, 642, 0, 0, 0xFF5A5A5A, 12, false);

    // The record: wins "won" losses "lose", each 5 pixels after the one before.
    char wins[16];
    char losses[16];
    std::snprintf(wins, sizeof wins, "%d", me.m_nWin);
    std::snprintf(losses, sizeof losses, "%d", me.m_nLose);
    int x = 738;
    Text(wins, x, 666, 0, 0, 0xFFF21D60, 12, true);
    x += TextWidth(wins, 12, true) + 5;
    Text("won", x, 666, 0, 0, 0xFF5A5A5A, 12, false);
    x += TextWidth("won", 12, false) + 5;
    Text(losses, x, 666, 0, 0, 0xFF98896C, 12, true);
    x += TextWidth(losses, 12, true) + 5;
    Text("lose", x, 666, 0, 0, 0xFF5A5A5A, 12, false);

    // Both sums come from the panel's record, so a change made only to m_UserInfo would not show
    // here.
    const std::string money =
        DollarText(m_bTournamentChannel ? me.m_TournamentMoney : me.m_Money, true);
    Text(money.c_str(), 738, 691, 214, 13, 0xFFF21D60, 12, true);
    Text(m_szPlayStyle, 737, 716, 180, 13, 0xFF5A5A5A, 12, true);
    return 0;
}

int CWaitingRoom::DrawSelectedRoomInfo() {
    // No selection is not an error: nothing is drawn and the caller gets 0.
    if (m_pSelectedRoom == nullptr) return 0;
    const CRoomBrief& room = m_pSelectedRoom->m_Room;
    if (gImageManager != nullptr) {
        const int result = gImageManager->DrawTile(kRoomPanelTile, 566, 141, 0xFFFFFFFF);
        if (result < 0) return result;
    }
    char title[CRoomBrief::kTitleField];
    std::snprintf(title, sizeof title, "%.*s", CRoomBrief::kTitleField - 1, room.m_szTitle);
    Fit(title, sizeof title, 200, 12, false);
    Text(title, 592, 199, 0, 0, 0xFF0B444F, 12, true);

    constexpr std::uint32_t kValue = 0xFF2E2E2E;
    // Bit 0x02 overrides bit 0x04: status 4 reads "gaming", while 6, 2 and 0 read "waiting".
    const bool playing = (room.m_Status & 0x04) != 0 && (room.m_Status & 0x02) == 0;
    Text(playing ? "gaming" : "waiting", 663, 231, 0, 0, kValue, 12, false);
    char line[32];
    std::snprintf(line, sizeof line, "%d / %d ", room.m_nPlayer, room.m_nSeat);
    Text(line, 663, 251, 0, 0, kValue, 12, false);
    // The temporary string lives until the end of this statement, so its pointer holds for the
    // whole call.
    Text(DollarText(room.m_nBaseStake, false).c_str(), 663, 271, 0, 0, kValue, 12, false);
    // Only counts above 1 take the plural: 1 gives "1 round", 3 gives "3 rounds".
    std::snprintf(line, sizeof line, room.m_nGame > 1 ? "%d rounds" : "%d round", room.m_nGame);
    Text(line, 663, 291, 0, 0, 0xFF323232, 12, true);
    return 0;
}

int CWaitingRoom::DrawChannelName() {
    // In the channel list the name is not drawn, whatever the buffer still holds.
    if (m_nMode == kModeChannelList) return 0;
    Text(m_szChannelName, 251, 152, 200, 21, 0xFFFFFFFF, 12, true);
    return 0;
}
