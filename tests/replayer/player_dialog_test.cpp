// The player inside the playback dialog: the movie's contract, its buttons on the layer's
// clock, a refused file, and the line a driving test reads.
#include <gtest/gtest.h>

#include <fstream>

#include "dialog_fixture.h"
#include "frame_text.h"
#include "platform/bmp_file.h"
#include "platform/clock.h"
#include "player_replays.h"
#include "player_report_reader.h"
#include "replay/replay_reader.h"
#include "replay_fixture.h"
#include "replayer/player/player_layout.h"
#include "replayer/player/player_report.h"
#include "replayer/replay_view_dlg.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs the playback dialog in its modal loop and checks what its player holds, shows and enables.
// Run writes the replay, queues the test's steps with a closing step behind them and blocks in
// doModal until that one ends it. Click posts its messages and returns, so their effect is checked
// in the step after. Time moves when a step changes m_Now, so playback follows the test and not
// the machine. The last test leaves the dialog out and checks the text line that reports the
// player's state.
class PlayerDialogTest : public dialog_test::DialogTest {
protected:
    // Runs the playback dialog on a replay file with these steps inside its loop; the last
    // step closes it. The dialog's pictures come from the data tree.
    void Run(std::string_view replay, std::vector<std::function<void()>> steps) {
        const fs::path file = m_Folder.path() / "hand.kvr";
        // The stream is a temporary, closed at the end of this statement, so the whole replay is
        // on disk before the dialog opens it.
        std::ofstream(file, std::ios::binary) << replay;
        m_View.SetReplayPath(file.string());
        m_View.SetWorkFolder(CORVANTILE_PROGRAM_DIR);
        // Without this last step doModal would not return. The steps run inside that call, so they
        // may capture the test's locals by reference.
        steps.push_back([this] { m_View.endDialog(plat::IDOK); });
        m_Steps.chain(std::move(steps));
        m_View.doModal();
    }
    CReplayPlayerCtrl& Player() { return m_View.GetPlayer(); }
    // A press and release on one of the player's buttons, as the desktop gives them.
    void Click(int id) {
        plat::Window* button = m_View.control(id);
        ASSERT_NE(button, nullptr);
        const plat::LParam centre = plat::makePointLParam({5, 5});
        plat::postMessage(button->handle(), plat::WM_LBUTTONDOWN, plat::MK_LBUTTON, centre);
        plat::postMessage(button->handle(), plat::WM_LBUTTONUP, 0, centre);
    }
    bool Enabled(int id) {
        // The null check makes a control that does not exist count as disabled.
        return m_View.control(id) != nullptr && m_View.control(id)->isEnabled();
    }

    TempFolder m_Folder;
    CReplayViewDlg m_View{nullptr};
    dialog_test::Steps m_Steps;
    std::uint32_t m_Now = 1000;
    // Declared after m_Now, which its function reads, so it is built later and removed first.
    plat::ScopedClockOverride m_Clock{[this] { return m_Now; }};
};

TEST_F(PlayerDialogTest, TheButtonsPlayAtTheChosenSpeedToTheEndAndStepPauses) {
    std::vector<int> seen;
    Run(kShowdownReplay,
        {[&] {
             ASSERT_NE(Player().Playback(), nullptr);
             EXPECT_EQ(m_View.control(IDC_REPLAY_PLAYER), &Player());
             EXPECT_EQ(Player().rect(), (plat::Rect{0, 0, 504, 405}));
             // Two presses take the speed from x1 through x2 to x4 before play starts.
             Click(IDC_PLAYER_SPEED);
             Click(IDC_PLAYER_SPEED);
             Click(IDC_PLAYER_PLAY);
         },
         [&] {
             EXPECT_EQ(Player().Playback()->Speed(), 4);
             EXPECT_TRUE(Player().Playback()->Playing());
             // x4: the first step (800 ms at x1) after 200 ms.
             m_Now += 199;
             Player().OnPlaybackTick();
             seen.push_back(Player().Playback()->Step());
             m_Now += 1;
             Player().OnPlaybackTick();
             seen.push_back(Player().Playback()->Step());
             // A bet waits at most 2000 / 4 = 500 ms, so once the clock moves a turn is long
             // enough for a bet's step, and 40 turns are more than the 11 steps left.
             for (int i = 0; i < 40; ++i, m_Now += 500) Player().OnPlaybackTick();
             EXPECT_TRUE(Player().Playback()->AtEnd());
             EXPECT_FALSE(Player().Playback()->Playing());
             // At the end Step goes disabled, but Play still answers: the click below starts the
             // hand again.
             EXPECT_FALSE(Enabled(IDC_PLAYER_STEP));
             EXPECT_EQ(Player().Shown()->board, (std::vector<int>{2, 15, 28, 40, 52}));
             EXPECT_TRUE(Player().Shown()->seats[0].winner);
             Click(IDC_PLAYER_PLAY);
         },
         [&] {
             // Played again from the start; Step then pauses one step on.
             EXPECT_EQ(Player().Playback()->Step(), 0);
             // The clock has stood still since the click, so no wait can have run out and the
             // player is still at step 0.
             EXPECT_TRUE(Player().Playback()->Playing());
             Click(IDC_PLAYER_STEP);
         },
         [&] {
             EXPECT_EQ(Player().Playback()->Step(), 1);
             EXPECT_FALSE(Player().Playback()->Playing());
             m_Now += 100000;
             Player().OnPlaybackTick();
             EXPECT_EQ(Player().Playback()->Step(), 1);
         }});
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

TEST_F(PlayerDialogTest, ARefusedFileSaysWhyWithTheControlsDisabled) {
    plat::Surface picture;
    std::vector<bool> enabled;
    Run(ReplayWith("<dealer>3", "<dealer>9"), {[&] {
            // The picture is taken inside the loop, while the dialog is open; the checks on it
            // come after.
            m_View.update();
            picture = m_View.picture();
            for (int id : {IDC_PLAYER_PLAY, IDC_PLAYER_STEP, IDC_PLAYER_SPEED})
                enabled.push_back(Enabled(id));
        }});
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Player().Playback(), nullptr);
    EXPECT_EQ(Player().ShownLines(),
              (std::vector<std::string>{"This replay file cannot be played.",
                                        "line 43: the number \"9\" is outside 0-5"}));
    const fs::path dump = m_Folder.path() / "refused.bmp";
    ASSERT_TRUE(plat::writeBmpFile(picture, dump.string()));
    const auto frame = ReadFrameDump(dump);
    ASSERT_TRUE(frame);
    CPlayerArt art;
    // The search needs the font the lines were drawn with, so the player's art is loaded here too.
    art.Load(fs::path(CORVANTILE_PROGRAM_DIR) / "Replayer_image");
    const plat::Rect player{0, 0, kPlayerWidth, kPlayerHeight};
    EXPECT_TRUE(
        FindText(*frame, player, "This replay file cannot be played.", *art.BoldFont(), 0xFFFFFF));
    EXPECT_TRUE(FindText(*frame, player, "line 43: the number \"9\" is outside 0-5",
                         *art.BoldFont(), 0xFFFFFF));
}

TEST_F(PlayerDialogTest, OnlyTheReplayVariableLoadsAFile) {
    Run(kShowdownReplay, {[&] {
            Player().SetVariable("repl.other", (m_Folder.path() / "missing.kvr").string());
            EXPECT_NE(Player().Playback(), nullptr);
            // Run wrote only hand.kvr, so this load fails, and the playback loaded before is
            // dropped instead of staying on show.
            Player().SetVariable("repl.url", (m_Folder.path() / "missing.kvr").string());
            EXPECT_EQ(Player().Playback(), nullptr);
            EXPECT_EQ(Player().ShownLines().front(), "This replay file cannot be played.");
        }});
}

TEST(PlayerReportTest, TheReportLineReadsBackAsShown) {
    auto read = ReadReplay(kAllInReplay);
    const CPlaybackModel model(std::get<Replay>(read));
    CPlaybackControl control(model.Waits());
    control.CycleSpeed();
    control.CycleSpeed();
    const std::string start = PlayerReportLine(control, model.StateAt(0));
    // A dash stands for an empty board and for no winners. Step 0 is the table before the first
    // event, so the last step equals the count.
    EXPECT_EQ(start, "player 0 / 26 paused x4 board - winners -");
    while (!control.AtEnd()) control.StepOnce();
    const std::string end = PlayerReportLine(control, model.StateAt(control.Step()));
    EXPECT_EQ(end, "player 26 / 26 paused x4 board 40:41:20:44:50 winners 0:4");
    const auto report = ParsePlayerReport(end);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->step, 26);
    EXPECT_EQ(report->count, 26);
    EXPECT_EQ(report->speed, 4);
    EXPECT_EQ(report->board, (std::vector<int>{40, 41, 20, 44, 50}));
    EXPECT_EQ(report->winners, (std::vector<int>{0, 4}));
    // Other lines a driving test may read, a refusal and a window's opening, give no value.
    EXPECT_FALSE(ParsePlayerReport("player refused line 3: bad"));
    EXPECT_FALSE(ParsePlayerReport("open 136 modal Corvantile Replayer"));
}

}  // namespace
