#pragma once
#include <cstdint>
#include <memory>

#include "core/widgets/image_button.h"
#include "core/widgets/ui_window.h"
#include "table/panels/panel_host.h"

// Base of the table's pop-up panels: built with 100 slots, its background tile and rectangle,
// added to the parent when one is given, then given its own child-slot limit; it starts hidden.
// The screen draws a panel with `Draw` and gives it the mouse through the Forward calls.
class CTablePanel : public CUIWindow {
public:
    CTablePanel(CPanelHost* host, CUIWindow* parent, int id, int x, int y, int width, int height,
                int childLimit, int backgroundTile);

    // The panel's buttons and its own handlers get the event; a hidden panel takes none, so
    // its buttons cannot be pressed where it is not shown.
    int ForwardMouseMove(int x, int y);
    int ForwardLButtonDown(int x, int y);
    int ForwardLButtonUp(int x, int y);

protected:
    CPanelHost& Host() const { return *m_pHost; }
    // A visible button of the panel at its control rectangle moved by the panel's top-left.
    std::unique_ptr<CImageButton> MakeButton(int id, int normal, int pressed, int hover,
                                             int clickSound, bool secondSheet);
    // Hidden, the keys back to the chat edit and no focused child on the screen.
    void CloseModal();

private:
    CPanelHost* m_pHost;
};

// The time a panel shows itself: it is over once strictly more than the duration has passed
// since the start (wrap-safe).
struct PanelTimeout {
    int duration = 0;
    std::uint32_t start = 0;

    void Start(int durationMs, std::uint32_t now) {
        duration = durationMs;
        start = now;
    }
    void Clear() { *this = {}; }
    bool IsOver(std::uint32_t now) const {
        return static_cast<std::int64_t>(now - start) > static_cast<std::int64_t>(duration);
    }
};
