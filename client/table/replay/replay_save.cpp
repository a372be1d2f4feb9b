// Saving the recorded hand: the replay file beside its index, written whole or not at all.
#include <cstdio>
#include <string>
#include <system_error>

#include "core/app/reg_key_holder.h"
#include "core/app/web_settings.h"
#include "platform/cursor.h"
#include "platform/file_bytes.h"
#include "platform/paths.h"
#include "replay/replay_index.h"
#include "replay/replay_text.h"
#include "replay/strict_xml.h"
#include "table/replay/replay_recorder.h"
#include "table/replay/replay_text_bounds.h"
#include "table/rule/game_rule_hdm.h"

namespace {

// Shared by the saved and the not-saved notices.
constexpr std::uint32_t kNoticeColor = 0xFFCCCCCC;

// The wait cursor while the files are written, then the cursor shown before.
class WaitCursor {
public:
    // The initializer runs before the body, so the member holds the cursor from before the wait.
    WaitCursor() : m_pBefore(plat::Cursor::current()) { plat::setWaitCursor(true); }
    ~WaitCursor() {
        plat::setWaitCursor(false);
        if (m_pBefore != nullptr) m_pBefore->set();
    }
    // A copy would restore the cursor a second time, perhaps in the middle of the wait.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    // Borrowed, never deleted here; null means there is nothing to put back.
    const plat::Cursor* m_pBefore;
};

std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace

ReplayPlace ClientReplayPlace() {
    ReplayPlace place;
    // The program folder, not the folder current now: the table is built before the client
    // makes the program folder its current folder, and the viewer lists the program folder's.
    place.folder = plat::programFolder();
    CRegKeyHolder key;
    key.Open();
    // The fallback is a plain argument, so the web settings are loaded even when the setting is
    // present.
    place.xmlns = key.GetString("ReplayXmlns", LoadWebSettings().m_strHomePageUrl);
    // The function is handed over, not its result, so each save reads the clock anew.
    place.localTime = LocalNow;
    return place;
}

// Checks the hand, reads the temp file, writes head and body to a part file, renames that and
// rebuilds the index. Each failure before the rename is done goes through ReportFailure and
// returns false.
bool CReplayRecorder::SaveReplayFile() {
    // EndResult closes the root of a recorded hand only, so a hand still in play or one seen from
    // its middle stops here.
    if (!m_bRootClosed) {
        ReportFailure("no finished hand");
        return false;
    }
    if (m_Writer.HasLostLine()) {
        ReportFailure("a line of the hand was lost");
        return false;
    }
    // Read once, so that the file name and the summary's date show the same second.
    const std::tm time = m_Place.localTime ? m_Place.localTime() : LocalNow();
    // Read before the folder is made, so a hand that cannot be read leaves no new folder behind.
    const auto body = plat::readFileBytes(GetReplayTempName(), kMaxReplayBytes);
    if (!body) {
        ReportFailure("the recorded hand cannot be read");
        return false;
    }
    const std::filesystem::path folder = ReplayFolder();
    std::error_code error;
    // A folder that already exists is no error here.
    std::filesystem::create_directories(folder, error);
    if (error) {
        ReportFailure("the replay folder cannot be made");
        return false;
    }
    // Lasts until the function returns, so it covers the index too; the refusals above leave the
    // cursor alone.
    WaitCursor wait;
    const std::string fileName = "Corvantile_" + ReplayFileStamp(time) + ".kvr";
    const std::filesystem::path path = folder / fileName;
    // `+=` adds to the name without a separator, giving "….kvr.part". Being in the same folder,
    // the part file can be renamed without copying data.
    std::filesystem::path part = path;
    part += ".part";
    // A view into `body`, which must live until WriteReplayFile returns.
    const std::string_view bytes(reinterpret_cast<const char*>(body->data()), body->size());
    if (!WriteReplayFile(part, bytes, time)) {
        ReportFailure("the file cannot be written");
        return false;
    }
    // Replaces a file of the same name, so of two saves within one second the later one stays.
    std::filesystem::rename(part, path, error);
    if (error) {
        // Overwrites `error`, which is no longer needed: the report below has a fixed text.
        std::filesystem::remove(part, error);
        ReportFailure("the file cannot be written");
        return false;
    }
    ReportSaved(fileName);
    // The replay is already in place, so a failed index is traced and the save still counts.
    if (!MakeReplayIndex(folder)) Trace("replay index not written in %s", folder.c_str());
    return true;
}

// Writes the XML declaration, the root's start tag and the summary comment, then the recorded
// lines, whose last one is the end tag from EndResult.
bool CReplayRecorder::WriteReplayFile(const std::filesystem::path& part, std::string_view body,
                                      const std::tm& time) {
    const ReplaySummaryTexts& summary = m_ReplaySummary;
    const GameStatusHead& status = m_Rule.m_GameStatusHDM;
    const char* channel = m_Links.lobby->GetChannelName();
    // Worked out at save time from the lobby and the table's status, while the other summary
    // fields were gathered during the hand.
    const std::string roomKind =
        ReplayRoomKind(m_Links.lobby->IsTournamentChannel(), channel != nullptr ? channel : "",
                       status.Option() == 4, status.Ante());
    // The comment holds five lines in this order: date, room kind, number of players, winner,
    // ranking.
    const std::string head =
        std::string("<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\r\n") +
        "<corvantile-replay xmlns=\"" + EscapeReplayText(m_Place.xmlns, kReplayXmlnsBytes) +
        "\">\r\n<!--\r\n" +
        ReplaySummaryText(ReplayDateText(time), ReplaySummaryTexts::kDateBytes) + "\r\n" +
        roomKind + "\r\n" + std::to_string(summary.listedPlayers) + "\r\n" + summary.winner +
        "\r\n" + summary.ranking + "\r\n-->\r\n";
    std::FILE* file = std::fopen(part.c_str(), "wb");
    if (file == nullptr) return false;
    // A short write of the head skips the body.
    const bool written = std::fwrite(head.data(), 1, head.size(), file) == head.size() &&
                         std::fwrite(body.data(), 1, body.size(), file) == body.size();
    // Closing flushes what is still buffered, so a full disk may show only here. It runs after a
    // failed write as well.
    const bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    // A part file of ours that is not whole goes at once.
    std::error_code error;
    std::filesystem::remove(part, error);
    return false;
}

void CReplayRecorder::ReportSaved(const std::string& fileName) {
    std::error_code error;
    const std::string savePath = std::filesystem::absolute(ReplayFolder(), error).string() + "/";
    char text[1024];
    std::snprintf(text, sizeof text, "Replay file has saved as '%s'", fileName.c_str());
    m_Links.screen->AddNoticeMessage(text, kNoticeColor, 0);
    std::snprintf(text, sizeof text, "Save Path : %s", savePath.c_str());
    m_Links.screen->AddNoticeMessage(text, kNoticeColor, 0);
}

// The reason goes to the trace; the player sees the same notice for every failure.
void CReplayRecorder::ReportFailure(const char* why) {
    Trace("replay not saved: %s", why);
    m_Links.screen->AddNoticeMessage("Replay file has not been saved.", kNoticeColor, 0);
}
