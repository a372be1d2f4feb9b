#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/raster_font.h"
#include "platform/ui_window.h"

namespace plat {

// A pop-up (context) menu: items with CP949 texts and command ids, separators, and grayed
// items that are shown dimmed and cannot be picked. It is drawn by the layer as a dialog is:
// inside the owner's picture when the owner's top-level window is shown, else as a desktop
// window of its own.
class PopupMenu {
public:
    // `menuId` names the menu to the test driver while it is open, as a template id names a
    // dialog.
    explicit PopupMenu(int menuId = 0) : m_menuId(menuId) {}

    void appendItem(int commandId, std::string_view cp949Text);
    void appendSeparator();
    // By command id; false when no item has it.
    bool enableItem(int commandId, bool enabled);
    bool isItemEnabled(int commandId) const;
    int itemCount() const { return static_cast<int>(m_items.size()); }
    // The font is not owned; null draws with the edit controls' default font.
    void setFont(const RasterFont* font) { m_font = font; }

    // Shows the menu with its top-left corner at the desktop point (x, y), moved inside the
    // owner's picture where it would stand out of it, and runs its own message loop until an
    // enabled item is picked (left button released over it, or Enter), Escape, or a press
    // outside the menu. Returns the picked command id, 0 for none, and posts the pick to the
    // owner as WM_COMMAND (the id in the low word, 0 in the high word). Timers and posted
    // messages of every window are dispatched meanwhile; input goes to the menu only. An
    // empty menu, or a menu that is already open, is not shown and gives 0.
    int track(int x, int y, Window* owner);
    bool isTracking() const { return m_tracking; }

private:
    class MenuWindow;
    friend class MenuWindow;
    struct Item {
        int commandId = 0;  // 0 for a separator
        std::string text;
        bool enabled = true;
        bool separator = false;
    };

    int m_menuId;
    std::vector<Item> m_items;
    const RasterFont* m_font = nullptr;
    bool m_tracking = false;
};

}  // namespace plat
