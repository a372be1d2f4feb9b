#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "installer/download_thread.h"
#include "installer/patch_list.h"
#include "installer/patch_server.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "platform/progress_bar.h"
#include "platform/raster_font.h"
#include "skin/skin_button.h"

// The modal dialog that does the install once the patcher has decided what to fetch. A full
// install downloads the full package, unpacks it on a worker and moves its tree into the
// install folder; a patch downloads every entry that needs it, unpacks the zipped ones one by
// one and places each file in the install folder with the time its list gives.
//
// Downloads are saved below the start folder, every path is absolute and nothing changes the
// current folder. The dialog owns its download and unzip workers: both are stopped and joined
// before it goes, so no worker outlives it.
class CInstallProgressDlg : public plat::Dialog {
public:
    static constexpr int IDD_INSTALL_PROGRESS = 133;
    static constexpr int IDC_PROGRESS = 1000;

    static constexpr int MODE_FULL_INSTALL = 1;
    static constexpr int MODE_PATCH = 2;

    // doModal returns the result (-1 when the dialog could not be created).
    static constexpr int RESULT_RUNNING = 0;
    static constexpr int RESULT_DONE = 1;     // IDOK
    static constexpr int RESULT_ABORTED = 2;  // IDCANCEL
    static constexpr int RESULT_FAILED = 3;

    // entries: a full install fetches the first entry (the full package); a patch fetches
    // every entry that needs downloading. serverVersion: the server's version text, one safe
    // path component (the folder below the start folder that downloads go to). installPath
    // and startFolder: absolute folders.
    CInstallProgressDlg(plat::Window* owner, int mode, CPatchList entries,
                        std::string serverVersion, PatchServer server,
                        std::filesystem::path installPath, std::filesystem::path startFolder);
    ~CInstallProgressDlg() override;

    int GetResult() const { return m_nResult; }
    const std::string& GetStatusText() const { return m_strStatus; }
    const std::string& GetUnzipText() const { return m_strUnzip; }
    const plat::ProgressBar& GetProgressBar() const { return m_Progress; }

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    bool onInitDialog() override;
    // Enter does not end the install: only its steps and the abort question do.
    void onOK() override {}
    void onCancel() override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    class UnzipWorker;

    void StartDownload();
    void OnStatusText(plat::LParam ticket);
    void OnProgress(plat::LParam lParam);
    void OnUnzipEntry(plat::LParam ticket);
    void OnDownloadDone(plat::WParam worker, plat::LParam lParam);
    void OnNextStep(plat::WParam worker, plat::LParam nextStep);
    // Places the downloaded entries from where placement stopped; false when an unzip has
    // started, after which placement goes on.
    bool InstallFiles();
    void PlaceEntry(const CPatchEntry& entry, const std::filesystem::path& source);
    void StartUnzip(std::size_t entry);
    void StopWorkers();
    void Finish(int result);
    void SetLine(std::string& line, std::string text);

    // Where the download of an entry was saved: the folders of its request below the start
    // folder.
    std::filesystem::path DownloadFolder(const CPatchEntry& entry) const;

    int m_nMode;
    CPatchList m_Entries;
    std::string m_strServerVer;
    PatchServer m_Server;
    std::filesystem::path m_strPatchPath;
    std::filesystem::path m_szStartDir;

    plat::ProgressBar m_Progress;
    plat::Bitmap m_bmpBack;
    std::unique_ptr<plat::RasterFont> m_pFont;
    CSkinButton m_btnCancel;
    int m_nResult = RESULT_RUNNING;
    int m_nStep = 0;
    std::string m_strStatus;
    std::string m_strUnzip;
    // The zipped entry being unpacked (an index into m_Entries).
    std::optional<std::size_t> m_pZipEntry;

    std::unique_ptr<CDownloadThread> m_pDownload;
    std::unique_ptr<UnzipWorker> m_pUnzip;
};
