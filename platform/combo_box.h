#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_controls.h"
#include "platform/edit_control.h"

namespace plat {

// Notifications of WM_COMMAND from a combo box, with the values the system's code expects.
inline constexpr std::uint16_t CBN_SELCHANGE = 1;
inline constexpr std::uint16_t CBN_EDITCHANGE = 5;
inline constexpr std::uint16_t CBN_DROPDOWN = 7;
inline constexpr std::uint16_t CBN_CLOSEUP = 8;
// Result of the operations that find nothing or are given a bad index.
inline constexpr int CB_ERR = -1;

// A sorted editable combo box (a drop-down combo with a sorted list): an edit field, an arrow
// button, and a list of CP949 texts that drops below the field (above it when there is no
// room in the picture) on a click on the arrow, Alt+Down or F4. The list closes on a pick
// (click, or Enter), Escape, or a press outside it. The parent learns of the user's doings by
// WM_COMMAND: CBN_SELCHANGE when the user picks another entry (also Up and Down in the
// closed field), CBN_EDITCHANGE when the user changes the field's text, CBN_DROPDOWN before
// the list shows and CBN_CLOSEUP after it has gone. Changes made by calls send nothing.
//
// Order: texts compare byte by byte with the letters A-Z taken as a-z, so ASCII sorts
// case-insensitively; double-byte characters (Hangul) compare by their CP949 bytes, which is
// dictionary order for the common syllables. Equal texts keep the order they were added in.
// Finding compares the same way.
class ComboBox : public Control {
public:
    ComboBox();
    ~ComboBox() override;

    // `rect` is where the closed box lies and how wide it is; its height also gives room for
    // the dropped list, which is as high as the rest of it (at least one entry). The box
    // itself is as high as its edit field.
    bool create(Window& parent, int controlId, const Rect& rect, bool visible = true);

    // Inserts at the sorted place; returns the index.
    int addString(std::string_view cp949);
    // At an index (-1 the end), not sorted; CB_ERR beyond the end.
    int insertString(int index, std::string_view cp949);
    // Returns the number of entries left; CB_ERR for a bad index. Deleting the selected
    // entry leaves nothing selected.
    int deleteString(int index);
    // Empties the list and the field.
    void resetContent();
    int getCount() const { return static_cast<int>(m_items.size()); }
    // Empty for a bad index.
    std::string_view itemText(int index) const;

    // The first entry after `startAfter` (-1 from the top) that begins with the text,
    // searching round the end back to it; CB_ERR when none does.
    int findString(std::string_view cp949, int startAfter = -1) const;
    // The same for an entry equal to the text.
    int findStringExact(std::string_view cp949, int startAfter = -1) const;
    // Selects findString's entry and returns it; CB_ERR leaves the selection as it was.
    int selectString(std::string_view cp949, int startAfter = -1);
    // Selects an entry and shows its text in the field; -1 selects none and empties the
    // field (and gives CB_ERR, as a bad index does, which changes nothing).
    int setCurSel(int index);
    // -1 when nothing is selected; the user's typing in the field selects nothing.
    int getCurSel() const { return m_selection; }

    // The field's text.
    const std::string& text() const { return m_edit.text(); }
    void setText(std::string_view cp949);
    // The edit field; changes made through it count as the user's.
    EditControl& edit() { return m_edit; }

    // -1: the edit field's height (the closed box is 6 pixels higher); else the height of
    // every entry of the list. CB_ERR for heights outside 1 to 255.
    int setItemHeight(int index, int height);
    int itemHeight(int index) const { return index < 0 ? m_fieldHeight : m_itemHeight; }
    // The font is not owned; null draws with the edit controls' default font.
    void setFont(const RasterFont* font);

    // Drops or closes the list as the user would, with CBN_DROPDOWN and CBN_CLOSEUP.
    void showDropDown(bool show);
    bool isDropped() const;

    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override;

protected:
    void onPaint(Painter& painter) override;
    void onLButtonDown(WParam flags, Point point) override;
    void onMouseMove(WParam flags, Point point) override;
    void onLButtonUp(WParam flags, Point point) override;

private:
    class DropList;
    friend class DropList;
    friend void pollComboBoxes();

    void pollEdit(std::uint32_t nowMs);
    void onEditChanged();
    // Selects, shows the text, and tells the parent when the entry is another one.
    void userSelect(int index);
    void closeUp(int pick);
    void adjustSelection(int changedIndex, int delta);
    const RasterFont* font() const;
    Rect fieldRect() const;
    Rect arrowRect() const;
    // The edit field placed where the field lies with the box's client origin at `origin`.
    void placeEdit(Point origin);

    std::vector<std::string> m_items;
    int m_selection = -1;
    EditControl m_edit;
    std::string m_seenText;  // the field's text as the last notification left it
    bool m_changePosted = false;
    bool m_selectingInField = false;
    const RasterFont* m_font = nullptr;
    int m_fieldHeight;
    int m_itemHeight;
    int m_listHeight = 0;
    std::unique_ptr<DropList> m_list;
};

}  // namespace plat
