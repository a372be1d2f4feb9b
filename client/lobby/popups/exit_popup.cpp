/*
 * Runs a modal pop-up that shows the player's money, its change and the win record on one of four
 * faces: game result, refill, closing the client or match game. The functions at the end fill a
 * CExitPopUp through its setters and hand it to RunExitPopUp. The setters must come first, because
 * onInitDialog picks the buttons and background, and onPaint the drawing, from the face their
 * flags give. RunExitPopUp marks the client busy and onDestroy sets that mark anew.
 */
#include "lobby/popups/exit_popup.h"

#include <string>
#include <utility>

#include "core/app/client_core.h"
#include "core/app/main_wnd.h"
#include "core/display/text_layer.h"
#include "core/net/client_socket.h"
#include "core/net/message_hook.h"
#include "core/net/packet_ids.h"
#include "lobby/popups/exit_popup_texts.h"
#include "lobby/tournament/tx_popup.h"

namespace {

// The position in this table is the image index used by the constants below, so a file inserted in
// the middle shifts those after it.
constexpr const char* kImageFiles[CExitPopUp::IMAGE_COUNT] = {
    ".\\c_image\\WaitingRoomPopUp\\ExitBack_Win.bmp",
    ".\\c_image\\WaitingRoomPopUp\\ExitBack_Draw.bmp",
    ".\\c_image\\WaitingRoomPopUp\\ExitBack_Lose.bmp",
    ".\\c_image\\UI_IMAGE\\Purple_Confirm_Nor.bmp",
    ".\\c_image\\UI_IMAGE\\Purple_Confirm_Down.bmp",
    ".\\c_image\\UI_IMAGE\\Purple_Confirm_Over.bmp",
    ".\\c_image\\UI_IMAGE\\Yellow_Confirm_Nor.bmp",
    ".\\c_image\\UI_IMAGE\\Yellow_Confirm_Down.bmp",
    ".\\c_image\\UI_IMAGE\\Yellow_Confirm_Over.bmp",
    ".\\c_image\\WaitingRoomPopUp\\Refill_All_Use.bmp",
    ".\\c_image\\WaitingRoomPopUp\\Refill_Status.bmp",
    ".\\c_image\\UI_IMAGE\\Purple_Close_Nor.bmp",
    ".\\c_image\\UI_IMAGE\\Purple_Close_Over.bmp",
    ".\\c_image\\UI_IMAGE\\Purple_Close_Down.bmp",
    ".\\c_image\\UI_IMAGE\\Yellow_Cancel_Nor.bmp",
    ".\\c_image\\UI_IMAGE\\Yellow_Cancel_Over.bmp",
    ".\\c_image\\UI_IMAGE\\Yellow_Cancel_Down.bmp",
    ".\\c_image\\WaitingRoomPopUp\\MatchGameExitWin.bmp",
    ".\\c_image\\WaitingRoomPopUp\\Purple_Confirm_Nor.BMP",
    ".\\c_image\\WaitingRoomPopUp\\Purple_Confirm_Down.BMP",
    ".\\c_image\\WaitingRoomPopUp\\Purple_Confirm_Over.BMP",
};

constexpr const char* kExitBack = ".\\c_image\\WaitingRoomPopUp\\ExitBack.bmp";
constexpr const char* kMatchGameBack = ".\\c_image\\WaitingRoomPopUp\\MatchGameExitBack.bmp";
constexpr const char* kRefillBack = ".\\c_image\\WaitingRoomPopUp\\Refill_Back.bmp";
constexpr const char* kCloseClientBack = ".\\c_image\\WaitingRoomPopUp\\CloseClientBack.bmp";

// Image indexes of the overlays the pop-up draws itself.
constexpr int kWinImage = 0;
constexpr int kDrawImage = 1;
constexpr int kLoseImage = 2;
constexpr int kRefillAllUsedImage = 9;
constexpr int kRefillStatusImage = 10;
constexpr int kMatchGameWinImage = 17;

// Buttons as normal, over and down image indexes.
constexpr int kResultConfirm[3] = {3, 5, 4};
constexpr int kRefillConfirm[3] = {6, 8, 7};
// The close and cancel files are listed as normal, over, down, so these indexes run straight on;
// the confirm files are listed as normal, down, over, so their triples swap the last two.
constexpr int kCloseClientConfirm[3] = {11, 12, 13};
constexpr int kCloseClientCancel[3] = {14, 15, 16};
constexpr int kMatchGameConfirm[3] = {18, 20, 19};

constexpr plat::Point kMainWindowOffset{355, 241};
constexpr int kWidth = 314;
constexpr int kHeight = 285;
constexpr int kFontSize = 12;

constexpr plat::ColorRef kBlack = plat::makeColorRef(0, 0, 0);
constexpr plat::ColorRef kChangeBlue = plat::makeColorRef(0, 84, 166);
constexpr plat::ColorRef kRecordGrey = plat::makeColorRef(89, 89, 89);
constexpr plat::ColorRef kRefillRed = plat::makeColorRef(237, 28, 36);

// Where each face writes the money line and the record line.
struct FaceTexts {
    plat::Rect money;
    plat::Rect record;
};
constexpr FaceTexts kResultTexts{{75, 152, 284, 167}, {135, 186, 284, 200}};
// The close-client face writes its texts at these places too.
constexpr FaceTexts kRefillTexts{{74, 159, 284, 174}, {135, 193, 284, 208}};
constexpr FaceTexts kMatchGameTexts{{117, 175, 293, 186}, {117, 209, 293, 220}};

constexpr plat::Rect kRefillAmountRect{192, 86, 221, 99};
constexpr plat::Rect kRefillNumberRect{152, 106, 173, 118};

// Reason 1 is a win and 2 a loss; every other reason shows as a draw.
int ResultOverlay(int endReason) {
    switch (endReason) {
        case 1:
            return kWinImage;
        case 2:
            return kLoseImage;
        default:
            return kDrawImage;
    }
}

void Blit(plat::Painter& painter, int x, int y, const plat::Bitmap& bitmap) {
    // An invalid bitmap is skipped, so the texts and the other pictures are still drawn.
    if (bitmap.valid()) painter.bitBlt(x, y, bitmap.width(), bitmap.height(), bitmap);
}

}  // namespace

CExitPopUp::CExitPopUp()
    : plat::Dialog(IDD_EXIT_POPUP, gClientCore != nullptr ? gClientCore->GetMainWnd() : nullptr) {
    setSize(kWidth, kHeight);
}

// Puts the dialog back on the result face, unless a match game mode is set. Only the change is
// stored, as the money line is read from g_pUserInfo at paint time.
void CExitPopUp::SetGameResult(const CLastGameResult& result, std::int64_t, std::int64_t change) {
    m_GameResult = result;
    m_MoneyChange = change;
    m_bRefill = false;
    m_bCloseClient = false;
}

void CExitPopUp::SetRefill(std::int16_t count, std::int32_t number) {
    // Only the sign of the count matters: above 0 the status picture with its figures shows, else
    // the all-used one.
    m_bRefillPositive = count > 0;
    m_nRefillNumber = number;
    m_bRefill = true;
    m_bCloseClient = false;
    // Clearing the result leaves OnConfirm no end reason from the last game. m_MoneyChange is
    // kept, since the refill face shows it as the amount.
    m_GameResult = {};
}

void CExitPopUp::SetCloseClient(std::int64_t change) {
    m_MoneyChange = change;
    // The refill flag may stay set, because GetFace tests this one first.
    m_bCloseClient = true;
}

// The order of the tests is the precedence: a match game mode other than 0 hides the other flags,
// and the result face is what remains when none is set.
CExitPopUp::Face CExitPopUp::GetFace() const {
    if (m_nMatchGameMode != 0) return Face::MatchGame;
    if (m_bCloseClient) return Face::CloseClient;
    if (m_bRefill) return Face::Refill;
    return Face::Result;
}

void CExitPopUp::CreateButton(CSkinButton& button, int controlId, const plat::Rect& rect,
                              const int images[3]) {
    // A button that could not be created gets no images, and the dialog opens without it.
    if (!button.Create(*this, controlId, rect)) return;
    button.LoadBitmaps(kImageFiles[images[0]], kImageFiles[images[1]], kImageFiles[images[2]]);
}

bool CExitPopUp::onInitDialog() {
    // The position is relative to the main window, so it is set only when the dialog is hosted
    // there.
    if (isHosted()) setPosition(kMainWindowOffset.x, kMainWindowOffset.y);
    for (int i = 0; i < IMAGE_COUNT; ++i) m_Images[i] = plat::Bitmap::loadFile(kImageFiles[i]);
    switch (GetFace()) {
        case Face::MatchGame:
            m_bmpBack = plat::Bitmap::loadFile(kMatchGameBack);
            CreateButton(m_btnConfirm, IDC_CONFIRM, {124, 239, 193, 272}, kMatchGameConfirm);
            // Returns early because this face keeps its own background in m_bmpBack, which the
            // shared loading below would replace with the result's.
            return true;
        case Face::CloseClient:
            CreateButton(m_btnConfirm, IDC_CONFIRM, {88, 230, 157, 263}, kCloseClientConfirm);
            CreateButton(m_btnCancel, IDC_CANCEL_BUTTON, {163, 230, 232, 263}, kCloseClientCancel);
            break;
        case Face::Refill:
            CreateButton(m_btnConfirm, IDC_CONFIRM, {124, 227, 194, 261}, kRefillConfirm);
            break;
        case Face::Result:
            CreateButton(m_btnConfirm, IDC_CONFIRM, {124, 227, 194, 261}, kResultConfirm);
            break;
    }
    m_bmpBack = plat::Bitmap::loadFile(kExitBack);
    m_bmpRefillBack = plat::Bitmap::loadFile(kRefillBack);
    m_bmpCloseClientBack = plat::Bitmap::loadFile(kCloseClientBack);
    return true;
}

bool CExitPopUp::onCommand(int controlId, int notifyCode) {
    if (notifyCode != plat::BN_CLICKED) return false;
    if (controlId == IDC_CONFIRM) {
        OnConfirm();
        return true;
    }
    if (controlId == IDC_CANCEL_BUTTON) {
        endDialog(plat::IDCANCEL);
        return true;
    }
    // False leaves other controls and notifications unhandled.
    return false;
}

void CExitPopUp::OnConfirm() {
    // Without user info the tournament state counts as 0.
    const int state = g_pUserInfo != nullptr ? g_pUserInfo->m_TournamentState : 0;
    // The server is told only when the end reason and tournament state call for it; the dialog
    // closes with IDOK either way.
    if (ExitConfirmNotifies(m_GameResult.reason, state) && gClientSocket != nullptr) {
        gClientSocket->SendPacket(PID_C2GAME_NOTIFY_POPUP_CONFIRM, nullptr, 0);
    }
    endDialog(plat::IDOK);
}

void CExitPopUp::onPaint(plat::Painter& painter) {
    // The modal loop holds the main loop: the screen behind is drawn and shown from here.
    if (gClientCore != nullptr) gClientCore->OnFrame();
    painter.setBackgroundTransparent(true);
    switch (GetFace()) {
        case Face::Result:
            Blit(painter, 0, 0, m_bmpBack);
            Blit(painter, 4, 4, m_Images[ResultOverlay(m_GameResult.reason)]);
            PaintCommonTexts(painter, kResultTexts.money, kResultTexts.record, false);
            break;
        case Face::Refill:
            Blit(painter, 0, 0, m_bmpRefillBack);
            Blit(painter, 16, 80,
                 m_Images[m_bRefillPositive ? kRefillStatusImage : kRefillAllUsedImage]);
            PaintCommonTexts(painter, kRefillTexts.money, kRefillTexts.record, false);
            // The figures belong on the status picture, so they are left out over the all-used
            // one.
            if (m_bRefillPositive) PaintRefillAmounts(painter);
            break;
        case Face::CloseClient:
            Blit(painter, 0, 0, m_bmpCloseClientBack);
            PaintCommonTexts(painter, kRefillTexts.money, kRefillTexts.record, false);
            break;
        case Face::MatchGame:
            Blit(painter, 0, 0, m_bmpBack);
            // Only mode 1 adds the win picture; any other mode shows the bare background.
            if (m_nMatchGameMode == 1) Blit(painter, 88, 81, m_Images[kMatchGameWinImage]);
            PaintCommonTexts(painter, kMatchGameTexts.money, kMatchGameTexts.record, true);
            break;
    }
}

void CExitPopUp::PaintCommonTexts(plat::Painter& painter, const plat::Rect& moneyRect,
                                  const plat::Rect& recordRect, bool matchGameCounters) {
    // Stands in when there is no user info, so the texts can be drawn without a null check at each
    // field.
    const CGameUserInfo empty{};
    const CGameUserInfo& own = g_pUserInfo != nullptr ? *g_pUserInfo : empty;
    const std::string money = ExitDollarText(own.m_Money);
    painter.setFont(GetTextFont(kFontSize, true));
    painter.setTextColor(kBlack);
    plat::Rect box = moneyRect;
    painter.drawText(money, box, plat::DT_LEFT);
    // The change follows the money on the same line.
    box = moneyRect;
    // Measured while the money's own font is still set, since the other font may give another
    // width. On the result face money 60 pixels wide moves the left edge from 75 to 135.
    box.left += painter.textExtent(money).x;
    painter.setFont(GetTextFont(kFontSize, false));
    painter.setTextColor(kChangeBlue);
    painter.drawText(ExitMoneyChangeText(m_MoneyChange), box, plat::DT_LEFT);
    // Match games keep their wins and losses in separate counters from those the other three faces
    // show.
    const std::int32_t wins = matchGameCounters ? own.m_nWin2 : own.m_nWin3;
    const std::int32_t losses = matchGameCounters ? own.m_nLose2 : own.m_nLose3;
    painter.setTextColor(kRecordGrey);
    box = recordRect;
    painter.drawText(ExitRecordText(wins, losses), box, plat::DT_LEFT);
}

void CExitPopUp::PaintRefillAmounts(plat::Painter& painter) {
    painter.setFont(GetTextFont(kFontSize, false));
    painter.setTextColor(kRefillRed);
    plat::Rect box = kRefillAmountRect;
    // In the refill face this holds the refilled amount, which PaintCommonTexts also writes after
    // the money.
    painter.drawText(ExitDollarText(m_MoneyChange), box, plat::DT_CENTER);
    box = kRefillNumberRect;
    painter.drawText(std::to_string(m_nRefillNumber), box, plat::DT_CENTER);
}

void CExitPopUp::onDestroy() {
    // The images are dropped with the window; onInitDialog loads them again if the dialog is run
    // once more.
    m_bmpBack = {};
    m_bmpRefillBack = {};
    m_bmpCloseClientBack = {};
    m_Images = {};
    // Packets that came during the modal loop are announced again.
    RestoreMainSocketWindow();
    // A tournament pop-up still shown keeps the lobby's mouse.
    SetBusy(CTXPopUp::AnyShown());
}

namespace {

ExitPopUpRunner& Runner() {
    // Built on first use, so a runner can be set even during another file's static initialisation.
    static ExitPopUpRunner runner;
    return runner;
}

}  // namespace

// Replaces the modal loop for every exit pop-up that follows; an empty runner brings doModal back.
void SetExitPopUpRunner(ExitPopUpRunner runner) {
    Runner() = std::move(runner);
}

int RunExitPopUp(CExitPopUp& popUp) {
    // The mark is not lifted here but in onDestroy, so a runner that never creates and destroys
    // the dialog has to see to it itself.
    SetBusy(true);
    return Runner() ? Runner()(popUp) : popUp.doModal();
}

bool AskCloseClient(std::int64_t change) {
    CExitPopUp popUp;
    popUp.SetCloseClient(change);
    // Blocks until the player answers; any result but IDOK, such as the cancel button's, counts as
    // no.
    return RunExitPopUp(popUp) == plat::IDOK;
}

void ShowGameResultPopUp(const CLastGameResult& result, std::int64_t money, std::int64_t change,
                         int matchGameMode) {
    CExitPopUp popUp;
    popUp.SetGameResult(result, money, change);
    // Mode 0 keeps the plain result face, any other value switches to the match game face.
    popUp.SetMatchGameMode(matchGameMode);
    RunExitPopUp(popUp);
}

void ShowRefillPopUp(const CLastGameResult& result, std::int64_t money, std::int64_t amount,
                     std::int16_t count, std::int32_t number) {
    CExitPopUp popUp;
    // Must come before SetRefill, as it clears the refill flag and would bring the result face
    // back. SetRefill then wipes the result, so of this call only the amount lasts.
    popUp.SetGameResult(result, money, amount);
    popUp.SetRefill(count, number);
    RunExitPopUp(popUp);
}
