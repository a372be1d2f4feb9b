/*
 * Ties the viewer together: it indexes the replay folder, lists the summaries and opens the play
 * and delete dialogs for a chosen path. That path comes from the command line, a dropped file or
 * the hidden last column of the selected row, and all three ways to play meet in PlayReplay. The
 * work folder is taken once in onInitDialog and handed to the list and both child dialogs. The
 * list and the play dialog reach back here through gReplayerDlg.
 */
#include "replayer/replayer_dlg.h"

#include <cstdio>

#include "platform/draw_text.h"
#include "platform/dropped_files.h"
#include "platform/edit_control.h"
#include "platform/window_icon.h"
#include "replay/replay_index.h"
#include "replayer/replay_args.h"
#include "replayer/viewer_images.h"

CReplayerDlg* gReplayerDlg = nullptr;

namespace {

// The sixth column has no name and no width: it only carries the file's path. Its position must
// agree with kPathColumn and with the order of texts in RefreshReplayList.
constexpr const char* kColumns =
    "Date,2,160;Roster,2,45;Winner,0,255;Rank of Winner,0,130;Channel,0,91;,4,0;";
constexpr int kColumnCount = 6;
constexpr std::size_t kPathColumn = 5;
const plat::Rect kListRect{10, 93, 691, 461};
const plat::Rect kStatusRect{44, 493, 393, 504};

// CreateButtons pairs these entries with its button members by position, so both lists must keep
// the same order.
const ViewerButtonFace kButtons[] = {
    {IDC_REPLAY_VIEW, {16, 526, 122, 556}, "btn_replayView"},
    {plat::IDOK, {596, 526, 702, 556}, "btn_close"},
    {IDC_REPLAY_DELETE, {124, 526, 199, 556}, "btn_delete"},
    {IDC_REPLAY_REFRESH, {615, 486, 700, 509}, "btn_reflesh"},
    {IDC_TOP_CLOSE, {688, 6, 708, 26}, "btn_top_close"},
    {IDC_TOP_MINIMIZE, {666, 6, 686, 26}, "btn_top_small"},
};

// The desktop's icon of the window, from the viewer's icon picture.
void SetViewerIcon(plat::Window& window, const std::filesystem::path& workFolder) {
    const plat::Bitmap icon = LoadViewerImage(workFolder, "replayer_icon.bmp");
    // Without a readable picture the window keeps the icon it has.
    if (!icon.valid()) return;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(icon.width() * icon.height()));
    // Pixels are gathered row by row from y = 0, with the top byte cleared so that only the 24
    // colour bits remain.
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            pixels.push_back(icon.surface().pixel(x, y) & 0xFFFFFF);
    }
    plat::setWindowIcon(window, icon.width(), icon.height(), pixels);
}

}  // namespace

CReplayerDlg::CReplayerDlg()
    : plat::Dialog(IDD_REPLAYER_DIALOG, nullptr), m_DeleteDlg(this), m_ViewDlg(this) {
    setSize(kReplayerWidth, kReplayerHeight);
    // A press anywhere on the background drags the window.
    setDragBand(kReplayerHeight);
}

CReplayerDlg::~CReplayerDlg() {
    // The pointer is cleared only if it still names this dialog, so a later one that took it over
    // is not lost.
    if (gReplayerDlg == this) gReplayerDlg = nullptr;
}

bool CReplayerDlg::onInitDialog() {
    // Set first, because the replay played below already opens the view dialog, whose delete
    // button needs this pointer.
    gReplayerDlg = this;
    setTitle("Corvantile Replayer");
    std::error_code error;
    // With an error code the call does not throw; a failure leaves the folder empty.
    m_szWorkFolder = std::filesystem::current_path(error);
    m_bmpBack = LoadViewerImage(m_szWorkFolder, "list_background.bmp");
    SetViewerIcon(*this, m_szWorkFolder);
    if (!CreateButtons()) return true;
    m_ListCtrl.create(*this, IDC_REPLAY_LIST, kListRect,
                      plat::LVS_REPORT | plat::LVS_SHOWSELALWAYS);
    m_ListCtrl.InitSkin(m_szWorkFolder);
    m_ListCtrl.setBackgroundColor(0xFFFFFF);
    m_ListCtrl.setTextColor(0x000000);
    m_ListCtrl.SetColumns(kColumns, kColumnCount);
    // Played before the list is filled, so the refresh below reads the folder as it stands after
    // that dialog closes.
    if (!m_strCmdFile.empty()) PlayReplay(m_strCmdFile);
    m_ListCtrl.SortColumn(0, false);
    RefreshReplayList();
    return true;
}

bool CReplayerDlg::CreateButtons() {
    CSkinButton* const buttons[] = {&m_btnView,    &m_btnClose,    &m_btnDelete,
                                    &m_btnRefresh, &m_btnTopClose, &m_btnMinimize};
    for (std::size_t i = 0; i < std::size(kButtons); ++i) {
        // The first button that fails ends the setup, and onInitDialog then leaves the list
        // uncreated.
        if (!CreateViewerButton(*buttons[i], *this, kButtons[i], m_szWorkFolder)) return false;
    }
    return true;
}

// The list rows are dropped first, then the index is written, read back and turned into rows. The
// count shown in the status line follows the rows, including those whose file could not be read.
void CReplayerDlg::RefreshReplayList() {
    m_ListCtrl.DeleteAllRows();
    const std::filesystem::path folder = GetReplayFolder();
    MakeReplayIndex(folder);
    // Without an index there is nothing to list: rows of an earlier refresh would name files
    // that may be gone.
    const auto names = ReadReplayIndex(folder / kReplayIndexName);
    m_ReplayInfo = names ? LoadReplayRows(folder, *names) : std::vector<CReplayInfo>();
    m_nReplayCount = static_cast<int>(m_ReplayInfo.size());
    for (const CReplayInfo& row : m_ReplayInfo) {
        // The order is that of kColumns, not that of the fields in CReplayInfo.
        m_ListCtrl.AddRow({row.date, row.roster, row.winner, row.rank, row.channel, row.path});
    }
    // New rows are appended in index order, so they are sorted by date, descending, again. This
    // also replaces a sort the user chose by clicking a header.
    m_ListCtrl.SortColumn(0, false);
    invalidate();
}

void CReplayerDlg::OnReplayView() {
    const std::vector<std::string>* row = m_ListCtrl.LastSelectedRow();
    // The path index is valid because AddRow gives each row one text per column. With several rows
    // selected, only the last one is used.
    if (row == nullptr || (*row)[kPathColumn].empty()) return;
    PlayReplay((*row)[kPathColumn]);
}

void CReplayerDlg::OnDeleteReplay() {
    const std::vector<std::string>* row = m_ListCtrl.LastSelectedRow();
    if (row == nullptr || (*row)[kPathColumn].empty()) return;
    ConfirmDelete((*row)[kPathColumn]);
}

void CReplayerDlg::ConfirmDelete(const std::string& path) {
    // The path is copied here, before the dialog runs. The caller may therefore pass a string that
    // belongs to a list row, even if the rows are freed while the dialog is open.
    m_DeleteDlg.SetReplayPath(path);
    m_DeleteDlg.SetWorkFolder(m_szWorkFolder);
    m_DeleteDlg.doModal();
}

void CReplayerDlg::PlayReplay(const std::string& path) {
    m_ViewDlg.SetReplayPath(path);
    m_ViewDlg.SetWorkFolder(m_szWorkFolder);
    m_ViewDlg.doModal();
}

void CReplayerDlg::OnDropFiles() {
    const std::vector<std::string> files = plat::takeDroppedFiles(handle());
    // Only the first of several dropped files is considered, and only if its name passes the
    // check.
    if (files.empty() || !IsDroppedReplayName(files.front())) return;
    PlayReplay(files.front());
}

bool CReplayerDlg::onCommand(int controlId, int) {
    switch (controlId) {
        case IDC_REPLAY_VIEW:
            OnReplayView();
            return true;
        case IDC_REPLAY_DELETE:
            OnDeleteReplay();
            return true;
        case IDC_REPLAY_REFRESH:
            RefreshReplayList();
            return true;
        case IDC_TOP_CLOSE:
            onOK();
            return true;
        case IDC_TOP_MINIMIZE:
            minimize();
            return true;
        // The close button with IDOK has no case of its own, so it is reported as not handled
        // here.
        default:
            return false;
    }
}

plat::LResult CReplayerDlg::windowProc(std::uint32_t message, plat::WParam wParam,
                                       plat::LParam lParam) {
    if (message == plat::WM_DROPFILES) {
        OnDropFiles();
        return 0;
    }
    return plat::Dialog::windowProc(message, wParam, lParam);
}

void CReplayerDlg::onPaint(plat::Painter& painter) {
    // The background goes first, as the status text is drawn transparently over it.
    painter.bitBlt(0, 0, m_bmpBack.width(), m_bmpBack.height(), m_bmpBack);
    // Even the longest int, with 11 characters, makes a text of 32 characters, so 64 bytes are
    // enough.
    char status[64];
    std::snprintf(status, sizeof status, "Loaded %d replay files.", m_nReplayCount);
    plat::Rect box = kStatusRect;
    painter.setFont(plat::defaultEditFont());
    painter.setBackgroundTransparent(true);
    painter.setTextColor(0x000000);
    // The status row is 11 pixels, less than the layer's font: unclipped, its descenders show.
    painter.drawText(status, box,
                     plat::DT_LEFT | plat::DT_SINGLELINE | plat::DT_NOPREFIX | plat::DT_NOCLIP);
}
