#pragma once
#include <cstdint>

#include "table/rule/game_rule_hdm.h"

class CDeskChat;

// What the key handler needs of the table screen.
class CDeskKeysHost {
public:
    virtual ~CDeskKeysHost() = default;
    // The save-replay prompt 16080.
    virtual bool IsReplayPromptShown() const = 0;
    virtual void SaveReplay() = 0;
    // The key to each registered drawable in order, then to each child in slot order.
    virtual void ForwardKey(int virtualKey) = 0;
    virtual bool IsControlShown(int id) const = 0;
    // The quick-chat list's phrase `number` (0 to 8), or null.
    virtual const char* GetQuickChatPhrase(int number) const = 0;
};

// The table screen's key handler (`CDeskTop::OnKeyDown`): Space saves the replay, Enter opens
// and closes the chat edit, every key goes on to the screen's drawables and children, and in
// table state the keypad bets, Delete toggles the pre-fold option and F1 to F9 send the
// quick-chat phrases, at most one key in 100 ms.
class CDeskKeys {
public:
    static constexpr std::uint32_t kRepeatGuardMs = 100;

    CDeskKeys(CDeskKeysHost& host, CDeskChat& chat, CGameRuleHDM& rule, const TableLinks& links);
    CDeskKeys(const CDeskKeys&) = delete;
    CDeskKeys& operator=(const CDeskKeys&) = delete;

    // 0, or 1 when Delete was refused.
    int OnKeyDown(int virtualKey);

private:
    // Step 6 of the handler: a bet key of the rule's button set; false for other keys.
    bool OnBetKey(int virtualKey, int& result);
    bool PassRepeatGuard();

    CDeskKeysHost& m_Host;
    CDeskChat& m_Chat;
    CGameRuleHDM& m_Rule;
    TableLinks m_Links;
    // Frame time of the last accepted table hot key, once there was one.
    std::uint32_t m_LastHotKeyTime = 0;
    bool m_bHotKeyTaken = false;
};
