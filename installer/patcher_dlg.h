#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "installer/download_thread.h"
#include "installer/flagged_program.h"
#include "installer/list_check.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "platform/settings.h"

// The patcher: a small caption-less picture with a blinking strip at the top left of the
// desktop. All its work is a step machine driven by WM_NEXT_STEP, which is sent, not posted,
// so that each step runs inside the handler that led to it: the version file, the install
// folder on a first install, the patch list, the list check, and the install progress dialog
// with the installed version written after it. Every failure shows its text and ends the
// dialog with IDCANCEL; IDOK means the program the list flags may start.
//
// Downloads are saved below the start folder (the current folder when the dialog opens);
// every path is absolute and nothing changes the current folder. The dialog owns its download
// worker and stops and joins it before it goes.
class CPatcherDlg : public plat::Dialog {
public:
    static constexpr int IDD_PATCHER = 102;

    // settings: where the installed version is kept and the patch server is named.
    explicit CPatcherDlg(plat::Settings& settings = plat::Settings::global());
    ~CPatcherDlg() override;

    // After IDOK: the program the list flags to start, if any.
    const std::optional<FlaggedProgram>& GetStartProgram() const { return m_StartProgram; }
    // The free space of the start folder's file system (the system's own query by default).
    void SetFreeSpaceQuery(FreeSpaceQuery query) { m_FreeSpace = std::move(query); }

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    bool onInitDialog() override;
    void onPaint(plat::Painter& painter) override;
    void onTimer(plat::WParam timerId) override;
    void onDestroy() override;

private:
    void OnNextStep();
    void OnStatusText(plat::LParam ticket);
    void OnDownloadDone(plat::WParam worker, plat::LParam lParam);

    void LoadRegistry();
    void SaveRegistry();
    bool RequestVersionFile();
    bool RequestPatchList();
    bool StartDownload(const std::string& remoteName, const std::string& localName,
                       std::int64_t sizeLimit);
    bool ReadVersionFile();
    void ChooseInstallFolder();
    void CheckPatchList();
    void RunInstall(InstallMode mode);
    // Shows the text under the program's name and ends with IDCANCEL.
    void Fail(const char* text);
    void SendNextStep(int step);

    plat::Settings& m_Settings;
    std::optional<FlaggedProgram> m_StartProgram;  // the command line and its working folder
    std::filesystem::path m_strStartDir;
    plat::Bitmap m_bmpBack;
    plat::Bitmap m_bmpBlinkA;
    plat::Bitmap m_bmpBlinkB;
    std::filesystem::path m_strPatchPath;  // the install folder, absolute
    std::string m_strInstalledVer;         // empty: a first install
    std::string m_strServerVer;            // one safe folder name once read
    int m_nStep = 0;
    std::unique_ptr<CDownloadThread> m_pDownload;
    FreeSpaceQuery m_FreeSpace;
};
