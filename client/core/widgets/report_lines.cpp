/*
 * Joins the newest chat rows into one text for a report.
 */
#include "core/widgets/report_lines.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/widgets/ui_list_view.h"

std::string CollectReportLines(const CUIListView& chatList) {
    std::string report;
    const int count = chatList.GetRowCount();
    // With 25 rows this starts at row 15; with 4 it starts at row 0.
    for (int n = std::max(0, count - kReportChatRows); n < count; ++n) {
        const CUIListRow* row = chatList.GetRow(n);
        const CUIListItem* cell = row != nullptr ? row->GetItem(0) : nullptr;
        if (cell == nullptr) continue;
        const std::string_view text(cell->m_szText,
                                    strnlen(cell->m_szText, CUIListItem::kTextSize));
        // The sum stays at 1,019 or less, so the newline brings it to 1,020 at most.
        if (report.size() + text.size() >= kReportChatMax) break;
        report.append(text);
        report.push_back('\n');
    }
    return report;
}
