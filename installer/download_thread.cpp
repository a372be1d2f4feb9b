/*
 * Downloads one file or the marked entries of a patch list on a worker thread. InitInstance picks
 * the mode, Fetch repeats a file's attempts while no connection is made, and Exchange runs one
 * request whose body a Receiver checks and stores. Errors travel as exceptions up to InitInstance,
 * which turns them into m_strError and posts the end message. No lock guards the settings the
 * worker reads, so they must be in place before CreateThread; afterwards Cancel and Join steer it.
 */
#include "installer/download_thread.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "atomic_file/atomic_file.h"
#include "installer/folder_tree.h"
#include "installer/installer_messages.h"
#include "installer/installer_utils.h"
#include "installer/posted_text.h"
#include "installer/safe_path.h"
#include "platform/trace.h"

namespace {

// Joined directly between the port and the remote path, so it needs both its slashes.
constexpr const char* kPatchFolder = "/Holdem/Patch/";
constexpr const char* kUserAgent = "CorvantileInstaller";
constexpr size_t kBlockSize = 8192;

// A failure of the download, carrying its text; thrown inside the worker only.
class DownloadFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The line break ending these texts becomes a space in InitInstance.
std::string UnableToCreate(const std::string& path) {
    return "Unable to create file " + path + "\n";
}

std::string UnexpectedSize(const std::filesystem::path& path) {
    return "Unexpected size of file " + path.string() + "\n";
}

std::string FileError(const std::filesystem::path& path) {
    return "File Error " + std::to_string(errno) + " " + path.string() + "\n";
}

// Bytes outside the unreserved set are escaped; "/" separates the folders.
std::string EscapePath(std::string_view path) {
    // A space (0x20) becomes "%20" and a percent sign "%25", so "a b.zip" is sent as "a%20b.zip".
    // The byte is unsigned because isalnum is undefined for negative values, and the 0x80 test
    // escapes high bytes even where the locale calls them letters.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 && byte < 0x80) {
            escaped += c;
        } else if (std::strchr("-._~/", c) != nullptr) {
            escaped += c;
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 0x0F];
        }
    }
    return escaped;
}

}  // namespace

// Receives one response: checks its status, writes its body in blocks of 8 KiB under a
// temporary name and posts the progress after each block.
class CDownloadThread::Receiver : public plat::HttpResponseSink {
public:
    Receiver(CDownloadThread& worker, std::filesystem::path path)
        : m_Worker(worker), m_Path(std::move(path)) {}

    // A refusal leaves its reason in m_strError, which Exchange throws when the outcome is
    // Stopped.
    bool onStatus(int status, std::int64_t contentLength) override {
        if (status != 200) {
            m_strError = "file not found";
            return false;
        }
        // Tested before the file is created, so an oversized answer leaves nothing on disk. A
        // length that is too small passes here and is caught in Finish when the exact size is
        // known.
        if (contentLength > Limit()) {
            plat::trace("download of %s refused: %jd bytes announced, at most %jd wanted",
                        m_Path.c_str(), static_cast<std::intmax_t>(contentLength),
                        static_cast<std::intmax_t>(Limit()));
            m_strError = UnexpectedSize(m_Path);
            return false;
        }
        if (!m_File.Create(m_Path)) {
            m_strError = UnableToCreate(m_Path.string());
            return false;
        }
        return true;
    }

    bool onBody(const char* data, size_t size) override {
        // Counted before anything is copied: with a limit of 10000, pieces of 6000 and 5000 bytes
        // stop at the second, none of which is stored.
        m_nReceived += static_cast<std::int64_t>(size);
        if (m_nReceived > Limit()) {
            plat::trace("download of %s stopped: more than %jd bytes", m_Path.c_str(),
                        static_cast<std::intmax_t>(Limit()));
            m_strError = UnexpectedSize(m_Path);
            return false;
        }
        // Pieces of any size are regrouped into full blocks. A first piece of 10000 bytes writes
        // one block of 8192 and leaves 1808 waiting for the next piece or for Finish.
        while (size != 0) {
            const size_t part = std::min(size, m_Block.size() - m_nFill);
            std::memcpy(m_Block.data() + m_nFill, data, part);
            m_nFill += part;
            data += part;
            size -= part;
            if (m_nFill == m_Block.size() && !WriteBlock()) return false;
        }
        return true;
    }

    // Writes what is left and renames the file into place.
    void Finish() {
        // The rest must be written before the size is compared, since m_File.Size() counts only
        // what was handed to the file. A throw before the rename leaves the real name untouched.
        if (m_nFill != 0 && !WriteBlock()) throw DownloadFailure(m_strError);
        const std::int64_t expected = m_Worker.m_nExpectedSize;
        if (expected > 0 && m_File.Size() != expected)
            throw DownloadFailure(UnexpectedSize(m_Path));
        if (!m_File.Commit()) throw DownloadFailure(FileError(m_Path));
    }

    const std::string& Error() const { return m_strError; }

private:
    // The most bytes the body may have.
    std::int64_t Limit() const {
        // A known size is also the limit; without one, m_nSizeLimit bounds the body and Finish
        // skips its exact comparison.
        return m_Worker.m_nExpectedSize > 0 ? m_Worker.m_nExpectedSize : m_Worker.m_nSizeLimit;
    }

    bool WriteBlock() {
        if (!m_File.Write(m_Block.data(), m_nFill)) {
            m_strError = FileError(m_Path);
            return false;
        }
        // Counts written bytes, unlike m_nReceived, which runs ahead by what still waits in the
        // block.
        m_nTotal += static_cast<std::int64_t>(m_nFill);
        m_nFill = 0;
        const std::int64_t expected = m_Worker.m_nExpectedSize;
        if (expected > 0) {
            // With 10000 bytes expected, the first block gives 81.92, posted as 81. Without an
            // expected size there is no percentage and nothing is posted.
            const double percentage =
                static_cast<double>(m_nTotal) * 100.0 / static_cast<double>(expected);
            m_Worker.PostProgress(1, static_cast<int>(std::min(percentage, 100.0)));
        }
        return true;
    }

    CDownloadThread& m_Worker;
    std::filesystem::path m_Path;
    // Destroyed with the receiver, which removes the temporary file of a download that did not
    // finish.
    AtomicFile m_File;
    std::array<char, kBlockSize> m_Block{};
    size_t m_nFill = 0;
    std::int64_t m_nReceived = 0;
    std::int64_t m_nTotal = 0;
    std::string m_strError;
};

// The base folder counts only for entries with a subfolder; the others lie directly in the save
// folder. DownloadList uses the result for both the remote and the local path.
std::string ListDownloadFolder(const CPatchEntry& entry, std::string_view baseDir) {
    return entry.subfolder.empty() ? "" : JoinPath(baseDir, EntryFolder(entry));
}

CDownloadThread::CDownloadThread() {
    std::error_code error;
    // The default until another folder is set; on an error the path is left empty and nothing is
    // thrown.
    m_strSaveDir = std::filesystem::current_path(error);
}

CDownloadThread::~CDownloadThread() {
    // Cancelling first keeps Join from waiting out the whole download. The join itself is needed
    // because the worker uses this object, and destroying a joinable std::thread ends the program.
    Cancel();
    Join();
}

bool CDownloadThread::CreateThread() {
    // A worker that has ended stays joinable until Join, so a new start is refused until then.
    if (m_Thread.joinable()) return false;
    std::error_code error;
    // Fixed before the worker starts, so a later change of the current folder cannot redirect the
    // files.
    m_strSaveDir = std::filesystem::absolute(m_strSaveDir, error);
    if (error) return false;
    try {
        m_Thread = std::thread([this] { InitInstance(); });
    } catch (const std::system_error& failure) {
        plat::trace("download worker not started: %s", failure.what());
        return false;
    }
    return true;
}

void CDownloadThread::Cancel() {
    m_hCancelEvent.set();
}

void CDownloadThread::Join() {
    if (m_Thread.joinable()) m_Thread.join();
}

void CDownloadThread::InitInstance() {
    if (m_hCancelEvent.isSet()) {
        m_strError = "\"" + m_strRemoteFile + "\" download cancelled.\n";
    } else {
        try {
            // A local file name selects the single download even when a patch list is set.
            if (m_strLocalFile.empty() && m_pPatchList != nullptr) {
                DownloadList();
            } else {
                DownloadSingle();
            }
        } catch (const std::exception& failure) {
            // A DownloadFailure's text, or what the library reports (out of memory).
            m_strError = failure.what();
        }
    }
    // The text becomes one line: "a\r\nb" turns into "a b".
    std::erase(m_strError, '\r');
    std::replace(m_strError.begin(), m_strError.end(), '\n', ' ');
    // The event is tested as well because a cancelled exchange throws an empty text. A cancel that
    // arrives after the last file also counts as failure, though the files already renamed stay.
    m_bFailed = !m_strError.empty() || m_hCancelEvent.isSet();
    if (m_bFailed) plat::trace("download failed: %s", m_strError.c_str());
    // The result is stored before this point, so it can be read after Join even without a window.
    if (m_pNotifyWnd == 0) return;
    // The message carries this object's address and is posted while the thread is still ending, so
    // the object must outlive its handling.
    plat::postMessage(m_pNotifyWnd, WM_DOWNLOAD_DONE, reinterpret_cast<plat::WParam>(this),
                      m_bFailed ? 0 : kDownloadSucceeded);
}

void CDownloadThread::DownloadSingle() {
    // Both names become part of a local path, so they are checked before any folder is made.
    if (!IsSafeRelativePath(m_strRemoteFile) || !IsSafePathComponent(m_strLocalFile)) {
        throw DownloadFailure("Unable to open remote file " + m_strRemoteFile + "\n");
    }
    // A remote name with folders is stored under the same folders.
    const size_t slash = m_strRemoteFile.rfind('/');
    // The slash is kept: "maps/a.zip" gives "maps/", and a name without folders gives an empty
    // text.
    m_strLocalDir = slash == std::string::npos ? "" : m_strRemoteFile.substr(0, slash + 1);
    if (!CreateFolderPath(m_strSaveDir, m_strLocalDir)) {
        throw DownloadFailure(UnableToCreate(m_strLocalDir + m_strLocalFile));
    }
    PostStatus("Connect...\n");
    Fetch(m_strRemoteFile, m_strSaveDir / m_strLocalDir / m_strLocalFile, m_strLocalFile);
    PostStatus("Download complete\n");
}

void CDownloadThread::DownloadList() {
    PostStatus("Connect...\n");
    // Entries are fetched in order and the first failure ends the list; files finished before it
    // remain in place.
    for (const CPatchEntry& entry : *m_pPatchList) {
        if (!entry.needsDownload) continue;
        const std::string folder = ListDownloadFolder(entry, m_strBaseDir);
        const std::string remotePath = JoinPath(folder, entry.remoteName);
        const auto localPath = JoinInside(m_strSaveDir, JoinPath(folder, entry.localName));
        // The server version names one folder of its own.
        const bool safeBase = entry.subfolder.empty() || IsSafePathComponent(m_strBaseDir);
        // The base folder is checked only where it is used. CreateFolderPath stands last, so no
        // folder is made for a refused name.
        if (!safeBase || !localPath || !IsSafeRelativePath(remotePath) ||
            !CreateFolderPath(m_strSaveDir, folder)) {
            throw DownloadFailure(UnableToCreate(JoinPath(folder, entry.localName)));
        }
        // Must be set before Fetch, as the receiver's limit, its final comparison, the progress
        // and the status text all read it.
        m_nExpectedSize = entry.downloadSize;
        Fetch(remotePath, *localPath, entry.listedName);
    }
    PostStatus("Download complete\n");
}

void CDownloadThread::Fetch(const std::string& remotePath, const std::filesystem::path& localPath,
                            const std::string& statusName) {
    // Only a missing connection comes back as false; other failures throw straight through. With
    // m_nAttempts at 3 there are up to three exchanges and two waits, and at 0 there is still one
    // exchange.
    for (int attempt = 1;; ++attempt) {
        std::string message;
        if (Exchange(remotePath, localPath, statusName, message)) {
            m_bConnected = true;
            return;
        }
        // Once the server has answered, a lost connection is not tried again.
        if (m_bConnected || attempt >= m_nAttempts) throw DownloadFailure(message);
        // A delay of 5 waits 5000. A negative one is raised to 0, since the unsigned cast would
        // make it enormous. A cancel ends the wait early and gives up with the last message.
        if (m_hCancelEvent.wait(static_cast<std::uint32_t>(std::max(m_nRetryDelay, 0)) * 1000u)) {
            throw DownloadFailure(message);
        }
    }
}

bool CDownloadThread::Exchange(const std::string& remotePath,
                               const std::filesystem::path& localPath,
                               const std::string& statusName, std::string& message) {
    const std::string server = m_strScheme + "://" + m_strHost + ":" + std::to_string(m_nPort);
    plat::HttpRequest request;
    // Only the address is escaped; the referer carries the path as it stands.
    request.url = server + EscapePath(kPatchFolder + remotePath);
    request.referer = server + kPatchFolder + remotePath;
    request.userAgent = kUserAgent;
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    // Zero or less leaves the request's own timeouts as they are.
    if (m_nTimeout > 0) {
        request.connectTimeoutMs = static_cast<std::uint32_t>(m_nTimeout);
        request.idleTimeoutMs = static_cast<std::uint32_t>(m_nTimeout);
    }
    // The same event ends the wait in Fetch, so one Cancel reaches the worker in either place.
    request.cancel = &m_hCancelEvent;

    PostStatus(statusName + "[" + FormatThousands(m_nExpectedSize) + " bytes]");
    // New for each attempt, so counters, block and temporary file start afresh.
    Receiver receiver(*this, localPath);
    const plat::HttpResult result = m_Inet.get(request, receiver);
    switch (result.outcome) {
        case plat::HttpResult::Outcome::Complete:
            // Receiving everything is not yet success: Finish throws when the size is wrong or the
            // rename fails.
            receiver.Finish();
            return true;
        case plat::HttpResult::Outcome::NoConnection:
            message = result.message + "\n";
            return false;
        case plat::HttpResult::Outcome::Stopped:
            throw DownloadFailure(receiver.Error());
        case plat::HttpResult::Outcome::Cancelled:
            // Failure without a text of its own.
            throw DownloadFailure("");
        case plat::HttpResult::Outcome::Failed:
            break;
    }
    // The library's own text goes only to the trace; the error shown carries just its number.
    plat::trace("download of %s: %s", remotePath.c_str(), result.message.c_str());
    throw DownloadFailure("Internet Exception Error " + std::to_string(result.errorCode) + "\n");
}

void CDownloadThread::PostStatus(std::string text) {
    PostTextMessage(m_pNotifyWnd, WM_DOWNLOAD_STATUS, reinterpret_cast<plat::WParam>(this),
                    std::move(text));
}

void CDownloadThread::PostProgress(int highWord, int percentage) {
    if (m_pProgressWnd == 0) return;
    // The percentage fills the low 16 bits and highWord the bits above: 1 and 81 give 65536 + 81 =
    // 65617. The mask keeps the percentage from spilling into the upper part.
    const auto lParam = static_cast<plat::LParam>((highWord << 16) | (percentage & 0xFFFF));
    plat::postMessage(m_pProgressWnd, WM_DOWNLOAD_PROGRESS, reinterpret_cast<plat::WParam>(this),
                      lParam);
}
