/*
 * Each row's texts live in a heap vector owned by m_Rows, and the list item carries that vector's
 * address as its data. Sorting and selection read the texts back through this address, so an item
 * must not outlast its entry in m_Rows. A header click re-sorts the rows, and a double click is
 * passed to the main dialog through gReplayerDlg. The columns must exist before rows are added,
 * since a row is cut or padded to the column count.
 */
#include "replayer/replay_list_ctrl.h"

#include <charconv>

#include "replayer/compare_rows.h"
#include "replayer/replayer_dlg.h"

namespace {

// Stops at the first character that is not a digit; text without a leading number leaves 0.
int NumberOf(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

CReplayListCtrl::CReplayListCtrl() {
    setCustomColors([](const plat::ListCell& cell, plat::ListCellColors& colors) {
        if (!cell.selected) return;
        colors.text = kSelectedRowText;
        colors.background = kSelectedRowBack;
    });
}

void CReplayListCtrl::onCreate() {
    makeHeader(m_Header);
}

void CReplayListCtrl::InitSkin(const std::filesystem::path& workFolder) {
    m_Header.LoadBitmaps(workFolder);
    const plat::Rect r = rect();
    // Both bars lie outside the list's own rectangle. A list at {10, 93, 691, 461} gets its
    // vertical bar at {691, 93, 707, 476} and its horizontal one at {10, 461, 692, 477}.
    m_VBar.Create(*this, {r.right, r.top, r.right + 16, r.bottom + 15}, workFolder);
    m_HBar.Create(*this, {r.left, r.bottom, r.right + 1, r.bottom + 16}, workFolder);
}

void CReplayListCtrl::onPaint(plat::Painter& painter) {
    plat::ReportList::onPaint(painter);
    m_VBar.UpdateThumb();
    m_HBar.UpdateThumb();
}

// Walks the entries by their separators. In "Date,2,160;Roster,2,45;" the commas are at 4 and 6
// and the semicolon at 10, giving "Date", 2 and 160, and the next entry starts at 11. When the
// entries run out, the search finds no comma and the result is false, but the columns already made
// stay.
bool CReplayListCtrl::SetColumns(std::string_view spec, int count) {
    std::size_t at = 0;
    for (int made = 0; made < count; ++made) {
        const std::size_t firstComma = spec.find(',', at);
        const std::size_t secondComma =
            firstComma == std::string_view::npos ? firstComma : spec.find(',', firstComma + 1);
        if (secondComma == std::string_view::npos) return false;
        std::size_t end = spec.find(';', secondComma);
        if (end == std::string_view::npos) end = spec.size();
        const std::string_view name = spec.substr(at, firstComma - at);
        const int format = NumberOf(spec.substr(firstComma + 1, secondComma - firstComma - 1));
        const int width = NumberOf(spec.substr(secondComma + 1, end - secondComma - 1));
        if (insertColumn(columnCount(), name, format, width) < 0) return false;
        at = end + 1;
    }
    return true;
}

int CReplayListCtrl::AddRow(const std::vector<std::string>& texts) {
    auto kept = std::make_unique<std::vector<std::string>>(texts);
    // Missing texts become empty and surplus ones are dropped, so a row can be indexed by any
    // column. At least one column is needed, because front() below requires an element.
    kept->resize(static_cast<std::size_t>(columnCount()));
    // The item keeps the address of the vector itself, which stays the same when the pointer moves
    // into m_Rows and when m_Rows grows.
    const int row =
        insertItem(itemCount(), kept->front(), reinterpret_cast<std::uintptr_t>(kept.get()));
    for (int column = 1; column < columnCount(); ++column) {
        setItemText(row, column, (*kept)[static_cast<std::size_t>(column)]);
    }
    m_Rows.push_back(std::move(kept));
    return row;
}

void CReplayListCtrl::SortColumn(int column, bool ascending) {
    // Both fields are set before sorting because CompareRows reads them through the list pointer.
    m_nSortColumn = column;
    m_bSortAscending = ascending;
    sortItems(&CReplayListCtrl::CompareRows, reinterpret_cast<std::uintptr_t>(this));
}

void CReplayListCtrl::DeleteAllRows() {
    // The items go first, as their data points into m_Rows.
    deleteAllItems();
    m_Rows.clear();
}

const std::vector<std::string>* CReplayListCtrl::LastSelectedRow() const {
    const std::vector<std::string>* last = nullptr;
    // With rows 2 and 5 selected, the texts of row 5 are returned. The pointer holds until
    // DeleteAllRows.
    for (int row = nextSelected(); row >= 0; row = nextSelected(row)) {
        last = reinterpret_cast<const std::vector<std::string>*>(itemData(row));
    }
    return last;
}

int CReplayListCtrl::CompareRows(std::uintptr_t row1, std::uintptr_t row2, std::uintptr_t list) {
    const auto* self = reinterpret_cast<const CReplayListCtrl*>(list);
    // The initial sort column of -1 turns into a huge index here, so the size check below reports
    // the rows as equal.
    const auto column = static_cast<std::size_t>(self->m_nSortColumn);
    const auto& texts1 = *reinterpret_cast<const std::vector<std::string>*>(row1);
    const auto& texts2 = *reinterpret_cast<const std::vector<std::string>*>(row2);
    if (column >= texts1.size() || column >= texts2.size()) return 0;
    return CompareRowTexts(texts1[column], texts2[column], self->m_bSortAscending);
}

bool CReplayListCtrl::reflectNotify(const plat::ListNotify& notify) {
    if (notify.header.code == plat::LVN_COLUMNCLICK) {
        OnColumnClick(notify.subItem);
        return true;
    }
    // The dialog plays the last selected row; the item named in the notification is not consulted.
    if (notify.header.code == plat::NM_DBLCLK && gReplayerDlg != nullptr) {
        gReplayerDlg->OnReplayView();
        return true;
    }
    return false;
}

void CReplayListCtrl::OnColumnClick(int column) {
    // A new column starts ascending. After a sort by column 0 descending, a click on it gives
    // ascending and the next click descending again.
    SortColumn(column, column != m_nSortColumn || !m_bSortAscending);
}
