#pragma once
#include <string>
#include <vector>

#include "chat_fixture.h"
#include "core/app/client_core.h"
#include "table/desk/desk_keys.h"

// The table screen as the key handler sees it: the prompt, the forwarding (the chat edit
// hands its keys to the chat as the screen's notification does) and the quick-chat phrases.
class RecordingKeysHost : public CDeskKeysHost {
public:
    RecordingKeysHost(CUIEdit& edit, NotifyRecorder& screen, CDeskChat& chat)
        : m_Edit(edit), m_Screen(screen), m_Chat(chat) {}
    bool IsReplayPromptShown() const override { return promptShown; }
    void SaveReplay() override { ++saves; }
    void ForwardKey(int key) override {
        forwarded.push_back(key);
        m_Edit.OnKeyDown(key);
        for (const NotifyRecorder::Note& note : m_Screen.notes) {
            if (note.code == UI_NOTIFY_EDIT_KEY) m_Chat.OnChatEditKey(static_cast<int>(note.param));
        }
        m_Screen.notes.clear();
    }
    bool IsControlShown(int id) const override {
        for (int shownId : shown)
            if (shownId == id) return true;
        return false;
    }
    const char* GetQuickChatPhrase(int number) const override {
        return number >= 0 && number < static_cast<int>(phrases.size()) ? phrases[number].c_str()
                                                                        : nullptr;
    }

    bool promptShown = false;
    int saves = 0;
    std::vector<int> forwarded;
    std::vector<int> shown;
    std::vector<std::string> phrases;

private:
    CUIEdit& m_Edit;
    NotifyRecorder& m_Screen;
    CDeskChat& m_Chat;
};

// The player at seat 3 in a running hand, on the turn, every bet button enabled, the raise
// buttons showing amounts that name them.
class KeysFixture : public ChatFixture {
protected:
    KeysFixture() : host(*chatEdit, screenRoot, chat), keys(host, chat, rule, Links()) {}

    void SetUp() override {
        m_SavedState = gScreenState;
        gScreenState = 2;
        Enter(golden::Status({{1, 11, "a", 5000, 103}, {3, 13, "me", 5000, 103}}), 13);
        rule.ClearActions();
        rule.m_PokerStatus = POKER_STATUS_PLAYING;
        rule.m_CurBetIndex = 3;
        rule.m_nTableCardNum = 5;
        rule.m_nBetNumber = 3;
        rule.m_bStepUpEnabled = true;
        rule.m_bStepDownEnabled = true;
        service.sent.clear();
        EnableAll();
    }
    void TearDown() override { gScreenState = m_SavedState; }

    void EnableAll() {
        for (int id = 16047; id <= 16065; ++id) {
            screen.enabled.insert(id);
            screen.amounts[id] = 10 * id;
        }
    }
    void Press(int key) { keys.OnKeyDown(key); }
    // Each bet request that went out: "code N" or, for a money bet, "money N".
    std::vector<std::string> Bets() const {
        std::vector<std::string> bets;
        for (const SentPacket& p : service.sent) {
            if (p.id != 6010002 || p.body.size() != 32) continue;
            auto i32 = [&](int at) {
                return p.body[at] | p.body[at + 1] << 8 | p.body[at + 2] << 16 |
                       p.body[at + 3] << 24;
            };
            if (i32(16) == 2) {
                std::int64_t money = 0;
                for (int k = 7; k >= 0; --k) money = money << 8 | p.body[24 + k];
                bets.push_back("money " + std::to_string(money));
            } else {
                bets.push_back("code " + std::to_string(i32(12)));
            }
        }
        return bets;
    }
    // Moves the frame clock past the repeat guard.
    void NextKeyTime() { service.frameTime += CDeskKeys::kRepeatGuardMs; }

    RecordingKeysHost host;
    CDeskKeys keys;

private:
    int m_SavedState = 0;
};
