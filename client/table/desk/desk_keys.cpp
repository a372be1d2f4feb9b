/*
 * Turns key presses on the table screen into replay saving, chat and betting calls. OnKeyDown runs
 * its tests in a fixed order: the replay prompt, Enter, forwarding to the widgets, table state,
 * the repeat guard, typing, bet keys and last the phrases. A key that one test uses up goes no
 * further. Bet keys are looked up in one table that holds a rule method for each button set. The
 * host, chat and rule are held by reference and must outlive the handler.
 */
#include "table/desk/desk_keys.h"

#include "core/app/client_core.h"
#include "platform/virtual_keys.h"
#include "table/desk/desk_chat.h"

namespace {

constexpr int kTableState = 2;
constexpr int kNumpad1 = plat::VK_NUMPAD0 + 1;
constexpr int kNumpad2 = plat::VK_NUMPAD0 + 2;
constexpr int kNumpad3 = plat::VK_NUMPAD0 + 3;
constexpr int kNumpad4 = plat::VK_NUMPAD0 + 4;
constexpr int kNumpad5 = plat::VK_NUMPAD0 + 5;
constexpr int kNumpad6 = plat::VK_NUMPAD0 + 6;
constexpr int kNumpad7 = plat::VK_NUMPAD0 + 7;
constexpr int kNumpad8 = plat::VK_NUMPAD0 + 8;
constexpr int kNumpad9 = plat::VK_NUMPAD0 + 9;
constexpr int kQuickChatKeys = 9;

using BetHandler = bool (CGameRuleHDM::*)(bool);

// The keypad's bet handlers; null where the seven-button set has none.
struct BetKey {
    int key;
    BetHandler twelve;
    BetHandler seven;
};
// Keys 7 to 9 reach raises 1 to 3 only with the twelve-button set, while 4 to 6 reach raises 4 to
// 6 with both sets.
constexpr BetKey kBetKeys[] = {
    {plat::VK_NUMPAD0, &CGameRuleHDM::OnBtnAllIn, &CGameRuleHDM::OnBtnAllIn},
    {kNumpad1, &CGameRuleHDM::OnBtnCheck, &CGameRuleHDM::OnBtnCheck},
    {kNumpad2, &CGameRuleHDM::OnBtnCall, &CGameRuleHDM::OnBtnCall},
    {kNumpad3, &CGameRuleHDM::OnBtnDie, &CGameRuleHDM::OnBtnDie},
    {kNumpad4, &CGameRuleHDM::OnBtnRaise4, &CGameRuleHDM::OnBtnRaise4},
    {kNumpad5, &CGameRuleHDM::OnBtnRaise5, &CGameRuleHDM::OnBtnRaise5},
    {kNumpad6, &CGameRuleHDM::OnBtnRaise6, &CGameRuleHDM::OnBtnRaise6},
    {kNumpad7, &CGameRuleHDM::OnBtnRaise1, nullptr},
    {kNumpad8, &CGameRuleHDM::OnBtnRaise2, nullptr},
    {kNumpad9, &CGameRuleHDM::OnBtnRaise3, nullptr},
};

// The keypad's Del key sends VK_DECIMAL with Num Lock on and VK_DELETE with it off, so both count.
bool IsPreFoldKey(int key) {
    return key == plat::VK_DELETE || key == plat::VK_DECIMAL;
}

// Ignores which button set is in use, so while the player types, a key is held back even if the
// current set has no action for it.
bool IsBetKey(int key) {
    if (key == plat::VK_ADD || key == plat::VK_SUBTRACT || IsPreFoldKey(key)) return true;
    for (const BetKey& bet : kBetKeys) {
        if (bet.key == key) return true;
    }
    return false;
}

}  // namespace

CDeskKeys::CDeskKeys(CDeskKeysHost& host, CDeskChat& chat, CGameRuleHDM& rule,
                     const TableLinks& links)
    : m_Host(host), m_Chat(chat), m_Rule(rule), m_Links(links) {}

int CDeskKeys::OnKeyDown(int virtualKey) {
    // Returns before forwarding, so no widget sees the Space that saved the replay.
    if (virtualKey == plat::VK_SPACE && m_Host.IsReplayPromptShown()) {
        m_Host.SaveReplay();
        return 0;
    }
    const bool tableState = gScreenState == kTableState;
    if (virtualKey == plat::VK_RETURN) m_Chat.ToggleChatEdit(tableState);
    m_Host.ForwardKey(virtualKey);
    // The guard comes after forwarding, so fast repeats still reach the widgets. A key without a
    // table action also passes through the guard and starts its 100 ms: a letter at 1000 blocks F1
    // at 1050.
    if (!tableState || !PassRepeatGuard()) return 0;
    // Keys typed into the chat edit are text, not bets.
    if (IsBetKey(virtualKey) && m_Chat.IsTyping()) return 0;
    int result = 0;
    if (OnBetKey(virtualKey, result)) return result;
    // F1 gives 0 and F9 gives 8; F10 gives 9 and is left out, and keys below F1 give a negative
    // number.
    const int phrase = virtualKey - plat::VK_F1;
    if (phrase >= 0 && phrase < kQuickChatKeys) {
        const char* text = m_Host.GetQuickChatPhrase(phrase);
        if (text != nullptr && text[0] != '\0') m_Chat.SendMacroChat(text);
    }
    return 0;
}

// A refused key does not restart the wait: with a key held from 0 and repeating every 30 ms, those
// at 30, 60 and 90 are dropped and the one at 120 passes.
bool CDeskKeys::PassRepeatGuard() {
    const std::uint32_t now = m_Links.service->FrameTime();
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 it is 32.
    // The flag lets the very first key through whatever the clock shows.
    if (m_bHotKeyTaken && now - m_LastHotKeyTime < kRepeatGuardMs) return false;
    m_LastHotKeyTime = now;
    m_bHotKeyTaken = true;
    return true;
}

// True means the key is used up, even if nothing was done. The result changes only when the
// pre-fold key is refused.
bool CDeskKeys::OnBetKey(int virtualKey, int& result) {
    const bool twelve = m_Rule.m_nBetButtonSet == kTwelveButtonSet;
    for (const BetKey& bet : kBetKeys) {
        if (bet.key != virtualKey) continue;
        const BetHandler handler = twelve ? bet.twelve : bet.seven;
        // With the twelve-button set the fold key needs the fold button enabled.
        const bool dieRefused = twelve && virtualKey == kNumpad3 &&
                                !m_Links.screen->IsControlEnabled(bet_button::kTwelveDie);
        if (handler != nullptr && !dieRefused) (m_Rule.*handler)(false);
        return true;
    }
    // With the seven-button set, plus, minus and the pre-fold keys have no action here; they fail
    // the phrase test as well.
    if (!twelve) return false;
    if (virtualKey == plat::VK_ADD) {
        m_Rule.OnBtnRaiseUp();
        return true;
    }
    if (virtualKey == plat::VK_SUBTRACT) {
        m_Rule.OnBtnRaiseDown();
        return true;
    }
    if (IsPreFoldKey(virtualKey)) {
        const bool preFoldShown = m_Host.IsControlShown(bet_button::kPreFold) ||
                                  m_Host.IsControlShown(bet_button::kPreFoldOn);
        // The option can be toggled only ahead of one's own turn and while one of its two buttons
        // is on screen.
        if (m_Rule.IsMyTurn() || !preFoldShown) {
            result = 1;
        } else {
            m_Rule.OnBtnToggleOption();
        }
        return true;
    }
    return false;
}
