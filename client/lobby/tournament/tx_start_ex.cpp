/*
 * Runs the entrance pop-up in one of three forms chosen by m_nMessageType, which must be set
 * before showing because the texts, buttons, painting and replies all branch on it. onInitDialog
 * loads the pictures and writes the fixed texts, and onPaint draws from a new copy of the data
 * block each time. OK and Cancel notify the server and then close the window, while the waiting
 * form has no buttons and is driven from outside through StepTitle.
 */
#include "lobby/tournament/tx_start_ex.h"

#include <string>

#include "core/app/client_core.h"
#include "core/net/client_socket.h"
#include "core/net/packet_ids.h"
#include "lobby/lobby_rows.h"
#include "lobby/tournament/tx_paint.h"

namespace {

constexpr const char* kImageFiles[CTXStartEx::kImageCount] = {
    ".\\c_image\\TX_image\\startex_moneyback.BMP",
    ".\\c_image\\TX_image\\startex_textback.BMP",
    ".\\c_image\\TX_image\\startex_entrance_title_ani_1.BMP",
    ".\\c_image\\TX_image\\startex_entrance_title_ani_2.BMP",
    ".\\c_image\\TX_image\\startex_entrance_title_back.BMP",
};
constexpr int kMoneyBackImage = 0;
constexpr int kTextBackImage = 1;
constexpr int kTitleEvenImage = 2;
constexpr int kTitleOddImage = 3;
constexpr int kTitleBackImage = 4;

constexpr TXTextStyle kPlain{0x3C5157, false};
constexpr TXTextStyle kAmountBold{0x004FF9, true};
constexpr TXTextStyle kQuestion{0x9B6502, true, plat::DT_CENTER};
constexpr TXTextStyle kWaitText{0x3C5157, false, plat::DT_CENTER};
constexpr plat::Rect kQuestionRect{22, 285, 332, 300};

// The counter wraps to 2, keeping its parity, so the title keeps alternating.
constexpr int kCounterWrap = 1000;
constexpr int kCounterRestart = 2;

// True only when there is a socket and it accepted the packet; the button handlers ignore the
// result and close the pop-up anyway.
bool SendEmptyRequest(std::uint32_t packetId) {
    return gClientSocket != nullptr && gClientSocket->SendPacket(packetId, nullptr, 0) >= 0;
}

}  // namespace

void CTXStartEx::InvalidateTitle() {
    if (exists()) invalidate();
}

void CTXStartEx::StepTitle(std::uint32_t nowMs) {
    // The first call only starts the clock, so the title does not jump at once.
    if (!m_bStepped) {
        m_bStepped = true;
        m_nLastStep = nowMs;
        return;
    }
    // The unsigned difference stays right when the millisecond clock wraps: from 0xFFFFFC00 to 5
    // it gives 1029. Exactly 1000 is not yet enough, and a long gap still counts as a single step.
    if (nowMs - m_nLastStep <= kTitleStepMs) return;
    m_nLastStep = nowMs;
    ++m_nTitleCounter;
    if (m_nTitleCounter >= kCounterWrap) m_nTitleCounter = kCounterRestart;
    InvalidateTitle();
}

bool CTXStartEx::onInitDialog() {
    SetBackground(".\\c_image\\TX_image\\startex_back.bmp", {0, 0, 353, 380}, true);
    SetNeverShown(false);
    CreateControls();
    for (int i = 0; i < kImageCount; ++i) m_Images[i] = plat::Bitmap::loadFile(kImageFiles[i]);
    // The block is copied out, its third text replaced and the whole written back, so the amounts
    // and other texts the waiting room supplied survive. If no block was ever set, SetData sizes
    // it here.
    CTXStartExData data = DataAs<CTXStartExData>();
    switch (m_nMessageType) {
        case kTypeQuestion:
            SetFieldText(data.m_szTexts[2], "토너먼트에 참가 하시겠습니까?");
            SetData(&data, sizeof data);
            break;
        case kTypeNoMoney:
            SetFieldText(data.m_szTexts[2], "머니가 부족하여 토너먼트에 참가하실 수 없습니다.");
            SetData(&data, sizeof data);
            break;
        case kTypeWaiting:
            // The waiting texts live in members of their own, so this form leaves the data block
            // unchanged.
            SetFieldText(m_szWaitTexts[0],
                         "토너먼트 게임방은 공정성을 위해 무작위 자동입장입니다.");
            SetFieldText(m_szWaitTexts[1], "게임방에 입장 할 때까지 잠시만 기다려주세요.");
            break;
        default:
            break;
    }
    return false;
}

void CTXStartEx::CreateControls() {
    switch (m_nMessageType) {
        case kTypeQuestion:
            // A button that cannot be made ends the setup, leaving out the ones after it.
            if (!CreateButton(m_btnFirst, plat::IDOK, {103, 329, 173, 363}, kOkImages)) return;
            if (!CreateButton(m_btnSecond, plat::IDCANCEL, {177, 329, 247, 363}, kCancelImages))
                return;
            break;
        case kTypeNoMoney:
            if (!CreateButton(m_btnFirst, plat::IDOK, {141, 329, 211, 363}, kOkImages)) return;
            break;
        default:
            // Waiting: no buttons; the waiting room closes it when the table is entered.
            return;
    }
    CreateButton(m_btnThird, plat::IDCANCEL, {322, 5, 343, 26}, kCloseImages);
}

// Called from ClosePopUp. The pictures are dropped here and loaded again by onInitDialog at the
// next showing.
void CTXStartEx::DestroyControls() {
    FreeBackground();
    m_btnFirst.FreeBitmaps();
    m_btnSecond.FreeBitmaps();
    m_btnThird.FreeBitmaps();
    m_Images = {};
}

void CTXStartEx::OnOkButton() {
    // Only the question asks to enter, and that request goes out before the confirmation that both
    // buttons send.
    if (m_nMessageType == kTypeQuestion) SendEmptyRequest(PID_C2GAME_REQUEST_TOURNAMENT_ENTER);
    SendEmptyRequest(PID_C2GAME_NOTIFY_POPUP_CONFIRM);
    ClosePopUp(kResultOk);
}

void CTXStartEx::OnCancelButton() {
    SendEmptyRequest(PID_C2GAME_NOTIFY_POPUP_CONFIRM);
    // Cancel means refusal only for the question. With too little money there is nothing to
    // refuse, so closing gives the same result as OK.
    ClosePopUp(m_nMessageType == kTypeQuestion ? kResultOther : kResultOk);
}

void CTXStartEx::onPaint(plat::Painter& painter) {
    PaintBackground(painter);
    const CTXStartExData data = DataAs<CTXStartExData>();
    // These four lines are common to every type; the lower part depends on the type.
    DrawTXText(painter, FieldText(data.m_szTexts[0]), {101, 159, 341, 174}, kPlain);
    DrawTXText(painter, DollarText(data.m_Amount1, true), {101, 178, 341, 193}, kPlain);
    DrawTXText(painter, FieldText(data.m_szTexts[1]), {101, 197, 341, 212}, kPlain);
    DrawTXText(painter, DollarText(data.m_Amount2, true), {101, 216, 341, 231}, kAmountBold);
    switch (m_nMessageType) {
        case kTypeQuestion:
        case kTypeNoMoney: {
            BlitTXImage(painter, m_Images[kMoneyBackImage], 20, 239);
            BlitTXImage(painter, m_Images[kTextBackImage], 20, 275);
            DrawTXText(painter, DollarText(data.m_Amount3, true), {135, 249, 315, 264}, kPlain);
            const std::string_view question = FieldText(data.m_szTexts[2]);
            // Both branches are made std::string so that the conditional has one type; the
            // temporary lives until the call ends.
            DrawTXText(painter,
                       m_nMessageType == kTypeQuestion ? "Corvantile " + std::string(question)
                                                       : std::string(question),
                       kQuestionRect, kQuestion);
            break;
        }
        case kTypeWaiting:
            BlitTXImage(painter, m_Images[kTitleBackImage], 20, 231);
            // An even counter shows the first title picture and an odd one the second, so each
            // step swaps them.
            BlitTXImage(painter,
                        m_Images[m_nTitleCounter % 2 == 0 ? kTitleEvenImage : kTitleOddImage],
                        kTitleRect.left, kTitleRect.top);
            DrawTXText(painter, FieldText(m_szWaitTexts[0]), {16, 270, 337, 283}, kWaitText);
            DrawTXText(painter, FieldText(m_szWaitTexts[1]), {16, 289, 337, 302}, kWaitText);
            break;
        default:
            break;
    }
}
