#pragma once
#include <cstdint>
#include <string_view>

#include "table/rule/game_rule_hdm.h"

class CUIEdit;
class CUIListView;
namespace plat {
class Font;
}

// The line colours of the table's chat list.
inline constexpr std::uint32_t kOwnChatColor = 0xFF27D7B1;
inline constexpr std::uint32_t kChatColor = 0xFFDBC534;
inline constexpr std::uint32_t kObserverChatColor = 0xFF7D7D7D;
inline constexpr std::uint32_t kNoticeColor = 0xFFCCCCCC;
inline constexpr std::uint32_t kSystemLineColor = 0xFF5BDE1E;

// The types of `AddNoticeMessage`.
inline constexpr int kNoticeNotify = 0;
inline constexpr int kNoticeTournament = 2;
inline constexpr int kNoticeQuiet = 3;
inline constexpr int kNoticeInfo = 4;
inline constexpr int kNoticeMatchGame = 5;

// The chat of the table screen: incoming chat, whispers, notices and system lines in the chat
// list (wrapped, double-byte characters kept whole), the player's own chat from the chat edit
// and the quick-chat phrases, the general and observer chat blocks and the chat report.
// The table screen owns it and forwards the chat edit's key notification, the two block
// buttons and Enter to it.
class CDeskChat {
public:
    // The chat list holds at most this many rows; the oldest go first.
    static constexpr int kMaxChatRows = 500;

    // `chatHint` is the game rule's flag for the table's "Press enter and chat." line.
    CDeskChat(CUIListView& chatList, CUIEdit& chatEdit, CGameRuleHDM& rule, const TableLinks& links,
              bool& chatHint);
    CDeskChat(const CDeskChat&) = delete;
    CDeskChat& operator=(const CDeskChat&) = delete;

    // The font the rows are measured with; null: the text layer's size-12 font.
    void SetFont(const plat::Font* font) { m_pFont = font; }

    // One chat record of `bodyLength` bytes (kind, sender ID, text), from the packet
    // dispatcher (own false) or the screen's own echo (own true).
    void AddChatMessage(const char* body, int bodyLength, bool memo, bool own);
    // A wrapped line in one colour.
    void AddSystemLine(const char* text, std::uint32_t color);
    // A notice behind the prefix of its type.
    void AddNoticeMessage(const char* text, std::uint32_t color, int type);
    // Echoes and sends a chat line; an empty one sends nothing.
    void SendChat(const char* text);
    // A quick-chat phrase, unless both chat blocks are on.
    void SendMacroChat(const char* text);
    // The chat edit's key notification.
    void OnChatEditKey(int virtualKey);
    // Enter on the table screen: the hidden chat edit opens, the open one closes (in table
    // state only).
    void ToggleChatEdit(bool tableState);
    // The chat edit has the keyboard focus: keys then type into it.
    bool IsTyping() const;
    // Buttons 16070 and 16071.
    void ToggleGeneralChatBlock();
    void ToggleObserverChatBlock();
    bool IsGeneralChatBlocked() const;
    bool IsObserverChatBlocked() const;
    // The last rows of the chat list for a report on `targetId` (null: no target).
    void ReportChat(const char* targetId);
    void ClearChatLists();

private:
    const plat::Font& Font() const;
    void RefuseWhisper(const char* sender);
    // The line cut into rows `width` pixels wide; the first row's sender segment in the
    // row's colour.
    void AddRows(std::string_view line, int width, std::uint32_t color, int senderLength);
    void SetChatBlock(int which, bool on);

    CUIListView& m_ChatList;
    CUIEdit& m_ChatEdit;
    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    bool& m_bChatHint;
    const plat::Font* m_pFont = nullptr;
};
