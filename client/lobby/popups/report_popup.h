#pragma once
#include <string>
#include <string_view>

#include "core/net/lobby_records.h"
#include "core/widgets/color_edit.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

// The report body as sent: the reported ID and the description cut on character boundaries
// to their fields (32 and 511 bytes), the description only when attached, and the chat log
// as the opener gave it (see SetReportChatLog).
CReportData MakeReportBody(const char* chatLog, std::string_view id, std::string_view description,
                           bool attachDescription);
// The chat log field from the opener's text, read no further than its NUL or 1023 bytes (cut
// on a character boundary), so the field always ends in a NUL whatever the opener's buffer.
void SetReportChatLog(CReportData& body, const char* chatLog);
// The report's time line: the ctime text of the moment without its line feed.
std::string ReportTimeText(long long unixTime);

// The modeless report pop-up: the reported ID, a description the player types, and the last
// chat lines the opener collected, sent as one request. OK and cancel hide it; the waiting
// room keeps the one pop-up until the next replaces it.
class CReportPopUp : public plat::Dialog {
public:
    static constexpr int IDD_REPORT_POPUP = 484;
    static constexpr int IDC_DESCRIPTION = 1062;
    static constexpr int IDC_REPORT_ID = 1086;

    CReportPopUp();

    // The opener's chat lines (see SetReportChatLog).
    void SetChatLog(const char* chatLog);
    // The reported ID into the ID edit.
    void SetTarget(const char* id);

    bool IsAttachOn() const { return m_bAttach; }
    const CReportData& GetBody() const { return m_Body; }
    CColorEdit& IdEdit() { return m_editId; }
    CColorEdit& DescriptionEdit() { return m_editDescription; }

    // A click in the dialog (client coordinates): the toggle's strip flips it.
    void OnLButtonDown(plat::Point point);

    plat::LResult windowProc(std::uint32_t message, plat::WParam wParam,
                             plat::LParam lParam) override;

protected:
    bool onInitDialog() override;
    // Sends the report, unless the ID or the description is empty (that edit gets the focus).
    void onOK() override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    plat::Bitmap m_bmpBack;
    plat::Bitmap m_bmpAttachOver;
    plat::Bitmap m_bmpAttachClick;
    CColorEdit m_editId;
    CColorEdit m_editDescription;
    CSkinButton m_btnOk;
    CSkinButton m_btnCancel;
    CSkinButton m_btnClose;
    std::string m_strTarget;
    CReportData m_Body{};
    bool m_bAttach = false;
};
