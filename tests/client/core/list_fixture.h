#pragma once
#include <memory>
#include <string>

#include "core/ui_list_view.h"
#include "core/ui_scroll_bar.h"
#include "widget_fakes.h"

// A list at (100, 100) of 200 x 100 pixels with a 20-pixel header band: five rows of 16
// pixels a page. Its scroll bar stands at x 300 with 16-pixel arrows: a 68-pixel track.
struct ListFixture {
    static constexpr int kLeft = 100;
    static constexpr int kTop = 100;
    static constexpr int kHeader = 20;
    static constexpr int kBarX = 300;
    static constexpr int kArrow = 16;

    explicit ListFixture(bool variableThumb = false)
        : list(std::make_unique<CUIListView>(&parent, 15030, kLeft, kTop, 200, 100, 200, 0, kArrow,
                                             100, variableThumb, 20)) {
        list->SetVisible(true);
        list->SetColumnCount(2);
        list->AddColumn(0, 0, 60, kHeader, 1, 1, 2, 3, 0, 0, 0, 0, 0);
        list->AddColumn(1, 60, 140, kHeader, 2, 4, 5, 6, 0, 0, 0, 0, 0);
        list->SetRowHeight(16);
    }

    // Adds a row of a number and a text.
    CUIListRow* AddRow(int number, const std::string& text, bool select = false) {
        auto* first = new CUIListItem;
        first->SetValues(number, 0xFF101010);
        list->AddItem(0, first, select);
        auto* second = new CUIListItem;
        second->SetText(text.c_str(), 0xFF202020, 0, 0, 0);
        list->AddItem(1, second, false);
        return list->GetRow(list->GetRowCount() - 1);
    }
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) AddRow(i, "row" + std::to_string(i));
    }
    int FirstVisibleNumber() const { return list->GetFirstVisibleRow()->GetItem(0)->m_nValue; }
    // y of the middle of the n-th visible row
    static int RowY(int n) { return kTop + kHeader + 16 * n + 8; }

    WidgetGlobals globals;
    NotifyRecorder parent;
    std::unique_ptr<CUIListView> list;
};
