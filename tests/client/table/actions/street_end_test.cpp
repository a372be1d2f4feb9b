// Row 154: the end of a street.
#include "action_fixture.h"
#include "core/net/packet_ids.h"

namespace {

// The notice is 4 minus the street, so streets 0, 1 and 2 send 4, 3 and 2. Streets 3 and -1 only
// draw the marker.
struct StreetCase {
    int street;
    int voice;   // -1 none
    int notice;  // the body sent, -1 none
    int streetAfter;
};

class StreetEnd : public SeatedTable, public ::testing::WithParamInterface<StreetCase> {};

TEST_P(StreetEnd, MarksSendsAndVoicesTheStreet) {
    const StreetCase& c = GetParam();
    // Street 2 starts from 0 here and still has to end at 3, so the next street follows from the
    // one that ended, not from counting up.
    recorder.street = c.street == 3 ? 3 : 0;
    Run(154, c.street, 420, 126);
    EXPECT_EQ(Queued(), 0);
    EXPECT_EQ(effects.calls,
              std::vector<std::string>({"marker " + std::to_string(c.street) + " 420 126"}));
    std::vector<SentPacket> sent = service.TableSent();
    // A case without a notice must also leave the voice and the replay untouched.
    if (c.notice < 0) {
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(sound.voices.empty());
        EXPECT_TRUE(recorder.events.empty());
    } else {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].id, PID_C2GAME_NOTIFY_STREET_HDM);
        EXPECT_EQ(sent[0].body, Body(4).I32(0, c.notice).vec());
        EXPECT_EQ(sound.voices, std::vector<int>({c.voice}));
        EXPECT_EQ(recorder.events,
                  std::vector<std::string>({"street " + std::to_string(c.street)}));
    }
    EXPECT_EQ(recorder.street, c.streetAfter);
}

INSTANTIATE_TEST_SUITE_P(Streets, StreetEnd,
                         ::testing::Values(StreetCase{0, 8, 4, 1}, StreetCase{1, 36, 3, 2},
                                           StreetCase{2, 91, 2, 3}, StreetCase{3, -1, -1, 3},
                                           StreetCase{-1, -1, -1, 0}));

TEST_F(SeatedTable, AnObserversStreetEndSendsNothing) {
    // An observer loses only the packet: voice 36 still plays and the recorder still moves on to
    // street 2.
    rule.m_bObserver = true;
    Run(154, 1, 420, 126);
    EXPECT_TRUE(service.TableSent().empty());
    EXPECT_EQ(sound.voices, std::vector<int>({36}));
    EXPECT_EQ(recorder.street, 2);
}

}  // namespace
