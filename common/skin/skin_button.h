#pragma once
#include <cstdint>

#include "platform/dialog_controls.h"
#include "platform/painter.h"

// The push button of every bitmap-skinned dialog: it paints one of four pictures for its state
// and tracks the mouse with the capture; the click is the push button's own BN_CLICKED.
class CSkinButton : public plat::PushButton {
public:
    // What the button shows.
    enum State { kNone = -1, kNormal = 0, kOver = 1, kDown = 2, kDisabled = 3 };

    // A visible owner-drawn child of the dialog.
    bool Create(plat::Window& parent, int controlId, const plat::Rect& rect);
    // Pictures from files; the disabled one only when named. A missing file leaves its picture
    // empty. The button then shows its normal state; every state is painted at the normal
    // picture's size.
    void LoadBitmaps(const char* normal, const char* over, const char* down,
                     const char* disabled = nullptr);
    // The installer's variant: pictures compiled into the program.
    void LoadBitmapResources(plat::Bitmap normal, plat::Bitmap over, plat::Bitmap down,
                             plat::Bitmap disabled = {});
    void FreeBitmaps();
    int GetState() const { return m_nState; }

    // The client's buttons show the hand over themselves on every move; the installer's
    // leave the cursor alone.
    void SetsCursor(bool on) { m_bSetsCursor = on; }

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    void onPaint(plat::Painter& painter) override;
    void onMouseMove(plat::WParam flags, plat::Point point) override;
    void onLButtonDown(plat::WParam flags, plat::Point point) override;
    void onLButtonUp(plat::WParam flags, plat::Point point) override;
    void onEnable(bool enabled) override;

private:
    void SetState(int state);
    void TakeNormalSize();
    const plat::Bitmap& StateBitmap() const;

    plat::Bitmap m_bmpNormal;
    plat::Bitmap m_bmpOver;
    plat::Bitmap m_bmpDown;
    plat::Bitmap m_bmpDisabled;
    int m_nState = kNone;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bSetsCursor = true;
};
