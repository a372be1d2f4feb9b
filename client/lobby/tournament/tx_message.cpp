/*
 * Runs one pop-up whose message type selects its background, buttons, fixed texts, painting and
 * what its buttons do. onInitDialog sets up the background and controls, loads the pictures and
 * has WriteFixedTexts merge the client's own sentences into the data block. From then on painting
 * only reads that block: onPaint draws the background and title, and PaintType adds the rest of
 * the face. The OK and cancel handlers close the pop-up with a result code, and for some types
 * also send a join request or end the client. The type and the received data must be set before
 * the dialog opens, because the setup reads both.
 */
#include "lobby/tournament/tx_message.h"

#include <array>
#include <cstdio>
#include <string>

#include "core/app/client_core.h"
#include "core/net/client_socket.h"
#include "core/net/packet_ids.h"
#include "lobby/lobby_rows.h"
#include "lobby/tournament/tx_paint.h"
#include "lobby/waiting_room.h"

namespace {

// The position in this list is the image number used by Blit and by the index constants below, so
// an entry can't be moved or inserted without renumbering them.
constexpr const char* kImageFiles[CTXMessage::kImageCount] = {
    ".\\c_image\\TX_image\\msg_scheduleback.BMP",
    ".\\c_image\\TX_image\\msg_moneyback.BMP",
    ".\\c_image\\TX_image\\msg_costback.BMP",
    ".\\c_image\\TX_image\\msg_scheduletextback.BMP",
    ".\\c_image\\TX_image\\msg_conditiontextback.BMP",
    ".\\c_image\\TX_image\\MatchGameCloseBtnNor.bmp",
    ".\\c_image\\TX_image\\MatchGameCloseBtnOver.bmp",
    ".\\c_image\\TX_image\\MatchGameCloseBtnDown.bmp",
    ".\\c_image\\TX_image\\MatchGameJoinBtnNor.bmp",
    ".\\c_image\\TX_image\\MatchGameJoinBtnOver.bmp",
    ".\\c_image\\TX_image\\MatchGameJoinBtnDown.bmp",
    ".\\c_image\\TX_image\\MatchGamePopUpBack.bmp",
    ".\\c_image\\TX_image\\MatchGamePopUpJoin.bmp",
    ".\\c_image\\TX_image\\MatchGamePopUpCanNotJoin.bmp",
    ".\\c_image\\WaitingRoomPopUp\\SeeDetailNor.bmp",
    ".\\c_image\\WaitingRoomPopUp\\SeeDetailDown.bmp",
    ".\\c_image\\WaitingRoomPopUp\\SeeDetailOver.bmp",
};
constexpr int kMatchGameBackImage = 11;
constexpr int kMatchCloseImages[3] = {5, 6, 7};
constexpr int kMatchJoinImages[3] = {8, 9, 10};
// Button images go in the order normal, over, down; these files are listed normal, down, over,
// hence 14, 16, 15.
constexpr int kSeeDetailImages[3] = {14, 16, 15};

constexpr std::int8_t kChampionship = 2;

constexpr const char* kEliminatedTitle = "Corvantile 토너먼트에서 탈락하였습니다.";

// The background of a type, and its size.
struct Background {
    const char* file;
    int width;
    int height;
};
Background BackgroundOf(int type) {
    if (type == CTXMessage::kPCRoom) return {".\\c_image\\TX_image\\NotJoinPCRoom.bmp", 358, 293};
    // The range test relies on the four match-game types staying consecutive, 10 to 13;
    // CreateControls makes the same test.
    if (type >= CTXMessage::kMatchGameJoin && type <= CTXMessage::kMatchGameOpening) {
        return {kImageFiles[kMatchGameBackImage], 314, 285};
    }
    return {".\\c_image\\TX_image\\msg_back.bmp", 353, 356};
}

constexpr TXTextStyle kTitleStyle{0x9B6502, true, plat::DT_CENTER};
constexpr TXTextStyle kGreyCentred{0x747474, false, plat::DT_CENTER};
constexpr TXTextStyle kAmountBold{0x004FF9, true};
constexpr TXTextStyle kAmountNormal{0x3C5157, false};
constexpr TXTextStyle kConditionStyle{0x004FF9, true, plat::DT_CENTER};
constexpr TXTextStyle kGrey{0x747474, false};
constexpr TXTextStyle kPlaceStyle{0x004FF9, false};
constexpr TXTextStyle kMatchLabel{0x922C66, true};
constexpr TXTextStyle kMatchText{0x922C66, false};
constexpr TXTextStyle kMatchCentred{0x922C66, false, plat::DT_CENTER};
constexpr TXTextStyle kMatchSmallCentred{0x922C66, false, plat::DT_CENTER, 10};
constexpr TXTextStyle kMatchFee{0x000000, true};

constexpr plat::Rect kTitleRect{22, 140, 332, 155};
// The 1 and 5 in these names are the message types that use them; the lines step down by 20.
constexpr plat::Rect kScheduleLines1[3] = {
    {42, 217, 322, 232}, {42, 237, 322, 252}, {42, 257, 322, 272}};
constexpr plat::Rect kScheduleLines5[3] = {
    {26, 206, 322, 221}, {26, 226, 322, 241}, {26, 246, 322, 261}};
constexpr plat::Rect kFeeAmountRect{134, 242, 322, 257};

constexpr const char* kMatchSchedule = "오후12시~자정 2시간간격으로 10분간";

// Type 7's prize line: centred by the width of this text, in pieces.
constexpr const char* kPrizeMeasure = "홀덤머니 $ &s 을 획득하셨습니다.";
// The indent and the width add up to the right edge: 15 + 324 = 339.
constexpr int kPrizeLineWidth = 324;
constexpr int kPrizeIndent = 15;
constexpr int kPrizeFirstBox = 100;
constexpr int kPrizeTop = 235;
constexpr int kPrizeBottom = 250;
constexpr int kPrizeRight = 339;

bool SendEmptyRequest(std::uint32_t packetId) {
    // False without a socket or when SendPacket gives a negative result; the packet has no body.
    return gClientSocket != nullptr && gClientSocket->SendPacket(packetId, nullptr, 0) >= 0;
}

}  // namespace

bool CTXMessage::IsChampionship() const {
    // Without a waiting room, the join question takes its ordinary wording and shows the fee.
    return m_pLobby != nullptr && m_pLobby->GetMatchGameState() == kChampionship;
}

bool CTXMessage::onInitDialog() {
    const Background back = BackgroundOf(m_nMessageType);
    SetBackground(back.file, {0, 0, back.width, back.height}, true);
    CreateControls();
    for (int i = 0; i < kImageCount; ++i) m_Images[i] = plat::Bitmap::loadFile(kImageFiles[i]);
    WriteFixedTexts();
    return false;
}

void CTXMessage::WriteFixedTexts() {
    // Works on a copy of the block and hands the whole of it back at the end, so slots and amounts
    // a case doesn't touch keep what was received.
    CTXPopUpData data = DataAs<CTXPopUpData>();
    auto& t = data.m_szTexts;
    const bool championship = IsChampionship();
    switch (m_nMessageType) {
        case kEliminated:
            SetFieldText(t[0], kEliminatedTitle);
            SetFieldText(t[1], "토너먼트 시작 후, 1시간 이내에는 토너먼트 재참가");
            SetFieldText(t[2], "아이템을 이용하여 토너먼트에 다시 참가하실 수 있습니다.");
            break;
        case kEliminatedQuit:
            // Only the title is fixed here; slots 1 to 3 hold the received notice lines.
            SetFieldText(t[0], kEliminatedTitle);
            break;
        case kEliminatedNoMoney:
            SetFieldText(t[0], kEliminatedTitle);
            SetFieldText(t[1], "토너먼트 칩스를 구입할 홀덤머니가 부족하여");
            SetFieldText(t[2], "토너먼트에 재참가 하실 수 없습니다.");
            break;
        case kJoinQuestion:
            SetFieldText(t[0], "토너먼트에 참가 하시겠습니까?");
            SetFieldText(t[1], championship
                                   ? "토너먼트 최강자전은 참가비가 필요하지 않으며,"
                                   : "토너먼트는 모두 동일한 금액을 가지고 참가하게 되며,");
            SetFieldText(t[2], championship
                                   ? "탈락시 재참가 기회가 제공되지 않습니다."
                                   : "토너먼트 참가비는 다시 홀덤머니로 반환되지 않습니다.");
            break;
        case kEntryFeeLacking:
            SetFieldText(t[0], "토너먼트 참가비가 부족하여 입장하실 수 없습니다.");
            break;
        case kNoTournament:
            SetFieldText(t[0], "진행중인 토너먼트가 없어 입장하실 수 없습니다.");
            break;
        case kConditionsNotMet:
            SetFieldText(t[0], "토너먼트 참가조건이 안되어 입장하실 수 없습니다.");
            break;
        case kPlaced:
            // The run of blanks is where PaintPlaced draws the place, at a fixed x; rewording the
            // title or changing its centring moves the gap away from it.
            SetFieldText(t[0], "Corvantile 토너먼트에서      을 기록하셨습니다.");
            SetFieldText(t[1], "축하합니다!");
            break;
        default:
            // The remaining types have no fixed texts to write, so their block stays as given.
            return;
    }
    SetData(&data, sizeof data);
}

void CTXMessage::CreateControls() {
    const int type = m_nMessageType;
    const auto create = [this](CSkinButton& button, int id, const plat::Rect& rect,
                               const ButtonImages& images) {
        return CreateButton(button, id, rect, images);
    };
    const auto files = [](const int images[3]) {
        return ButtonImages{kImageFiles[images[0]], kImageFiles[images[1]], kImageFiles[images[2]]};
    };
    const bool matchGame = type >= kMatchGameJoin && type <= kMatchGameOpening;
    if (type == kJoinQuestion) {
        // If a button can't be created, the ones after it are left out.
        if (!create(m_btnFirst, plat::IDOK, {108, 305, 178, 339}, kOkImages)) return;
        if (!create(m_btnSecond, plat::IDCANCEL, {182, 305, 252, 339}, kCancelImages)) return;
    } else if (matchGame) {
        // Only the join face has two buttons at the bottom: its close button moves right to 159,
        // past the join button that ends at 156. The other faces have close alone, near the middle
        // of the 314 wide background.
        const plat::Rect close = type == kMatchGameJoin ? plat::Rect{159, 237, 229, 271}
                                                        : plat::Rect{121, 237, 191, 271};
        if (!create(m_btnSecond, plat::IDCANCEL, close, files(kMatchCloseImages))) return;
        if (type == kMatchGameJoin &&
            !create(m_btnFirst, plat::IDOK, {86, 237, 156, 271}, files(kMatchJoinImages))) {
            return;
        }
        if (!create(m_btnSeeDetail, kSeeDetailId, {193, 130, 255, 147}, files(kSeeDetailImages))) {
            return;
        }
    } else {
        if (!create(m_btnFirst, plat::IDOK, {141, 305, 211, 339}, kOkImages)) return;
    }
    // The corner button shares IDCANCEL with the cancel and close buttons, so it acts the same.
    // The PC-room picture has none, only its OK button.
    if (type != kPCRoom) create(m_btnThird, plat::IDCANCEL, {322, 5, 343, 26}, kCloseImages);
}

void CTXMessage::DestroyControls() {
    FreeBackground();
    m_btnFirst.FreeBitmaps();
    m_btnSecond.FreeBitmaps();
    m_btnThird.FreeBitmaps();
    m_btnSeeDetail.FreeBitmaps();
    // Every picture goes back to a default-constructed bitmap; onInitDialog is what loads them
    // again.
    m_Images = {};
}

bool CTXMessage::onCommand(int controlId, int notifyCode) {
    // The see-detail button does nothing.
    if (controlId == kSeeDetailId && notifyCode == plat::BN_CLICKED) return true;
    return CTXPopUp::onCommand(controlId, notifyCode);
}

void CTXMessage::OnOkButton() {
    switch (m_nMessageType) {
        // This type ends the client by either button: OnCancelButton does the same, so cancelling
        // is no way to stay in.
        case kEliminatedQuit:
            ClosePopUp(kResultOk);
            QuitClient();
            break;
        case kJoinQuestion:
            // The pop-up closes whether or not the request could be sent.
            SendEmptyRequest(PID_C2GAME_REQUEST_TOURNAMENT_JOIN);
            ClosePopUp(kResultOk);
            break;
        case kMatchGameJoin:
            SendEmptyRequest(PID_C2GAME_REQUEST_MATCH_GAME_JOIN);
            ClosePopUp(kResultOther);
            break;
        default:
            ClosePopUp(kResultOther);
            break;
    }
}

void CTXMessage::OnCancelButton() {
    if (m_nMessageType == kEliminatedQuit) {
        ClosePopUp(kResultOk);
        QuitClient();
        return;
    }
    ClosePopUp(kResultOther);
}

void CTXMessage::Blit(plat::Painter& painter, int image, int x, int y) const {
    BlitTXImage(painter, m_Images[image], x, y);
}

void CTXMessage::onPaint(plat::Painter& painter) {
    PaintBackground(painter);
    const CTXPopUpData data = DataAs<CTXPopUpData>();
    // The PC-room message is a picture alone, so it has no title, and PaintType draws nothing for
    // it either.
    if (m_nMessageType != kPCRoom) {
        DrawTXText(painter, FieldText(data.m_szTexts[0]), kTitleRect, kTitleStyle);
    }
    PaintType(painter, data);
}

void CTXMessage::PaintType(plat::Painter& painter, const CTXPopUpData& data) const {
    const auto text = [&](int i) { return FieldText(data.m_szTexts[i]); };
    switch (m_nMessageType) {
        case kEliminated:
            DrawTXText(painter, text(1), {15, 246, 339, 261}, kGreyCentred);
            DrawTXText(painter, text(2), {15, 264, 339, 279}, kGreyCentred);
            break;
        case kEliminatedQuit:
            // The picture goes down first because the lines are written over it.
            Blit(painter, 0, 21, 177);
            for (int i = 0; i < 3; ++i)
                DrawScheduleLine(painter, text(i + 1), kScheduleLines1[i], 0);
            break;
        case kEliminatedNoMoney:
            DrawTXText(painter, text(1), {15, 220, 339, 235}, kGreyCentred);
            DrawTXText(painter, text(2), {15, 238, 339, 253}, kGreyCentred);
            break;
        case kJoinQuestion:
            // The championship face leaves out the fee picture and amount, and its two lines move
            // down into the room they would take.
            if (IsChampionship()) {
                DrawTXText(painter, text(1), {15, 220, 339, 235}, kGreyCentred);
                DrawTXText(painter, text(2), {15, 235, 339, 250}, kGreyCentred);
                break;
            }
            Blit(painter, 2, 20, 233);
            DrawTXText(painter, text(1), {15, 187, 339, 202}, kGreyCentred);
            DrawTXText(painter, text(2), {15, 205, 339, 220}, kGreyCentred);
            DrawTXText(painter, DollarText(data.m_Amount1, true), kFeeAmountRect, kAmountBold);
            break;
        case kEntryFeeLacking:
            Blit(painter, 1, 20, 199);
            Blit(painter, 2, 20, 233);
            // Here the first amount is the message's own and the second the entry fee, so the fee
            // stands in the same box as in the join question.
            DrawTXText(painter, DollarText(data.m_Amount1, true), {134, 208, 322, 223},
                       kAmountNormal);
            DrawTXText(painter, DollarText(data.m_Amount2, true), kFeeAmountRect, kAmountBold);
            break;
        case kNoTournament:
            Blit(painter, 3, 24, 180);
            for (int i = 0; i < 3; ++i)
                DrawScheduleLine(painter, text(i + 1), kScheduleLines5[i], 0);
            break;
        case kConditionsNotMet:
            Blit(painter, 4, 20, 180);
            DrawTXText(painter, text(1), {30, 213, 321, 232}, kConditionStyle);
            break;
        case kPlaced:
            PaintPlaced(painter, data);
            break;
        case kMatchGameJoin:
        case kMatchGameFeeLacking:
        case kMatchGameEntryOver:
        case kMatchGameOpening:
            PaintMatchGame(painter, data);
            break;
        // The plain notice ends up here: its title is the whole message.
        default:
            break;
    }
}

void CTXMessage::PaintPlaced(plat::Painter& painter, const CTXPopUpData& data) const {
    DrawTXText(painter, FieldText(data.m_szTexts[1]), {15, 217, 339, 232}, kGreyCentred);
    char place[32];
    std::snprintf(place, sizeof place, "%d등", data.m_nPlace);
    DrawTXText(painter, place, {185, 140, 284, 155}, kPlaceStyle);
    // Centred with a sample text instead of the real amount, so the line starts at the same x for
    // every prize. If the sample measures 200, left is (324 - 200) / 2 = 62 and x is 77; a longer
    // amount extends the line to the right.
    const int left = (kPrizeLineWidth - TXTextWidth(painter, kPrizeMeasure, kGrey)) / 2;
    int x = left + kPrizeIndent;
    const std::string money = DollarText(data.m_Amount1, true) + " ";
    DrawTXText(painter, "홀덤머니 ", {x, kPrizeTop, x + kPrizeFirstBox, kPrizeBottom}, kGrey);
    // Each piece starts where the one before it ends, so it is measured in the style it is drawn
    // with; measuring the bold amount in the grey style could misplace the closing words.
    x += TXTextWidth(painter, "홀덤머니 ", kGrey);
    DrawTXText(painter, money, {x, kPrizeTop, kPrizeRight, kPrizeBottom}, kAmountBold);
    x += TXTextWidth(painter, money, kAmountBold);
    DrawTXText(painter, "을 획득하셨습니다.", {x, kPrizeTop, kPrizeRight, kPrizeBottom}, kGrey);
}

void CTXMessage::PaintMatchGame(plat::Painter& painter, const CTXPopUpData& data) const {
    const int type = m_nMessageType;
    // The entry-over face puts its own sentence at 174 to 205, over the 175 to 187 band of the fee
    // line, so it shows no fee.
    if (type != kMatchGameEntryOver) {
        DrawTXText(painter, "참가비:", {97, 175, 142, 187}, kMatchLabel);
        DrawTXText(painter, DollarText(data.m_Amount1, true), {150, 175, 270, 187}, kMatchFee);
    }
    switch (type) {
        case kMatchGameJoin:
            DrawTXText(painter, "매치게임에 참가하시겠습니까?", {15, 208, 298, 239}, kMatchCentred);
            break;
        case kMatchGameFeeLacking:
            DrawTXText(painter, "참가비가 부족하여 매치게임에 참가 하실 수 없습니다.",
                       {15, 208, 298, 239}, kMatchSmallCentred);
            break;
        case kMatchGameEntryOver:
            DrawTXText(painter, "입장시간:", {21, 208, 298, 239}, kMatchLabel);
            DrawTXText(painter, kMatchSchedule, {81, 208, 298, 239}, kMatchText);
            DrawTXText(painter, "입장시간이 경과하여 매치게임에 참가하실 수 없습니다.",
                       {15, 174, 298, 205}, kMatchSmallCentred);
            break;
        case kMatchGameOpening:
            DrawTXText(painter, "개설시간:", {21, 208, 298, 239}, kMatchLabel);
            DrawTXText(painter, kMatchSchedule, {81, 208, 298, 239}, kMatchText);
            break;
        default:
            break;
    }
}
