#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog_results.h"
#include "platform/message_queue.h"
#include "platform/painter.h"
#include "platform/surface.h"
#include "platform/ui_window.h"

namespace plat {

class EditControl;
class Presenter;

// Notification of WM_COMMAND from a button: pressed and released over it.
inline constexpr std::uint16_t BN_CLICKED = 0;

// wParam of WM_COMMAND: the control id in the low word, the notification in the high word.
constexpr WParam makeCommandWParam(int id, std::uint16_t code) {
    return (static_cast<WParam>(id) & 0xFFFFu) | (static_cast<WParam>(code) << 16);
}

// A caption-less dialog, sized by its code (usually to its background bitmap). A dialog whose
// owner's top-level window is shown is drawn inside that window's picture (it scales with it
// and, while modal, takes all its input); any other dialog is a desktop window of its own.
// Its controls are child windows named by control ids.
class Dialog : public Window {
public:
    // `templateId` names the dialog to tests and to the test driver; the owner may be null.
    Dialog(int templateId, Window* owner);
    ~Dialog() override;

    int templateId() const { return m_templateId; }
    Window* owner() const { return m_owner; }
    void setTitle(std::string_view cp949);
    const std::string& title() const { return m_title; }

    // Creates the dialog, gives it WM_INITDIALOG, shows it and runs its own message loop
    // until endDialog; returns endDialog's result. WM_CLOSE, the dialog's destruction and the
    // quit message end it with IDCANCEL. -1 when the dialog cannot be created.
    int doModal();
    // Creates and shows the dialog; the application's own loop runs it (see
    // preTranslateDialogMessage).
    bool createModeless();
    // Modal: ends the loop with the result. Modeless: hides the dialog.
    void endDialog(int result);
    bool isModal() const { return m_modal; }
    // Between its opening and its end.
    bool isOpen() const { return m_open; }
    // Drawn inside its owner's top-level window rather than as a window of its own.
    bool isHosted() const { return m_host != nullptr; }
    Window* host() const { return m_host; }

    // Size of the client area; keeps the position.
    void setSize(int width, int height);
    // In the host's client coordinates when hosted, else desktop coordinates; without it the
    // dialog is centred on its owner, or on the desktop.
    void setPosition(int x, int y);

    // Enter clicks this button (WM_COMMAND BN_CLICKED); 0 makes Enter run onOK.
    void setDefaultButton(int controlId) { m_defaultButton = controlId; }
    int defaultButton() const { return m_defaultButton; }
    // A press in the top `pixels` of the dialog (not on a control) drags it; 0 none.
    void setDragBand(int pixels);
    int dragBand() const { return m_dragBand; }

    // The control with this id among the dialog's windows, or nullptr.
    Window* control(int controlId);
    // Makes an edit control a control of the dialog: placed in client coordinates, in the
    // tab order, drawn with the dialog.
    bool addEdit(EditControl& edit, int controlId, const Rect& rect);
    // The edit control added with this id, or nullptr.
    EditControl* edit(int controlId);
    // Moves the focus to the next (or previous) visible, enabled tab stop.
    void moveFocus(bool backwards);

    // The dialog's picture as last painted (32 bits per pixel, client size).
    const Surface& picture() const { return m_picture; }
    // Paints the dialog and its controls now and shows the picture.
    void update();

    // The newest open dialog of a template, or nullptr.
    static Dialog* findOpen(int templateId);
    // The dialog a window belongs to (itself or its nearest dialog parent), or nullptr.
    static Dialog* of(Window* window);

    // Dialog keys: Enter, Escape and Tab for the dialog's windows. Modal loops call it for
    // every message they take; subclasses see them first and call it for the rest. True when
    // the message was handled and is not to be dispatched.
    virtual bool preTranslateMessage(const Message& message);

    LResult windowProc(std::uint32_t message, WParam wParam, LParam lParam) override;

protected:
    // True gives the first tab stop the focus.
    virtual bool onInitDialog() { return true; }
    virtual void onOK() { endDialog(IDOK); }
    virtual void onCancel() { endDialog(IDCANCEL); }
    // WM_COMMAND; false leaves IDOK to onOK and IDCANCEL to onCancel.
    virtual bool onCommand(int controlId, int notifyCode);
    virtual void onPaint(Painter& painter);
    virtual void onTimer(WParam timerId);
    virtual void onDestroy() {}

private:
    bool create();
    void place();
    void open();
    void close();
    void paintPass();
    void showPicture();
    void pollRepaint(std::uint32_t nowMs);
    friend void pollOpenDialogs();
    bool dialogKey(const Message& message);
    bool dragMouse(std::uint32_t message, LParam lParam);
    bool fromDisabledOwner(const Message& message) const;
    std::vector<Window*> tabStops();

    int m_templateId;
    Window* m_owner;
    Window* m_host = nullptr;
    std::string m_title;
    bool m_modal = false;
    bool m_open = false;
    bool m_ended = false;
    int m_result = IDCANCEL;
    bool m_positioned = false;
    Point m_position;
    int m_width = 0;
    int m_height = 0;
    int m_defaultButton = 0;
    int m_dragBand = 0;
    bool m_dragging = false;
    Point m_dragGrip;
    WindowHandle m_focusBefore = 0;
    Surface m_picture;
    Rect m_shownRect;  // hosted: where the picture was last composed into the host
    std::unique_ptr<Presenter> m_presenter;  // own window only
    std::vector<EditControl*> m_edits;
};

// For the application's own message loop: a message for a modeless dialog's window goes
// through the dialog (its keys handled, the rest dispatched); true when it was, so that the
// loop neither dispatches it nor hands it to its own hooks.
bool preTranslateDialogMessage(const Message& message);

}  // namespace plat
