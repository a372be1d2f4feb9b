#pragma once
#include "core/app/screen_links.h"
#include "table/rule/game_rule_hdm.h"

// The rule's side of the core's table link: received packets into its queue, the return to
// the lobby, and the frame (the rule's tick, then its actions). Chat and keys belong to the
// table screen, which forwards the rest here; alone (no window) it runs the rule headless.
class CGameRuleTableLink : public CTableLink {
public:
    explicit CGameRuleTableLink(CGameRuleHDM& rule) : m_Rule(rule) {}
    void AddChatMessage(const char*, int, bool, bool) override {}
    void SetRoomOwner() override {}
    void OnRecvReturnToLobby(const char* body) override {
        m_Rule.OnRecvReturnToLobby(body, ReturnToLobbyLayout::kSize);
    }
    void PushPacket(std::uint32_t packetId, int length, const char* body) override {
        m_Rule.PushPacket(packetId, length, body);
    }
    void DispatchKeyDown(int) override {}
    void ResetWindowModeButton() override {}
    void OnFrame() override {
        m_Rule.OnFrame();
        m_Rule.DoActions();
    }

private:
    CGameRuleHDM& m_Rule;
};
