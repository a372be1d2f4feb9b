// The table's chat list: chat records, notices and system lines, wrapped into rows.
#include "table/desk/desk_chat.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/display/text_layer.h"
#include "core/net/lobby_records.h"
#include "core/net/packet_ids.h"
#include "core/util/text_rows.h"
#include "core/widgets/ui_list_view.h"
#include "platform/encoding.h"
#include "platform/font.h"

namespace {

// Lines are built in a 256-byte buffer. Texts are looked at one byte further, so that a
// character across the bound is seen whole and left out.
constexpr std::size_t kLineMax = 255;
constexpr int kChatWrapWidth = 326;
constexpr int kSystemWrapWidth = 345;
constexpr int kChatFontSize = 12;
// One byte of the sender field is kept back for its NUL.
constexpr std::size_t kSenderMax = ChatNotice::kSenderField - 1;
constexpr int kNoticeEffect = 19;

// Kinds of a chat record.
constexpr unsigned char kKindChat = kChatPublic;
// Handled exactly like kKindChat, the general chat block included.
constexpr unsigned char kKindChatToo = 0x0A;
constexpr unsigned char kKindObserver = kChatObserver;
constexpr unsigned char kKindWhisper = kChatWhisper;
constexpr unsigned char kKindSystem = 0x02;
constexpr unsigned char kKindNoticeBit = 0x80;

// A received text field: to its NUL, the end of its field, and then cut to `maxBytes` on a
// character boundary.
std::string_view FieldText(const char* field, std::size_t fieldSize, std::size_t maxBytes) {
    // The bounded length keeps a field without a NUL from being read past its end.
    const std::string_view text(field, strnlen(field, fieldSize));
    return text.substr(0, plat::cp949Prefix(text, maxBytes));
}

const char* NoticePrefix(int type) {
    switch (type) {
        case kNoticeNotify:
        case kNoticeQuiet:
            return "[Notify] ";
        case kNoticeTournament:
            return "[Tournament] ";
        case kNoticeInfo:
            return "[Info] ";
        case kNoticeMatchGame:
            return "[Match Game] ";
        default:
            return "";
    }
}

}  // namespace

// The list, the edit, the rule and the hint flag are held by reference and must outlive this
// object; the links are copied.
CDeskChat::CDeskChat(CUIListView& chatList, CUIEdit& chatEdit, CGameRuleHDM& rule,
                     const TableLinks& links, bool& chatHint)
    : m_ChatList(chatList),
      m_ChatEdit(chatEdit),
      m_Rule(rule),
      m_Links(links),
      m_bChatHint(chatHint) {}

// Takes the font set by SetFont, else the text layer's, else a fixed-width one, so lines can be
// wrapped even when the text layer has no font to give. The fallback is static because a reference
// to it is returned.
const plat::Font& CDeskChat::Font() const {
    static const plat::FixedWidthFont fallback;
    if (m_pFont != nullptr) return *m_pFont;
    if (const plat::Font* font = GetTextFont(kChatFontSize, false)) return *font;
    return fallback;
}

// Splits the record into kind, sender and text, then lets the kind choose the colour, the line
// head and whether a line appears at all. Blocked chat is dropped without a trace; a whisper that
// isn't wanted is answered through RefuseWhisper.
void CDeskChat::AddChatMessage(const char* body, int bodyLength, bool /*memo*/, bool own) {
    if (body == nullptr || bodyLength < ChatNotice::kHeadSize) {
        m_Links.service->Trace("##ERROR## table chat record too short, dropped");
        return;
    }
    const auto kind = static_cast<unsigned char>(body[ChatNotice::kTypeOffset]);
    const std::string_view sender =
        FieldText(body + ChatNotice::kSenderOffset, ChatNotice::kSenderField, kSenderMax);
    const std::string text(FieldText(body + ChatNotice::kTextOffset,
                                     static_cast<std::size_t>(bodyLength - ChatNotice::kTextOffset),
                                     kLineMax));
    // The bit is tested before the switch, so a kind such as 0x82 becomes a notice and not a
    // system line. The sender isn't shown.
    if ((kind & kKindNoticeBit) != 0) {
        AddNoticeMessage(text.c_str(), kNoticeColor, kNoticeNotify);
        return;
    }
    // The own colour holds for general chat and whispers; the observer case overwrites it, own
    // lines included.
    std::uint32_t color = own ? kOwnChatColor : kChatColor;
    std::string line;
    // Each append is given the same bound for the whole line, so a long head leaves less room for
    // the text.
    const auto head = [&line, sender](std::string_view before, std::string_view after) {
        AppendCp949Bounded(line, before, kLineMax);
        AppendCp949Bounded(line, sender, kLineMax);
        AppendCp949Bounded(line, after, kLineMax);
    };
    switch (kind) {
        case kKindChat:
        case kKindChatToo:
            if (IsGeneralChatBlocked()) return;
            head({}, " : ");
            break;
        case kKindObserver:
            if (IsObserverChatBlocked()) return;
            color = kObserverChatColor;
            head({}, " : ");
            break;
        case kKindWhisper:
            if (!m_Links.lobby->IsWhisperReceptionOn()) {
                RefuseWhisper(std::string(sender).c_str());
                return;
            }
            head("[Whisper:", "] ");
            break;
        case kKindSystem:
            // System text goes out without a sender and with the wider system wrap, so it bypasses
            // the shared AddRows call below.
            AddSystemLine(text.c_str(), kSystemLineColor);
            return;
        default:
            return;
    }
    AppendCp949Bounded(line, text, kLineMax);
    // The sender segment is the ID plus two bytes: for "Bob" it is 5, which in a chat line covers
    // "Bob :".
    AddRows(line, kChatWrapWidth, color, static_cast<int>(sender.size()) + 2);
}

// Whisper reception is off: the sender, when in the channel, learns so from the server.
void CDeskChat::RefuseWhisper(const char* sender) {
    const int userNo = m_Links.lobby->FindUserNo(sender);
    // A negative number means the sender wasn't found, and no refusal is sent.
    if (userNo < 0) return;
    const auto body = RelayRequest{static_cast<std::int32_t>(PID_GAME2C_NOTIFY_CHAT),
                                   RelayRequest::kWhisperRefused, userNo, 0}
                          .Encode();
    m_Links.service->SendPacket(PID_C2GAME_REQUEST_RELAY, body.data(),
                                static_cast<int>(body.size()));
}

// Empty text adds no row, so a caller can't make a blank line with it.
void CDeskChat::AddSystemLine(const char* text, std::uint32_t color) {
    if (text == nullptr || text[0] == '\0') return;
    AddRows(std::string_view(text, strnlen(text, kLineMax + 1)), kSystemWrapWidth, color, 0);
}

// A null text still gives a line of the bare prefix. kNoticeQuiet has the same prefix as
// kNoticeNotify but plays no sound. The effect depends on the type alone, not on whether a row was
// added.
void CDeskChat::AddNoticeMessage(const char* text, std::uint32_t color, int type) {
    std::string line = NoticePrefix(type);
    if (text != nullptr)
        AppendCp949Bounded(line, std::string_view(text, strnlen(text, kLineMax + 1)), kLineMax);
    AddSystemLine(line.c_str(), color);
    if (type == kNoticeNotify || type == kNoticeTournament)
        m_Links.sound->PlayEffect(kNoticeEffect);
}

// Each wrapped row becomes a list item of its own, so one long message can use up several of the
// kMaxChatRows rows.
void CDeskChat::AddRows(std::string_view line, int width, std::uint32_t color, int senderLength) {
    const std::vector<std::string_view> rows =
        CutTextRows(line, kLineMax, {width, {}, true}, Font());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string row(rows[i]);
        // The sender stands in the first row only. The minimum keeps the segment inside a row that
        // was cut shorter than the sender's length.
        const int segment = i == 0 ? std::min(senderLength, static_cast<int>(row.size())) : 0;
        auto* item = new CUIListItem;
        item->SetText(row.c_str(), color, segment, color, 0);
        m_ChatList.AddItem(0, item, false);
    }
    while (m_ChatList.GetRowCount() > kMaxChatRows) m_ChatList.DeleteFirstRow();
    // Scrolling comes after the trimming, so the position is taken from the rows that remain.
    m_ChatList.ScrollToBottom();
}

void CDeskChat::ClearChatLists() {
    m_ChatList.DeleteAllRows();
}
