#include "installer/install_progress_dlg.h"

#include <system_error>
#include <thread>
#include <utility>

#include "installer/file_placement.h"
#include "installer/folder_tree.h"
#include "installer/installer_art.h"
#include "installer/installer_messages.h"
#include "installer/posted_text.h"
#include "installer/safe_path.h"
#include "installer/zip_extractor.h"
#include "platform/event.h"
#include "platform/message_box.h"
#include "platform/trace.h"
#include "platform/ttf_font.h"

namespace {

// From the unzip worker of a full install: the unpacked tree is being moved into place.
constexpr std::uint32_t WM_UNZIP_INSTALLING = plat::WM_USER + 141;

constexpr int kFallbackWidth = 390;
constexpr int kFallbackHeight = 157;
constexpr plat::Point kCancelAt{365, 6};
const plat::Rect kBarRect{30, 75, 364, 87};
const plat::Rect kStatusRect{30, 53, 364, 74};
const plat::Rect kUnzipRect{30, 90, 364, 120};
constexpr plat::ColorRef kBarColor = 0xB45114;
constexpr plat::ColorRef kBarBackground = 0x000000;
constexpr plat::ColorRef kTextColor = 0xF3F3F3;

// Steps of the dialog's machine.
constexpr int kStepPlace = 1;
constexpr int kStepUnzipPackage = 2;
constexpr int kStepDone = 3;
constexpr int kStepFailed = 4;

// A download worker gets one attempt with these, as every creator sets them.
constexpr int kRetryDelaySeconds = 10;
constexpr int kTimeoutMs = 10000;

// How often the waiting unzip worker looks for the quit event.
constexpr std::uint32_t kWaitSliceMs = 50;

// The package's name up to its last ".": the folder it holds twice over.
std::string PackageBase(const std::string& localName) {
    const std::size_t dot = localName.rfind('.');
    return dot == std::string::npos ? localName : localName.substr(0, dot);
}

}  // namespace

// Unpacks one archive into its own folder on a thread of its own, once it is told to go, and
// for a full install moves the unpacked tree into the install folder. The outcome goes back
// in the posted WM_NEXT_STEP: the step the dialog goes on with.
class CInstallProgressDlg::UnzipWorker {
public:
    struct Job {
        std::filesystem::path archive;
        // A full install moves tree into target; a patch leaves the files where they are.
        bool fullInstall = false;
        std::filesystem::path tree;
        std::filesystem::path target;
    };

    UnzipWorker(plat::WindowHandle dialog, Job job) : m_hDialog(dialog), m_Job(std::move(job)) {}
    UnzipWorker(const UnzipWorker&) = delete;
    UnzipWorker& operator=(const UnzipWorker&) = delete;
    ~UnzipWorker() { Stop(); }

    bool Start() {
        try {
            m_hUnzipThread = std::thread([this] { Run(); });
        } catch (const std::system_error& failure) {
            plat::trace("unzip worker not started: %s", failure.what());
            return false;
        }
        return true;
    }
    void Go() { m_hGoEvent.set(); }
    // Waits for the worker; an extraction or move under way is finished first.
    void Stop() {
        m_hQuitEvent.set();
        if (m_hUnzipThread.joinable()) m_hUnzipThread.join();
    }
    // The step that follows a failure.
    int FailedStep() const { return m_Job.fullInstall ? kStepFailed : kStepPlace; }

private:
    // True when told to go; quit wins when both are set.
    bool WaitForGo() {
        for (;;) {
            if (m_hQuitEvent.wait(0)) return false;
            if (m_hGoEvent.wait(kWaitSliceMs)) return !m_hQuitEvent.wait(0);
        }
    }

    void Run() {
        if (!WaitForGo()) return;
        CZipExtractor extractor(m_Job.archive, m_hDialog);
        bool unpacked = extractor.ExtractAll(false);
        if (!unpacked) plat::trace("%s could not be unpacked", m_Job.archive.c_str());
        int next = kStepPlace;
        if (m_Job.fullInstall) {
            if (unpacked) plat::postMessage(m_hDialog, WM_UNZIP_INSTALLING, 0, 0);
            std::error_code error;
            if (unpacked) std::filesystem::create_directories(m_Job.target, error);
            next = unpacked && MoveFolderTree(m_Job.tree, m_Job.target) ? kStepDone : kStepFailed;
        }
        extractor.Close();
        plat::postMessage(m_hDialog, WM_NEXT_STEP, reinterpret_cast<plat::WParam>(this), next);
    }

    plat::WindowHandle m_hDialog;
    Job m_Job;
    plat::Event m_hGoEvent{false};
    plat::Event m_hQuitEvent{false};
    std::thread m_hUnzipThread;
};

CInstallProgressDlg::CInstallProgressDlg(plat::Window* owner, int mode, CPatchList entries,
                                         std::string serverVersion, PatchServer server,
                                         std::filesystem::path installPath,
                                         std::filesystem::path startFolder)
    : plat::Dialog(IDD_INSTALL_PROGRESS, owner),
      m_nMode(mode),
      m_Entries(std::move(entries)),
      m_strServerVer(std::move(serverVersion)),
      m_Server(std::move(server)),
      m_bmpBack(LoadInstallerBitmap(IDB_PROGRESS_BACK)),
      m_pFont(plat::openTtfFont(plat::TtfFace::Sans, 12, false)) {
    std::error_code error;
    if (startFolder.empty()) startFolder = std::filesystem::current_path(error);
    m_szStartDir = std::filesystem::absolute(startFolder, error);
    m_strPatchPath = std::filesystem::absolute(installPath, error);
    if (m_bmpBack.valid()) {
        setSize(m_bmpBack.width(), m_bmpBack.height());
    } else {
        setSize(kFallbackWidth, kFallbackHeight);
    }
}

CInstallProgressDlg::~CInstallProgressDlg() {
    StopWorkers();
}

bool CInstallProgressDlg::onInitDialog() {
    setTitle("Corvantile");
    if (!CreateInstallerButton(m_btnCancel, *this, plat::IDCANCEL, kCancelAt, IDB_CANCEL_NORMAL,
                               IDB_CANCEL_OVER, IDB_CANCEL_DOWN) ||
        !m_Progress.create(*this, IDC_PROGRESS, kBarRect)) {
        plat::trace("the install progress dialog could not create its controls");
    }
    m_Progress.setBarColor(kBarColor);
    m_Progress.setBackgroundColor(kBarBackground);
    m_Progress.setRange(0, 100);
    StartDownload();
    return true;
}

std::filesystem::path CInstallProgressDlg::DownloadFolder(const CPatchEntry& entry) const {
    // The package is always requested below the version's folder, the list's files only once
    // a folder line has been read.
    const std::string folder = entry.type == 'f' ? JoinPath(m_strServerVer, EntryFolder(entry))
                                                 : ListDownloadFolder(entry, m_strServerVer);
    return m_szStartDir / folder;
}

void CInstallProgressDlg::StartDownload() {
    auto worker = std::make_unique<CDownloadThread>();
    worker->m_pNotifyWnd = handle();
    worker->m_pProgressWnd = handle();
    worker->m_strScheme = m_Server.scheme;
    worker->m_strHost = m_Server.host;
    worker->m_nPort = m_Server.port;
    worker->m_nAttempts = 1;
    worker->m_nRetryDelay = kRetryDelaySeconds;
    worker->m_nTimeout = kTimeoutMs;
    worker->m_strSaveDir = m_szStartDir;
    // The version names the one folder below the start folder that downloads go to.
    bool ready = IsSafePathComponent(m_strServerVer);
    if (m_nMode == MODE_FULL_INSTALL) {
        m_nStep = kStepUnzipPackage;
        if (m_Entries.empty() || m_Entries.front().type != 'f') {
            ready = false;
        } else {
            const CPatchEntry& package = m_Entries.front();
            worker->m_strRemoteFile =
                JoinPath(JoinPath(m_strServerVer, EntryFolder(package)), package.remoteName);
            worker->m_strLocalFile = package.localName;
            worker->m_nExpectedSize = package.downloadSize;
        }
    } else {
        m_nStep = kStepPlace;
        worker->m_pPatchList = &m_Entries;
        worker->m_strBaseDir = m_strServerVer;
    }
    if (ready && worker->CreateThread()) {
        m_pDownload = std::move(worker);
        return;
    }
    // Nothing will report: the download has failed.
    plat::trace("the install download could not start");
    plat::postMessage(handle(), WM_DOWNLOAD_DONE, 0, 0);
}

plat::LResult CInstallProgressDlg::windowProc(std::uint32_t message, plat::WParam wParam,
                                              plat::LParam lParam) {
    switch (message) {
        case WM_DOWNLOAD_STATUS:
            OnStatusText(lParam);
            return 0;
        case WM_DOWNLOAD_PROGRESS:
            OnProgress(lParam);
            return 0;
        case WM_UNZIP_ENTRY:
            OnUnzipEntry(lParam);
            return 0;
        case WM_UNZIP_INSTALLING:
            SetLine(m_strUnzip, "Install....");
            return 0;
        case WM_DOWNLOAD_DONE:
            OnDownloadDone(wParam, lParam);
            return 0;
        case WM_NEXT_STEP:
            OnNextStep(wParam, lParam);
            return 0;
        default:
            return plat::Dialog::windowProc(message, wParam, lParam);
    }
}

void CInstallProgressDlg::SetLine(std::string& line, std::string text) {
    line = std::move(text);
    invalidate();
}

void CInstallProgressDlg::OnStatusText(plat::LParam ticket) {
    SetLine(m_strStatus, TakePostedText(ticket));
}

void CInstallProgressDlg::OnProgress(plat::LParam lParam) {
    if ((lParam >> 16) == 1) m_Progress.setPos(static_cast<int>(lParam & 0xFFFF));
}

void CInstallProgressDlg::OnUnzipEntry(plat::LParam ticket) {
    // The name itself is not shown.
    TakePostedText(ticket);
    SetLine(m_strUnzip, "Uncompress...");
}

void CInstallProgressDlg::OnDownloadDone(plat::WParam worker, plat::LParam lParam) {
    // Only the current download reports (0: it could not start).
    if (worker != 0 && worker != reinterpret_cast<plat::WParam>(m_pDownload.get())) return;
    if (m_pDownload) m_pDownload->Join();
    if (lParam != kDownloadSucceeded) {
        plat::showMessageBox("error occurred!!", "error");
        m_nStep = kStepFailed;
    }
    OnNextStep(0, 0);
}

void CInstallProgressDlg::OnNextStep(plat::WParam worker, plat::LParam nextStep) {
    if (m_nResult != RESULT_RUNNING) return;
    if (worker != 0) {
        // The unzip worker's outcome; one that is no longer ours is late.
        if (worker != reinterpret_cast<plat::WParam>(m_pUnzip.get())) return;
        m_pUnzip.reset();
        m_nStep = static_cast<int>(nextStep);
    }
    switch (m_nStep) {
        case kStepPlace:
            if (InstallFiles()) Finish(RESULT_DONE);
            break;
        case kStepUnzipPackage:
            StartUnzip(0);
            break;
        case kStepDone:
            Finish(RESULT_DONE);
            break;
        default:
            Finish(RESULT_FAILED);
            break;
    }
}

bool CInstallProgressDlg::InstallFiles() {
    std::size_t next = 0;
    if (m_pZipEntry) {
        // A zipped entry holds a folder named like its file, with the file inside.
        const CPatchEntry& entry = m_Entries[*m_pZipEntry];
        PlaceEntry(entry, DownloadFolder(entry) / entry.listedName / entry.listedName);
        next = *m_pZipEntry + 1;
        m_pZipEntry.reset();
    }
    for (std::size_t at = next; at < m_Entries.size(); ++at) {
        const CPatchEntry& entry = m_Entries[at];
        if (!entry.needsDownload || entry.type == 'f') continue;
        if (IsZippedType(entry.type)) {
            m_pZipEntry = at;
            StartUnzip(at);
            return false;
        }
        PlaceEntry(entry, DownloadFolder(entry) / entry.localName);
    }
    return true;
}

void CInstallProgressDlg::PlaceEntry(const CPatchEntry& entry,
                                     const std::filesystem::path& source) {
    std::error_code error;
    std::filesystem::create_directories(m_strPatchPath, error);
    // The file takes its time before it is placed, so that it arrives with it.
    SetFileTimeFromText(source, entry.dateText);
    // A file that cannot be placed is skipped: the installed copy stays, and the next run
    // finds it stale.
    if (!CreateFolderPath(m_strPatchPath, EntryFolder(entry)) ||
        !PlaceFile(source, InstalledPath(m_strPatchPath, entry))) {
        plat::trace("%s not installed", entry.listedName.c_str());
    }
}

void CInstallProgressDlg::StartUnzip(std::size_t entry) {
    m_pUnzip.reset();
    if (entry >= m_Entries.size()) {
        Finish(RESULT_FAILED);
        return;
    }
    const CPatchEntry& zipped = m_Entries[entry];
    UnzipWorker::Job job;
    job.archive = DownloadFolder(zipped) / zipped.localName;
    job.fullInstall = m_nMode == MODE_FULL_INSTALL;
    if (job.fullInstall) {
        const std::string base = PackageBase(zipped.localName);
        job.tree = DownloadFolder(zipped) / base / base;
        job.target = m_strPatchPath;
    }
    auto worker = std::make_unique<UnzipWorker>(handle(), std::move(job));
    if (!worker->Start()) {
        // As if the unpacking had failed.
        m_nStep = worker->FailedStep();
        plat::postMessage(handle(), WM_NEXT_STEP, 0, 0);
        return;
    }
    worker->Go();
    m_pUnzip = std::move(worker);
}

void CInstallProgressDlg::StopWorkers() {
    // Destroying a worker cancels it and waits for it to end.
    m_pDownload.reset();
    m_pUnzip.reset();
}

void CInstallProgressDlg::Finish(int result) {
    m_nResult = result;
    StopWorkers();
    endDialog(result);
}

void CInstallProgressDlg::onCancel() {
    if (m_nResult != RESULT_RUNNING) return;
    const int answer = plat::showMessageBox("Really abort installation?", "Corvantile",
                                            plat::MessageBoxButtons::YesNo);
    // Only Yes aborts; a question closed unanswered goes on. The install may have ended
    // meanwhile.
    if (answer != plat::IDYES || m_nResult != RESULT_RUNNING) return;
    Finish(RESULT_ABORTED);
}

void CInstallProgressDlg::onPaint(plat::Painter& painter) {
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
    painter.setFont(m_pFont.get());
    painter.setTextColor(kTextColor);
    painter.setBackgroundTransparent(true);
    plat::Rect status = kStatusRect;
    painter.drawText(m_strStatus, status, 0);
    plat::Rect unzip = kUnzipRect;
    painter.drawText(m_strUnzip, unzip, 0);
}

void CInstallProgressDlg::onDestroy() {
    StopWorkers();
    DropPostedTexts(handle());
    m_bmpBack = plat::Bitmap{};
}
