#pragma once
#include <cstdint>

#include "platform/cursor.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "platform/ui_window.h"

namespace plat {

// A control of a dialog: a child window with a control id that paints itself into its
// dialog's picture and tells its parent of what happens with WM_COMMAND.
class Control : public Window {
public:
    bool create(Window& parent, int controlId, const Rect& rectInParent, bool visible = true);

    // The cursor shown while the mouse moves over the control.
    void setHoverCursor(SystemCursor cursor) { m_hoverCursor = cursor; }
    SystemCursor hoverCursor() const { return m_hoverCursor; }

    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override;

protected:
    // Client coordinates; origin and clip of the painter are the control's.
    virtual void onPaint(Painter& painter);
    virtual void onMouseMove(WParam flags, Point point);
    virtual void onLButtonDown(WParam flags, Point point);
    virtual void onLButtonUp(WParam flags, Point point);
    virtual void onEnable(bool enabled);
    virtual void onCaptureChanged() {}
    // WM_COMMAND to the parent, at once: the id in the low word, the code in the high word,
    // this control's handle in lParam.
    void notifyParent(std::uint16_t code);

private:
    SystemCursor m_hoverCursor = SystemCursor::Arrow;
};

// An owner-drawn push button: it paints itself (onPaint) and sends BN_CLICKED to its parent
// when it is pressed and released over itself; it holds the mouse capture while pressed.
// Subclasses that handle the mouse themselves call these handlers for the default handling.
class PushButton : public Control {
public:
    PushButton();
    bool pressed() const { return m_pressed; }
    // Pressed and the mouse over it: shown pushed in.
    bool pushedIn() const { return m_pressed && m_over; }

protected:
    void onMouseMove(WParam flags, Point point) override;
    void onLButtonDown(WParam flags, Point point) override;
    void onLButtonUp(WParam flags, Point point) override;
    void onCaptureChanged() override;
    // A press released over the button.
    virtual void onClick();

private:
    bool m_pressed = false;
    bool m_over = false;
};

// A radio button without a caption, drawn as a small mark over its parent's background. A
// click checks it (never clears another: each button is a group of its own) and sends
// BN_CLICKED.
class RadioButton : public PushButton {
public:
    void setChecked(bool checked);
    bool checked() const { return m_checked; }

protected:
    void onPaint(Painter& painter) override;
    void onClick() override;

private:
    bool m_checked = false;
};

}  // namespace plat
