/*
 * Shows a tournament notice whose look comes entirely from a TXAdvanceLayout, so one set of
 * methods serves both layouts below. onInitDialog sets the background and then creates the buttons
 * and the rank list. Each paint fetches the data anew and draws the title, and where the layout
 * asks for it the prize, over the background. DestroyControls gives up the pictures and the list's
 * rows.
 */
#include "lobby/tournament/tx_advance_popups.h"

#include <algorithm>

#include "core/display/text_layer.h"
#include "lobby/lobby_rows.h"
#include "lobby/tournament/tx_paint.h"
#include "lobby/tournament/tx_text.h"

namespace {

constexpr plat::Rect kTitleRect{6, 163, 436, 178};
constexpr plat::Rect kPrizeRect{131, 203, 420, 218};
constexpr TXTextStyle kTitleNormal{0x747474, false};
constexpr TXTextStyle kTitleHighlight{0x004DFA, true};
constexpr TXTextStyle kPrizeStyle{0x385252, false};
constexpr int kFontSize = 12;

}  // namespace

const TXAdvanceLayout CTXElimination::kLayout = {".\\c_image\\TX_image\\Elimination_back.bmp",
                                                 443,
                                                 547,
                                                 {186, 496, 256, 530},
                                                 {412, 5, 433, 26},
                                                 {24, 300, 416, 468},
                                                 true};

// This window is 34 pixels shorter than the elimination one (513 against 547), and its OK button
// sits 34 higher, at 462 instead of 496. The list starts at 270 instead of 300, and the closing
// false leaves out the prize line.
const TXAdvanceLayout CTXFinal::kLayout = {".\\c_image\\TX_image\\final_back.bmp",
                                           443,
                                           513,
                                           {186, 462, 256, 496},
                                           {412, 5, 433, 26},
                                           {24, 270, 417, 438},
                                           false};

CTXAdvancePopUp::CTXAdvancePopUp(plat::Window* owner, const TXAdvanceLayout& layout)
    : CTXPopUp(owner), m_Layout(layout) {}

bool CTXAdvancePopUp::onInitDialog() {
    SetBackground(m_Layout.background, {0, 0, m_Layout.width, m_Layout.height}, true);
    CreateControls();
    return false;
}

void CTXAdvancePopUp::CreateControls() {
    // A control that cannot be created ends the set-up, and those after it are not attempted. The
    // list's type and fonts are therefore set only once the list exists.
    if (!CreateButton(m_btnFirst, plat::IDOK, m_Layout.okButton, kOkImages)) return;
    if (!CreateButton(m_btnThird, plat::IDCANCEL, m_Layout.closeButton, kCloseImages)) return;
    if (!m_RankList.create(*this, CTXRankList::kControlId, m_Layout.rankList,
                           CTXRankList::kStyle)) {
        return;
    }
    m_RankList.SetType(0, 1);
    m_RankList.SetFonts(GetTextFont(kFontSize, false), GetTextFont(kFontSize, true));
}

void CTXAdvancePopUp::DestroyControls() {
    FreeBackground();
    m_btnFirst.FreeBitmaps();
    m_btnThird.FreeBitmaps();
    m_RankList.DeleteAllRows();
}

void CTXAdvancePopUp::onPaint(plat::Painter& painter) {
    PaintBackground(painter);
    const CTXAdvanceData data = DataAs<CTXAdvanceData>();
    PaintTitle(painter, data);
    if (m_Layout.prizeLine)
        DrawTXText(painter, DollarText(data.m_Prize, true), kPrizeRect, kPrizeStyle);
}

void CTXAdvancePopUp::PaintTitle(plat::Painter& painter, const CTXAdvanceData& data) const {
    const std::string_view title = FieldText(data.m_szTitle);
    const TitleRuns runs = SplitTitleRuns(title, data.m_nHighlightStart, data.m_nHighlightEnd);
    // The whole title is centred by its width in the normal font; the runs follow each other.
    // A title wider than its place starts at the place's left and is cut at its right.
    const int width = TXTextWidth(painter, title, kTitleNormal);
    // The place is 430 pixels wide from x = 6: a title of 130 starts at 6 + 150 = 156, while one
    // of 500 would give -35, which max raises to 0, so it starts at 6.
    int x = kTitleRect.left + std::max(0, (kTitleRect.width() - width) / 2);
    const auto run = [&](std::string_view text, const TXTextStyle& style) {
        DrawTXText(painter, text, {x, kTitleRect.top, kTitleRect.right, kTitleRect.bottom}, style);
        // The step uses the run's own style, since the highlight may measure differently from the
        // normal font and the next run must begin where this one ends.
        x += TXTextWidth(painter, text, style);
    };
    // The three calls share x and must stay in reading order. An empty run, such as a missing
    // highlight, has no text to draw.
    run(runs.before, kTitleNormal);
    run(runs.highlight, kTitleHighlight);
    run(runs.after, kTitleNormal);
}
