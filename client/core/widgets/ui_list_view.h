/*
 * Declares a list control whose data is two levels of linked chains: the list links rows, and each
 * row links its cells. Cells come in through AddItem with a column number and become the list's
 * property, while the column table tells how a cell of that column is laid out and read. Selection
 * and scroll position are pointers into the row chain, so every change to the chain has to keep
 * them valid. The scroll bar talks back through OnNotify for steps and pages, and through
 * ScrollToFraction while its thumb is dragged.
 */
#pragma once
#include <cstdint>

#include "core/widgets/ui_window.h"

class CImageButton;
class CUIScrollBar;

// One cell of a CUIListView row. Which fields count depends on its column's type:
// 1 number (value, colour in value2), 2 text, 3 tile (value), 4 two tiles (value, value2),
// 5 gauge (value is the tile), 6 money text with its int64 sort key, 7 tile (value) and text.
class CUIListItem {
public:
    // The terminating null counts too, so the longest text a cell can hold is 259 bytes.
    static constexpr int kTextSize = 260;

    CUIListItem() = default;

    void SetValues(int value, int value2);
    // Leaves m_nValue2 alone, so a number cell keeps the colour it had, 0 on a new one. SetValues
    // takes both.
    void SetNumber(int value) { m_nValue = value; }
    void SetText(const char* text, std::uint32_t color, int splitLength, std::uint32_t splitColor,
                 int fontFlag);
    void SetMoneyText(const char* text, std::int64_t money, std::uint32_t color, int splitLength,
                      std::uint32_t splitColor, int fontFlag);
    void SetSpriteText(int tile, const char* text, std::uint32_t color, int fontFlag);
    void SetGauge(int tile, int value, int flag);

    // The links live in the cell itself, so a cell can sit in just one row at a time.
    CUIListItem* m_pPrev = nullptr;
    CUIListItem* m_pNext = nullptr;
    int m_nValue = 0;
    int m_nValue2 = 0;
    char m_szText[kTextSize] = {};
    std::uint32_t m_nColor = 0;
    std::uint32_t m_nSplitColor = 0;
    int m_nSplitLength = 0;
    int m_nFontFlag = 0;
    // Kept beside the text because formatted amounts compare wrongly as strings: "1,000" comes
    // before "200", while 1000 is greater than 200.
    std::int64_t m_nMoney = 0;
    int m_nGauge = 0;
    int m_nGaugeFlag = 0;

private:
    void CopyText(const char* text);
};

// One row: its cells in column order once complete.
class CUIListRow {
public:
    CUIListRow() = default;
    ~CUIListRow() { FreeItems(); }
    // A copied row would share m_pFirstItem with its source, and both destructors would then free
    // the same cells.
    CUIListRow(const CUIListRow&) = delete;
    CUIListRow& operator=(const CUIListRow&) = delete;

    void FreeItems();
    void Append(CUIListItem* item);
    // The n-th cell (0-based), or null.
    CUIListItem* GetItem(int n) const;

    // Null for a row without cells. The row owns this chain and releases it when destroyed.
    CUIListItem* m_pFirstItem = nullptr;
    CUIListRow* m_pPrev = nullptr;
    CUIListRow* m_pNext = nullptr;
};

// Layout and type of one column. The four geometry fields are 16-bit while AddColumn takes int, so
// values must stay within -32768 to 32767.
struct UIListColumn {
    std::int16_t index = 0;
    std::int16_t x = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
    int type = 0;
    int format = 0;
    int dx = 0;
    int dy = 0;
    int dx2 = 0;
    int dy2 = 0;
    std::uint8_t sortDirection = 0;
};

// The sprite-drawn list of the lobby and the table: up to 10 columns with header buttons,
// rows of equal height, one selected row, a first visible row and a scroll bar kept in step.
class CUIListView : public CUIWindow {
public:
    // Sizes both the column table and the header array, so a column index must be 0 to 9.
    static constexpr int kMaxColumns = 10;
    static constexpr int kMinWidth = 70;

    CUIListView(CUIWindow* parent, int id, int x, int y, int width, int height, int scrollDx,
                int scrollDy, int scrollWidth, int scrollHeight, bool variableThumb,
                int childLimit);
    ~CUIListView() override;

    int OnDraw(int a, int b) override;
    int OnMouseMove(int x, int y) override;
    int OnLButtonDown(int x, int y) override;
    int OnLButtonUp(int x, int y) override;
    int OnRButtonDown(int x, int y) override;
    int OnRButtonUp(int x, int y) override;
    int OnMouseDrag(int x, int y) override;
    int OnMouseExtra(int x, int y) override;
    int OnKeyDown(int key) override;
    int OnLButtonDblClk(int x, int y) override;
    int OnMouseWheel(int delta) override;
    int OnNotify(CUIWindow* sender, int code, UINotifyParam param) override;

    void SetColumnCount(int count);
    int GetColumnCount() const { return m_nColumnCount; }
    void AddColumn(int index, int x, int width, int height, int type, int normalTile,
                   int pressedTile, int hoverTile, int dx, int dy, int dx2, int dy2, int format);
    void SetHeaderImages(int index, int normal, int pressed, int hover);
    CImageButton* GetHeader(int index) const;
    void SetRowHeight(int height);
    int GetRowHeight() const { return m_nRowHeight; }
    int GetRowsPerPage() const { return m_nRowsPerPage; }
    void SetFont(int size, bool bold);
    void SetSelectionColors(std::uint32_t fill, std::uint32_t text);

    // Takes ownership of the cell.
    void AddItem(int column, CUIListItem* item, bool select);
    void DeleteAllRows();
    // Deletes the oldest row (a list with a cap on its length).
    void DeleteFirstRow();
    CUIListRow* GetRow(int n) const;
    int GetRowCount() const { return m_nRowCount; }
    CUIListRow* GetSelectedRow() const { return m_pSelected; }
    CUIListRow* GetFirstVisibleRow() const { return m_pFirstVisible; }
    // Stores the pointer and nothing else: the view does not scroll to the row. Pass a row of this
    // list, or null for no selection.
    void SetSelectedRow(CUIListRow* row) { m_pSelected = row; }
    void SelectFirst();

    void ScrollUp();
    void ScrollDown();
    void PageUp();
    void PageDown();
    void ScrollToBottom();
    // The scroll bar calls this on each drag step with 0 for the top of its track and 1 for the
    // bottom. At 0.5 the thumb is halfway along its free travel.
    void ScrollToFraction(float fraction);
    void UpdateScrollBar();
    void SaveScrollPos();
    void RestoreScrollPos();

    void SortByColumn(int column, bool descending);
    void SetSortState(int column, int direction);
    int GetSortColumn() const { return m_nSortColumn; }
    int GetSortDirection() const { return m_nSortDirection; }
    CUIScrollBar* GetScrollBar() const { return m_pScrollBar; }

private:
    enum class Press { Left, Right, Double };
    int SelectAt(int x, int y, Press press);
    // The handler is a pointer to a virtual member, so calling it on a header button runs that
    // button's own override.
    void ForwardToHeaders(int (CUIWindow::*handler)(int, int), int x, int y);
    int ForwardMouse(int (CUIWindow::*handler)(int, int), int x, int y);
    int IndexOf(const CUIListRow* row) const;
    int RowsFrom(const CUIListRow* row) const;
    CUIListRow* Advance(CUIListRow* row, int n) const;
    CUIListRow* Back(CUIListRow* row, int n) const;
    // Column 0 speaks for all columns here, so its height has to be set before this is of use;
    // until then the result is 0.
    int ColumnTop() const { return m_Columns[0].height; }
    void DrawRow(const CUIListRow& row, int index);
    void DrawCell(const UIListColumn& column, const CUIListItem& item, int x, int y, bool selected);
    void QueueText(const char* text, int x, int y, int boxWidth, const UIListColumn& column,
                   std::uint32_t color);

    UIListColumn m_Columns[kMaxColumns];
    // Shares its index with m_Columns. An entry is null until a button is put there.
    CImageButton* m_pHeaders[kMaxColumns] = {};
    int m_nColumnCount = 0;
    int m_nRowCount = 0;
    int m_nRowsPerPage = 0;
    int m_nRowHeight = 16;
    std::uint32_t m_nFillColor = 0x40FF0000;
    std::uint32_t m_nSelectedTextColor = 0xFF000000;
    CUIListRow* m_pBuilding = nullptr;
    CUIListRow* m_pFirst = nullptr;
    CUIListRow* m_pLast = nullptr;
    // This and m_pFirstVisible point at rows they do not own. Deleting a row that either one names
    // must move or clear it first.
    CUIListRow* m_pSelected = nullptr;
    CUIListRow* m_pFirstVisible = nullptr;
    CUIScrollBar* m_pScrollBar = nullptr;
    bool m_bVariableThumb = false;
    int m_nFontSize = 12;
    bool m_bBold = false;
    // A number and not a row pointer, so it cannot dangle when rows are deleted between saving and
    // restoring.
    int m_nSavedScrollPos = 0;
    int m_nSortColumn = 0;
    int m_nSortDirection = 0;
};
