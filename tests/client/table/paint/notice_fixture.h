#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "parts_fakes.h"
#include "table/screen/tile_draw.h"
#include "table_harness.h"

// The game rule with its recording links, and the recording image manager and text layer, for
// the table's notice layers.
class NoticeFixture : public ::testing::Test, public TableHarness {
protected:
    // Both clocks move on by ms.
    void Pass(std::uint32_t ms) {
        service.systemTime += ms;
        service.frameTime += ms;
    }
    void ClearDraws() {
        images.tiles.clear();
        globals.texts.texts.clear();
    }
    // Seat s gets a user with an ID, in the hand.
    void Seat(int s, const char* id) {
        std::memcpy(rule.m_GameStatusHDM.users[s] + 4, id, std::strlen(id));
        rule.m_GameStatusHDM.play[s].betStatus = 103;
    }
    void SetRoomByte(int at, int value) {
        rule.m_GameStatusHDM.roomInfo[at] = static_cast<unsigned char>(value);
    }
    std::vector<RecordingImageManager::Tile> TilesOf(int id) const {
        std::vector<RecordingImageManager::Tile> out;
        for (const auto& t : images.tiles)
            if (t.id == id) out.push_back(t);
        return out;
    }
    bool Drew(int id) const { return !TilesOf(id).empty(); }

    WidgetGlobals globals;
    RecordingImageManager& images = globals.images;
    std::vector<RecordingTextLayer::Text>& texts = globals.texts.texts;
};
