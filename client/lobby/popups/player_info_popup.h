#pragma once
#include <array>

#include "core/net/lobby_records.h"
#include "lobby/play_style.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

class CWaitingRoom;

// Another player's record, or the player's own, in a small modeless pop-up over the main
// window: the ID, rank, grade card, money, wins and losses, the avatar and flag, and the
// play-style radar with its text. The lobby makes one for each user-info answer (the previous
// one goes first); OK and close only hide it. It sets no busy flag, so the screen under it
// keeps its mouse.
class CPlayerInfoPopUp : public plat::Dialog {
public:
    static constexpr int IDD_PLAYER_INFO = 231;
    static constexpr int IDC_OK = 1000;
    static constexpr int IDC_REPORT = 1004;
    static constexpr int IDC_CLOSE = 1005;
    static constexpr int kWidth = 353;
    static constexpr int kHeight = 490;
    static constexpr int kDragBand = 34;
    static constexpr int kGradeImages = 13;

    explicit CPlayerInfoPopUp(CWaitingRoom& lobby);
    ~CPlayerInfoPopUp() override;

    // Creates the pop-up over the main window, hidden.
    bool Create();
    // Copies the record and takes its five radar levels; the report button is hidden for the
    // player's own ID.
    void SetUserInfo(const CGameUserInfo& info);
    // The two strongest axes, whose text is shown under the radar.
    void SetTendency(const CTendencyPick& pick);

    const CGameUserInfo& GetUserInfo() const { return m_UserInfo; }
    const std::array<int, TENDENCY_AXES>& GetLevels() const { return m_Levels; }
    const char* GetTendencyText() const { return m_szTendency; }
    bool IsReportButtonShown() const;

    void OnReportButton();
    void OnCloseButton();

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    void LoadBitmaps();
    void DrawGameInfo(plat::Painter& painter);

    CWaitingRoom& m_Lobby;
    CGameUserInfo m_UserInfo{};
    std::array<int, TENDENCY_AXES> m_Levels{};
    CTendencyPick m_Pick{};
    char m_szTendency[TENDENCY_TEXT_SIZE] = {};
    bool m_bReportShown = true;

    plat::Bitmap m_bmpBack;
    std::array<plat::Bitmap, kGradeImages> m_bmpGrades;
    plat::Bitmap m_bmpWait;
    plat::Bitmap m_bmpFlags;
    plat::Bitmap m_bmpAvatar;
    CSkinButton m_btnOk;
    CSkinButton m_btnReport;
    CSkinButton m_btnClose;
};
