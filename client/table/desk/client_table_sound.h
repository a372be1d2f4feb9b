#pragma once
#include "table/rule/table_links.h"

// The table's sound in the running client: the core's sound system, when there is one. It
// remembers the situation of the last voice it played.
class CClientTableSound : public CTableSoundLink {
public:
    void PlayEffect(int id) override;
    bool PlayVoice(int id) override;
    void PlayVoices(int first, int second) override;
    void PlayThreeVoices(int first, int second, int third) override;
    void StopVoice() override;
    void PlayGameRoomBGM() override;
    int GetLastVoice() const override { return m_nLastVoice; }

private:
    int m_nLastVoice = -1;
};
