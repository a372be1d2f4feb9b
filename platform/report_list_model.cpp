// Columns, rows, selection and sorting of the report list.
#include <algorithm>
#include <numeric>

#include "platform/report_list.h"

namespace plat {

int ReportList::insertColumn(int index, std::string_view name, int format, int width) {
    // A negative width is refused, but an index out of range is moved to the nearest end, so a
    // huge index appends. The index returned is the one really used.
    if (width < 0) return -1;
    index = std::clamp(index, 0, columnCount());
    // Rows made before the first column keep their text as that column's.
    if (!m_columns.empty()) {
        for (Row& row : m_rows) {
            // Texts run parallel to the columns, so each row gets an empty text where the column
            // goes in. The min keeps the insert position inside rows that hold fewer texts than
            // there are columns.
            const auto at = std::min(static_cast<std::size_t>(index), row.texts.size());
            row.texts.insert(row.texts.begin() + static_cast<std::ptrdiff_t>(at), std::string{});
        }
    }
    m_columns.insert(m_columns.begin() + index, ListColumn{std::string(name), format, width});
    clampScroll();
    if (m_header != nullptr) m_header->invalidate();
    changed();
    return index;
}

const ListColumn* ReportList::column(int index) const {
    if (index < 0 || index >= columnCount()) return nullptr;
    return &m_columns[static_cast<std::size_t>(index)];
}

bool ReportList::setColumnWidth(int index, int width) {
    if (index < 0 || index >= columnCount() || width < 0) return false;
    m_columns[static_cast<std::size_t>(index)].width = width;
    // A narrower column can lower the horizontal limit. With a total of 500 in a client 300 wide
    // the limit is 200; cut the total to 400 and a scroll of 200 is pulled back to 100.
    clampScroll();
    if (m_header != nullptr) m_header->invalidate();
    changed();
    return true;
}

int ReportList::insertItem(int index, std::string_view text, std::uintptr_t data) {
    index = std::clamp(index, 0, itemCount());
    Row row;
    // A row has at least one text even while there are no columns, so the write to texts[0] is
    // valid.
    row.texts.resize(static_cast<std::size_t>(std::max(1, columnCount())));
    row.texts[0] = text;
    row.data = data;
    m_rows.insert(m_rows.begin() + index, std::move(row));
    // Focus and anchor follow their rows: with focus 3, an insert at 1 or at 3 makes it 4. As
    // index is at least 0, the -1 for none is left alone.
    if (m_focus >= index) ++m_focus;
    if (m_anchor >= index) ++m_anchor;
    changed();
    return index;
}

bool ReportList::setItemText(int item, int subItem, std::string_view text) {
    if (!validItem(item)) return false;
    auto& texts = m_rows[static_cast<std::size_t>(item)].texts;
    if (subItem < 0 || subItem >= std::max(1, columnCount())) return false;
    if (static_cast<std::size_t>(subItem) >= texts.size()) texts.resize(subItem + 1u);
    texts[static_cast<std::size_t>(subItem)] = text;
    changed();
    return true;
}

// The view points into the row's own string, so it holds only until that text is changed or the
// row goes. A bad index and an empty text give the same empty answer.
std::string_view ReportList::itemText(int item, int subItem) const {
    if (!validItem(item) || subItem < 0) return {};
    const auto& texts = m_rows[static_cast<std::size_t>(item)].texts;
    if (static_cast<std::size_t>(subItem) >= texts.size()) return {};
    return texts[static_cast<std::size_t>(subItem)];
}

bool ReportList::setItemData(int item, std::uintptr_t data) {
    if (!validItem(item)) return false;
    m_rows[static_cast<std::size_t>(item)].data = data;
    return true;
}

// A result of 0 can mean a bad index or a row whose data is 0.
std::uintptr_t ReportList::itemData(int item) const {
    return validItem(item) ? m_rows[static_cast<std::size_t>(item)].data : 0;
}

bool ReportList::deleteItem(int item) {
    if (!validItem(item)) return false;
    m_rows.erase(m_rows.begin() + item);
    // With row 2 deleted, a focus of 2 becomes -1, a focus of 5 becomes 4 and a focus of 1 stays.
    for (int* index : {&m_focus, &m_anchor}) {
        if (*index == item)
            *index = -1;
        else if (*index > item)
            --*index;
    }
    // Must follow the erase, since the vertical limit is worked out from the rows left.
    clampScroll();
    changed();
    return true;
}

void ReportList::deleteAllItems() {
    m_rows.clear();
    m_focus = m_anchor = -1;
    clampScroll();
    changed();
}

bool ReportList::setItemSelected(int item, bool selected) {
    if (!validItem(item)) return false;
    // Under single selection the whole list is cleared first, this row included, and the row is
    // then set below. Deselecting touches no other row. Focus and anchor stay where they were.
    if (selected && (m_style & LVS_SINGLESEL) != 0) {
        for (Row& row : m_rows) row.selected = false;
    }
    m_rows[static_cast<std::size_t>(item)].selected = selected;
    changed();
    return true;
}

bool ReportList::isItemSelected(int item) const {
    return validItem(item) && m_rows[static_cast<std::size_t>(item)].selected;
}

int ReportList::selectedCount() const {
    return static_cast<int>(std::ranges::count_if(m_rows, &Row::selected));
}

// To walk the selection, start with -1 and pass back each result until -1 comes out.
int ReportList::nextSelected(int after) const {
    for (int i = std::max(after + 1, 0); i < itemCount(); ++i) {
        if (m_rows[static_cast<std::size_t>(i)].selected) return i;
    }
    return -1;
}

void ReportList::setFocusedItem(int item) {
    m_focus = validItem(item) ? item : -1;
    changed();
}

// The index is not checked, so the caller must pass a valid one, and must call changed() itself,
// as onKey does.
void ReportList::selectOnly(int item) {
    for (Row& row : m_rows) row.selected = false;
    m_rows[static_cast<std::size_t>(item)].selected = true;
    m_focus = m_anchor = item;
}

// The ends may come in either order and both are included. Rows outside the range are deselected,
// while focus and anchor are left as they are.
void ReportList::selectRange(int from, int to) {
    const auto [low, high] = std::minmax(from, to);
    for (int i = 0; i < itemCount(); ++i) {
        m_rows[static_cast<std::size_t>(i)].selected = i >= low && i <= high;
    }
}

bool ReportList::sortItems(ListCompare compare, std::uintptr_t param) {
    if (compare == nullptr) return false;
    // A bottom-up merge sort of row indices: stable, and it reads only inside its runs
    // whatever the compare function answers.
    const std::size_t n = m_rows.size();
    std::vector<std::size_t> order(n), merged(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // With 5 rows, width 1 merges 0 with 1 and 2 with 3, width 2 merges 0-1 with 2-3, and width 4
    // merges 0-3 with 4. A run with no partner is skipped and keeps its order.
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t low = 0; low + width < n; low += 2 * width) {
            const std::size_t mid = low + width;
            const std::size_t high = std::min(low + 2 * width, n);
            std::size_t left = low, right = mid, out = low;
            while (left < mid && right < high) {
                // Only an answer above 0 takes the right row first; on a tie the left one goes,
                // which is what keeps the sort stable.
                const bool rightFirst =
                    compare(m_rows[order[left]].data, m_rows[order[right]].data, param) > 0;
                merged[out++] = rightFirst ? order[right++] : order[left++];
            }
            while (left < mid) merged[out++] = order[left++];
            while (right < high) merged[out++] = order[right++];
            std::copy(merged.begin() + low, merged.begin() + high, order.begin() + low);
        }
    }
    std::vector<Row> sorted;
    sorted.reserve(n);
    std::vector<int> newIndex(n);
    for (std::size_t i = 0; i < n; ++i) {
        // order maps new place to old row and newIndex is its inverse. If order is {2, 0, 1},
        // newIndex is {1, 2, 0}, so a focus on old row 0 moves to 1. Selection needs no such step,
        // as it moves inside the Row.
        newIndex[order[i]] = static_cast<int>(i);
        sorted.push_back(std::move(m_rows[order[i]]));
    }
    m_rows = std::move(sorted);
    for (int* index : {&m_focus, &m_anchor}) {
        if (*index >= 0) *index = newIndex[static_cast<std::size_t>(*index)];
    }
    changed();
    return true;
}

}  // namespace plat
