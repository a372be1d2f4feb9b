/*
 * Runs the common life of the tournament pop-ups. A caller fills the data block with SetData,
 * ShowPopUp raises the busy flag and creates the window, and the derived class then sets the
 * background, buttons and texts. Button clicks go through onCommand to the virtual OK and Cancel
 * handlers, whose defaults end in ClosePopUp, which releases the derived class's resources before
 * the window goes. One counter shared by all instances decides when the busy flag may drop, so it
 * must change in step with m_bShown. DrawScheduleLine stands apart: it is static and touches no
 * pop-up state.
 */
#include "lobby/tournament/tx_popup.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/app/client_core.h"
#include "core/display/text_layer.h"
#include "core/util/fit_text.h"
#include "lobby/tournament/tx_text.h"

namespace {

// Pop-ups of the family shown now: the busy flag stays while one is.
int& ShownCount() {
    // A function-local static is created on first use, so the counter is ready whenever a pop-up
    // first touches it.
    static int count = 0;
    return count;
}

constexpr int kFontSize = 12;

// Ties a state word in a schedule line to the code returned for it and the look of the whole line.
struct StateLook {
    std::string_view state;
    int code;
    plat::ColorRef color;
    bool bold;
};
const StateLook kStateLooks[] = {
    {"종료", CTXPopUp::kScheduleEnded, 0xBCBCBC, false},
    {"대기", CTXPopUp::kScheduleWaiting, 0x616161, false},
    {"진행", CTXPopUp::kScheduleRunning, 0x0251F8, true},
};

// Columns of a schedule line from its rectangle's left.
constexpr int kTimeLeft = 65;
constexpr int kTimeRight = 120;
constexpr int kNameLeft = 121;
constexpr int kNameRight = 244;
constexpr int kStateLeft = 245;

void DrawField(plat::Painter& dc, std::string_view text, plat::Rect box, std::uint32_t format) {
    dc.drawText(text, box, format);
}

}  // namespace

CTXPopUp::CTXPopUp(plat::Window* owner) : plat::Dialog(IDD_EXIT_POPUP, owner) {}

CTXPopUp::~CTXPopUp() {
    if (m_bShown) {
        m_bShown = false;
        --ShownCount();
    }
}

bool CTXPopUp::AnyShown() {
    return ShownCount() > 0;
}

// The first accepted call fixes the size for the object's life. After a first call with 100 bytes,
// one with 40 replaces the first 40 and keeps the other 60, and one with 200 copies only 100.
void CTXPopUp::SetData(const void* source, int length) {
    if (source == nullptr || length <= 0) return;
    if (!m_bDataSized) {
        m_Data.assign(static_cast<std::size_t>(length), 0);
        m_bDataSized = true;
    }
    const std::size_t count = std::min(m_Data.size(), static_cast<std::size_t>(length));
    std::memcpy(m_Data.data(), source, count);
}

// Bytes of out beyond the block are left untouched, so the caller must initialise them first, as
// DataAs does.
void CTXPopUp::CopyData(void* out, std::size_t size) const {
    if (m_Data.empty()) return;
    std::memcpy(out, m_Data.data(), std::min(size, m_Data.size()));
}

bool CTXPopUp::ShowPopUp(int, plat::Window* parent) {
    // Shown again: the first window goes as if the waiting room closed it, never through a
    // button (a type-1 message would end the client).
    if (m_bShown) ClosePopUp(kResultOther);
    if (parent != nullptr && parent->exists()) parent->setFocus();
    SetBusy(true);
    m_bModal = false;
    m_bShown = true;
    ++ShownCount();
    if (createModeless()) return true;
    m_bShown = false;
    --ShownCount();
    // A failed creation must not free the lobby's mouse while another pop-up is up: with one other
    // shown the count falls from 2 to 1 and the flag stays.
    SetBusy(AnyShown());
    return false;
}

void CTXPopUp::ClosePopUp(int result) {
    m_nCloseResult = result;
    // The count drops only if this pop-up was counted, so closing twice cannot take away another
    // one's share. It must drop before AnyShown is asked, or the last pop-up would keep the flag
    // raised.
    if (m_bShown) {
        m_bShown = false;
        --ShownCount();
    }
    SetBusy(AnyShown());
    DestroyControls();
    endDialog(result);
    destroy();
}

bool CTXPopUp::onCommand(int controlId, int notifyCode) {
    if (notifyCode != plat::BN_CLICKED) return false;
    if (controlId == plat::IDOK) {
        OnOkButton();
        return true;
    }
    if (controlId == plat::IDCANCEL) {
        OnCancelButton();
        return true;
    }
    return false;
}

void CTXPopUp::SetBackground(const char* file, const plat::Rect& size, bool centre) {
    if (!m_bBackTried) {
        m_bBackTried = true;
        m_bmpBack = plat::Bitmap::loadFile(file);
    }
    // Without an existing owner this stays all zero, so positions are then reckoned from the
    // screen's origin.
    plat::Rect main{0, 0, 0, 0};
    if (plat::Window* mainWnd = owner(); mainWnd != nullptr && mainWnd->exists()) {
        const plat::Point origin = mainWnd->clientToScreen({0, 0});
        main = {origin.x, origin.y, origin.x + mainWnd->rect().width(),
                origin.y + mainWnd->rect().height()};
    }
    const int width = size.width();
    const int height = size.height();
    // For a main window 1024 wide at screen x 100 and a pop-up 353 wide, the centred left is 100 +
    // 671 / 2 = 435.
    const plat::Point at = centre ? plat::Point{main.left + (main.width() - width) / 2,
                                                main.top + (main.height() - height) / 2}
                                  : plat::Point{main.left + size.left, main.top + size.top};
    m_rcPlacement = {at.x, at.y, at.x + width, at.y + height};
    setSize(width, height);
    plat::Point position = at;
    // A hosted window is positioned relative to its host, so the host's origin is taken off;
    // m_rcPlacement keeps the screen coordinates.
    if (isHosted()) {
        const plat::Point hostOrigin = host()->clientToScreen({0, 0});
        position = {at.x - hostOrigin.x, at.y - hostOrigin.y};
    }
    setPosition(position.x, position.y);
}

bool CTXPopUp::CreateButton(CSkinButton& button, int controlId, const plat::Rect& rect,
                            const ButtonImages& images) {
    if (!button.Create(*this, controlId, rect)) return false;
    button.LoadBitmaps(images[0], images[1], images[2]);
    return true;
}

void CTXPopUp::PaintBackground(plat::Painter& painter) const {
    if (m_bmpBack.valid()) painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
}

int CTXPopUp::DrawScheduleLine(plat::Painter& dc, std::string_view text, const plat::Rect& rect,
                               std::uint32_t format) {
    const ScheduleFields fields = SplitScheduleLine(text);
    const std::string line(text);
    const std::string date(fields.date);
    const std::string time(fields.time);
    SetTraceMessage("text:%s", line.c_str());
    SetTraceMessage("nDateCount:%d %s", static_cast<int>(date.size()), date.c_str());
    SetTraceMessage("nTimeCount:%d %s", static_cast<int>(time.size()), time.c_str());

    // The name needs a writable, zero-terminated copy because FitTextWithDots shortens it in
    // place; at most 255 bytes are taken.
    char name[256] = {};
    fields.name.copy(name, sizeof name - 1);
    int code = kScheduleNone;
    // The look is set before anything is drawn, so all four fields share it. An unknown state
    // returns kScheduleNone, keeps the painter's current colour and font, and leaves the name
    // unshortened.
    for (const StateLook& look : kStateLooks) {
        if (fields.state != look.state) continue;
        code = look.code;
        dc.setTextColor(look.color);
        dc.setFont(GetTextFont(kFontSize, look.bold));
        if (const plat::RasterFont* font = dc.font()) {
            FitTextWithDots(name, sizeof name, kNameRight - kNameLeft, *font);
        }
        break;
    }
    // Only the date uses the caller's format and the full rectangle; the other fields have fixed
    // columns.
    DrawField(dc, fields.date, rect, format);
    DrawField(dc, fields.time,
              {rect.left + kTimeLeft, rect.top, rect.left + kTimeRight, rect.bottom}, 0);
    DrawField(dc, name, {rect.left + kNameLeft, rect.top, rect.left + kNameRight, rect.bottom}, 0);
    DrawField(dc, fields.state, {rect.left + kStateLeft, rect.top, rect.right, rect.bottom}, 0);
    return code;
}
