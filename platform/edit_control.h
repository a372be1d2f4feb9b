#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/edit_lines.h"
#include "platform/message_queue.h"
#include "platform/raster_font.h"
#include "platform/rect.h"
#include "platform/surface.h"

namespace plat {

// The desktop's clipboard as the edit control uses it; tests give a fake.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string getUtf8() = 0;
    virtual void setUtf8(std::string_view utf8) = 0;
};
// SDL's clipboard.
Clipboard& systemClipboard();

class Window;

// The colours of selected text and its background (0x00RRGGBB).
inline constexpr std::uint32_t kEditSelectionBack = 0x3399FF;
inline constexpr std::uint32_t kEditSelectionText = 0xFFFFFF;

// Keys the edit control acts on itself; every key still reaches the application as a message.
// Up and Down act in a multi-line box only; NewLine (Enter) only in one that wants it.
enum class EditKey {
    Left,
    Right,
    Home,
    End,
    Backspace,
    Delete,
    SelectAll,
    Copy,
    Cut,
    Paste,
    Up,
    Down,
    NewLine
};

// The edit key of a key-down message (virtual key, Shift and Ctrl held), and whether it
// extends the selection; nothing for keys the box leaves alone.
struct EditKeyPress {
    EditKey key;
    bool shift;
};
std::optional<EditKeyPress> editKeyFor(int virtualKey, bool shift, bool ctrl);

// A text box drawn by the layer over the presented frame at its rectangle: caret, selection,
// clipboard, a password mode, colours and text input with input-method composition. Its text
// is CP949; the limit counts CP949 bytes and never splits a double-byte character. A box is
// single-line unless made multi-line: its text then keeps CR LF line ends and wraps at the
// box's width, and the view scrolls down and up to keep the caret's line shown.
class EditControl {
public:
    static constexpr int kDefaultLimit = 30000;

    EditControl();
    ~EditControl();
    EditControl(const EditControl&) = delete;
    EditControl& operator=(const EditControl&) = delete;

    // Makes the box a child window of its top-level window: the mouse over it and the
    // keyboard focus then go to the box itself, as with any child window. Without one (in
    // tests) the box keeps its focus by itself.
    bool attach(Window& topLevel);
    // The box's child window once attached, else nullptr.
    Window* window() const;
    // A box inside a dialog is drawn with the dialog's picture, not over the presented frame.
    void setDrawnByParent(bool on);
    bool drawnByParent() const { return m_drawnByParent; }
    // Rectangle in the client coordinates of its top-level window.
    void setRect(const Rect& rect);
    const Rect& rect() const { return m_rect; }
    void show(bool visible);
    bool visible() const { return m_visible; }
    // The top-level window (SDL window id) whose input and picture it belongs to; 0 any.
    void setOwnerWindow(std::uint32_t sdlWindowId) { m_ownerWindow = sdlWindowId; }
    std::uint32_t ownerWindow() const { return m_ownerWindow; }

    // A limit of 0 or less gives the default; text already longer is cut.
    void setLimit(int bytes);
    int limit() const { return m_limit; }
    void setText(std::string_view cp949);
    const std::string& text() const { return m_text; }
    // Copies at most size - 1 bytes (never half a character) and a NUL; the bytes copied.
    int getText(char* buffer, int size) const;

    // Multi-line: line breaks kept (a lone CR or LF becomes CR LF), lines wrapped at the box's
    // width; with wantReturn, Enter starts a new line instead of reaching the dialog. Back to
    // single-line, the text loses its line breaks.
    void setMultiLine(bool on, bool wantReturn = true);
    bool multiLine() const { return m_multiLine; }
    // Enter belongs to the box (a dialog leaves it to the box).
    bool wantsReturn() const { return m_multiLine && m_wantReturn; }
    // The display line shown at the top of a multi-line box (as last drawn).
    int firstShownLine() const { return m_firstLine; }
    // The display line the caret is on (0 in a single-line box).
    int caretLine() const;
    // Where the input method's candidate window goes, in the client coordinates of the box's
    // top-level window: the caret (with what is being composed) on its line in a multi-line
    // box, one line high; the whole box otherwise. Handed to the input method whenever the
    // focused box's caret moves.
    Rect inputRect() const;

    // Ignored by a multi-line box.
    void setPassword(bool on) { m_password = on; }
    bool password() const { return m_password; }
    // COLORREF values 0x00BBGGRR.
    void setColors(std::uint32_t textColor, std::uint32_t backColor);
    std::uint32_t textColor() const { return m_textColor; }
    std::uint32_t backColor() const { return m_backColor; }
    // The font is not owned; null draws with defaultEditFont().
    void setFont(const RasterFont* font) {
        if (font != m_font) changed();
        m_font = font;
    }
    // Makes the next present draw the box again.
    void invalidate() { changed(); }
    void setClipboard(Clipboard* clipboard) { m_clipboard = clipboard; }

    // Keyboard focus: at most one edit control holds it. Taking it away from an attached box
    // gives it to the box's top-level window.
    void focus();
    static void clearFocus();
    bool hasFocus() const { return s_focused == this; }
    static EditControl* focused() { return s_focused; }

    // Input, in CP949 after conversion from what the desktop sends.
    void keyDown(EditKey key, bool shift);
    void textInput(std::string_view utf8);
    void textEditing(std::string_view utf8);
    const std::string& composition() const { return m_composition; }
    // Places the caret at the character under x (client coordinates).
    void click(int x, bool shift);
    // Also picks the display line under y in a multi-line box.
    void click(int x, int y, bool shift);

    int caret() const { return m_caret; }
    std::string_view selectedText() const;
    // What the box shows: the text, or one '*' a character in password mode.
    std::string shownText() const;

    // Draws the box onto the presented picture.
    void draw(Surface& target, std::uint32_t nowMs);
    // True when the box would now look other than it was last drawn (text, caret, blink).
    bool needsRepaint(std::uint32_t nowMs) const;

    // Every visible control of the window that is drawn over the presented frame.
    static std::vector<EditControl*> visibleControls(std::uint32_t sdlWindowId);

    // Messages of the box's child window.
    LResult onMessage(std::uint32_t message, WParam wParam, LParam lParam);

    // Tells the input method where the caret now is, while the box has the keyboard: also
    // when the box moved with its dialog.
    void followCaret();

private:
    class BoxWindow;
    void gainFocus();
    void loseFocus();
    void replaceSelection(std::string_view cp949);
    int unitLength(int pos) const;
    int previousBoundary(int pos) const;
    int nextBoundary(int pos) const;
    void moveCaret(int pos, bool shift);
    // A rectangle in the box's coordinates moved to those of its top-level window.
    Rect inTopLevel(const Rect& rect) const;
    // Multi-line parts (edit_control_lines.cpp).
    // The lines as shown: the text with the composition at the caret, the caret after the
    // composition, its line and the first line shown (scrolled to keep the caret's in view).
    struct ShownLines {
        std::string text;
        std::vector<EditLine> lines;
        int caret = 0;
        int caretLine = 0;
        int firstLine = 0;
    };
    ShownLines shownLines() const;
    std::string acceptedText(std::string_view cp949) const;
    std::vector<EditLine> lines(std::string_view shown) const;
    Rect inner() const;
    void moveByLines(int delta, bool shift);
    void moveInLine(bool toEnd, bool shift);
    void drawLines(Surface& target, const Rect& box);
    void copySelection();
    void changed();
    const RasterFont* font() const;

    Rect m_rect;
    bool m_visible = false;
    std::uint32_t m_ownerWindow = 0;
    int m_limit = kDefaultLimit;
    std::string m_text;
    std::string m_composition;  // CP949, shown at the caret, not yet part of the text
    int m_caret = 0;
    int m_anchor = 0;
    bool m_password = false;
    bool m_multiLine = false;
    bool m_wantReturn = false;
    bool m_caretAtLineEnd = false;  // at a wrapped line's end rather than the next line's start
    int m_goalX = -1;               // x kept while the caret moves up and down
    int m_firstLine = 0;
    std::uint32_t m_textColor = 0x000000;
    std::uint32_t m_backColor = 0xFFFFFF;
    const RasterFont* m_font = nullptr;
    Clipboard* m_clipboard = nullptr;
    bool m_changed = true;
    bool m_drawnByParent = false;
    int m_drawnBlink = -1;
    std::unique_ptr<BoxWindow> m_window;

    static EditControl* s_focused;
};

// The default font of edit controls (the desktop's sans face, 13 pixels); null when no
// face can be opened.
const RasterFont* defaultEditFont();

// Draws every visible edit control of the window onto the picture and adds their rectangles
// to those being shown; called by the presenter after each frame is copied.
void drawEditOverlays(std::uint32_t sdlWindowId, Surface& shown, std::vector<Rect>& rects,
                      std::uint32_t nowMs);

}  // namespace plat
