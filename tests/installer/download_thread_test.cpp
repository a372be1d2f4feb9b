/*
 * Runs a download worker on its own thread against a local HTTP server process and checks the
 * messages it posts, the error text it leaves and the files it saves. The fixture points a worker
 * at the server's port, a save folder and a recorder that plays both receiving windows. Run starts
 * the thread, waits for the done message, joins and only then lets the test read the worker's
 * fields. Tests that cancel, or that bring a recorder of their own, do those steps by hand. Most
 * set up the served file first, since the worker asks for it as soon as it starts.
 */
#include "installer/download_thread.h"

#include <gtest/gtest.h>

#include <random>

#include "http_test_server.h"
#include "installer/installer_messages.h"
#include "message_recorder.h"
#include "platform/clock.h"
#include "temp_folder.h"
#include "test_files.h"

namespace {

// The fixed seed gives the same bytes on each run, so a failure can be repeated. A size of 0 gives
// an empty string, which the endless cases use.
std::string RandomBytes(size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A worker made here must be a local of the test: it then dies before the recorder and the server,
// which are members and go after the test body.
class DownloadThreadTest : public testing::Test {
protected:
    // SavedFiles walks this folder even when nothing was downloaded, and the directory iterator
    // throws on a folder that does not exist.
    void SetUp() override { std::filesystem::create_directories(m_save); }

    // An expected size of 0 means that none is known: the version file tests pass 0 and still
    // succeed with a 14-byte body. Both receivers are the one recorder, so status, progress and
    // done messages can be read from one place.
    std::unique_ptr<CDownloadThread> Worker(const std::string& remote, const std::string& local,
                                            std::int64_t expected) {
        auto worker = std::make_unique<CDownloadThread>();
        worker->m_pNotifyWnd = m_recorder.handle();
        worker->m_pProgressWnd = m_recorder.handle();
        worker->m_strHost = "127.0.0.1";
        worker->m_nPort = m_server.port();
        // In milliseconds, as the 1500 for 1.5 s further down shows. Tests about silence lower it
        // before the thread starts.
        worker->m_nTimeout = 10000;
        worker->m_strSaveDir = m_save;
        worker->m_strRemoteFile = remote;
        worker->m_strLocalFile = local;
        worker->m_nExpectedSize = expected;
        return worker;
    }

    // Runs the worker to its end; true when it reported success exactly once.
    bool Run(CDownloadThread& worker) {
        EXPECT_TRUE(worker.CreateThread());
        EXPECT_TRUE(m_recorder.WaitForDone());
        // The join orders the worker's last writes before the test's reads of m_strError and
        // m_bFailed.
        worker.Join();
        // A second done message may still be queued when the wait ends; pumping again brings it
        // in, so the count below would show it.
        m_recorder.Pump();
        const auto done = m_recorder.Of(WM_DOWNLOAD_DONE);
        EXPECT_EQ(done.size(), 1u);
        // The done message carries the worker's own address, by which a receiver can tell which
        // worker ended.
        EXPECT_EQ(done.front().wParam, reinterpret_cast<plat::WParam>(&worker));
        return done.size() == 1 && done.front().lParam == kDownloadSucceeded;
    }

    // Paths are relative to the save folder, so a forgotten temporary file shows up by name. The
    // walk has no fixed order: compare the list itself only when one file or none is expected,
    // otherwise its size.
    std::vector<std::filesystem::path> SavedFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_save)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(m_save));
        }
        return files;
    }

    // The order of these members matters: the server and m_save are built from the folder's path,
    // and in reverse order the server process is stopped before its folder is removed.
    TempFolder m_folder;
    HttpTestServer m_server{m_folder.path()};
    std::filesystem::path m_save = m_folder.path() / "start";
    MessageRecorder m_recorder;
};

TEST_F(DownloadThreadTest, SavesTheFileWithProgressAndStatus) {
    const std::string body = RandomBytes(16384);
    WriteTestFile(m_server.patchFile("data.bin"), body);
    const auto worker = Worker("data.bin", "data.bin", 16384);
    ASSERT_TRUE(Run(*worker));
    EXPECT_TRUE(worker->m_strError.empty());
    EXPECT_EQ(ReadTestFile(m_save / "data.bin"), body);
    // Fits one report per 8192 bytes: 8192 of 16384 is 50, and the second half brings 100.
    EXPECT_EQ(m_recorder.Progress(), (std::vector<int>{50, 100}));
    EXPECT_EQ(m_recorder.Texts(WM_DOWNLOAD_STATUS),
              (std::vector<std::string>{"Connect...\n", "data.bin[16,384 bytes]",
                                        "Download complete\n"}));
    EXPECT_EQ(SavedFiles(), (std::vector<std::filesystem::path>{"data.bin"}));
}

// Without an expected size there is nothing to measure a percentage against, so this download must
// post no progress at all.
TEST_F(DownloadThreadTest, TheServerSeesThePathHeadersAndHttp11) {
    WriteTestFile(m_server.patchFile("version.txt"), "20261218103000");
    const auto worker = Worker("version.txt", "version.txt", 0);
    ASSERT_TRUE(Run(*worker));
    EXPECT_EQ(ReadTestFile(m_save / "version.txt"), "20261218103000");
    EXPECT_TRUE(m_recorder.Of(WM_DOWNLOAD_PROGRESS).empty());

    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "GET /Holdem/Patch/version.txt HTTP/1.1");
    // The referer is the full address of the requested file itself. The port is part of it, and of
    // the Host header, because the server does not listen on the scheme's default port.
    EXPECT_EQ(requests[0].header("Referer"),
              "http://127.0.0.1:" + std::to_string(m_server.port()) + "/Holdem/Patch/version.txt");
    EXPECT_EQ(requests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(requests[0].header("Host"), "127.0.0.1:" + std::to_string(m_server.port()));
}

// The file is not put below the server's root, so the request is answered with an error. The body
// of such an answer must not end up on disk under the wanted name.
TEST_F(DownloadThreadTest, NotFoundLeavesNoFile) {
    const auto worker = Worker("missing.txt", "missing.txt", 0);
    EXPECT_FALSE(Run(*worker));
    EXPECT_EQ(worker->m_strError, "file not found");
    EXPECT_TRUE(worker->m_bFailed);
    EXPECT_TRUE(SavedFiles().empty());
}

TEST_F(DownloadThreadTest, ASizeOtherThanTheListedOneLeavesNoFile) {
    WriteTestFile(m_server.patchFile("data.bin"), RandomBytes(30000));
    const auto worker = Worker("data.bin", "data.bin", 10000);
    EXPECT_FALSE(Run(*worker));
    // The announced length is refused before a byte is written.
    EXPECT_TRUE(m_recorder.Progress().empty());
    // The error text has to name the file, as a list can hold many.
    EXPECT_NE(worker->m_strError.find("data.bin"), std::string::npos);
    EXPECT_TRUE(SavedFiles().empty());
}

TEST_F(DownloadThreadTest, AnAnnouncedLengthOverTheExpectedSizeEndsTheTransferAtOnce) {
    // 300 MiB announced, 10 bytes sent, then silence: waiting for more would end in the idle
    // time-out instead.
    const auto worker = Worker("announce.bin", "announce.bin", 100);
    EXPECT_FALSE(Run(*worker));
    // Searching backwards from position 0 can match at the start only, so this tests for a prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(worker->m_strError.rfind("Unexpected size of file ", 0), 0u) << worker->m_strError;
    EXPECT_TRUE(SavedFiles().empty());
}

// One body and the bound it meets: the expected size when that is not 0, otherwise a size limit.
struct SizeBoundCase {
    const char* remote;
    size_t bytes;  // of the served file; the endless body has none
    std::int64_t expected;
    std::int64_t limit;  // 0: the worker's own, the patch list's
    bool succeeds;
};

// GoogleTest finds this by the argument's type and prints the case with it; without it a failure
// would show the raw bytes of the struct. It has to stay in the namespace of SizeBoundCase.
void PrintTo(const SizeBoundCase& bound, std::ostream* out) {
    *out << bound.remote << " limit " << bound.limit;
}

class DownloadSizeBoundTest : public DownloadThreadTest,
                              public testing::WithParamInterface<SizeBoundCase> {};

// A chunked body announces no length, so its bound can be checked only while the bytes arrive. An
// endless one would keep the worker busy for good if the check waited for the end of the body.
TEST_P(DownloadSizeBoundTest, StopsAsSoonAsTheBodyPassesItsBound) {
    const SizeBoundCase& bound = GetParam();
    const std::string body = RandomBytes(bound.bytes);
    WriteTestFile(m_server.patchFile(bound.remote), body);
    const auto worker = Worker(bound.remote, bound.remote, bound.expected);
    // Must be set before Run starts the thread. A 0 in the case leaves the limit the worker was
    // built with.
    if (bound.limit != 0) worker->m_nSizeLimit = bound.limit;
    ASSERT_EQ(Run(*worker), bound.succeeds) << worker->m_strError;
    if (bound.succeeds) {
        EXPECT_EQ(ReadTestFile(m_save / bound.remote), body);
        return;
    }
    EXPECT_EQ(worker->m_strError.rfind("Unexpected size of file ", 0), 0u) << worker->m_strError;
    EXPECT_TRUE(SavedFiles().empty());
    // Nothing past the bound was written.
    for (const int percentage : m_recorder.Progress()) EXPECT_LT(percentage, 100);
}

// The pair of 4096 and 4097 bytes stands on both sides of the version file's limit: a body that
// just fills it passes, one more byte fails. One 4097-byte body comes under a plain name and one
// under a chunked name, so both ways of sending are held to the same limit. The last case sets
// neither size nor limit and relies on the worker's default.
INSTANTIATE_TEST_SUITE_P(
    Bodies, DownloadSizeBoundTest,
    testing::Values(SizeBoundCase{"chunked-exact.txt", 4096, 0, kMaxVersionFileBytes, true},
                    SizeBoundCase{"version.txt", 4097, 0, kMaxVersionFileBytes, false},
                    SizeBoundCase{"chunked-over.txt", 4097, 0, kMaxVersionFileBytes, false},
                    SizeBoundCase{"chunked-data.bin", 30000, 10000, 0, false},
                    SizeBoundCase{"endless.bin", 0, 0, kMaxVersionFileBytes, false},
                    SizeBoundCase{"endless.ini", 0, 0, 0, false}));

// The worker may not use the fixed name "data.bin.part" for its unfinished file, or it would
// overwrite a file that belongs to the user. The count of two at the end also shows that its real
// temporary file is gone.
TEST_F(DownloadThreadTest, AUsersFileWithTheOldTemporaryNameStays) {
    WriteTestFile(m_server.patchFile("data.bin"), "new data");
    WriteTestFile(m_save / "data.bin.part", "the user's own");
    const auto worker = Worker("data.bin", "data.bin", 8);
    ASSERT_TRUE(Run(*worker)) << worker->m_strError;
    EXPECT_EQ(ReadTestFile(m_save / "data.bin"), "new data");
    EXPECT_EQ(ReadTestFile(m_save / "data.bin.part"), "the user's own");
    EXPECT_EQ(SavedFiles().size(), 2u);
}

TEST_F(DownloadThreadTest, TheIdleTimeOutRunsFromTheLastByte) {
    // A byte every 1.2 s for 3.6 s, under a 1.5 s time-out: slow, never silent for long.
    WriteTestFile(m_server.patchFile("trickle-1200.bin"), "abc");
    // The local name differs from the remote one, so the test also shows that the file is saved
    // under the local name.
    const auto worker = Worker("trickle-1200.bin", "trickle.bin", 3);
    worker->m_nTimeout = 1500;
    ASSERT_TRUE(Run(*worker)) << worker->m_strError;
    EXPECT_EQ(ReadTestFile(m_save / "trickle.bin"), "abc");
}

TEST_F(DownloadThreadTest, TheIdleTimeOutEndsASilentTransfer) {
    // The expected size equals the 300 MiB the server announces. The size check therefore passes,
    // and only the silence after the first bytes can end the transfer.
    const auto worker = Worker("announce.bin", "announce.bin", std::int64_t{300} << 20);
    worker->m_nTimeout = 1000;
    EXPECT_FALSE(Run(*worker));
    EXPECT_EQ(worker->m_strError, "Internet Exception Error 28 ");
    EXPECT_TRUE(SavedFiles().empty());
}

// The folder part of the remote name is created below the save folder and kept in m_strLocalDir
// with its trailing slash. The current folder belongs to the whole process, so a worker thread
// that changed it would shift the relative paths of other threads.
TEST_F(DownloadThreadTest, ARemoteNameWithFoldersIsSavedBelowThemWithoutChangingFolder) {
    WriteTestFile(m_server.patchFile("20261218103000/PatchList.ini"), "/\n");
    const auto before = std::filesystem::current_path();
    const auto worker = Worker("20261218103000/PatchList.ini", "PatchList.ini", 0);
    ASSERT_TRUE(Run(*worker));
    EXPECT_EQ(ReadTestFile(m_save / "20261218103000" / "PatchList.ini"), "/\n");
    EXPECT_EQ(worker->m_strLocalDir, "20261218103000/");
    EXPECT_EQ(std::filesystem::current_path(), before);
}

TEST_F(DownloadThreadTest, RefusesUnsafeNamesWithoutAsking) {
    for (const auto& [remote, local] : std::vector<std::pair<std::string, std::string>>{
             {"../evil.txt", "evil.txt"}, {"/etc/passwd", "passwd"}, {"ok.txt", "../ok.txt"}}) {
        // A recorder for each pair keeps the done message of one worker from being taken for the
        // next one's. It is declared before the worker and so outlives it.
        MessageRecorder recorder;
        auto worker = Worker(remote, local, 0);
        worker->m_pNotifyWnd = recorder.handle();
        ASSERT_TRUE(worker->CreateThread());
        ASSERT_TRUE(recorder.WaitForDone());
        EXPECT_EQ(recorder.Of(WM_DOWNLOAD_DONE).front().lParam, 0) << remote;
    }
    // An empty request log shows that the names were refused before the server was contacted, not
    // after an error answer.
    EXPECT_TRUE(m_server.requests().empty());
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "evil.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "ok.txt"));
}

// The compressed entry is fetched as Client.ex.zip but saved as Client.exe.zip, and it is measured
// by its packed size of 9000, not by the 20000 of the unpacked file. The plain entry keeps its
// name and takes the folder line above it.
TEST_F(DownloadThreadTest, DownloadsTheListEntriesThatNeedIt) {
    const std::string client = RandomBytes(9000);
    WriteTestFile(m_server.patchFile("20261218103000/Client.ex.zip"), client);
    WriteTestFile(m_server.patchFile("20261218103000/data/Table.dat"), "table");
    CPatchList list;
    ASSERT_TRUE(
        ReadPatchList("/\nClient.exe,20000,2026-12-18-10-30,Z,9000,e\n"
                      "/data/\nTable.dat,5,2026-12-18-10-30\nSkipped.dat,1,d\n",
                      m_folder.path() / "install", list));
    // Folder lines take no index of their own, so this is Skipped.dat. The server does not have
    // that file: asking for it would fail the whole run.
    list[2].needsDownload = false;
    auto worker = Worker("", "", 0);
    worker->m_pPatchList = &list;
    // The version folder goes in front of each entry's path twice: in the address asked for and
    // below the save folder.
    worker->m_strBaseDir = "20261218103000";
    ASSERT_TRUE(Run(*worker)) << worker->m_strError;

    EXPECT_EQ(ReadTestFile(m_save / "20261218103000/Client.exe.zip"), client);
    EXPECT_EQ(ReadTestFile(m_save / "20261218103000/data/Table.dat"), "table");
    // Each file's progress is measured against its own size.
    EXPECT_EQ(m_recorder.Progress(), (std::vector<int>{91, 100, 100}));
    // The opening and closing texts come once for the whole list; between them each downloaded
    // file has one line.
    EXPECT_EQ(m_recorder.Texts(WM_DOWNLOAD_STATUS),
              (std::vector<std::string>{"Connect...\n", "Client.exe[9,000 bytes]",
                                        "Table.dat[5 bytes]", "Download complete\n"}));
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].requestLine, "GET /Holdem/Patch/20261218103000/Client.ex.zip HTTP/1.1");
    EXPECT_EQ(requests[1].requestLine, "GET /Holdem/Patch/20261218103000/data/Table.dat HTTP/1.1");
}

// "/sub" must work like "/data/" in the test above. If the separator were not added, the worker
// would ask for "subfile.txt".
TEST_F(DownloadThreadTest, AFolderLineWithoutATrailingSeparatorIsAFolder) {
    WriteTestFile(m_server.patchFile("20261218103000/sub/file.txt"), "in sub");
    CPatchList list;
    ASSERT_TRUE(ReadPatchList("/sub\nfile.txt,6,d\n", m_folder.path() / "install", list));
    auto worker = Worker("", "", 0);
    worker->m_pPatchList = &list;
    worker->m_strBaseDir = "20261218103000";
    ASSERT_TRUE(Run(*worker)) << worker->m_strError;
    EXPECT_EQ(ReadTestFile(m_save / "20261218103000/sub/file.txt"), "in sub");
    const auto requests = m_server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].requestLine, "GET /Holdem/Patch/20261218103000/sub/file.txt HTTP/1.1");
}

// The version becomes one folder name in both the address and the save path, so a parent step or a
// second level is refused. The list itself stays the same, which leaves the version as the only
// cause of the refusal.
TEST_F(DownloadThreadTest, AListWhoseVersionIsNoSingleFolderIsRefused) {
    CPatchList list;
    ASSERT_TRUE(ReadPatchList("/\nClient.exe,1,d\n", m_folder.path() / "install", list));
    for (const char* version : {"..", "a/b", ""}) {
        MessageRecorder recorder;
        auto worker = Worker("", "", 0);
        worker->m_pNotifyWnd = recorder.handle();
        worker->m_pPatchList = &list;
        worker->m_strBaseDir = version;
        ASSERT_TRUE(worker->CreateThread());
        ASSERT_TRUE(recorder.WaitForDone());
        EXPECT_EQ(recorder.Of(WM_DOWNLOAD_DONE).front().lParam, 0) << version;
    }
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(DownloadThreadTest, ARefusedConnectionGivesOneFailedDone) {
    // The port number is kept after the stop, so the worker connects to a port where nobody
    // listens any more.
    m_server.stop();
    const auto worker = Worker("version.txt", "version.txt", 0);
    // Two attempts without a delay between them let the test see a retry and still end quickly.
    // "Connect..." is posted once, not again for the second attempt.
    worker->m_nAttempts = 2;
    worker->m_nRetryDelay = 0;
    EXPECT_FALSE(Run(*worker));
    EXPECT_FALSE(worker->m_strError.empty());
    // One request status per attempt.
    EXPECT_EQ(
        m_recorder.Texts(WM_DOWNLOAD_STATUS),
        (std::vector<std::string>{"Connect...\n", "version.txt[0 bytes]", "version.txt[0 bytes]"}));
    EXPECT_TRUE(SavedFiles().empty());
}

TEST_F(DownloadThreadTest, CancelEndsTheRetryWait) {
    m_server.stop();
    const auto worker = Worker("version.txt", "version.txt", 0);
    worker->m_nAttempts = 3;
    worker->m_nRetryDelay = 60;
    ASSERT_TRUE(worker->CreateThread());
    // The second status is the request line of the first attempt. With the server gone that
    // attempt fails soon, and the worker then sits in its retry wait, which is what the cancel has
    // to end.
    ASSERT_TRUE(
        m_recorder.PumpUntil([&] { return m_recorder.Of(WM_DOWNLOAD_STATUS).size() >= 2; }));
    const std::uint32_t cancelled = plat::tickCount();
    worker->Cancel();
    ASSERT_TRUE(m_recorder.WaitForDone());
    EXPECT_LT(plat::elapsed(cancelled, plat::tickCount()), 30000u);
    EXPECT_EQ(m_recorder.Of(WM_DOWNLOAD_DONE).front().lParam, 0);
}

TEST_F(DownloadThreadTest, CancelEndsTheTransferEarly) {
    // An expected size of 1 GiB keeps the transfer far from its end when the first progress
    // message arrives, so the cancel meets a running transfer.
    const auto worker = Worker("slow.bin", "slow.bin", std::int64_t{1} << 30);
    ASSERT_TRUE(worker->CreateThread());
    ASSERT_TRUE(m_recorder.PumpUntil([&] { return !m_recorder.Of(WM_DOWNLOAD_PROGRESS).empty(); }));
    worker->Cancel();
    ASSERT_TRUE(m_recorder.WaitForDone());
    worker->Join();
    EXPECT_EQ(m_recorder.Of(WM_DOWNLOAD_DONE).size(), 1u);
    EXPECT_EQ(m_recorder.Of(WM_DOWNLOAD_DONE).front().lParam, 0);
    // A cancel during the transfer leaves no error text, unlike one before the start, which the
    // next test covers.
    EXPECT_TRUE(worker->m_strError.empty());
    EXPECT_TRUE(SavedFiles().empty());
}

// Starting the thread must not clear an earlier cancel. The worker still posts its one done
// message, as Run demands, so a receiver that waits for it is not left hanging.
TEST_F(DownloadThreadTest, CancelBeforeTheStartAsksNothing) {
    const auto worker = Worker("version.txt", "version.txt", 0);
    worker->Cancel();
    EXPECT_FALSE(Run(*worker));
    EXPECT_EQ(worker->m_strError, "\"version.txt\" download cancelled. ");
    EXPECT_TRUE(m_server.requests().empty());
}

TEST_F(DownloadThreadTest, AReceiverThatGoesAwayFirstIsNeverPosted) {
    WriteTestFile(m_server.patchFile("slow.bin"), "");
    {
        // Declared before the worker, so that even an early return from a failed assertion
        // destroys the worker first.
        MessageRecorder receiver;
        auto worker = Worker("slow.bin", "slow.bin", std::int64_t{1} << 30);
        worker->m_pNotifyWnd = receiver.handle();
        worker->m_pProgressWnd = receiver.handle();
        ASSERT_TRUE(worker->CreateThread());
        ASSERT_TRUE(receiver.PumpUntil([&] { return !receiver.Of(WM_DOWNLOAD_PROGRESS).empty(); }));
        // The receiver's owner destroys the worker (cancel and join) before the receiver.
        worker.reset();
    }
    // What was still queued for the receiver is dropped; its texts with it.
    m_recorder.Pump();
    // This worker was not given m_recorder, so a record here would mean that a message meant for
    // the destroyed receiver went to another one.
    EXPECT_TRUE(m_recorder.records.empty());
    EXPECT_TRUE(SavedFiles().empty());
}

// The same file over plain HTTP would be saved without trouble, so the failure proves that the
// scheme took effect.
TEST_F(DownloadThreadTest, TheHttpsSchemeIsUsed) {
    WriteTestFile(m_server.patchFile("version.txt"), "20261218103000");
    const auto worker = Worker("version.txt", "version.txt", 0);
    worker->m_strScheme = "https";
    // The test server speaks plain HTTP, so the TLS handshake fails.
    EXPECT_FALSE(Run(*worker));
    EXPECT_FALSE(std::filesystem::exists(m_save / "version.txt"));
}

}  // namespace
