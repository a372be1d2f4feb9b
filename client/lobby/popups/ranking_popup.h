#pragma once
#include <functional>
#include <optional>

#include "core/net/lobby_records.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

// The 16 x 16 cell of a flag index in the flags sheet (30 cells a row, 17 pixels apart), or
// nothing when the index comes from outside the sheet.
std::optional<plat::Rect> RankingFlagCell(int flag, int sheetWidth, int sheetHeight);
// The 25 x 20 cell of a grade in the grade sheet (at x = 250 - 25 x grade), or nothing for a
// grade outside 0 to 12 or a cell outside the sheet.
std::optional<plat::Rect> RankingGradeCell(int grade, int sheetWidth, int sheetHeight);

// The modal ranking: the top players the server sends and the member's own row. A double
// click (or the user menu's View Info and Report commands) picks a row's player.
class CRankingPopUp : public plat::Dialog {
public:
    static constexpr int IDD_RANKING_POPUP = 483;
    static constexpr int IDC_CLOSE = 2;
    // The user menu's commands.
    static constexpr int ID_VIEW_INFO = 32771;
    static constexpr int ID_REPORT = 32778;

    enum Result { kResultNone = 0, kResultViewInfo = 1, kResultReport = 2 };

    CRankingPopUp();

    // Copies the 528-byte ranking (every ID cut at its 33rd byte) and finds the own row.
    void SetData(const char* body);

    const CRankingData& GetData() const { return m_Data; }
    int GetOwnRow() const { return m_nOwnRow; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    int GetResult() const { return m_nResult; }
    // The ID of the selected row, or null when no filled row is selected.
    const char* GetSelectedId() const;

    // The row whose band (13, 100 + 25 i, 364, 125 + 25 i) holds the client point, or -1.
    static int RowAt(plat::Point point);
    bool IsFilledRow(int row) const;

    // The mouse as the dialog gets it (client coordinates).
    void OnLButtonDown(plat::Point point);
    void OnLButtonDblClk(plat::Point point);

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onOK() override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    void PaintRow(plat::Painter& painter, int row);
    // Ends with IDOK and the result when a filled row is selected; else nothing happens.
    void EndWithResult(int result);

    plat::Bitmap m_bmpBack;
    plat::Bitmap m_bmpFlags;
    plat::Bitmap m_bmpGrade;
    plat::Bitmap m_bmpHighlight;
    CSkinButton m_btnClose;
    CSkinButton m_btnSysClose;
    CRankingData m_Data{};
    int m_nOwnRow = -1;
    int m_nSelectedRow = -1;
    int m_nResult = kResultNone;
};

// Runs the pop-up modally; tests replace the loop. An empty runner restores doModal.
using RankingPopUpRunner = std::function<int(CRankingPopUp&)>;
void SetRankingPopUpRunner(RankingPopUpRunner runner);
int RunRankingPopUp(CRankingPopUp& popUp);
