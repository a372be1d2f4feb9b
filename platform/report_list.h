#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_controls.h"
#include "platform/painter.h"
#include "platform/report_list_header.h"
#include "platform/surface.h"

namespace plat {

// Messages of list controls, with the values the system's code was written against.
inline constexpr std::uint32_t WM_SETREDRAW = 0x000B;
inline constexpr std::uint32_t WM_ERASEBKGND = 0x0014;  // wParam: the Painter*
inline constexpr std::uint32_t WM_SHOWWINDOW = 0x0018;
inline constexpr std::uint32_t WM_MEASUREITEM = 0x002C;  // lParam: the MeasureItemInfo*
inline constexpr std::uint32_t WM_NOTIFY = 0x004E;       // lParam: the ListNotify*
inline constexpr std::uint32_t WM_HSCROLL = 0x0114;
inline constexpr std::uint32_t WM_VSCROLL = 0x0115;

// Scroll requests (the low word of WM_VSCROLL's and WM_HSCROLL's wParam; SB_THUMBPOSITION
// and SB_THUMBTRACK carry the position in the high word) and the two axes.
inline constexpr int SB_LINEUP = 0;
inline constexpr int SB_LINELEFT = 0;
inline constexpr int SB_LINEDOWN = 1;
inline constexpr int SB_LINERIGHT = 1;
inline constexpr int SB_PAGEUP = 2;
inline constexpr int SB_PAGELEFT = 2;
inline constexpr int SB_PAGEDOWN = 3;
inline constexpr int SB_PAGERIGHT = 3;
inline constexpr int SB_THUMBPOSITION = 4;
inline constexpr int SB_THUMBTRACK = 5;
inline constexpr int SB_TOP = 6;
inline constexpr int SB_BOTTOM = 7;
inline constexpr int SB_ENDSCROLL = 8;
inline constexpr int SB_HORZ = 0;
inline constexpr int SB_VERT = 1;

// Styles of ReportList::create (the list is always a report view).
inline constexpr std::uint32_t LVS_REPORT = 0x0001;
inline constexpr std::uint32_t LVS_SINGLESEL = 0x0004;
inline constexpr std::uint32_t LVS_SHOWSELALWAYS = 0x0008;
inline constexpr std::uint32_t LVS_OWNERDRAWFIXED = 0x0400;
inline constexpr std::uint32_t LVS_NOCOLUMNHEADER = 0x4000;

// Column formats; the first column is always shown left-aligned.
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;

// Notification codes of WM_NOTIFY.
inline constexpr int NM_CLICK = -2;
inline constexpr int NM_DBLCLK = -3;
inline constexpr int NM_RCLICK = -5;
inline constexpr int LVN_COLUMNCLICK = -108;

struct NotifyHeader {
    WindowHandle from = 0;
    int controlId = 0;
    int code = 0;
};

// What WM_NOTIFY of a list points at: the row (-1 none) and column of a click, where it was
// (the list's client coordinates), or the clicked column of LVN_COLUMNCLICK.
struct ListNotify {
    NotifyHeader header;
    int item = -1;
    int subItem = -1;
    Point point;
};

// WM_MEASUREITEM of an owner-drawn list: the owner sets the height of every row.
struct MeasureItemInfo {
    int controlId = 0;
    int itemHeight = 0;
};

struct ListColumn {
    std::string name;
    int format = LVCFMT_LEFT;
    int width = 0;
};

// One cell being painted.
struct ListCell {
    int item = 0;
    int subItem = 0;
    std::uintptr_t data = 0;
    bool selected = false;
    bool focused = false;
};

struct ListCellColors {
    ColorRef text = 0;
    ColorRef background = 0;
};

// Sorting: negative when the first row goes before the second, positive when after.
using ListCompare = int (*)(std::uintptr_t data1, std::uintptr_t data2, std::uintptr_t param);
// Custom draw: changes the colours the list is about to paint a cell in.
using ListCustomColors = std::function<void(const ListCell& cell, ListCellColors& colors)>;
// Owner draw: paints one cell; the painter is clipped to the cell's rectangle.
using ListOwnerDraw = std::function<void(Painter& painter, const ListCell& cell, const Rect& rect)>;

// A report-view list control: columns, rows of CP949 texts with a value each, selection,
// sorting and scrolling. It has no scroll bars of its own (skinned bars drive it with
// WM_VSCROLL, scroll() and its scroll model). Rows are scrolled by whole rows vertically and
// by pixels horizontally. Clicks, double clicks and column clicks are told to the parent with
// WM_NOTIFY, after the list itself has had the chance to take them (reflectNotify).
// Subclasses that handle a message themselves pass the rest to ReportList::windowProc.
class ReportList : public Control {
public:
    static constexpr int kDefaultRowHeight = 16;

    ReportList() = default;
    ~ReportList() override;

    bool create(Window& parent, int controlId, const Rect& rectInParent,
                std::uint32_t style = LVS_REPORT, bool visible = true);
    std::uint32_t style() const { return m_style; }
    // Moves the list and sends it WM_SIZE (wParam 0, lParam width | height << 16).
    void moveWindow(const Rect& rectInParent);
    // Shows or hides the list and sends it WM_SHOWWINDOW (wParam 1 shown, 0 hidden).
    void showWindow(bool visible);

    // Columns. The index is clamped to the columns there are; returns it, -1 for a negative
    // width.
    int insertColumn(int index, std::string_view name, int format, int width);
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    // nullptr for an index out of range.
    const ListColumn* column(int index) const;
    bool setColumnWidth(int index, int width);

    // Rows. The index is clamped to the rows there are; returns it.
    int insertItem(int index, std::string_view text, std::uintptr_t data = 0);
    int itemCount() const { return static_cast<int>(m_rows.size()); }
    // Sub-items exist for the columns there are.
    bool setItemText(int item, int subItem, std::string_view text);
    std::string_view itemText(int item, int subItem) const;
    bool setItemData(int item, std::uintptr_t data);
    std::uintptr_t itemData(int item) const;
    bool deleteItem(int item);
    void deleteAllItems();

    // Selection. A single-selection list (LVS_SINGLESEL) drops the other rows' selection.
    bool setItemSelected(int item, bool selected);
    bool isItemSelected(int item) const;
    int selectedCount() const;
    // The first selected row after `after` (-1: from the start), or -1.
    int nextSelected(int after = -1) const;
    // The row the keys move from, or -1.
    int focusedItem() const { return m_focus; }
    void setFocusedItem(int item);

    // Stable; selection and focus move with their rows. Any compare function is safe, even
    // one that is not a consistent order.
    bool sortItems(ListCompare compare, std::uintptr_t param);

    // Row height: 16 pixels, or what the owner's WM_MEASUREITEM gives an owner-drawn list.
    int rowHeight() const { return m_rowHeight; }
    // 0 with LVS_NOCOLUMNHEADER.
    int headerHeight() const;
    // The header as it is now; makeHeader puts another header object in its place (a
    // subclass's own painting), keeping the columns.
    ReportListHeader* header() { return m_header; }
    bool makeHeader(ReportListHeader& header);

    // Painting. The font is not owned; null draws with defaultEditFont().
    void setFont(const RasterFont* font);
    const RasterFont* font() const;
    void setTextColor(ColorRef color);
    void setTextBackgroundColor(ColorRef color);
    // What WM_ERASEBKGND fills the list with.
    void setBackgroundColor(ColorRef color);
    void setCustomColors(ListCustomColors colors);
    // Used instead of the default painting of cells when the list is LVS_OWNERDRAWFIXED.
    void setOwnerDraw(ListOwnerDraw draw);
    // While off, the list neither asks to be repainted nor paints anew: it shows what it
    // showed when redraw was switched off. Switching it on repaints.
    void setRedraw(bool on);
    bool redraw() const { return m_redraw; }

    // Rows fully visible, the scroll model of each axis (vertical in rows, horizontal in
    // pixels), LVM_SCROLL (dy rounded to whole rows) and keeping a row in view.
    int countPerPage() const;
    int topIndex() const { return m_top; }
    int scrollPos(int bar) const;
    int scrollLimit(int bar) const;
    bool scroll(int dx, int dy);
    bool ensureVisible(int item);

    // Client rectangles: the whole row, or one column of it; false for a row or column that
    // does not exist.
    bool itemRect(int item, Rect& out) const;
    bool subItemRect(int item, int subItem, Rect& out) const;
    // The row and column at a client point (-1 for none).
    ListNotify hitTest(Point point) const;

    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override;

protected:
    // After the window exists, before anything is inserted: where a subclass puts its header.
    virtual void onCreate() {}
    // A notification before the parent gets it; true keeps it from the parent.
    virtual bool reflectNotify(const ListNotify&) { return false; }
    void onPaint(Painter& painter) override;

private:
    friend class ReportListHeader;
    struct Row {
        std::vector<std::string> texts;
        std::uintptr_t data = 0;
        bool selected = false;
    };

    // report_list.cpp
    void notify(int code, int item, int subItem, Point point);
    void changed();
    void onButtonDown(WParam flags, Point point);
    void onColumnClick(int column);
    // report_list_model.cpp
    bool validItem(int item) const { return item >= 0 && item < itemCount(); }
    void selectOnly(int item);
    void selectRange(int from, int to);
    // report_list_scroll.cpp
    Rect rowsArea() const;
    int totalColumnWidth() const;
    int columnLeft(int column) const;
    bool setTop(std::int64_t top);
    bool setLeft(std::int64_t left);
    void clampScroll();
    bool onScrollRequest(int bar, WParam wParam);
    void onWheel(WParam wParam);
    bool onKey(int vk);
    // report_list_paint.cpp
    void paintCell(Painter& painter, const ListCell& cell, const Rect& rect);
    void keepPicture(Painter& painter);
    void showKeptPicture(Painter& painter) const;
    void placeHeader();

    std::uint32_t m_style = LVS_REPORT;
    std::vector<ListColumn> m_columns;
    std::vector<Row> m_rows;
    int m_focus = -1;
    int m_anchor = -1;  // where a shift-click range starts
    int m_top = 0;
    int m_left = 0;
    int m_wheelRest = 0;  // wheel delta not yet turned into lines
    int m_rowHeight = kDefaultRowHeight;
    bool m_pressed = false;
    bool m_redraw = true;
    const RasterFont* m_font = nullptr;
    ColorRef m_textColor = 0x000000;
    ColorRef m_textBackground = 0xFFFFFF;
    ColorRef m_background = 0xFFFFFF;
    ListCustomColors m_customColors;
    ListOwnerDraw m_ownerDraw;
    Surface m_kept;  // the last picture, shown while redraw is off
    ReportListHeader m_defaultHeader;
    ReportListHeader* m_header = nullptr;
};

}  // namespace plat
