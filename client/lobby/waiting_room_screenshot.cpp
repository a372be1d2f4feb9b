// The screenshot button of the lobby and of the table.
#include <ctime>
#include <string>

#include "core/app/client_core.h"
#include "core/display/screenshot.h"
#include "lobby/lobby_notice.h"
#include "lobby/waiting_room.h"
#include "platform/cursor.h"
#include "platform/encoding.h"

namespace {

// Saves the screen as a JPEG named after the local time and reports the outcome in notice lines.
// Each line picks its own target: the table's list when the screen state is 2 and a table exists,
// the lobby's otherwise.
constexpr std::uint32_t kTableNoticeColor = 0xFFCCCCCC;

std::string LocalTimeFileName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, not the static one that localtime shares.
    localtime_r(&now, &local);
    return ScreenshotFileName(local);
}

// At a table the lines go to the table's notice list.
void ScreenshotNotice(CWaitingRoom& lobby, const std::string& text) {
    CTableLink* table = gClientCore != nullptr ? gClientCore->GetTable() : nullptr;
    if (gScreenState == 2 && table != nullptr) {
        table->AddNoticeMessage(text.c_str(), kTableNoticeColor, kNoticeInfo);
    } else {
        lobby.AddNotice(text.c_str(), kNoticeInfo);
    }
}

}  // namespace

void CWaitingRoom::SaveScreenshot() {
    // Joining with an empty name ends the path in a separator. The notices take CP949 text, hence
    // the conversion.
    const std::string folder = plat::utf8ToCp949((GetCaptureFolder() / "").string());
    const std::string name = LocalTimeFileName();
    plat::setWaitCursor(true);
    std::string written;
    const bool saved = SaveScreenshotJpeg(name.c_str(), &written) == 1;
    // The cursor is restored before the result is looked at, so a failed save does not leave the
    // wait cursor on.
    plat::setWaitCursor(false);
    plat::setSystemCursor(plat::SystemCursor::Arrow);
    if (!saved) {
        ScreenshotNotice(*this, "Screenshot could not be saved.");
        return;
    }
    ScreenshotNotice(*this, "Screenshot has saved.");
    ScreenshotNotice(*this, "Filename : " + plat::utf8ToCp949(written));
    ScreenshotNotice(*this, "Save Path : " + folder);
}
