#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/app/client_core.h"
#include "core/app/reg_key_holder.h"
#include "platform/settings.h"
#include "table/desk/desk_top.h"
#include "table/desk/table_view.h"
#include "table_fakes.h"
#include "table_harness.h"
#include "widget_fakes.h"

// The real screen, view and rule of a table with recording links around them, the screen's
// controls built and the client at the table.
class DeskFixture : public ::testing::Test {
protected:
    DeskFixture() {
        CRegKeyHolder::SetClientKey(&settings);
        desk.CreateControls();
        gScreenState = 2;
    }
    ~DeskFixture() override {
        desk.DestroyControls();
        gScreenState = m_SavedScreenState;
        CRegKeyHolder::SetClientKey(nullptr);
        std::error_code ec;
        std::filesystem::remove(settings.file(), ec);
    }

    // A first game status: the player on seat `mySeat` of the seats given.
    void Enter(const std::vector<SeatSpec>& seats, int myUserNo) {
        rule.EnterGameRoom(myUserNo, golden::Status(seats).data());
    }
    std::vector<SentPacket> Sent(std::uint32_t id) const {
        std::vector<SentPacket> out;
        for (const SentPacket& p : service.sent)
            if (p.id == id) out.push_back(p);
        return out;
    }
    bool Shown(int id) const { return desk.IsControlShown(id); }

    plat::Settings settings{std::filesystem::path(testing::TempDir()) /
                            ("desk_settings_" + std::to_string(getpid()) + ".ini")};
    WidgetGlobals globals;
    RecordingLobby lobby;
    RecordingRecorder recorder;
    RecordingSound sound;
    RecordingService service;
    TableLinks links{&desk, &lobby, &recorder, &sound, &service, &view};
    CGameRuleHDM rule{links};
    CTableView view{rule, links};
    CDeskTop desk{rule, links, view};

private:
    int m_SavedScreenState = gScreenState;
};
