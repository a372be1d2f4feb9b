/*
 * Turns a chip board record into a panel that fades in, shows its contents for a while and hides
 * itself. SetBoardInfo decodes the bytes and sets the alpha back to 0, Show notes the time and
 * makes the panel visible, and OnDraw does the rest: it raises the alpha, then draws the rows and
 * stakes and calls CheckHide. The panel has no timer of its own, so hiding depends on the draw
 * calls.
 */
#include "table/screen/chip_board.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/display/image_manager.h"
#include "core/display/text_layer.h"
#include "core/net/table_records.h"
#include "core/util/fit_text.h"
#include "money_text/format_money.h"
#include "platform/draw_text.h"
#include "platform/encoding.h"
#include "table/screen/sprite_number.h"
#include "table/screen/tile_draw.h"

namespace {

constexpr int kBoardTile = 633;
constexpr int kEmptyRowTile = 649;
constexpr int kEmptyMoneyTile = 650;
constexpr int kStakeFont = 653;
constexpr int kAlphaStep = 60;
constexpr int kAlphaShown = 220;
constexpr int kFontSize = 12;
constexpr int kNameWidth = 150;
constexpr std::uint32_t kNameColor = 0xFFFFFFFF;
constexpr std::uint32_t kEmptyNameColor = 0xFF999999;
constexpr std::uint32_t kMoneyColor = 0xFFFAD156;
constexpr std::uint32_t kNameShadow = 0xFF000000;

// The name without a lead byte whose second byte the field cut off.
std::string_view WholeCharacters(std::string_view text) {
    std::size_t end = 0;
    // Walks from the start because a trail byte can have a lead byte's value, so the last byte
    // alone doesn't tell. Of three bytes whose third is a lead byte, the first two are kept.
    while (end < text.size()) {
        const std::size_t width = plat::isCp949Lead(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + width > text.size()) break;
        end += width;
    }
    return text.substr(0, end);
}

}  // namespace

bool ChipBoardRecord::Read(const unsigned char* body, int length, ChipBoardRecord& out) {
    // Cleared before the checks, so a failed read leaves an empty record and no old rows.
    out = {};
    if (!body || length < CChipBoardInfo::kSize) return false;
    const CChipBoardInfo info = CChipBoardInfo::Read(body);
    for (int i = 0; i < kRows; ++i) {
        out.names[i] = std::string(WholeCharacters(info.names[i]));
        out.states[i] = info.types[i];
        out.money[i] = info.money[i];
    }
    out.ante = info.ante;
    out.smallBlind = info.smallBlind;
    out.bigBlind = info.bigBlind;
    return true;
}

CHDMChipBoard::CHDMChipBoard(CTablePartsLink* link, CUIWindow* parent, int id, int x, int y,
                             int width, int height)
    : CUIWindow(1), m_pLink(link) {
    SetId(id);
    SetRect(x, y, x + width, y + height);
    if (parent) parent->AddChild(this);
    SetVisible(false);
}

CHDMChipBoard::~CHDMChipBoard() = default;

void CHDMChipBoard::SetBoardInfo(const unsigned char* record, int length) {
    // A null record is a plain request to clear and is not traced; a short one is.
    if (!ChipBoardRecord::Read(record, length, m_Record) && record) {
        char line[96];
        std::snprintf(line, sizeof(line), "##ERROR## chip board of %d bytes dropped", length);
        m_pLink->Trace(line);
    }
    // Show leaves the alpha alone, so the fade starts over only through this call.
    m_nAlpha = 0;
}

void CHDMChipBoard::Show(int value) {
    m_nValue = value;
    m_ShowTime = m_pLink->SystemTime();
    SetVisible(true);
}

int CHDMChipBoard::OnDraw(int, int) {
    if (!IsVisible() || !gImageManager) return 0;
    const plat::Rect& r = Rect();
    gImageManager->DrawTile(kBoardTile, r.left, r.top, TileAlpha(m_nAlpha));
    // The alpha runs 0, 60, 120, 180 over four draws that show the bare panel. The fifth draw
    // finds 240, which is past 220, and adds the contents; the alpha then stays at 240.
    if (m_nAlpha < kAlphaShown) {
        m_nAlpha += kAlphaStep;
        return 0;
    }
    m_nAlpha = std::min(m_nAlpha, 255);
    for (int row = 0; row < ChipBoardRecord::kRows; ++row) DrawRow(row);
    const int y = r.top + 256;
    DrawSpriteNumber(m_Record.ante, r.left + 145, y, kStakeFont, 0, true, 255);
    DrawSpriteNumber(m_Record.smallBlind, r.left + 281, y, kStakeFont, 0, true, 255);
    DrawSpriteNumber(m_Record.bigBlind, r.left + 366, y, kStakeFont, 0, true, 255);
    CheckHide();
    return 0;
}

void CHDMChipBoard::DrawRow(int row) {
    const plat::Rect& r = Rect();
    const int y = r.top + 78 + 29 * row;
    const bool hasMoney = m_Record.states[row] == CChipBoardInfo::kTypeMoney;
    if (gTextLayer) {
        // The zeroed buffer and the copy limit of one byte less keep the name terminated, as
        // AddText and FitTextWithDots get a plain char array.
        char name[CChipBoardInfo::kNameField] = {};
        std::memcpy(name, m_Record.names[row].data(),
                    std::min(m_Record.names[row].size(), sizeof(name) - 1));
        if (const plat::RasterFont* font = gTextLayer->GetFont(kFontSize, true))
            FitTextWithDots(name, sizeof(name), kNameWidth, *font);
        gTextLayer->AddText(name, r.left + 95, y, 155, 15, hasMoney ? kNameColor : kEmptyNameColor,
                            plat::DT_LEFT, kFontSize, true, TEXT_STYLE_SHADOW, kNameShadow, false);
    }
    // Only a money row gets an amount. Other states get the grey name above and the two tiles
    // below, which need no text layer.
    if (hasMoney) {
        if (!gTextLayer) return;
        char money[MONEY_TEXT_SIZE];
        FormatMoneyComma(m_Record.money[row], money, false);
        // Two bytes more than the amount needs, for the dollar sign and the space.
        char text[MONEY_TEXT_SIZE + 2];
        std::snprintf(text, sizeof(text), "$ %s", money);
        gTextLayer->AddText(text, r.left + 250, y, 115, 15, kMoneyColor, plat::DT_RIGHT, kFontSize,
                            true, TEXT_STYLE_SHADOW, kMoneyColor, false);
        return;
    }
    gImageManager->DrawTile(kEmptyRowTile, r.left + 15, r.top + 71 + 29 * row, 0x80000000);
    gImageManager->DrawTile(kEmptyMoneyTile, r.left + 302, y, kTileOpaque);
}

void CHDMChipBoard::CheckHide() {
    if (m_pLink->SystemTime() - m_ShowTime < kShownMs) return;
    m_nValue = 0;
    m_ShowTime = 0;
    m_pLink->ClearChipBoardFlag();
    // Dropped on hiding, so a later Show without new data lists no old players.
    m_Record = {};
    SetVisible(false);
}
