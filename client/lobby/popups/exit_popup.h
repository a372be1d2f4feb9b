#pragma once
#include <array>
#include <cstdint>
#include <functional>

#include "lobby/waiting_room.h"
#include "platform/dialog.h"
#include "platform/painter.h"
#include "skin/skin_button.h"

// The modal exit and result pop-up with its four faces: the result of the last game (with two
// match-game variants), the refill notice and the question whether to close the client. The
// caller picks the face with the setters, sets the match-game mode, sets the busy flag and
// runs doModal; the pop-up clears the flag when it goes.
class CExitPopUp : public plat::Dialog {
public:
    static constexpr int IDD_EXIT_POPUP = 223;
    static constexpr int IDC_CONFIRM = 1005;
    static constexpr int IDC_CANCEL_BUTTON = 1006;
    static constexpr int IMAGE_COUNT = 21;

    enum class Face { Result, Refill, CloseClient, MatchGame };

    CExitPopUp();

    // The result face. The money is the caller's view of it: every face draws the own record's.
    void SetGameResult(const CLastGameResult& result, std::int64_t money, std::int64_t change);
    // The refill face, after SetGameResult with the new money and the refilled amount.
    void SetRefill(std::int16_t count, std::int32_t number);
    // The close-client face; the change since the last own-record answer.
    void SetCloseClient(std::int64_t change);
    // 0 none, 1 a won match game (with the winner's picture), 2 a match game.
    void SetMatchGameMode(int mode) { m_nMatchGameMode = mode; }

    Face GetFace() const;
    int GetMatchGameMode() const { return m_nMatchGameMode; }
    std::int64_t GetMoneyChange() const { return m_MoneyChange; }
    const CLastGameResult& GetGameResult() const { return m_GameResult; }

protected:
    bool onInitDialog() override;
    bool onCommand(int controlId, int notifyCode) override;
    void onPaint(plat::Painter& painter) override;
    void onDestroy() override;

private:
    void CreateButton(CSkinButton& button, int controlId, const plat::Rect& rect,
                      const int images[3]);
    void OnConfirm();
    void PaintCommonTexts(plat::Painter& painter, const plat::Rect& moneyRect,
                          const plat::Rect& recordRect, bool matchGameCounters);
    void PaintRefillAmounts(plat::Painter& painter);

    bool m_bRefill = false;
    bool m_bRefillPositive = false;
    bool m_bCloseClient = false;
    int m_nMatchGameMode = 0;
    plat::Bitmap m_bmpBack;
    plat::Bitmap m_bmpRefillBack;
    plat::Bitmap m_bmpCloseClientBack;
    std::array<plat::Bitmap, IMAGE_COUNT> m_Images;
    CSkinButton m_btnConfirm;
    CSkinButton m_btnCancel;
    CLastGameResult m_GameResult{};
    std::int64_t m_MoneyChange = 0;
    std::int32_t m_nRefillNumber = 0;
};

// Sets the busy flag and runs the configured pop-up modally; its result.
int RunExitPopUp(CExitPopUp& popUp);
// Tests run the pop-ups their own way; an empty runner restores doModal.
using ExitPopUpRunner = std::function<int(CExitPopUp&)>;
void SetExitPopUpRunner(ExitPopUpRunner runner);

// Asks whether to close the client, with the close-client face; true on IDOK.
bool AskCloseClient(std::int64_t change);
// The result of the last game on the way back from a table, with its match-game mode.
void ShowGameResultPopUp(const CLastGameResult& result, std::int64_t money, std::int64_t change,
                         int matchGameMode);
// The refill notice: the new money, the refilled amount, the refill count and number.
void ShowRefillPopUp(const CLastGameResult& result, std::int64_t money, std::int64_t amount,
                     std::int16_t count, std::int32_t number);
