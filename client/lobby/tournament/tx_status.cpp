/*
 * Paints a fixed-layout status window whose page is chosen by m_nPage before showing: onInitDialog
 * picks the background by it and onPaint the texts. Each paint takes a new copy of the data block,
 * so it shows whatever SetData stored last. Repeated lines are placed by shifting one base
 * rectangle down in equal steps. DestroyControls, reached through ClosePopUp, releases the
 * pictures and empties the list.
 */
#include "lobby/tournament/tx_status.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "core/display/text_layer.h"
#include "core/util/fit_text.h"
#include "lobby/lobby_rows.h"
#include "lobby/tournament/tx_paint.h"

namespace {

constexpr const char* kInformationBack = ".\\c_image\\TX_image\\Status_Info.bmp";
constexpr const char* kPlayingBack = ".\\c_image\\TX_image\\Status_Playing.bmp";
constexpr int kWidth = 358;
constexpr int kHeight = 486;

constexpr plat::Rect kFirstButton{144, 432, 214, 476};
constexpr plat::Rect kThirdButton{327, 5, 347, 25};
constexpr plat::Rect kRankList{25, 149, 417, 429};

// Page 1: four lines 19 pixels apart, then six prize lines 22 apart.
constexpr plat::Rect kInformationLine{90, 164, 337, 175};
constexpr int kInformationStep = 19;
constexpr plat::Rect kPrizeLine{61, 280, 326, 291};
constexpr TXTextStyle kInformationStyle{0x333333, false};
constexpr TXTextStyle kAllowedStyle{0x000000, false};
constexpr TXTextStyle kFirstPrizeStyle{0x014FF9, false};
constexpr TXTextStyle kPrizeStyle{0x997840, false};

// Page 2.
constexpr plat::Rect kPlayingTitle{60, 145, 328, 163};
constexpr plat::Rect kHeadCount{104, 179, 154, 190};
constexpr plat::Rect kSecondHeadCount{255, 179, 338, 191};
constexpr plat::Rect kAmount{65, 213, 152, 225};
constexpr plat::Rect kAmountPair{197, 213, 327, 224};
// The ID and the text beside it move down together by kRowStep, so row 2 has its top at 280 + 2 *
// 22 = 324.
constexpr plat::Rect kRowId{56, 280, 232, 292};
constexpr plat::Rect kRowText{255, 280, 326, 292};
constexpr TXTextStyle kTitleStyle{0xFFFFFF, true};
constexpr TXTextStyle kFigureStyle{0x000000, false};
constexpr TXTextStyle kFirstRowStyle{0x004FF8, false};
constexpr TXTextStyle kRowStyle{0x9A7840, false};

// Moves top and bottom alike, so the height stays the same.
plat::Rect Down(const plat::Rect& r, int by) {
    return {r.left, r.top + by, r.right, r.bottom + by};
}

std::string Persons(std::int32_t count) {
    // The longest 32-bit number takes 11 characters with its sign, so the buffer has room for it
    // and the suffix.
    char text[32];
    std::snprintf(text, sizeof text, "%d명", count);
    return text;
}

}  // namespace

bool CTXStatus::onInitDialog() {
    // A page value other than these two gets no background or placement here and paints no texts,
    // though its buttons are still created.
    const char* back = m_nPage == kPageInformation ? kInformationBack
                       : m_nPage == kPagePlaying   ? kPlayingBack
                                                   : nullptr;
    if (back != nullptr) SetBackground(back, {0, 0, kWidth, kHeight}, true);
    CreateControls();
    return false;
}

void CTXStatus::CreateControls() {
    // Both buttons close the pop-up with kResultOk, since this class keeps the base handlers. If
    // either cannot be made, the list is not created.
    if (!CreateButton(
            m_btnFirst, plat::IDOK, kFirstButton,
            {".\\c_image\\Ui_image\\close_nor.bmp", ".\\c_image\\Ui_image\\close_over.bmp",
             ".\\c_image\\Ui_image\\close_down.bmp"})) {
        return;
    }
    if (!CreateButton(m_btnThird, plat::IDCANCEL, kThirdButton, kCloseImages)) return;
    // The list is never filled: it stays hidden so that it covers none of the texts.
    m_RankList.create(*this, CTXRankList::kControlId, kRankList, CTXRankList::kStyle, false);
}

void CTXStatus::DestroyControls() {
    FreeBackground();
    m_btnFirst.FreeBitmaps();
    m_btnThird.FreeBitmaps();
    m_RankList.DeleteAllRows();
}

void CTXStatus::onPaint(plat::Painter& painter) {
    PaintBackground(painter);
    // The page painters take views into this copy, so it has to live until they return.
    const CTXStatusData data = DataAs<CTXStatusData>();
    if (m_nPage == kPageInformation) PaintInformation(painter, data);
    if (m_nPage == kPagePlaying) PaintPlaying(painter, data);
}

void CTXStatus::PaintInformation(plat::Painter& painter, const CTXStatusData& data) const {
    // Formatted apart because the line joins a number with fixed words.
    char allowed[32];
    std::snprintf(allowed, sizeof allowed, "%d 회 허용", data.m_nAllowedTimes);
    DrawTXText(painter, "Corvantile " + std::string(FieldText(data.m_szProductText)),
               kInformationLine, kInformationStyle);
    DrawTXText(painter, DollarText(data.m_EntryFee, false),
               Down(kInformationLine, kInformationStep), kInformationStyle);
    DrawTXText(painter, FieldText(data.m_szThirdLine), Down(kInformationLine, 2 * kInformationStep),
               kInformationStyle);
    DrawTXText(painter, allowed, Down(kInformationLine, 3 * kInformationStep), kAllowedStyle);
    for (int i = 0; i < CTXStatusData::kRows; ++i) {
        const std::string_view prize = FieldText(data.m_szPrizeTexts[i]);
        // The first prize stands alone in its own colour; the later ones are set off by a dash.
        DrawTXText(painter, i == 0 ? std::string(prize) : " - " + std::string(prize),
                   Down(kPrizeLine, i * kRowStep), i == 0 ? kFirstPrizeStyle : kPrizeStyle);
    }
}

void CTXStatus::PaintPlaying(plat::Painter& painter, const CTXStatusData& data) const {
    DrawTXText(painter, FieldText(data.m_szPlayingTitle), kPlayingTitle, kTitleStyle);
    DrawTXText(painter, Persons(data.m_nHeadCount), kHeadCount, kFigureStyle);
    DrawTXText(painter, Persons(data.m_nSecondHeadCount), kSecondHeadCount, kFigureStyle);
    DrawTXText(painter, DollarText(data.m_nAmount, false), kAmount, kFigureStyle);
    DrawTXText(painter,
               DollarText(data.m_nPairFirst, false) + " / " + DollarText(data.m_nPairSecond, false),
               kAmountPair, kFigureStyle);
    // One font is enough for measuring: the first row's style differs from the others only in
    // colour, so the widths are the same.
    const plat::RasterFont* font = GetTextFont(kRowStyle.size, kRowStyle.bold);
    for (int i = 0; i < CTXStatusData::kRows; ++i) {
        // One byte longer than the field and zeroed, so an ID that fills the field is still
        // terminated when it is shortened in place.
        char id[sizeof data.m_szIDs[i] + 1] = {};
        const std::string_view field = FieldText(data.m_szIDs[i]);
        std::memcpy(id, field.data(), field.size());
        // An ID wider than its 176-pixel box is cut with dots; without a font it cannot be
        // measured and is drawn as it is, held in by the box.
        if (font != nullptr) FitTextWithDots(id, sizeof id, kRowId.width(), *font);
        const TXTextStyle& style = i == 0 ? kFirstRowStyle : kRowStyle;
        DrawTXText(painter, id, Down(kRowId, i * kRowStep), style);
        DrawTXText(painter, FieldText(data.m_szRowTexts[i]), Down(kRowText, i * kRowStep), style);
    }
}
