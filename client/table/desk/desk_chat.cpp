#include "table/desk/desk_chat.h"

CDeskChat::CDeskChat(CUIListView& chatList, CUIEdit& chatEdit, CGameRuleHDM& rule,
                     const TableLinks& links, bool& chatHint)
    : m_ChatList(chatList),
      m_ChatEdit(chatEdit),
      m_Rule(rule),
      m_Links(links),
      m_bChatHint(chatHint) {}

void CDeskChat::AddChatMessage(const char*, int, bool, bool) {}
void CDeskChat::AddSystemLine(const char*, std::uint32_t) {}
void CDeskChat::AddNoticeMessage(const char*, std::uint32_t, int) {}
void CDeskChat::SendChat(const char*) {}
void CDeskChat::SendMacroChat(const char*) {}
void CDeskChat::OnChatEditKey(int) {}
void CDeskChat::ToggleChatEdit(bool) {}
bool CDeskChat::IsTyping() const {
    return false;
}
void CDeskChat::ToggleGeneralChatBlock() {}
void CDeskChat::ToggleObserverChatBlock() {}
bool CDeskChat::IsGeneralChatBlocked() const {
    return m_Rule.m_ChatBlock[0] == '1';
}
bool CDeskChat::IsObserverChatBlocked() const {
    return m_Rule.m_ChatBlock[1] == '1';
}
void CDeskChat::ReportChat(const char*) {}
void CDeskChat::ClearChatLists() {}
