/*
 * Runs the patcher as a chain of numbered steps, with m_nStep holding the one to run next.
 * Requesting a download stores the step that follows it; when the worker reports its end,
 * OnDownloadDone sends WM_NEXT_STEP and OnNextStep makes the matching call. A failed download
 * diverts the chain to step 1. Steps 2 and 3 request and read the version, 4 and 5 request and
 * check the list, and step 5 may open the install dialog. The version must be read before the list
 * is requested, because it names both the folder on the server and the local one.
 */
#include "installer/patcher_dlg.h"

#include <system_error>

#include "installer/folder_tree.h"
#include "installer/install_folder_dlg.h"
#include "installer/install_progress_dlg.h"
#include "installer/installer_app.h"
#include "installer/installer_art.h"
#include "installer/installer_messages.h"
#include "installer/installer_utils.h"
#include "installer/patch_server.h"
#include "installer/patcher_registry.h"
#include "installer/posted_text.h"
#include "installer/version_file.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/timer.h"
#include "platform/trace.h"

namespace {

constexpr plat::WParam TIMER_BLINK = 1;
constexpr std::uint32_t kBlinkMs = 500;
constexpr plat::Rect kBlinkRect{7, 31, 254, 46};

constexpr const char* kVersionFile = "version.txt";
constexpr const char* kPatchListFile = "PatchList.ini";

// Every creator of a download worker gives it these.
constexpr int kAttempts = 1;
constexpr int kRetryDelaySeconds = 10;
constexpr int kTimeoutMs = 10000;

}  // namespace

CPatcherDlg::CPatcherDlg(plat::Settings& settings)
    : plat::Dialog(IDD_PATCHER, nullptr), m_Settings(settings), m_FreeSpace(GetDiskFreeBytes) {
    m_bmpBack = LoadInstallerBitmap(IDB_PATCHER_BACK);
    m_bmpBlinkA = LoadInstallerBitmap(IDB_PATCHER_BLINK_A);
    m_bmpBlinkB = LoadInstallerBitmap(IDB_PATCHER_BLINK_B);
}

CPatcherDlg::~CPatcherDlg() {
    // A dialog that never opened has nothing to stop; one that did stopped it when it went.
    m_pDownload.reset();
    DropPostedTexts(handle());
}

bool CPatcherDlg::onInitDialog() {
    SetInstallerIcon(*this);
    setTitle("Corvantile Patcher");
    setPosition(0, 0);
    setSize(m_bmpBack.width(), m_bmpBack.height());
    LoadRegistry();
    std::error_code error;
    // On an error this path is empty. StartDownload refuses an empty start folder, so the run then
    // ends at step 2 before a download begins.
    m_strStartDir = std::filesystem::current_path(error);
    if (error) plat::trace("the current folder is unknown: %s", error.message().c_str());
    // The install folder is taken as an absolute path once, so that no later path depends on
    // the current folder.
    if (!m_strPatchPath.empty()) {
        // The "/" operator drops its left side when the right one is absolute: with the start
        // folder "/home/p", a saved "game" becomes "/home/p/game" but "/opt/game" stays as it is.
        m_strPatchPath = (m_strStartDir / m_strPatchPath).lexically_normal();
    }
    plat::setTimer(handle(), TIMER_BLINK, kBlinkMs);
    // Step 2 runs inside this call, so the start folder and the install path must be set by now.
    SendNextStep(2);
    return true;
}

void CPatcherDlg::onPaint(plat::Painter& painter) {
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
    // The picture follows the clock instead of a toggled flag, so extra repaints do not disturb
    // the rhythm: a tick count of 12700 leaves 700 and shows A, 13200 leaves 200 and shows B.
    const plat::Bitmap& blink = plat::tickCount() % 1000 > 500 ? m_bmpBlinkA : m_bmpBlinkB;
    painter.bitBlt(kBlinkRect.left, kBlinkRect.top, kBlinkRect.width(), kBlinkRect.height(), blink);
}

void CPatcherDlg::onTimer(plat::WParam timerId) {
    if (timerId == TIMER_BLINK) {
        invalidate();
        return;
    }
    plat::killTimer(handle(), timerId);
}

void CPatcherDlg::onDestroy() {
    // The worker goes first: while it runs it could still post a text after the drop or write into
    // the folder deleted below.
    m_pDownload.reset();
    DropPostedTexts(handle());
    gPatchList.clear();
    // The folder the list and its downloads were saved in.
    if (!m_strServerVer.empty() && !m_strStartDir.empty()) {
        // Both parts must be non-empty: without a version this path would be the start folder
        // itself, and without a start folder it would depend on the current folder.
        DeleteFolderTree(m_strStartDir / m_strServerVer);
    }
}

plat::LResult CPatcherDlg::windowProc(std::uint32_t message, plat::WParam wParam,
                                      plat::LParam lParam) {
    switch (message) {
        case WM_NEXT_STEP:
            OnNextStep();
            return 0;
        case WM_DOWNLOAD_STATUS:
            OnStatusText(lParam);
            return 0;
        case WM_DOWNLOAD_DONE:
            OnDownloadDone(wParam, lParam);
            return 0;
        default:
            return plat::Dialog::windowProc(message, wParam, lParam);
    }
}

// The message carries no step number, so the step is stored before the send. The handler has run
// by the time this returns and may have moved m_nStep on: after SendNextStep(2) it is 3 if the
// version download started.
void CPatcherDlg::SendNextStep(int step) {
    m_nStep = step;
    plat::sendMessage(handle(), WM_NEXT_STEP);
}

// Step 1 is reached only through a failed download. A value without a case, such as the initial 0,
// does nothing.
void CPatcherDlg::OnNextStep() {
    switch (m_nStep) {
        case 1:
            Fail("Error : Receiving information has failed.");
            break;
        case 2:
            if (!RequestVersionFile()) Fail("Error : Receiving version file has failed.");
            break;
        case 3:
            if (!ReadVersionFile()) {
                Fail("Error : Version file is invalid.");
                break;
            }
            ChooseInstallFolder();
            break;
        case 4:
            if (!RequestPatchList()) Fail("Error : Receiving patch list has invalid.");
            break;
        case 5:
            CheckPatchList();
            break;
        default:
            break;
    }
}

void CPatcherDlg::OnStatusText(plat::LParam ticket) {
    // The patcher shows no status; the text is only taken.
    TakePostedText(ticket);
}

// The worker's address in wParam is compared with the worker owned now, so that a message from
// another one cannot advance the steps.
void CPatcherDlg::OnDownloadDone(plat::WParam worker, plat::LParam lParam) {
    if (!m_pDownload || worker != reinterpret_cast<plat::WParam>(m_pDownload.get())) {
        plat::trace("patcher: a download it does not own has ended");
        return;
    }
    // The worker's last act was this message: it ends at once.
    m_pDownload->Join();
    // Bits 16 to 31 of lParam tell success: 0x00010000 goes on to the step stored when the
    // download was requested, while 0 in those bits replaces that step with 1.
    if (((lParam >> 16) & 0xFFFF) == 0) m_nStep = 1;
    SendNextStep(m_nStep);
}

void CPatcherDlg::LoadRegistry() {
    std::string patchPath;
    ::LoadRegistry(m_Settings, m_strInstalledVer, patchPath);
    m_strPatchPath = patchPath;
}

// The server's version is stored as the installed one. The next run reads it back, and a non-empty
// value makes ChooseInstallFolder keep the saved folder instead of asking.
void CPatcherDlg::SaveRegistry() {
    ::SaveRegistry(m_Settings, m_strServerVer, m_strPatchPath.string(), InstallerFileName());
}

// Gives a new worker its whole job before CreateThread, since the thread works from these fields
// once it runs.
bool CPatcherDlg::StartDownload(const std::string& remoteName, const std::string& localName,
                                std::int64_t sizeLimit) {
    // The worker before has ended (its WM_DOWNLOAD_DONE led here).
    m_pDownload.reset();
    auto worker = std::make_unique<CDownloadThread>();
    const PatchServer server = GetPatchServer(m_Settings);
    worker->m_strScheme = server.scheme;
    worker->m_strHost = server.host;
    worker->m_nPort = server.port;
    worker->m_strRemoteFile = remoteName;
    worker->m_strLocalFile = localName;
    worker->m_strSaveDir = m_strStartDir;
    worker->m_nExpectedSize = 0;
    worker->m_nSizeLimit = sizeLimit;
    worker->m_nAttempts = kAttempts;
    worker->m_nRetryDelay = kRetryDelaySeconds;
    worker->m_nTimeout = kTimeoutMs;
    worker->m_pNotifyWnd = handle();
    worker->m_pProgressWnd = 0;
    // Until the thread has started, the local pointer owns the worker. A failure here destroys it
    // and leaves m_pDownload empty, and the caller leaves m_nStep unchanged.
    if (m_strStartDir.empty() || !worker->CreateThread()) return false;
    m_pDownload = std::move(worker);
    return true;
}

bool CPatcherDlg::RequestVersionFile() {
    if (!StartDownload(kVersionFile, kVersionFile, kMaxVersionFileBytes)) return false;
    // Set only once the worker runs: this is the step OnDownloadDone will send when the file has
    // arrived.
    m_nStep = 3;
    return true;
}

// For the version "v12" the request is "v12/PatchList.ini". CheckPatchList later looks for the
// file under the same version folder.
bool CPatcherDlg::RequestPatchList() {
    // Saved as "PatchList.ini" in the version's folder of the start folder.
    if (!StartDownload(m_strServerVer + "/" + kPatchListFile, kPatchListFile, kMaxPatchListBytes)) {
        return false;
    }
    m_nStep = 5;
    return true;
}

bool CPatcherDlg::ReadVersionFile() {
    return ::ReadVersionFile(m_strStartDir / kVersionFile, m_strServerVer);
}

void CPatcherDlg::ChooseInstallFolder() {
    // The installed version alone decides whether to ask; a saved install path without a version
    // is replaced by the user's choice.
    if (m_strInstalledVer.empty()) {
        CInstallFolderDlg folder(this, DefaultInstallPath(m_Settings));
        if (folder.doModal() != plat::IDOK) {
            endDialog(plat::IDCANCEL);
            return;
        }
        m_strPatchPath = (m_strStartDir / folder.GetInstallPath()).lexically_normal();
    }
    SendNextStep(4);
}

void CPatcherDlg::CheckPatchList() {
    const InstallMode mode = ChooseInstallMode(m_strInstalledVer, m_strServerVer);
    const std::filesystem::path listFile = m_strStartDir / m_strServerVer / kPatchListFile;
    const bool loaded = LoadPatchList(listFile, m_strPatchPath, gPatchList);
    std::error_code error;
    // The list file is removed whether or not it loaded, as its entries are in gPatchList by now.
    // A failed removal is ignored.
    std::filesystem::remove(listFile, error);
    if (!loaded) {
        endDialog(plat::IDCANCEL);
        return;
    }
    const ListCheck check =
        ::CheckPatchList(gPatchList, mode, m_strPatchPath, m_strStartDir, m_FreeSpace);
    // Stored before the outcome is looked at, so the program is available both when nothing needs
    // installing and after a finished install.
    m_StartProgram = check.start;
    switch (check.outcome) {
        case ListCheck::Outcome::kUpToDate:
            endDialog(plat::IDOK);
            break;
        case ListCheck::Outcome::kRefused:
            plat::trace("patch list refused: %s", check.reason.c_str());
            endDialog(plat::IDCANCEL);
            break;
        case ListCheck::Outcome::kOutOfDiskSpace:
            Fail("Out of disk space for install.");
            break;
        case ListCheck::Outcome::kInstall:
            RunInstall(mode);
            break;
    }
}

void CPatcherDlg::RunInstall(InstallMode mode) {
    const int progressMode = mode == InstallMode::kFirstInstall
                                 ? CInstallProgressDlg::MODE_FULL_INSTALL
                                 : CInstallProgressDlg::MODE_PATCH;
    CInstallProgressDlg progress(this, progressMode, gPatchList, m_strServerVer,
                                 GetPatchServer(m_Settings), m_strPatchPath, m_strStartDir);
    // Any other result skips SaveRegistry, so an install cut short is not recorded as the new
    // version.
    if (progress.doModal() != CInstallProgressDlg::RESULT_DONE) {
        endDialog(plat::IDCANCEL);
        return;
    }
    SaveRegistry();
    endDialog(plat::IDOK);
}

void CPatcherDlg::Fail(const char* text) {
    plat::showMessageBox(text, InstallerAppName());
    endDialog(plat::IDCANCEL);
}
