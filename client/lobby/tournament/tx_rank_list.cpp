/*
 * Keeps the ranking rows and paints their cells. AddItem stores a copy of each item and hands the
 * row that copy's address, which comes back to DrawItem as the cell's data. The copies must
 * therefore outlive their rows, and DeleteAllRows removes both. SetType installs the drawing
 * callback together with the columns.
 */
#include "lobby/tournament/tx_rank_list.h"

#include <cstdio>
#include <string>

#include "lobby/lobby_rows.h"

namespace {

constexpr plat::ColorRef kFirstRowColor = 0x004FFA;
constexpr plat::ColorRef kRowColor = 0x997A3D;
constexpr std::uint32_t kCellFormat =
    plat::DT_VCENTER | plat::DT_SINGLELINE | plat::DT_NOPREFIX | plat::DT_END_ELLIPSIS;
constexpr int kIdIndent = 35;
constexpr int kMoneyIndent = 44;

enum Column { kColumnNone = 0, kColumnRank = 1, kColumnId = 2, kColumnMoney = 3 };

struct ColumnSpec {
    const char* name;
    int width;
};
// The empty zero-width column at index 0 makes the sub-item numbers match the Column values. The
// visible columns then start at x 0, 38 and 215.
const ColumnSpec kType0Columns[] = {{"", 0}, {"랭킹", 38}, {"아이디", 177}, {"머니", 177}};

constexpr int kTypeWithBar = 2;

}  // namespace

void CTXRankList::SetType(int type, int) {
    m_nType = type;
    InitSkin(type == kTypeWithBar);
    setRedraw(true);
    // The columns stay with the list object when the pop-up's window goes.
    if (type != 0 || columnCount() != 0) return;
    int index = 0;
    for (const ColumnSpec& column : kType0Columns) {
        insertColumn(index++, column.name, plat::LVCFMT_LEFT, column.width);
    }
    setOwnerDraw([this](plat::Painter& painter, const plat::ListCell& cell,
                        const plat::Rect& rect) { DrawItem(painter, cell, rect); });
}

// Only the pointers are kept, so the fonts must outlive the drawing.
void CTXRankList::SetFonts(const plat::RasterFont* normal, const plat::RasterFont* bold) {
    m_pNormalFont = normal;
    m_pBoldFont = bold;
}

void CTXRankList::AddItem(const CTXRankItem& item, bool atTop) {
    // The terminator is forced on the copy, so an ID that fills its whole array still ends inside
    // it.
    CTXRankItem copy = item;
    copy.m_szID[sizeof copy.m_szID - 1] = '\0';
    // A std::list never moves its elements, so addresses already given to rows stay valid when
    // items are added at either end.
    CTXRankItem& kept = atTop ? m_Items.emplace_front(copy) : m_Items.emplace_back(copy);
    insertItem(atTop ? 0 : itemCount(), "", reinterpret_cast<std::uintptr_t>(&kept));
}

void CTXRankList::DeleteAllRows() {
    // Rows go first, so that no row is left pointing at a freed copy.
    deleteAllItems();
    m_Items.clear();
}

void CTXRankList::MeasureItem(plat::MeasureItemInfo* info) {
    if (info != nullptr) info->itemHeight = kRowHeight;
}

void CTXRankList::DrawItem(plat::Painter& painter, const plat::ListCell& cell,
                           const plat::Rect& rect) {
    const auto* item = reinterpret_cast<const CTXRankItem*>(cell.data);
    if (item == nullptr) return;
    // The highlight follows the row's position, not the rank stored in the item.
    const bool first = cell.item == 0;
    painter.setFont(first ? m_pBoldFont : m_pNormalFont);
    painter.setTextColor(first ? kFirstRowColor : kRowColor);
    painter.setBackgroundTransparent(true);
    plat::Rect box = rect;
    switch (cell.subItem) {
        case kColumnRank:
            // A zero rank or zero money leaves its cell blank.
            if (item->m_nRank == 0) return;
            painter.drawText(std::to_string(item->m_nRank), box, plat::DT_CENTER | kCellFormat);
            break;
        case kColumnId:
            box.left += kIdIndent;
            painter.drawText(FieldText(item->m_szID), box, plat::DT_LEFT | kCellFormat);
            break;
        case kColumnMoney:
            if (item->m_Money == 0) return;
            box.right -= kMoneyIndent;
            painter.drawText(DollarText(item->m_Money, true), box, plat::DT_RIGHT | kCellFormat);
            break;
        default:
            break;
    }
}
