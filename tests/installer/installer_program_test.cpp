// The real CorvantileInstaller, headless and driven through the test driver, against a real
// HTTP server process on 127.0.0.1 that serves a patch-server tree and records every request.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "dialog_driver.h"
#include "http_test_server.h"
#include "installer/installer_art.h"
#include "patch_server_tree.h"
#include "platform/bmp_decode.h"
#include "platform/dialog_results.h"
#include "platform/settings.h"
#include "program_runner.h"
#include "scripted_peer.h"
#include "temp_folder.h"
#include "test_files.h"
#include "zip_writer.h"

namespace {

// The upper limit for a single wait. The waits end as soon as their condition holds, so the full
// 30 seconds are spent only when something fails.
constexpr int kWaitMs = 30000;
constexpr const char* kOldVersion = "20261201100000";
constexpr const char* kNewVersion = "20261218112200";
// The path of the flagged program, relative to the install folder. It lies in a subfolder so that
// its working folder can be told apart from the install folder itself.
constexpr const char* kProgram = "bin/Corvantile";

// The files of the old version, with their times; every one of them is installed.
const std::map<std::string, std::string> kOldFiles = {
    {"readme.txt", "old readme"},       {"data/table.dat", std::string(3000, 't')},
    {"data/lobby.dat", "old lobby"},    {"data/cards.dat", std::string(5000, 'c')},
    {"sound/a.wav", "old a"},           {"sound/b.wav", "old b"},
    {"c_image/back.bmp", "back bitmap"}};
// Two zipped and three plain files change in the new version.
const std::map<std::string, std::string> kChangedFiles = {{"readme.txt", "new readme text"},
                                                          {"data/table.dat", "new table"},
                                                          {"data/lobby.dat", "new lobby lobby"},
                                                          {"sound/a.wav", "new a wave"},
                                                          {"sound/b.wav", "new b wave!"}};
// A flagged program small enough for a package sent a byte at a time: it records what the
// recorder does.
constexpr const char* kRecorderScript =
    "#!/bin/sh\n"
    "printf '%s\\n%s\\n%s\\n%s\\n' \"$(($# + 1))\" \"$0\" \"$(pwd -P)\" "
    "\"$CORVANTILE_RECORDER_MARK\" > started.tmp && mv started.tmp started.txt\n";
// These files are served as single archives: data/table.dat is requested as data/table.da.zip. The
// file data/cards.dat does not change in the new version, so a patch must not ask for it.
const std::set<std::string> kZipped = {"data/table.dat", "data/lobby.dat", "data/cards.dat"};

// A final newline does not produce an extra empty line, and an empty text gives no lines at all.
// Started relies on the latter to report a program that did not start.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A test first serves a version and, for a patch, puts the old one in place. It then starts the
// installer and steers its dialogs through the driver. Finish drains the reports and collects the
// exit code, and the Expect helpers compare the folders, the settings and the started program with
// what was served. The state shared by these steps is m_source, the latest version served, and
// m_settings, what the first run finds.
class InstallerProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Driver().Listening());
        ASSERT_GT(m_server.port(), 0);
        std::filesystem::create_directories(m_start);
        // A file beside the start folder. ExpectStartFolderClean reads it again, so a clean-up
        // that reached one folder too high would be noticed.
        WriteTestFile(m_folder.path() / "canary", "canary");
    }

    struct SourceFile {
        std::string path;
        std::string bytes;
        std::time_t time;
    };

    // Writes the files of a version into a source folder of their own and serves them.
    void ServeFiles(const char* version, const std::vector<SourceFile>& files,
                    const std::string& package = "Corvantile.pkg") {
        // Replaces the source folder on each call, so after a second Serve the checks compare the
        // installation with the new version and not with the old one.
        m_source = m_folder.path() / ("source-" + std::string(version));
        std::filesystem::remove_all(m_source);
        for (const SourceFile& file : files) {
            WriteTestFile(m_source / file.path, file.bytes);
            // The source files carry no execute permission, and that includes the flagged program.
            // The tests that see it start therefore cannot owe this to a permission copied from
            // here.
            std::filesystem::permissions(m_source / file.path, std::filesystem::perms(0644));
            SetModifiedTime(m_source / file.path, file.time);
        }
        // The previous tree is removed completely, so the server offers one version at a time.
        std::filesystem::remove_all(Patch());
        std::filesystem::create_directories(Patch());
        ASSERT_TRUE(WritePatchServerTree(m_source, Patch(), {version, package, kZipped, kProgram}));
    }

    // The recorder as the flagged program, the old files and the changes over them.
    void Serve(const char* version, const std::map<std::string, std::string>& changes = {}) {
        std::vector<SourceFile> files{
            {kProgram, ReadTestFile(INSTALLER_START_RECORDER), LocalTime(2026, 11, 30, 9, 15, 41)}};
        for (const auto& [path, bytes] : kOldFiles) {
            // A changed file is left out here and added by the next loop, so each path occurs once
            // in the list.
            if (changes.count(path) == 0) {
                files.push_back({path, bytes, LocalTime(2026, 12, 1, 10, 0, 30)});
            }
        }
        for (const auto& [path, bytes] : changes) {
            // The time has seconds, 11:22:47, while the patch list keeps only minutes,
            // 2026-12-18-11-22. ExpectInstalled therefore compares the times as minute texts.
            files.push_back({path, bytes, LocalTime(2026, 12, 18, 11, 22, 47)});
        }
        ServeFiles(version, files);
    }

    // The old version as a finished install left it.
    void InstallOldVersion() {
        Serve(kOldVersion);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_source)) {
            if (!entry.is_regular_file()) continue;
            const auto target = m_install / entry.path().lexically_relative(m_source);
            std::filesystem::create_directories(target.parent_path());
            std::filesystem::copy_file(entry.path(), target);
            // copy_file does not carry over the modification time. Without this line the installed
            // files would look stale, and even an up-to-date installation would be fetched again.
            SetModifiedTime(target, ModifiedTime(entry.path()));
        }
        // The stored path ends in a slash. ExpectVersionSaved expects it without one, so the
        // installer has to write it back in its plain form.
        m_settings = {{"Ver", kOldVersion}, {"PatchPath", m_install.string() + "/"}};
    }

    std::filesystem::path Patch() const { return m_server.patchFile("version.txt").parent_path(); }

    // Starts the installer in the start folder; every run after the first shares the first
    // one's settings.
    bool Start() {
        // The first Run exists from the beginning, not running and with a negative exit code. The
        // first Start uses it, so a test can prepare Runner() beforehand; each later Start adds a
        // new Run.
        if (m_runs.back()->runner.Running() || m_runs.back()->runner.ExitCode() >= 0) {
            m_runs.push_back(std::make_unique<Run>());
            m_runs.back()->runner.ShareFoldersWith(m_runs.front()->runner);
        } else {
            auto settings = m_settings;
            // The server's address goes into a copy, so m_settings keeps only what the test itself
            // chose. The settings are written before the first start alone; a later run finds what
            // the earlier one left behind.
            settings["PatchServerHost"] = "127.0.0.1";
            settings["PatchServerPort"] = std::to_string(m_server.port());
            m_runs.front()->runner.WriteSettings(settings);
        }
        ProgramRunner& runner = m_runs.back()->runner;
        runner.SetWorkingFolder(m_start);
        runner.SetEnvironment("CORVANTILE_TEST_DRIVER", m_runs.back()->driver.Path());
        runner.SetEnvironment("XDG_DATA_HOME", (m_folder.path() / "data").string());
        // The flagged program writes this value down, which shows that it received the installer's
        // environment.
        runner.SetEnvironment("CORVANTILE_RECORDER_MARK", "inherited");
        return runner.Start();
    }

    // The latest start.
    DialogDriver& Driver() const { return m_runs.back()->driver; }
    ProgramRunner& Runner() const { return m_runs.back()->runner; }

    // Returns no value when the answer does not arrive in time, and that compares unequal to "ok"
    // just like an error reply.
    std::optional<std::string> Do(const std::string& command) {
        return Driver().Command(command, kWaitMs);
    }

    // Types the install folder into the folder dialog and presses Setup.
    void ChooseFolder() {
        // Dialog 138 is the folder dialog, 1006 its edit box and 1004 its Setup button; the final
        // 1 is the result for OK. A failed ASSERT leaves only this helper, so the calling test
        // goes on.
        ASSERT_TRUE(Driver().WaitFor("open 138", kWaitMs));
        EXPECT_EQ(Do("text 138 1006 " + m_install.string()), "ok");
        EXPECT_EQ(Do("click 138 1004"), "ok");
        EXPECT_EQ(Driver().WaitFor("close 138", kWaitMs), "close 138 1");
    }

    // The report lines until the program ends, and its exit code.
    int Finish(std::vector<std::string>* reports = nullptr) {
        // Lines taken earlier by WaitFor are not repeated here: a test that has waited for "open
        // 138" gets reports that begin with "close 138 2". The loop ends at the end of the output
        // or after a silence of kWaitMs, and the check for the exit then tells the two apart.
        while (auto line = Driver().ReadLine(kWaitMs)) {
            if (reports != nullptr) reports->push_back(*line);
        }
        EXPECT_TRUE(Runner().WaitForExit(kWaitMs));
        // Workers that outlive what they report to, leaks and undefined behaviour show here.
        EXPECT_EQ(Runner().Stderr().find("Sanitizer"), std::string::npos) << Runner().Stderr();
        EXPECT_EQ(Runner().Stderr().find("runtime error"), std::string::npos) << Runner().Stderr();
        return Runner().ExitCode();
    }

    // The paths below "/Holdem/Patch/" the server was asked for, in order.
    std::vector<std::string> Requested() const {
        std::vector<std::string> paths;
        for (const HttpTestServer::Request& request : m_server.requests()) {
            const std::string prefix = "GET /Holdem/Patch/";
            const std::string& line = request.requestLine;
            if (line.rfind(prefix, 0) != 0) continue;
            // Keeps what lies between the prefix and the last space: "GET
            // /Holdem/Patch/version.txt HTTP/1.1" gives "version.txt". Requests outside the prefix
            // were skipped above.
            paths.push_back(line.substr(prefix.size(), line.rfind(' ') - prefix.size()));
        }
        return paths;
    }

    plat::Settings Settings() const {
        // Opened anew on each call, so it shows what the installer has written to the file by
        // then.
        return plat::Settings(Runner().ConfigHome() / "corvantile" / "settings.ini");
    }

    // What the started program recorded, once it has; empty when it never started.
    std::vector<std::string> Started(int waitMs = kWaitMs) const {
        const auto file = m_install / "bin" / "started.txt";
        // The flagged program runs on its own and may write its file after the installer has
        // ended, so its appearance is polled every 10 ms. The script moves a finished file into
        // place, so the file is whole once it can be seen.
        for (int waited = 0; waited < waitMs && !std::filesystem::exists(file); waited += 10) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return Lines(ReadTestFile(file));
    }

    void ExpectStartedProgram() const {
        // The lines are the argument count, argv[0], the working folder and the inherited mark.
        // The program must get its full path as argv[0] and no further argument.
        const std::vector<std::string> started = Started();
        ASSERT_EQ(started.size(), 4u);
        EXPECT_EQ(started[0], "1") << "argv[0] and nothing else";
        EXPECT_EQ(started[1], (m_install / kProgram).string());
        // The recorder reports its folder with links resolved, so the expected path has to be
        // canonical as well.
        EXPECT_EQ(started[2], std::filesystem::canonical(m_install / "bin").string());
        EXPECT_EQ(started[3], "inherited");
    }

    // Every file of the source is installed with its bytes and its time to the minute.
    void ExpectInstalled() const {
        // Walks the source and not the installation, so extra files in the install folder go
        // unnoticed here.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_source)) {
            if (!entry.is_regular_file()) continue;
            const auto relative = entry.path().lexically_relative(m_source);
            const auto installed = m_install / relative;
            EXPECT_EQ(ReadTestFile(installed), ReadTestFile(entry.path())) << relative;
            EXPECT_EQ(PatchDateText(installed), PatchDateText(entry.path())) << relative;
        }
    }

    void ExpectVersionSaved(const char* version) const {
        const plat::Settings settings = Settings();
        EXPECT_EQ(settings.getString("Ver", ""), version);
        EXPECT_EQ(settings.getString("PatchPath", ""), m_install.string());
        EXPECT_EQ(settings.getString("PatchPgm", ""), "CorvantileInstaller");
    }

    void ExpectNothingSavedOrStarted() const {
        const plat::Settings settings = Settings();
        // The default "none" tells a missing key from an empty value. A failed run must leave the
        // version as the test set it: the old one after InstallOldVersion, or no key at all.
        EXPECT_EQ(settings.getString("Ver", "none"),
                  m_settings.count("Ver") != 0 ? kOldVersion : "none");
        EXPECT_EQ(settings.getString("PatchPgm", "none"), "none");
        // That something does not happen can only be observed for a while. Half a second keeps
        // these tests short, where the normal limit would cost 30 seconds each.
        EXPECT_TRUE(Started(500).empty()) << "the flagged program started";
    }

    // The start folder keeps nothing of the run.
    void ExpectStartFolderClean() const {
        // The streamed part is evaluated only when the check fails. The folder then has an entry,
        // so the iterator may be dereferenced to name it.
        EXPECT_TRUE(std::filesystem::is_empty(m_start))
            << std::filesystem::directory_iterator(m_start)->path();
        EXPECT_EQ(ReadTestFile(m_folder.path() / "canary"), "canary");
    }

    // One start of the installer, with its driver.
    struct Run {
        // Declared before the runner so that it is destroyed after it and outlives the program
        // that connects to it.
        DialogDriver driver;
        ProgramRunner runner{"CorvantileInstaller"};
    };

    TempFolder m_folder;
    HttpTestServer m_server{m_folder.path()};
    // Holds one unstarted Run from the start, because Driver() and Runner() use the last element
    // and SetUp already calls Driver(). The first element has to stay, as later runs share its
    // folders.
    std::vector<std::unique_ptr<Run>> m_runs = [] {
        std::vector<std::unique_ptr<Run>> runs;
        runs.push_back(std::make_unique<Run>());
        return runs;
    }();
    std::filesystem::path m_start = m_folder.path() / "start";
    // None of these three folders exists at first, so a first install has to create the parents
    // too.
    std::filesystem::path m_install = m_folder.path() / "games" / "Quorvelle" / "Corvantile";
    std::filesystem::path m_source;
    std::map<std::string, std::string> m_settings;
};

TEST_F(InstallerProgram, AFirstInstallPlacesThePackageSavesTheVersionAndStartsTheProgram) {
    Serve(kOldVersion);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Driver().WaitFor("open 102", kWaitMs), "open 102 modal Corvantile Patcher");
    ChooseFolder();
    EXPECT_TRUE(Driver().WaitFor("open 133", kWaitMs));
    EXPECT_EQ(Driver().WaitFor("close 133", kWaitMs), "close 133 1");
    EXPECT_EQ(Driver().WaitFor("close 102", kWaitMs), "close 102 1");
    EXPECT_EQ(Finish(), 0) << Runner().Stderr();

    // Three requests in a fixed order: the version, its list, then the package. The package was
    // given the name Corvantile.pkg but is requested as Corvantile.ful.
    EXPECT_EQ(Requested(),
              (std::vector<std::string>{"version.txt", std::string(kOldVersion) + "/PatchList.ini",
                                        std::string(kOldVersion) + "/Corvantile.ful"}));
    ExpectInstalled();
    ExpectVersionSaved(kOldVersion);
    ExpectStartedProgram();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, APatchFetchesExactlyTheChangedFilesAndPlacesThemWithTheirTimes) {
    InstallOldVersion();
    Serve(kNewVersion, kChangedFiles);
    ASSERT_TRUE(Start());
    std::vector<std::string> reports;
    EXPECT_EQ(Finish(&reports), 0) << Runner().Stderr();

    const std::string v = kNewVersion;
    // Five files changed and five are fetched, with lobby before table as the list has them. The
    // unchanged cards, bitmap and flagged program do not appear.
    EXPECT_EQ(Requested(),
              (std::vector<std::string>{"version.txt", v + "/PatchList.ini", v + "/readme.txt",
                                        v + "/data/lobby.da.zip", v + "/data/table.da.zip",
                                        v + "/sound/a.wav", v + "/sound/b.wav"}));
    // The last number is the progress dialog's result: 1 is done, 2 aborted and 3 failed.
    EXPECT_NE(std::find(reports.begin(), reports.end(), "close 133 1"), reports.end());
    ExpectInstalled();
    ExpectVersionSaved(kNewVersion);
    ExpectStartedProgram();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, UpToDateStartsTheProgramAtOnceWithoutTheProgressDialog) {
    InstallOldVersion();
    ASSERT_TRUE(Start());
    std::vector<std::string> reports;
    EXPECT_EQ(Finish(&reports), 0) << Runner().Stderr();

    // The list is fetched even though the stored version equals the server's, but no file is
    // requested after it.
    EXPECT_EQ(Requested(), (std::vector<std::string>{"version.txt",
                                                     std::string(kOldVersion) + "/PatchList.ini"}));
    for (const std::string& line : reports) EXPECT_FALSE(line.starts_with("open 133")) << line;
    ExpectStartedProgram();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, AServerThatIsDownIsSaid) {
    Serve(kOldVersion);
    // The server is stopped after its port is known, so the installer is sent to an address where
    // nothing answers any more.
    m_server.stop();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Driver().WaitFor("box", kWaitMs), "box Error : Receiving information has failed.");
    EXPECT_EQ(Finish(), 1);
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, AMissingPackageFailsTheInstallAndChangesNothing) {
    Serve(kOldVersion);
    // The list still names the package, so the failure comes during the download and not while the
    // list is checked.
    std::filesystem::remove(Patch() / kOldVersion / "Corvantile.ful");
    ASSERT_TRUE(Start());
    ChooseFolder();
    EXPECT_EQ(Driver().WaitFor("box", kWaitMs), "box error occurred!!");
    EXPECT_EQ(Driver().WaitFor("close 133", kWaitMs), "close 133 3");
    EXPECT_EQ(Finish(), 1);
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, AClosedFolderDialogEndsWithoutAMessage) {
    Serve(kOldVersion);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Driver().WaitFor("open 138", kWaitMs));
    // Button 2 is cancel. The patcher closes with the same result after the folder dialog, and no
    // box is reported in between.
    EXPECT_EQ(Do("click 138 2"), "ok");
    std::vector<std::string> reports;
    EXPECT_EQ(Finish(&reports), 1);
    EXPECT_EQ(reports, (std::vector<std::string>{"close 138 2", "close 102 2"}));
    // The list was not requested yet, so the folder is asked for between the version and the list.
    EXPECT_EQ(Requested(), std::vector<std::string>{"version.txt"});
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, EscapeDuringTheVersionDownloadStopsItsWorkerAndLeavesNothing) {
    Serve(kOldVersion);
    // The version file comes a byte every 300 ms.
    std::filesystem::rename(Patch() / "version.txt", Patch() / "trickle-300.txt");
    // The installer still asks for version.txt, and the link leads the server to the slow file.
    std::filesystem::create_symlink("trickle-300.txt", Patch() / "version.txt");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(Driver().WaitFor("open 102", kWaitMs));
    // Waits until the server has seen the request, so that Escape arrives during the download and
    // not before it.
    for (int waited = 0; waited < kWaitMs && Requested().empty(); waited += 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Do("key 102 0x1B"), "ok");
    std::vector<std::string> reports;
    EXPECT_EQ(Finish(&reports), 1);
    EXPECT_EQ(reports, std::vector<std::string>{"close 102 2"});
    EXPECT_EQ(Requested(), std::vector<std::string>{"version.txt"});
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, AVersionThatLeavesTheStartFolderIsInvalid) {
    Serve(kOldVersion);
    // The version is used as a folder name, and this one would lead two levels above the start
    // folder. It has to be refused before any path is built from it.
    WriteTestFile(Patch() / "version.txt", "../..");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Driver().WaitFor("box", kWaitMs), "box Error : Version file is invalid.");
    EXPECT_EQ(Finish(), 1);
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
    EXPECT_TRUE(std::filesystem::exists(Patch() / "version.txt"));
}

TEST_F(InstallerProgram, AListNameThatLeavesTheFolderRefusesTheListAndWritesNothing) {
    InstallOldVersion();
    Serve(kNewVersion, kChangedFiles);
    // The bad entry is added after the valid ones. Just two requests are expected, so one such
    // line makes the installer refuse the whole list and not merely skip the entry.
    WriteTestFile(Patch() / kNewVersion / "PatchList.ini",
                  ReadTestFile(Patch() / kNewVersion / "PatchList.ini") +
                      "../../evil.txt,4,2026-12-18-11-22,n\n");
    // The file really exists on the server, so a missing copy on disk is not due to a failed
    // download. From a folder one level down, such as sound, ../../ leads to this file on the
    // server and to the install folder's parent on disk.
    WriteTestFile(Patch() / "evil.txt", "evil");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Finish(), 1);
    EXPECT_EQ(Requested().size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "evil.txt"));
    EXPECT_FALSE(std::filesystem::exists(m_install.parent_path() / "evil.txt"));
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, AFlaggedProgramBehindALinkOutOfTheFolderIsNotStarted) {
    InstallOldVersion();
    // The program's folder leads out of the install folder, to a copy that is up to date.
    const auto outside = m_folder.path() / "outside";
    // The folder is moved out and a link put in its place. The files behind it keep their bytes
    // and times, so nothing needs patching and the run gets as far as starting the program.
    std::filesystem::rename(m_install / "bin", outside);
    std::filesystem::create_directory_symlink(outside, m_install / "bin");
    ASSERT_TRUE(Start());
    EXPECT_EQ(Finish(), 1);
    EXPECT_NE(Runner().Stderr().find("lies outside the install folder"), std::string::npos)
        << Runner().Stderr();
    // The program writes its record into its own folder, which now lies outside, so that is where
    // a start would show.
    EXPECT_FALSE(std::filesystem::exists(outside / "started.txt"));
}

TEST_F(InstallerProgram, AFirstInstallListWithoutAFullPackageIsRefusedBeforeAnyDownload) {
    Serve(kOldVersion);
    const auto list = Patch() / kOldVersion / "PatchList.ini";
    std::string text = ReadTestFile(list);
    // Removes the first line, which describes the full package, and leaves the entries for the
    // single files.
    text.erase(0, text.find('\n') + 1);
    WriteTestFile(list, text);
    ASSERT_TRUE(Start());
    ChooseFolder();
    std::vector<std::string> reports;
    EXPECT_EQ(Finish(&reports), 1);
    // This refusal is written to the error output only, without a message box. The requests stop
    // at the version and the list.
    for (const std::string& line : reports) EXPECT_FALSE(line.starts_with("box")) << line;
    EXPECT_NE(Runner().Stderr().find("exactly one full package, the list has 0"), std::string::npos)
        << Runner().Stderr();
    EXPECT_EQ(Requested().size(), 2u);
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, FoldersOfAnyLengthWork) {
    // Both paths and the program's command line are far beyond 260 bytes.
    m_start = m_start / std::string(120, 's') / std::string(120, 't') / std::string(60, 'u');
    // The length comes from nested folders because a single name is usually limited to 255 bytes.
    // Both paths have to be set before InstallOldVersion, which copies into m_install and stores
    // it in the settings.
    m_install = m_install / std::string(120, 'i') / std::string(120, 'j');
    // SetUp created only the short start folder, so the deeper one has to be made here.
    std::filesystem::create_directories(m_start);
    InstallOldVersion();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Finish(), 0) << Runner().Stderr();
    EXPECT_EQ(Requested().size(), 2u);
    ExpectStartedProgram();
    ExpectStartFolderClean();
}

TEST_F(InstallerProgram, APackageEntryThatLeavesTheFolderWritesNothingOutside) {
    Serve(kOldVersion);
    // The tree lies below "Corvantile/Corvantile/"; this entry climbs out of the start folder.
    const auto package = Patch() / kOldVersion / "Corvantile.ful";
    ASSERT_TRUE(WriteZip(package, {{"Corvantile/Corvantile/readme.txt", "readme"},
                                   {"Corvantile/Corvantile/../../../../evil.txt", "evil"}}));
    const auto list = Patch() / kOldVersion / "PatchList.ini";
    std::string text = ReadTestFile(list);
    // The list's line is rewritten with the new package's size, so that the run fails because of
    // the entry and not because of a size that does not match.
    text.replace(0, text.find('\n'),
                 "@ Corvantile.pkg," + std::to_string(std::filesystem::file_size(package)) +
                     ",2026-12-01-10-00");
    WriteTestFile(list, text);
    ASSERT_TRUE(Start());
    ChooseFolder();
    EXPECT_EQ(Driver().WaitFor("close 133", kWaitMs), "close 133 3");
    EXPECT_EQ(Finish(), 1);
    // Searches the whole temporary folder, since the entry could land at different levels
    // depending on where it is unpacked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder.path())) {
        EXPECT_NE(entry.path().filename(), "evil.txt") << entry.path();
    }
    // The harmless entry of the same package is not installed either: a package with one bad entry
    // is refused as a whole.
    EXPECT_FALSE(std::filesystem::exists(m_install / "readme.txt"));
    ExpectNothingSavedOrStarted();
    ExpectStartFolderClean();
}

// The processes running a program file, by their /proc entries.
std::vector<int> ProcessesOf(const std::filesystem::path& program) {
    std::vector<int> pids;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::error_code error;
        // Many entries of /proc are no processes, and some links may not be read. The error code
        // lets the loop pass over them where an exception would end the test. The entry "self"
        // leads to the test program and does not match, so stoi sees numeric names only.
        const auto exe = std::filesystem::read_symlink(entry.path() / "exe", error);
        if (!error && exe == program) pids.push_back(std::stoi(entry.path().filename().string()));
    }
    return pids;
}

TEST_F(InstallerProgram, TheInstalledClientStartsInTheInstallFolderAndAsksItsFirstServer) {
    ScriptedPeer firstServer;
    // The build's client with its data tree is the package.
    m_source = m_folder.path() / "client";
    std::filesystem::create_directories(m_source);
    for (const auto& entry : std::filesystem::directory_iterator(CORVANTILE_PROGRAM_DIR)) {
        // Takes the data folders and the client itself, but none of the other programs built into
        // the same folder.
        if (entry.is_directory() || entry.path().filename() == "Corvantile") {
            std::filesystem::copy(entry.path(), m_source / entry.path().filename(),
                                  std::filesystem::copy_options::recursive);
        }
    }
    ASSERT_TRUE(
        WritePatchServerTree(m_source, Patch(), {kOldVersion, "Corvantile.pkg", {}, "Corvantile"}));
    // The client reads the same settings as the installer, so its first server is redirected here,
    // to the scripted peer. Start adds the patch server's address to these.
    m_settings = {{"FirstServerAddress", "127.0.0.1"},
                  {"FirstServerPort", std::to_string(firstServer.port())}};
    // The client finds its data tree beside itself, not in the build.
    Runner().SetEnvironment("CORVANTILE_PROGRAM_DIR", "");
    ASSERT_TRUE(Start());
    ChooseFolder();
    EXPECT_EQ(Driver().WaitFor("close 102", kWaitMs), "close 102 1");

    // A packet at the peer shows that the client has started and got past loading its data, so its
    // process can be looked up now.
    ASSERT_TRUE(firstServer.WaitForPackets(1, kWaitMs));
    // The server address request.
    const Bytes request{0x14, 0, 0, 0, 0x45, 0x54, 0x89, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(firstServer.RawBytes(0), request);
    const std::vector<int> clients = ProcessesOf(m_install / "Corvantile");
    EXPECT_EQ(clients.size(), 1u);
    for (const int pid : clients) {
        // It works in its program folder, where its data tree was placed.
        EXPECT_EQ(std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/cwd"),
                  std::filesystem::canonical(m_install));
        // The client is a process of its own that does not end with the installer, so the test has
        // to stop it. The loop below waits until it is gone, because it works inside the temporary
        // folder.
        kill(pid, SIGTERM);
    }
    for (int waited = 0; waited < kWaitMs && !ProcessesOf(m_install / "Corvantile").empty();
         waited += 10) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Finish(), 0) << Runner().Stderr();
    ExpectInstalled();
    ExpectVersionSaved(kOldVersion);
}

// A first install whose package arrives a byte every 10 ms, with the question answered.
class InstallerAbort : public InstallerProgram, public testing::WithParamInterface<int> {};

TEST_P(InstallerAbort, TheQuestionDuringTheDownloadAbortsOnlyWithYes) {
    const int answer = GetParam();
    const std::time_t time = LocalTime(2026, 12, 1, 10, 0, 30);
    // The short script takes the place of the real recorder here, which would make a package sent
    // byte by byte far too long.
    ServeFiles(kOldVersion, {{kProgram, kRecorderScript, time}, {"readme.txt", "readme", time}},
               "trickle-10.pkg");
    ASSERT_TRUE(Start());
    ChooseFolder();
    ASSERT_TRUE(Driver().WaitFor("open 133", kWaitMs));
    // The answer is set before the click because the question needs it as soon as it opens.
    EXPECT_EQ(Do("answer " + std::to_string(answer)), "ok");
    EXPECT_EQ(Do("click 133 2"), "ok");
    EXPECT_EQ(Driver().WaitFor("box", kWaitMs), "box Really abort installation?");
    if (answer == plat::IDYES) {
        EXPECT_EQ(Driver().WaitFor("close 133", kWaitMs), "close 133 2");
        EXPECT_EQ(Finish(), 1);
        ExpectNothingSavedOrStarted();
        // The aborted package must not leave even one of its files in the install folder.
        EXPECT_FALSE(std::filesystem::exists(m_install / "readme.txt"));
    } else {
        // After a no the same download runs on to its end, and everything is checked as for an
        // undisturbed install.
        EXPECT_EQ(Driver().WaitFor("close 133", kWaitMs), "close 133 1");
        EXPECT_EQ(Finish(), 0) << Runner().Stderr();
        ExpectInstalled();
        ExpectVersionSaved(kOldVersion);
        ExpectStartedProgram();
    }
    ExpectStartFolderClean();
}

INSTANTIATE_TEST_SUITE_P(Answers, InstallerAbort, testing::Values(plat::IDYES, plat::IDNO));

TEST_F(InstallerProgram, APatchKilledDuringPlacementLeavesWholeFilesAndTheNextRunCompletesIt) {
    InstallOldVersion();
    std::map<std::string, std::string> changes = kChangedFiles;
    // Unpacking this one takes a while, after the first file of the list has been placed.
    changes["data/lobby.dat"] = std::string(std::size_t{48} << 20, 'L');
    Serve(kNewVersion, changes);
    ASSERT_TRUE(Start());
    // The first file of the list is watched until its new content appears. The kill then falls
    // while the large file, 48 MiB, is still being unpacked. If the program ends too early the
    // loop stops as well, and the exit code check reports it.
    while (Runner().Running() && ReadTestFile(m_install / "readme.txt") != changes["readme.txt"]) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Runner().Kill();
    ASSERT_TRUE(Runner().WaitForExit(kWaitMs));
    // A program ended by a signal is reported as 128 plus the signal's number, as shells do; 9 is
    // SIGKILL, which cannot be caught.
    EXPECT_EQ(Runner().ExitCode(), 128 + 9) << "killed while it placed the files";
    for (const auto& [path, bytes] : kOldFiles) {
        const std::string now = ReadTestFile(m_install / path);
        const auto changed = changes.find(path);
        // Each file must be wholly old or wholly new, so a file may not be written in place. A
        // cut-off mixture of both would match neither text.
        EXPECT_TRUE(now == bytes || (changed != changes.end() && now == changed->second))
            << path << " is neither old nor new";
    }
    EXPECT_EQ(ReadTestFile(m_install / kProgram), ReadTestFile(INSTALLER_START_RECORDER));
    // The version is saved after the files are placed. As the old one is still stored, the next
    // run knows that the patch is not complete.
    EXPECT_EQ(Settings().getString("Ver", ""), kOldVersion);

    // The second run shares the folders and settings of the killed one. It must finish the patch
    // and also clear away what the first left in the start folder.
    ASSERT_TRUE(Start());
    EXPECT_EQ(Finish(), 0) << Runner().Stderr();
    ExpectInstalled();
    ExpectVersionSaved(kNewVersion);
    ExpectStartedProgram();
    ExpectStartFolderClean();
}

// The dialog's picture as the test driver dumps it.
plat::DecodedImage Shot(const std::filesystem::path& file) {
    const std::string bytes = ReadTestFile(file);
    const auto image = plat::decodeBmp(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // A file that cannot be decoded gives an empty image, which then fails the size check in the
    // test.
    return image ? *image : plat::DecodedImage{};
}

// The pixel of a compiled-in picture placed at (left, top).
std::uint32_t PicturePixel(int id, int x, int y, int left = 0, int top = 0) {
    const InstallerPicture* picture = FindInstallerPicture(id);
    // Shifts the dialog's coordinates into the picture: with the strip at (7, 31), point (8, 32)
    // is row 1, column 1, or index 247 + 1 = 248. The id must exist and the point must lie within
    // the picture, as neither is checked here.
    return picture->pixels[(y - top) * picture->width + (x - left)] & 0xFFFFFF;
}

TEST_F(InstallerProgram, ThePatcherIsItsPictureWithABlinkingStrip) {
    // Right and bottom are exclusive: 254 - 7 = 247 and 46 - 31 = 15, exactly the size of the
    // blink strips.
    constexpr plat::Rect kBlink{7, 31, 254, 46};
    Serve(kOldVersion);
    ASSERT_TRUE(Start());
    // The patcher waits behind the folder dialog.
    ASSERT_TRUE(Driver().WaitFor("open 138", kWaitMs));
    std::set<int> strips;
    // Takes a picture about every 100 ms and stops once two different strips were seen. After 100
    // pictures, at least 10 seconds, it gives up and the comparison below fails.
    for (int shot = 0; shot < 100 && strips.size() < 2; ++shot) {
        const auto file = m_folder.path() / ("shot" + std::to_string(shot) + ".bmp");
        ASSERT_EQ(Do("dump 102 " + file.string()), "ok");
        const plat::DecodedImage image = Shot(file);
        ASSERT_EQ(image.width, 260);
        ASSERT_EQ(image.height, 56);
        // Stays 0 if no pixel tells the strips apart. That value would enter the set and make the
        // final comparison with {1, 2} fail.
        int strip = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const std::uint32_t pixel = image.pixels[y * image.width + x] & 0xFFFFFF;
                if (!kBlink.contains({x, y})) {
                    ASSERT_EQ(pixel, PicturePixel(IDB_PATCHER_BACK, x, y)) << x << "," << y;
                    continue;
                }
                // Inside the blink area a pixel must belong to one of the two strips at the same
                // place. Where both have the same colour it fits either and decides nothing.
                const bool a = pixel == PicturePixel(IDB_PATCHER_BLINK_A, x, y, 7, 31);
                const bool b = pixel == PicturePixel(IDB_PATCHER_BLINK_B, x, y, 7, 31);
                ASSERT_TRUE(a || b) << x << "," << y;
                // Where the strips differ, the pixel says which one is shown.
                if (a != b) strip = a ? 1 : 2;
            }
        }
        strips.insert(strip);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(strips, (std::set<int>{1, 2})) << "both strips are shown in turn";
    EXPECT_EQ(Do("click 138 2"), "ok");
    EXPECT_EQ(Finish(), 1);
}

}  // namespace
