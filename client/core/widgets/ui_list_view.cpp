/*
 * Shows a table of rows with clickable column headers and a scroll bar. Rows form a doubly linked
 * list, each holding a chain of cells whose position is the column number. AddItem builds rows
 * cell by cell, and the column's type decides how DrawCell paints a cell and how SortByColumn
 * compares it. m_pFirstVisible is the top of the page: drawing starts there, and the wheel, keys
 * and scroll notifications move it and then let UpdateScrollBar place the thumb. Selections are
 * reported to the parent with the row's pointer as the parameter.
 */
#include "core/widgets/ui_list_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/display/ddraw_screen.h"
#include "core/util/fit_text.h"
#include "core/widgets/image_button.h"
#include "core/display/image_manager.h"
#include "core/app/main_wnd.h"
#include "core/display/text_layer.h"
#include "core/widgets/ui_scroll_bar.h"
#include "platform/encoding.h"

namespace {

constexpr std::uint32_t kOpaque = 0xFFFFFFFF;
constexpr std::uint32_t kShadow = 0xFF000000;
constexpr std::uint32_t kMoneyColor = 0xFF373737;
// Colours that stay as they are in a selected row.
constexpr std::uint32_t kKeptColorA = 0xFF7E1FAD;
constexpr std::uint32_t kKeptColorB = 0xFF2180A7;
// Wider columns are queued whole: the text layer clips them to their box.
constexpr int kShortenWidth = 256;
constexpr int kVkUp = 0x26;
constexpr int kVkDown = 0x28;

bool KeepsColor(std::uint32_t color) {
    return color == kKeptColorA || color == kKeptColorB;
}

// Each started step of 20 adds 6 pixels: 1 to 20 give 6, 45 gives (45 + 19) / 20 = 3 steps or 18,
// and 100 gives 30.
int GaugeWidth(int value) {
    if (value <= 0) return 0;
    return ((value + 19) / 20) * 6;
}

// The sort key of a cell; a missing cell sorts first.
struct SortKey {
    int type = 0;
    bool present = false;
    std::int64_t number = 0;
    const char* text = "";
};

// Money cells are ordered by their amount, not by the text shown. The key borrows the cell's text
// pointer, so it must not outlive the cell.
SortKey KeyOf(const CUIListItem* item, int type) {
    SortKey key{type, item != nullptr};
    if (!item) return key;
    switch (type) {
        case 1:
        case 3:
            key.number = item->m_nValue;
            break;
        case 6:
            key.number = item->m_nMoney;
            break;
        default:
            key.text = item->m_szText;
            break;
    }
    return key;
}

// Two missing cells compare equal, as both keep the default number and empty text. Types 2 and 7
// compare text, the others numbers; a type 0 key has no number set, so its present cells all count
// as equal.
bool KeyLess(const SortKey& a, const SortKey& b) {
    if (a.present != b.present) return !a.present;
    if (a.type == 2 || a.type == 7) {
        // Byte order as unsigned: CP949 Hangul (lead bytes 0x81 and up) sorts after ASCII.
        return std::strcmp(a.text, b.text) < 0;
    }
    return a.number < b.number;
}

}  // namespace

// ---- cells and rows ----

void CUIListItem::CopyText(const char* text) {
    const std::string_view source =
        text ? std::string_view(text, strnlen(text, kTextSize)) : std::string_view("");
    // The source is read for at most kTextSize bytes, so it may lack a terminator within them. The
    // cut leaves room for the terminator and does not split a double-byte character.
    const size_t length = plat::cp949Prefix(source, kTextSize - 1);
    std::memcpy(m_szText, source.data(), length);
    m_szText[length] = '\0';
}

void CUIListItem::SetValues(int value, int value2) {
    m_nValue = value;
    m_nValue2 = value2;
}

void CUIListItem::SetText(const char* text, std::uint32_t color, int splitLength,
                          std::uint32_t splitColor, int fontFlag) {
    CopyText(text);
    m_nColor = color;
    // The clamp uses the stored text, which may be shorter than the one passed in, so CopyText has
    // to run first. A negative length becomes 0, meaning no split; DrawCell relies on this when it
    // converts the value to an unsigned size.
    m_nSplitLength = std::clamp(splitLength, 0, static_cast<int>(std::strlen(m_szText)));
    m_nSplitColor = splitColor;
    m_nFontFlag = fontFlag;
}

void CUIListItem::SetMoneyText(const char* text, std::int64_t money, std::uint32_t color,
                               int splitLength, std::uint32_t splitColor, int fontFlag) {
    SetText(text, color, splitLength, splitColor, fontFlag);
    m_nMoney = money;
}

void CUIListItem::SetSpriteText(int tile, const char* text, std::uint32_t color, int fontFlag) {
    // m_nValue serves several cell types: a number in type 1, a tile in types 3, 4, 5 and 7. A
    // cell must therefore be filled by the setter that fits its column.
    m_nValue = tile;
    CopyText(text);
    m_nColor = color;
    m_nFontFlag = fontFlag;
}

void CUIListItem::SetGauge(int tile, int value, int flag) {
    m_nValue = tile;
    m_nGauge = value;
    m_nGaugeFlag = flag;
}

void CUIListRow::FreeItems() {
    for (CUIListItem* item = m_pFirstItem; item;) {
        // The link is read before the cell that holds it is deleted.
        CUIListItem* next = item->m_pNext;
        delete item;
        item = next;
    }
    m_pFirstItem = nullptr;
}

// Cells carry no column number; the place in the chain is the column. They must be appended in
// column order for GetItem and the drawing to find them.
void CUIListRow::Append(CUIListItem* item) {
    item->m_pNext = nullptr;
    item->m_pPrev = nullptr;
    if (!m_pFirstItem) {
        m_pFirstItem = item;
        return;
    }
    CUIListItem* last = m_pFirstItem;
    while (last->m_pNext) last = last->m_pNext;
    last->m_pNext = item;
    item->m_pPrev = last;
}

// Walks the chain, and gives null for a negative index or one past the last cell, as in a row that
// is still being filled.
CUIListItem* CUIListRow::GetItem(int n) const {
    if (n < 0) return nullptr;
    CUIListItem* item = m_pFirstItem;
    while (item && n-- > 0) item = item->m_pNext;
    return item;
}

// ---- the list ----

CUIListView::CUIListView(CUIWindow* parent, int id, int x, int y, int width, int height,
                         int scrollDx, int scrollDy, int scrollWidth, int scrollHeight,
                         bool variableThumb, int childLimit)
    : CUIWindow(100), m_bVariableThumb(variableThumb) {
    SetId(id);
    SetRect(x, y, x + std::max(width, kMinWidth), y + height);
    // The rectangle has to be set before this, because the rows per page are worked out from its
    // height.
    SetRowHeight(16);
    m_pScrollBar = new CUIScrollBar(this, 0, x + scrollDx, y + scrollDy, scrollWidth, scrollHeight,
                                    scrollWidth, scrollWidth, variableThumb, 5);
    m_pScrollBar->SetVisible(true);
    m_pScrollBar->SetThumbImages(1265, 1266, 40);
    if (parent) parent->AddChild(this);
    SetChildLimit(childLimit);
    // Comes last because it needs the scroll bar created above.
    UpdateScrollBar();
}

// The list itself deletes its rows, its headers and its scroll bar; the rows' pointers given to
// the parent end here too.
CUIListView::~CUIListView() {
    DeleteAllRows();
    for (CImageButton*& header : m_pHeaders) {
        delete header;
        header = nullptr;
    }
    delete m_pScrollBar;
}

void CUIListView::SetColumnCount(int count) {
    m_nColumnCount = std::clamp(count, 0, kMaxColumns);
}

void CUIListView::AddColumn(int index, int x, int width, int height, int type, int normalTile,
                            int pressedTile, int hoverTile, int dx, int dy, int dx2, int dy2,
                            int format) {
    if (index < 0 || index >= kMaxColumns) return;
    UIListColumn& c = m_Columns[index];
    c.index = static_cast<std::int16_t>(index);
    c.x = static_cast<std::int16_t>(x);
    c.width = static_cast<std::int16_t>(width);
    c.height = static_cast<std::int16_t>(height);
    c.type = type;
    c.format = format;
    c.dx = dx;
    c.dy = dy;
    c.dx2 = dx2;
    c.dy2 = dy2;
    // Defining a column again replaces its header, so the old button is deleted first; for an
    // unused column this deletes null, which does nothing.
    delete m_pHeaders[index];
    // The column index becomes the button's id. It comes back as the parameter of
    // UI_NOTIFY_CLICKED, and OnNotify uses it to find the column to sort.
    m_pHeaders[index] = new CImageButton(this, index, Rect().left + x, Rect().top, width, height,
                                         normalTile, pressedTile, hoverTile, -1, -1, 1, -1, 0);
    m_pHeaders[index]->SetVisible(true);
}

void CUIListView::SetHeaderImages(int index, int normal, int pressed, int hover) {
    if (CImageButton* header = GetHeader(index)) header->SetImage(normal, pressed, hover);
}

CImageButton* CUIListView::GetHeader(int index) const {
    return index >= 0 && index < kMaxColumns ? m_pHeaders[index] : nullptr;
}

void CUIListView::SetRowHeight(int height) {
    // Rows of no height would make every page endless.
    if (height <= 0) return;
    m_nRowHeight = height;
    // Only whole rows count: a height of 200 with the column top at 20 and rows of 16 gives 180 /
    // 16 = 11 rows.
    if (ColumnTop() >= 0) m_nRowsPerPage = std::max(0, (Rect().height() - ColumnTop()) / height);
}

void CUIListView::SetFont(int size, bool bold) {
    m_nFontSize = size;
    m_bBold = bold;
}

void CUIListView::SetSelectionColors(std::uint32_t fill, std::uint32_t text) {
    m_nFillColor = fill;
    m_nSelectedTextColor = text;
}

// Column 0 opens a new row at the end of the list, the following calls add to that row, and the
// last column closes it. The list takes over the cell in every case, so a caller must not use it
// afterwards without knowing that it was kept.
void CUIListView::AddItem(int column, CUIListItem* item, bool select) {
    if (!item) return;
    if (column == 0) {
        CUIListRow* row = new CUIListRow;
        m_pBuilding = row;
        if (select) m_pSelected = row;
        row->m_pPrev = m_pLast;
        if (m_pLast)
            m_pLast->m_pNext = row;
        else
            m_pFirst = row;
        m_pLast = row;
        ++m_nRowCount;
        // Each new row sends the view back to the top; a caller that wants the newest rows in view
        // calls ScrollToBottom after adding.
        m_pFirstVisible = m_pFirst;
    }
    const bool known = column >= 0 && column < m_nColumnCount;
    if (m_pBuilding && known && m_Columns[column].type >= 0 && m_Columns[column].type <= 7) {
        m_pBuilding->Append(item);
    } else {
        delete item;  // the list owns every cell handed to it
    }
    // Closing the row makes a later cell without a preceding column 0 be deleted instead of
    // joining a finished row. In a list of one column, the same call opens and closes the row.
    if (column == m_nColumnCount - 1) m_pBuilding = nullptr;
}

void CUIListView::DeleteAllRows() {
    for (CUIListRow* row = m_pFirst; row;) {
        CUIListRow* next = row->m_pNext;
        delete row;
        row = next;
    }
    // All five pointers may refer to deleted rows, so they are cleared together.
    m_pFirst = m_pLast = m_pSelected = m_pFirstVisible = m_pBuilding = nullptr;
    m_nRowCount = 0;
}

// Every member that may point at the row is moved off it before the delete. If another row is at
// the top of the page it stays there, but its index drops by one, which is why the scroll bar is
// updated.
void CUIListView::DeleteFirstRow() {
    CUIListRow* row = m_pFirst;
    if (!row) return;
    m_pFirst = row->m_pNext;
    if (m_pFirst)
        m_pFirst->m_pPrev = nullptr;
    else
        m_pLast = nullptr;
    if (m_pSelected == row) m_pSelected = nullptr;
    if (m_pFirstVisible == row) m_pFirstVisible = m_pFirst;
    if (m_pBuilding == row) m_pBuilding = nullptr;
    delete row;
    --m_nRowCount;
    UpdateScrollBar();
}

// Walks from the first row, so the cost grows with n; an index past the end gives null.
CUIListRow* CUIListView::GetRow(int n) const {
    return n < 0 ? nullptr : Advance(m_pFirst, n);
}

// Notifies even when the first row was already selected, unlike a left press. An empty list just
// loses its selection, without a notification.
void CUIListView::SelectFirst() {
    m_pSelected = m_pFirst;
    if (m_pFirst && GetParent()) {
        GetParent()->OnNotify(this, UI_NOTIFY_LIST_SELECT,
                              reinterpret_cast<UINotifyParam>(m_pFirst));
    }
}

// Runs off the end to null when fewer than n rows follow, whereas Back stops at the first row.
// Callers have to check this result.
CUIListRow* CUIListView::Advance(CUIListRow* row, int n) const {
    while (row && n-- > 0) row = row->m_pNext;
    return row;
}

CUIListRow* CUIListView::Back(CUIListRow* row, int n) const {
    while (row && row->m_pPrev && n-- > 0) row = row->m_pPrev;
    return row;
}

// A row that is not in the list gives 0, the same as the first row.
int CUIListView::IndexOf(const CUIListRow* row) const {
    int index = 0;
    for (const CUIListRow* r = m_pFirst; r; r = r->m_pNext, ++index) {
        if (r == row) return index;
    }
    return 0;
}

// Counts the given row too, so the last row gives 1 and null gives 0.
int CUIListView::RowsFrom(const CUIListRow* row) const {
    int count = 0;
    for (; row; row = row->m_pNext) ++count;
    return count;
}

// ---- drawing ----

void CUIListView::QueueText(const char* text, int x, int y, int boxWidth,
                            const UIListColumn& column, std::uint32_t color) {
    if (!gTextLayer) return;
    if (column.width > kShortenWidth) {
        gTextLayer->AddTextEx(text, x, y, boxWidth, column.height, color, column.format,
                              m_nFontSize, m_bBold, 0, kShadow, false);
    } else {
        gTextLayer->AddText(text, x, y, boxWidth, column.height, color, column.format, m_nFontSize,
                            m_bBold, 0, kShadow, false);
    }
}

// Types 2 and 7 write the cell's own bold flag into m_bBold and leave it there, so number and
// money cells drawn later use the flag last set.
void CUIListView::DrawCell(const UIListColumn& column, const CUIListItem& item, int x, int y,
                           bool selected) {
    const bool shorten = column.width <= kShortenWidth;
    // The list's font as the cell leaves it: text cells set the bold flag before they measure.
    const auto font = [this]() -> const plat::Font* {
        return gTextLayer ? gTextLayer->GetFont(m_nFontSize, m_bBold) : nullptr;
    };
    char text[CUIListItem::kTextSize];
    // The result lives in the one shared buffer and lasts until the next call. A split cell
    // therefore queues its first part before it fits the second.
    auto fitted = [&](const char* source, size_t length, int width) {
        length = std::min(length, sizeof(text) - 1);
        std::memcpy(text, source, length);
        text[length] = '\0';
        if (const plat::Font* f = font(); shorten && f)
            FitTextWithDots(text, sizeof(text), width, *f);
        return text;
    };
    const int cx = x + column.dx;
    const int cy = y + column.dy;
    switch (column.type) {
        case 1: {
            if (column.width == 0) break;
            // In a number cell the second value is the text colour.
            std::uint32_t color = static_cast<std::uint32_t>(item.m_nValue2);
            if (selected && !KeepsColor(color)) color = m_nSelectedTextColor;
            std::snprintf(text, sizeof(text), "%d", item.m_nValue);
            QueueText(text, cx, cy, column.width, column, color);
            break;
        }
        case 2: {
            m_bBold = item.m_nFontFlag != 0;
            std::uint32_t color = item.m_nColor;
            // The selected text colour is used only together with a fill colour; a fill of 0
            // leaves the cell's own colour.
            if (selected && m_nFillColor != 0 && !KeepsColor(color)) color = m_nSelectedTextColor;
            const size_t length = std::strlen(item.m_szText);
            const size_t split = std::min(static_cast<size_t>(item.m_nSplitLength), length);
            if (split == 0) {
                QueueText(fitted(item.m_szText, length, column.width - column.dx), cx, cy,
                          column.width, column, color);
                break;
            }
            fitted(item.m_szText, split, column.width - column.dx);
            const plat::Font* f = font();
            // Measured after the fitting, so that dots added to the first part count as well.
            const int w = f ? f->textWidth(text) : 0;
            QueueText(text, cx, cy, column.width, column, item.m_nSplitColor);
            // In a column 200 wide with dx 4 and a first part of 50 pixels, the second part starts
            // 50 further right and has 200 - 4 - 50 = 146 left. Both parts keep their own colours
            // in a selected row.
            const int rest = column.width - column.dx - w;
            QueueText(fitted(item.m_szText + split, length - split, rest), cx + w, cy, rest, column,
                      item.m_nColor);
            break;
        }
        case 3:
            if (gImageManager) gImageManager->DrawTile(item.m_nValue, cx, cy, kOpaque);
            break;
        case 4:
            if (!gImageManager) break;
            gImageManager->DrawTile(item.m_nValue, cx, cy, kOpaque);
            gImageManager->DrawTile(item.m_nValue2, x + column.dx2, y + column.dy2, kOpaque);
            break;
        case 5: {
            if (!gImageManager) break;
            // The tile after the cell's own is drawn at full size first, then a strip of the
            // cell's tile as wide as the value asks. A value outside 0 to 100 gets the first tile
            // alone.
            gImageManager->DrawTile(item.m_nValue + 1, cx, cy - 1, kOpaque);
            if (item.m_nGauge < 0 || item.m_nGauge > 100) break;
            const int width = GaugeWidth(item.m_nGauge);
            if (width > 0) {
                gImageManager->DrawTileBlend(item.m_nValue, cx + 1, cy, {0, 1, width, 13}, kOpaque);
            }
            break;
        }
        case 6: {
            if (item.m_nSplitLength != 0) break;
            // When the selection fill is the money colour itself, such text would vanish on it, so
            // the cell's own colour is used instead, in every row and not just the selected one.
            const std::uint32_t color = m_nFillColor == kMoneyColor ? item.m_nColor : kMoneyColor;
            QueueText(fitted(item.m_szText, std::strlen(item.m_szText), column.width - column.dx),
                      cx, cy, column.width, column, color);
            break;
        }
        case 7: {
            if (gImageManager) gImageManager->DrawTile(item.m_nValue, cx, cy, kOpaque);
            m_bBold = item.m_nFontFlag != 0;
            // Here a selected row recolours every text; the colours that type 2 keeps are not
            // exempt.
            const std::uint32_t color =
                selected && m_nFillColor != 0 ? m_nSelectedTextColor : item.m_nColor;
            QueueText(fitted(item.m_szText, std::strlen(item.m_szText), column.width - column.dx2),
                      x + column.dx2, y + column.dy2, column.width, column, color);
            break;
        }
        default:
            break;
    }
}

// The index is the row's place on the page, 0 at the top, not its place in the list.
void CUIListView::DrawRow(const CUIListRow& row, int index) {
    const plat::Rect& r = Rect();
    const int rowTop = r.top + m_nRowHeight * index;
    const bool selected = &row == m_pSelected;
    if (selected && gDDrawScreen) {
        const int fillTop = r.top + ColumnTop() + index * m_nRowHeight;
        gDDrawScreen->QueueFillRect({r.left, fillTop, r.right, fillTop + m_nRowHeight},
                                    m_nFillColor);
    }
    for (int c = 0; c < m_nColumnCount; ++c) {
        // A row still being filled shows only the cells it already has.
        const CUIListItem* item = row.GetItem(c);
        if (!item) break;
        const UIListColumn& column = m_Columns[c];
        // Cells start below the header, whose height is column.height; the column's dx and dy are
        // added to this point in DrawCell.
        DrawCell(column, *item, r.left + column.x, rowTop + column.height, selected);
    }
}

int CUIListView::OnDraw(int, int) {
    if (!IsVisible() || !m_pFirstVisible) return 0;
    const CUIListRow* row = m_pFirstVisible;
    // Stops at the end of the page or of the list, whichever comes first.
    for (int i = 0; row && i < m_nRowsPerPage; ++i, row = row->m_pNext) DrawRow(*row, i);
    return 0;
}

// ---- mouse, keys and wheel ----

void CUIListView::ForwardToHeaders(int (CUIWindow::*handler)(int, int), int x, int y) {
    for (CImageButton* header : m_pHeaders) {
        if (header) (header->*handler)(x, y);
    }
}

int CUIListView::ForwardMouse(int (CUIWindow::*handler)(int, int), int x, int y) {
    if (!IsVisible()) return 0;
    (m_pScrollBar->*handler)(x, y);
    // The scroll bar above gets the event wherever the pointer is, the headers only while it is
    // inside the list.
    if (Contains(x, y)) ForwardToHeaders(handler, x, y);
    return 0;
}

int CUIListView::SelectAt(int x, int y, Press press) {
    if (!IsVisible()) return 0;
    // Indexed by the value of Press, so the order here has to match Left, Right, Double. A call
    // through these pointers is virtual and reaches the child's own override.
    static constexpr int (CUIWindow::*kHandlers[])(int, int) = {
        &CUIWindow::OnLButtonDown, &CUIWindow::OnRButtonDown, &CUIWindow::OnLButtonDblClk};
    const auto handler = kHandlers[static_cast<int>(press)];
    (m_pScrollBar->*handler)(x, y);
    if (!Contains(x, y)) return 0;
    if (GetParent()) GetParent()->SetFocusChild(this);
    FocusMainWindow();
    ForwardToHeaders(handler, x, y);
    if (m_nRowCount == 0) return 0;
    // With the column top at 20 and rows of 16, a press 60 below the list's top has offset 40 and
    // hits index 2 of the page.
    const int offset = y - ColumnTop() - Rect().top;
    if (offset < 0) return 0;  // the header band
    const int index = offset / m_nRowHeight;
    // The strip below the last whole row belongs to no row, even if more rows follow in the list.
    if (index >= m_nRowCount || index >= m_nRowsPerPage) return 0;
    CUIListRow* row = Advance(m_pFirstVisible, index);
    if (!row) return 0;
    // Compared before the selection moves: a left press on the selected row is not reported, while
    // right and double clicks are reported each time. The selection is set before the parent is
    // told, so its handler sees the new one.
    const bool changed = row != m_pSelected;
    m_pSelected = row;
    CUIWindow* parent = GetParent();
    if (!parent) return 0;
    const auto param = reinterpret_cast<UINotifyParam>(row);
    switch (press) {
        case Press::Left:
            if (changed) parent->OnNotify(this, UI_NOTIFY_LIST_SELECT, param);
            break;
        case Press::Right:
            parent->OnNotify(this, UI_NOTIFY_LIST_RCLICK, param);
            break;
        case Press::Double:
            parent->OnNotify(this, UI_NOTIFY_LIST_DBLCLK, param);
            break;
    }
    return 0;
}

int CUIListView::OnLButtonDown(int x, int y) {
    return SelectAt(x, y, Press::Left);
}
int CUIListView::OnRButtonDown(int x, int y) {
    return SelectAt(x, y, Press::Right);
}
int CUIListView::OnLButtonDblClk(int x, int y) {
    return SelectAt(x, y, Press::Double);
}

int CUIListView::OnMouseMove(int x, int y) {
    return ForwardMouse(&CUIWindow::OnMouseMove, x, y);
}
int CUIListView::OnLButtonUp(int x, int y) {
    return ForwardMouse(&CUIWindow::OnLButtonUp, x, y);
}
int CUIListView::OnRButtonUp(int x, int y) {
    return ForwardMouse(&CUIWindow::OnRButtonUp, x, y);
}
int CUIListView::OnMouseDrag(int x, int y) {
    return ForwardMouse(&CUIWindow::OnMouseDrag, x, y);
}
int CUIListView::OnMouseExtra(int x, int y) {
    return ForwardMouse(&CUIWindow::OnMouseExtra, x, y);
}

// Moves the selection by one row and scrolls the page only when the selection stands at its edge.
// Without a selection the key does nothing, and it is not passed on to the scroll bar or the
// headers either.
int CUIListView::OnKeyDown(int key) {
    if (!IsVisible() || m_nRowCount == 0 || !m_pSelected || !m_pFirstVisible) return 0;
    CUIListRow* const before = m_pSelected;
    if (key == kVkUp) {
        if (m_pSelected == m_pFirstVisible && m_pSelected->m_pPrev) {
            m_pSelected = m_pFirstVisible = m_pSelected->m_pPrev;
            UpdateScrollBar();
        } else if (m_pSelected->m_pPrev) {
            m_pSelected = m_pSelected->m_pPrev;
        }
    } else if (key == kVkDown) {
        // Null when the rows end before the page does; the comparison then fails and only the
        // selection moves, which is right as nothing needs scrolling.
        CUIListRow* lastVisible = Advance(m_pFirstVisible, m_nRowsPerPage - 1);
        if (m_pSelected == lastVisible && m_pSelected->m_pNext) {
            m_pFirstVisible = m_pFirstVisible->m_pNext;
            m_pSelected = m_pSelected->m_pNext;
            UpdateScrollBar();
        } else if (m_pSelected->m_pNext) {
            m_pSelected = m_pSelected->m_pNext;
        }
    }
    // At either end of the list the selection stays, and the parent hears nothing.
    if (m_pSelected != before && GetParent()) {
        GetParent()->OnNotify(this, UI_NOTIFY_LIST_SELECT,
                              reinterpret_cast<UINotifyParam>(m_pSelected));
    }
    m_pScrollBar->OnKeyDown(key);
    for (CImageButton* header : m_pHeaders) {
        if (header) header->OnKeyDown(key);
    }
    return 0;
}

int CUIListView::OnMouseWheel(int delta) {
    if (!IsVisible() || m_nRowCount == 0 || !m_pFirstVisible) return 0;
    // The division drops the remainder, so a delta smaller than 120 in either direction scrolls by
    // no row.
    const int notches = delta / 120;
    if (notches > 0) {
        m_pFirstVisible = Back(m_pFirstVisible, notches);
    } else {
        // notches is zero or negative here. A step that would leave the page partly empty is
        // refused whole: with 12 rows from the top of the page on and 10 per page, 2 notches leave
        // 10 and scroll, 3 leave 9 and do nothing.
        if (RowsFrom(m_pFirstVisible) + notches < m_nRowsPerPage) return 0;
        for (int i = 0; i < -notches && m_pFirstVisible->m_pNext; ++i) {
            m_pFirstVisible = m_pFirstVisible->m_pNext;
        }
    }
    UpdateScrollBar();
    return 0;
}

int CUIListView::OnNotify(CUIWindow* sender, int code, UINotifyParam param) {
    switch (code) {
        case UI_NOTIFY_CLICKED:
            // The parameter is range-checked before it indexes the headers, and the sender must be
            // that very header, not another child with the same id.
            if (param >= 0 && param < m_nColumnCount && sender == m_pHeaders[param]) {
                UIListColumn& column = m_Columns[param];
                // A stored direction of 0 sorts ascending now and is flipped to 1, so the next
                // click on the same header sorts descending. Each column remembers its own
                // direction.
                SortByColumn(static_cast<int>(param), column.sortDirection != 0);
                column.sortDirection = column.sortDirection == 0 ? 1 : 0;
            }
            break;
        case UI_NOTIFY_SCROLL_UP:
            if (sender == m_pScrollBar) ScrollUp();
            break;
        case UI_NOTIFY_SCROLL_DOWN:
            if (sender == m_pScrollBar) ScrollDown();
            break;
        case UI_NOTIFY_PAGE_UP:
            PageUp();
            break;
        case UI_NOTIFY_PAGE_DOWN:
            PageDown();
            break;
        default:
            break;
    }
    return 0;
}

// ---- scrolling ----

void CUIListView::ScrollUp() {
    if (m_nRowCount == 0 || !m_pFirstVisible) return;
    if (m_pFirstVisible->m_pPrev) m_pFirstVisible = m_pFirstVisible->m_pPrev;
    UpdateScrollBar();
}

void CUIListView::ScrollDown() {
    if (m_nRowCount <= m_nRowsPerPage || !m_pFirstVisible || !m_pFirstVisible->m_pNext) return;
    m_pFirstVisible = m_pFirstVisible->m_pNext;
    // The step is tried and taken back if the page would no longer be full: with 12 rows and 10
    // per page, index 2 is the last possible top.
    if (RowsFrom(m_pFirstVisible) < m_nRowsPerPage) {
        m_pFirstVisible = m_pFirstVisible->m_pPrev;
        return;
    }
    UpdateScrollBar();
}

void CUIListView::PageUp() {
    // Back stops at the first row, so a short last step upwards needs no check.
    if (m_pFirstVisible) m_pFirstVisible = Back(m_pFirstVisible, m_nRowsPerPage);
    UpdateScrollBar();
}

void CUIListView::PageDown() {
    if (m_pFirstVisible) {
        for (int i = 0; i < m_nRowsPerPage && m_pFirstVisible->m_pNext; ++i) {
            m_pFirstVisible = m_pFirstVisible->m_pNext;
        }
        // An overshoot is pulled back until the last row sits at the bottom. With 25 rows and 10
        // per page, paging from index 10 reaches 20, where only 5 rows are left, and the top
        // becomes 24 - 9 = 15.
        if (RowsFrom(m_pFirstVisible) < m_nRowsPerPage) {
            m_pFirstVisible = Back(m_pLast, m_nRowsPerPage - 1);
        }
    }
    UpdateScrollBar();
}

void CUIListView::ScrollToBottom() {
    if (m_pLast) m_pFirstVisible = Back(m_pLast, m_nRowsPerPage - 1);
    UpdateScrollBar();
}

void CUIListView::ScrollToFraction(float fraction) {
    const int hidden = m_nRowCount - m_nRowsPerPage;
    if (hidden < 1) return;
    // std::clamp lets a NaN through, and converting it to int below would be undefined.
    if (std::isnan(fraction)) fraction = 0.0f;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // With 30 rows and 10 per page, 20 are hidden: 0.5 puts row 10 at the top and 1.0 row 20,
    // which shows the last page. The thumb is not set from here.
    m_pFirstVisible = GetRow(static_cast<int>(static_cast<float>(hidden) * fraction));
}

void CUIListView::UpdateScrollBar() {
    const int hidden = m_nRowCount - m_nRowsPerPage;
    const int k = m_pFirstVisible ? IndexOf(m_pFirstVisible) : 0;
    float fraction = 0.0f;
    // With everything on one page the thumb stays at the top.
    if (hidden > 0 && k > 0) {
        // With 20 hidden rows, a top index of 5 gives 6 / 21, about 0.286. The added ones make
        // ScrollToFraction lead back to the same row: 20 * 0.286 is about 5.7, cut to 5. From the
        // last page on the thumb is at the very end.
        fraction = k >= hidden ? 1.0f : static_cast<float>(k + 1) / static_cast<float>(hidden + 1);
    }
    if (m_bVariableThumb) {
        // The length is given in pages, 3.0 for 30 rows at 10 per page; a page of no rows gives 0
        // instead of a division by zero.
        const float pages =
            m_nRowsPerPage > 0 ? static_cast<float>(m_nRowCount) / m_nRowsPerPage : 0.0f;
        m_pScrollBar->SetThumbLength(pages);
    }
    m_pScrollBar->SetThumbFraction(std::clamp(fraction, 0.0f, 1.0f));
}

void CUIListView::SaveScrollPos() {
    // An index is kept rather than a pointer, so it can still be used after the rows have been
    // deleted and filled in again.
    m_nSavedScrollPos = m_pFirstVisible ? IndexOf(m_pFirstVisible) : 0;
}

void CUIListView::RestoreScrollPos() {
    // If the list has become too short for the saved index, the view stays where it is.
    if (m_nRowCount <= m_nSavedScrollPos) return;
    m_pFirstVisible = GetRow(m_nSavedScrollPos);
    UpdateScrollBar();
}

// ---- sorting ----

void CUIListView::SetSortState(int column, int direction) {
    m_nSortColumn = column;
    m_nSortDirection = direction;
}

void CUIListView::SortByColumn(int column, bool descending) {
    // Recorded first, so the state is set even when the column cannot be sorted or there are too
    // few rows.
    SetSortState(column, descending ? 1 : 0);
    if (column < 0 || column >= m_nColumnCount || m_nRowCount < 2) return;
    const int type = m_Columns[column].type;
    // Tile pairs and gauges have no sort order.
    if (type == 4 || type == 5) return;

    // Only pointers are sorted and the row objects stay where they are, so the selection and row
    // pointers held by the parent remain valid.
    std::vector<CUIListRow*> rows;
    rows.reserve(m_nRowCount);
    for (CUIListRow* row = m_pFirst; row; row = row->m_pNext) rows.push_back(row);
    // Equal keys keep their order, in both directions.
    std::stable_sort(rows.begin(), rows.end(), [&](CUIListRow* a, CUIListRow* b) {
        const SortKey ka = KeyOf(a->GetItem(column), type);
        const SortKey kb = KeyOf(b->GetItem(column), type);
        // Descending order swaps the arguments instead of negating the result; a negated
        // comparison would call equal keys less than each other, which std::stable_sort does not
        // allow.
        return descending ? KeyLess(kb, ka) : KeyLess(ka, kb);
    });

    CUIListRow* const oldFirst = m_pFirst;
    // Both links of every row are rewritten from the sorted order, with null at the two ends.
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->m_pPrev = i > 0 ? rows[i - 1] : nullptr;
        rows[i]->m_pNext = i + 1 < rows.size() ? rows[i + 1] : nullptr;
    }
    m_pFirst = rows.front();
    m_pLast = rows.back();
    // The view returns to the top only if another row has become first; otherwise the row at the
    // top of the page stays there, wherever it has moved in the list.
    if (m_pFirst != oldFirst) m_pFirstVisible = m_pFirst;
}
