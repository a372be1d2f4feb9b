/*
 * Checks how files dropped on a window become WM_DROPFILES messages. SDL drop events are pushed
 * into SDL's queue, peekMessage() turns them into messages, and takeDroppedFiles() hands over the
 * paths kept for the window, converted from UTF-8 to CP949. Some tests call dropFiles() directly
 * to reach the store behind the messages. The message carries just the number of files, so the
 * paths have to be fetched separately.
 */
#include "platform/dropped_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl_window_access.h"
#include "platform/ui_window.h"

namespace {

using Files = std::vector<std::string>;

class DroppedFiles : public testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the process; it is emptied before and after each test so that no
        // message crosses over.
        plat::resetMessageQueue();
        ASSERT_TRUE(main.createTopLevel(320, 200));
        ASSERT_TRUE(viewer.createTopLevel(320, 200));
    }
    void TearDown() override { plat::resetMessageQueue(); }

    // Pushes SDL events as a desktop sends them for one drag on a window.
    static Uint32 SdlId(const plat::Window& window) {
        return SDL_GetWindowID(plat::sdlWindow(window));
    }
    static void Push(Uint32 type, Uint32 sdlWindowId, const char* file = nullptr) {
        SDL_Event event{};
        event.type = type;
        event.drop.windowID = sdlWindowId;
        // SDL expects the path in memory of its own allocator, since the receiver frees it with
        // SDL_free(). Begin and complete events carry no path.
        event.drop.file = file != nullptr ? SDL_strdup(file) : nullptr;
        // SDL_PushEvent() returns 1 on success, 0 when a filter drops the event and a negative
        // number on error, so anything but 1 fails.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // The WM_DROPFILES messages that arrive, each with the files taken for it.
    struct Delivered {
        plat::WindowHandle window;
        plat::WParam count;
        Files files;
    };
    std::vector<Delivered> Drain() {
        std::vector<Delivered> out;
        plat::Message m;
        while (plat::peekMessage(m, true)) {
            // Files are taken as each message is read, which pairs them with their drop. Other
            // messages are thrown away.
            if (m.message == plat::WM_DROPFILES)
                out.push_back({m.window, m.wParam, plat::takeDroppedFiles(m.window)});
        }
        return out;
    }

    plat::Window main;
    plat::Window viewer;
};

TEST_F(DroppedFiles, OneDragOfSeveralFilesIsOneMessageToItsWindowWithCp949Paths) {
    // Between begin and complete the files are gathered; the one message has the count 2 in its
    // wParam.
    Push(SDL_DROPBEGIN, SdlId(viewer));
    Push(SDL_DROPFILE, SdlId(viewer), "/home/player/리플레이.kvr");
    Push(SDL_DROPFILE, SdlId(viewer), "/tmp/second file.kvr");
    Push(SDL_DROPCOMPLETE, SdlId(viewer));
    std::vector<Delivered> got = Drain();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].window, viewer.handle());
    EXPECT_EQ(got[0].count, 2u);
    // 리플레이 in CP949.
    EXPECT_EQ(got[0].files,
              (Files{"/home/player/\xB8\xAE\xC7\xC3\xB7\xB9\xC0\xCC.kvr", "/tmp/second file.kvr"}));
    // Taking the files removes them, so a second call finds nothing.
    EXPECT_TRUE(plat::takeDroppedFiles(viewer.handle()).empty());
}

TEST_F(DroppedFiles, AFileWithoutAnAnnouncedDragIsADropOfItsOwn) {
    Push(SDL_DROPFILE, SdlId(main), "/tmp/a.kvr");
    Push(SDL_DROPFILE, SdlId(main), "/tmp/b.kvr");
    std::vector<Delivered> got = Drain();
    // With no begin event there is no group to join, so two files make two messages.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].files, Files{"/tmp/a.kvr"});
    EXPECT_EQ(got[1].files, Files{"/tmp/b.kvr"});
    EXPECT_EQ(got[1].window, main.handle());
}

TEST_F(DroppedFiles, AWindowThatNeverTakesItsDropsKeepsOnlyTheLatest) {
    // Twenty drops, 0 to 19, are made and not taken; the eight latest, 12 to 19, remain.
    for (int i = 0; i < 20; ++i) plat::dropFiles(main.handle(), {"/tmp/" + std::to_string(i)});
    // An empty path and one of 5000 bytes are both refused. Had this counted as a drop, it would
    // have pushed out /tmp/12.
    plat::dropFiles(main.handle(), {"", std::string(5000, 'x')});  // nothing usable: no drop
    Files kept;
    // Each call returns one drop, oldest first, and an empty list ends the loop.
    for (Files files; !(files = plat::takeDroppedFiles(main.handle())).empty();)
        kept.push_back(files.at(0));
    EXPECT_EQ(kept, (Files{"/tmp/12", "/tmp/13", "/tmp/14", "/tmp/15", "/tmp/16", "/tmp/17",
                           "/tmp/18", "/tmp/19"}));
}

TEST_F(DroppedFiles, DropsOnAGoneWindowAreDropped) {
    // Handle and SDL id are read while the window exists, because the later events and calls still
    // have to name it.
    const plat::WindowHandle gone = viewer.handle();
    const Uint32 goneId = SdlId(viewer);
    Push(SDL_DROPBEGIN, goneId);
    Push(SDL_DROPFILE, goneId, "/tmp/a.kvr");
    // Destroyed in the middle of a drag: the file already gathered must not turn into a message
    // when the drag completes.
    viewer.destroy();
    Push(SDL_DROPCOMPLETE, goneId);
    plat::dropFiles(gone, {"/tmp/b.kvr"});
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(plat::takeDroppedFiles(gone).empty());
}

}  // namespace
