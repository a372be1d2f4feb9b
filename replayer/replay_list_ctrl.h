#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/report_list.h"
#include "replayer/list_bars.h"
#include "replayer/sort_header_ctrl.h"

inline constexpr int IDC_REPLAY_LIST = 1009;
inline constexpr plat::ColorRef kSelectedRowText = 0x000000;
inline constexpr plat::ColorRef kSelectedRowBack = 0xF7F0E1;

// The viewer's list of replays: it keeps every row's texts, sorts by the clicked column (the
// direction toggling on repeated clicks) and draws selected rows in its own colours.
class CReplayListCtrl : public plat::ReportList {
public:
    CReplayListCtrl();

    // After the list exists: its header's bitmaps and the two bars beside and below it, as
    // children of the list's parent.
    void InitSkin(const std::filesystem::path& workFolder);
    CListBar& GetVerticalBar() { return m_VBar; }
    CListBar& GetHorizontalBar() { return m_HBar; }

    // Columns from "name,format,width;" entries; true when `count` columns were made.
    bool SetColumns(std::string_view spec, int count);
    // One text per column; returns the row's index.
    int AddRow(const std::vector<std::string>& texts);
    void SortColumn(int column, bool ascending);
    void DeleteAllRows();
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return m_bSortAscending; }
    // The texts of the last selected row, or nullptr when none is selected.
    const std::vector<std::string>* LastSelectedRow() const;

    // The order of two rows by the sort column.
    static int CompareRows(std::uintptr_t row1, std::uintptr_t row2, std::uintptr_t list);

protected:
    void onCreate() override;
    bool reflectNotify(const plat::ListNotify& notify) override;
    // The bars follow whatever scrolled the list.
    void onPaint(plat::Painter& painter) override;

private:
    void OnColumnClick(int column);

    CSortHeaderCtrl m_Header;
    CListBar m_VBar{true};
    CListBar m_HBar{false};
    std::vector<std::unique_ptr<std::vector<std::string>>> m_Rows;
    int m_nSortColumn = -1;
    bool m_bSortAscending = true;
};
