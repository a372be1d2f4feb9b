/*
 * Drives the viewer's main dialog inside its own modal loop, against replay files written to a
 * temporary folder. Tests hand Run a list of steps; it adds one that ends the dialog, and the
 * steps run while doModal blocks. A dialog opened from a step blocks that step in turn, so the
 * code that inspects and closes it has to be queued through m_Steps. The viewer finds its files
 * through the current directory, which SetUp changes and TearDown restores, and message boxes are
 * recorded in m_Boxes instead of being shown.
 */
#include "replayer/replayer_dlg.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dialog_fixture.h"
#include "platform/dropped_files.h"
#include "platform/message_box.h"
#include "replay/replay_index.h"
#include "replay_fixture.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so comparing its text also fails when the
// file was not written.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// The list takes its texts from the comment at the head: date on the fourth line, then channel,
// roster, winner and rank. The root element stays unclosed, so these files serve the list; the
// playback tests write their own.
void WriteReplay(const fs::path& path, std::string_view date, std::string_view roster,
                 std::string_view winner) {
    std::ofstream(path, std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"euc-kr\" ?>\n<corvantile-replay>\n<!--\n"
        << date << "\nRose-$1,000\n"
        << roster << "\n"
        << winner << "\nFull House\n-->\n";
}

// The viewer in a working folder of its own with three saved replays.
class ReplayerDlgTest : public dialog_test::DialogTest {
protected:
    // The dates are written in the order 1, 19 and 5 December, so a list in creation order,
    // forwards or backwards, would not pass for newest first.
    void SetUp() override {
        dialog_test::DialogTest::SetUp();
        m_Before = fs::current_path();
        fs::create_directory(Replays());
        WriteReplay(Replays() / "Corvantile_20261201_100000.kvr", "2026/12/01 10:00:00", "2",
                    "amy");
        WriteReplay(Replays() / "Corvantile_20261219_080000.kvr", "2026/12/19 08:00:00", "10",
                    "bob");
        WriteReplay(Replays() / "Corvantile_20261205_120000.kvr", "2026/12/05 12:00:00", "3",
                    "cid");
        fs::current_path(m_Work.path());
        // Answers at once, so a box cannot hold up the modal loop.
        plat::setMessageBoxHandler([this](const plat::MessageBoxRequest& request) {
            m_Boxes.emplace_back(request.cp949Text);
            return plat::IDOK;
        });
    }
    // The handler captures this fixture, so it is cleared before the fixture goes. The working
    // folder is left here because m_Work is destroyed later, with the other members.
    void TearDown() override {
        plat::setMessageBoxHandler(nullptr);
        fs::current_path(m_Before);
        dialog_test::DialogTest::TearDown();
    }
    fs::path Replays() const { return m_Work.path() / "Replay"; }

    // Runs the viewer with these steps inside its loop; the last step closes it.
    void Run(std::vector<std::function<void()>> steps) {
        // Kept as a step of its own, so an ASSERT that returns early from a test's lambda does not
        // jump over the close.
        steps.push_back([this] { m_Dialog.endDialog(plat::IDOK); });
        m_Steps.chain(std::move(steps));
        m_Dialog.doModal();
    }

    // Returns the texts from the top row down, so one comparison checks both the order and the
    // number of rows.
    std::vector<std::string> Column(int column) {
        std::vector<std::string> texts;
        CReplayListCtrl& list = m_Dialog.GetList();
        for (int row = 0; row < list.itemCount(); ++row)
            texts.emplace_back(list.itemText(row, column));
        return texts;
    }

    // Declared before m_Dialog and therefore destroyed after it: the folder outlives the dialog
    // that works in it.
    TempFolder m_Work;
    fs::path m_Before;
    // Constructed before SetUp has written the replays; the list can be filled only once doModal
    // runs.
    CReplayerDlg m_Dialog;
    dialog_test::Steps m_Steps;
    std::vector<std::string> m_Boxes;
};

TEST_F(ReplayerDlgTest, ListsTheReplaysNewestFirstAndSortsByAColumn) {
    Run({[this] {
        EXPECT_EQ(Column(0), (std::vector<std::string>{"2026/12/19 08:00:00", "2026/12/05 12:00:00",
                                                       "2026/12/01 10:00:00"}));
        // Only the first word of "Full House" reaches the column.
        EXPECT_EQ(Column(3), (std::vector<std::string>{"Full", "Full", "Full"}));
        EXPECT_EQ(m_Dialog.GetReplayCount(), 3);
        // The fixture writes no index, so this one comes from opening the viewer: one name a line,
        // in the order of the rows.
        EXPECT_EQ(ReadFile(Replays() / kReplayIndexName),
                  "Corvantile_20261219_080000.kvr\nCorvantile_20261205_120000.kvr\n"
                  "Corvantile_20261201_100000.kvr\n");
        // The roster: one character kept, compared as a number.
        m_Dialog.GetList().SortColumn(1, true);
        // The rosters 2, 10 and 3 become 2, 1 and 3, which puts bob first. With the whole number
        // kept, the order would be amy, cid, bob.
        EXPECT_EQ(Column(2), (std::vector<std::string>{"bob", "amy", "cid"}));
    }});
}

TEST_F(ReplayerDlgTest, DeleteRemovesTheFileItsRowAndItsIndexLine) {
    // Filled inside the confirmation's loop and compared after Run, when both dialogs have ended.
    std::string asked;
    Run({[this, &asked] {
        CReplayListCtrl& list = m_Dialog.GetList();
        list.setItemSelected(0, true);
        list.setItemSelected(1, true);  // the last selected row counts
        // Queued before OnDeleteReplay, which does not return until the confirmation ends; queued
        // after it, nothing would be there to press the button.
        m_Steps.run([&asked] {
            auto* confirm =
                static_cast<CReplayDeleteDlg*>(plat::Dialog::findOpen(IDD_REPLAY_DELETE));
            ASSERT_NE(confirm, nullptr);
            asked = confirm->GetReplayText();
            confirm->OnDelete();
        });
        m_Dialog.OnDeleteReplay();
        // Nothing here ends the confirmation, so a successful OnDelete has to close it by itself.
        EXPECT_EQ(plat::Dialog::findOpen(IDD_REPLAY_DELETE), nullptr);
        EXPECT_FALSE(fs::exists(Replays() / "Corvantile_20261205_120000.kvr"));
        EXPECT_EQ(Column(2), (std::vector<std::string>{"bob", "amy"}));
        EXPECT_EQ(m_Dialog.GetReplayCount(), 2);
        EXPECT_EQ(ReadFile(Replays() / kReplayIndexName),
                  "Corvantile_20261219_080000.kvr\nCorvantile_20261201_100000.kvr\n");
    }});
    EXPECT_EQ(asked, "[2026/12/05 12:00:00 Rose-$1,000 / Full]");
}

TEST_F(ReplayerDlgTest, PlayWithoutASelectionDoesNothing) {
    Run({[this] {
        // Runs in whichever loop is then running: a dialog opened by mistake is closed again.
        m_Steps.run([] {
            for (int id : {IDD_REPLAY_VIEW, IDD_REPLAY_DELETE}) {
                if (plat::Dialog* opened = plat::Dialog::findOpen(id)) {
                    ADD_FAILURE() << "dialog " << id << " opened";
                    opened->endDialog(plat::IDCANCEL);
                }
            }
        });
        // One queued check covers both calls. When neither opens a dialog, it runs later in the
        // viewer's own loop and finds nothing to close.
        m_Dialog.OnReplayView();
        m_Dialog.OnDeleteReplay();
        EXPECT_EQ(plat::Dialog::findOpen(IDD_REPLAY_VIEW), nullptr);
    }});
}

TEST_F(ReplayerDlgTest, ThePlaybackDialogShowsTheReplayOrWhyItIsRefused) {
    std::ofstream(Replays() / "good.kvr", std::ios::binary) << kShowdownReplay;
    // Differs from the playable text in the dealer alone: 9 lies outside the accepted 0-5.
    std::ofstream(Replays() / "bad.kvr", std::ios::binary) << ReplayWith("<dealer>3", "<dealer>9");
    std::vector<std::string> good, bad;
    // Hands the lines back through a parameter because ASSERT_NE needs a function returning void.
    // It also ends the dialog, without which PlayReplay would not return.
    const auto shown = [](std::vector<std::string>& lines) {
        auto* view = static_cast<CReplayViewDlg*>(plat::Dialog::findOpen(IDD_REPLAY_VIEW));
        ASSERT_NE(view, nullptr);
        lines = view->GetShownLines();
        view->endDialog(plat::IDOK);
    };
    Run({[&] {
        m_Steps.run([&] { shown(good); });
        m_Dialog.PlayReplay((Replays() / "good.kvr").string());
        // The first playback has ended by now, so findOpen can only meet the dialog of the refused
        // file.
        m_Steps.run([&] { shown(bad); });
        m_Dialog.PlayReplay((Replays() / "bad.kvr").string());
    }});
    // Stops the test before front and back are called on an empty vector.
    ASSERT_GE(good.size(), 3u);
    EXPECT_EQ(good.front(), "Rose & Thorn  3 Table");
    EXPECT_EQ(good.back(), "Preflop");
    EXPECT_EQ(bad, (std::vector<std::string>{"This replay file cannot be played.",
                                             "line 43: the number \"9\" is outside 0-5"}));
}

TEST_F(ReplayerDlgTest, ADropPlaysItsFirstFileWhenItIsAReplay) {
    std::ofstream(Replays() / "good.kvr", std::ios::binary) << kShowdownReplay;
    const std::string good = (Replays() / "good.kvr").string();
    std::vector<std::string> played;
    // Runs in whichever loop takes it: the playback dialog's when a drop opened it.
    const auto note = [&] {
        if (auto* view = static_cast<CReplayViewDlg*>(plat::Dialog::findOpen(IDD_REPLAY_VIEW))) {
            played.push_back(view->GetShownLines().front());
            view->endDialog(plat::IDOK);
        } else {
            played.emplace_back("nothing");
        }
    };
    Run({[&] {
             // The first name decides alone: the capital ending is refused, and the playable file
             // behind it is not tried.
             plat::dropFiles(m_Dialog.handle(), {(Replays() / "good.KVR").string(), good});
             // Queued after the drop, unlike in the tests above: the drop is handled from the
             // loop, not within dropFiles.
             m_Steps.run(note);
         },
         [&] {
             plat::dropFiles(m_Dialog.handle(), {good, (Replays() / "other.txt").string()});
             m_Steps.run(note);
         }});
    EXPECT_EQ(played, (std::vector<std::string>{"nothing", "Rose & Thorn  3 Table"}));
}

TEST_F(ReplayerDlgTest, AFailedDeleteSaysWhyAndKeepsTheDialogOpen) {
    // A folder under a replay's name is listed, with empty texts, but never removed.
    fs::create_directory(Replays() / "Corvantile_20261230_000000.kvr");
    bool stayed = false;
    Run({[&] {
        CReplayListCtrl& list = m_Dialog.GetList();
        // The row indexes below need the fourth row. Its name carries the newest date, yet it
        // comes last, because the empty date text sorts below the others.
        ASSERT_EQ(list.itemCount(), 4);
        EXPECT_EQ(list.itemText(3, 0), "");
        list.setItemSelected(3, true);
        m_Steps.run([&] {
            auto* confirm =
                static_cast<CReplayDeleteDlg*>(plat::Dialog::findOpen(IDD_REPLAY_DELETE));
            ASSERT_NE(confirm, nullptr);
            confirm->OnDelete();
            // Compares pointers, so a confirmation closed and opened anew would not count as
            // having stayed.
            stayed = plat::Dialog::findOpen(IDD_REPLAY_DELETE) == confirm;
            // After a failed delete the dialog waits for the user, so the test has to cancel it to
            // let OnDeleteReplay return.
            confirm->endDialog(plat::IDCANCEL);
        });
        m_Dialog.OnDeleteReplay();
        EXPECT_TRUE(fs::is_directory(Replays() / "Corvantile_20261230_000000.kvr"));
        EXPECT_EQ(list.itemCount(), 4);
    }});
    EXPECT_TRUE(stayed);
    EXPECT_EQ(m_Boxes, std::vector<std::string>{"Not a replay file."});
}

}  // namespace
