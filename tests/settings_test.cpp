// The settings file "config.txt", the start-up question and the display set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <csignal>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/quit_and_wait.h"
#include "common/settings.h"
#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "shell/display_setup.h"
#include "other_users.h"

namespace fs = std::filesystem;

// Each test gets a settings folder of its own and a scripted list of modes.
class SettingsFile : public ::testing::Test {
protected:
    fs::path home;
    void SetUp() override {
        home = fs::temp_directory_path() / ("cybrant_settings_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
        setenv("CYBRANT_HOME", home.c_str(), 1);
        TestSetDisplayModes(
            {{640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 75}, {1280, 1024, 16, 60}, {1280, 1024, 32, 60}});
        TestSetDialogAnswer(0);
        TestSetDesktopSize(0, 0);
        TestSetFullScreenSize(0, 0);
        windowWidth = 640, windowHeight = 480, fullScreenWidth = 640, fullScreenHeight = 480, lookZX = 0;
    }
    void TearDown() override {
        CloseDisplay();
        TestSetDesktopSize(0, 0);
        TestSetFullScreenSize(0, 0);
        fs::permissions(home, fs::perms::owner_all);
        fs::remove_all(home);
    }
    std::string Read(const char *name) {
        std::ifstream in(home / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void Write(const char *name, const std::string &text) {
        std::ofstream out(home / name, std::ios::binary);
        out << text;
    }
};

static const char *kHelp = "\r\n"
                           "Line 1 = window resoloution      - default 640x480\r\n"
                           "Line 2 = full screen resoloution - default 640x480\r\n"
                           "Line 3 = ZX or CPC graphics\r\n"
                           "\r\n"
                           "Delete file to refresh list, game will create new file.\r\n";

TEST_F(SettingsFile, FirstStartWritesTheFileByteForByteAndReadsItBack) {
    SetupDisplay();
    std::string expected = std::string("640x480\r\n1280x1024\r\nCPC\r\n\r\nGraphics modes found...\r\n\r\n") +
                           "640x480\r\n800x600\r\n1280x1024\r\n1280x1024\r\n" + kHelp;
    EXPECT_EQ(Read("config.txt"), expected);
    EXPECT_EQ(windowWidth, 640);
    EXPECT_EQ(fullScreenWidth, 1280);
    EXPECT_EQ(fullScreenHeight, 1024);
    EXPECT_EQ(DisplayWidth(), 640);
    EXPECT_EQ(DisplayHeight(), 480);
    EXPECT_NE(TestLastDialogText().find("Full screen?"), std::string::npos);
    EXPECT_NE(TestLastDialogText().find("Version 1.1"), std::string::npos);
}

TEST_F(SettingsFile, FirstStartWithoutSixtyHertzModesOrWithZxMarker) {
    TestSetDisplayModes({{1024, 768, 32, 75}});
    Write("zx.txt", "");
    SetupDisplay();
    std::string text = Read("config.txt");
    EXPECT_EQ(text.substr(0, 22), "640x480\r\n640x480\r\nZX\r\n");
    EXPECT_EQ(lookZX, 1) << "the file written with the marker is read back";
}

TEST(SettingsLine, SizeRule) {
    struct Case {
        const char *line;
        int width, height;
        // clang-format off
    } cases[] = {
        {"640x480", 640, 480},     {"1024x768", 1024, 768}, {"1920x1080", 1920, 1080}, {"800x600", 800, 600},
        {"1280x1024", 1280, 1024}, {" 640x480 ", 640, 480}, {"640x48", 640, 0},        {"", 0, 0},
        {"abc", 0, 0},             {"299x480", 299, 480},
    };
    // clang-format on
    for (const Case &c : cases) {
        EXPECT_EQ(ConfigLineWidth(c.line), c.width) << c.line;
        EXPECT_EQ(ConfigLineHeight(c.line), c.height) << c.line;
    }
}

TEST_F(SettingsFile, HandWrittenFilesAndTheirFallbacks) {
    struct Case {
        const char *file;
        int answer;
        int displayW, displayH, lookZX;
        // clang-format off
    } cases[] = {
        {"1280x1024\r\n640x480\r\nCPC\r\n", 0, 1280, 1024, 0},
        {"299x480\r\n640x480\r\nZx\r\n", 0, 640, 480, 1},
        {"300x480\r\n640x480\r\nCPC\r\n", 0, 300, 480, 0},   // the narrowest window kept
        {"640x200\r\n640x480\r\nCPC\r\n", 0, 640, 200, 0},
        {"640x199\r\n640x480\r\nzx \r\n", 0, 640, 480, 0},
        {"640x48\r\n", 0, 640, 480, 0},
        {"800x600\r\n1280x1024\r\nZX\r\n", 1, 1280, 1024, 1},
        {"800x600\r\n1600x1200\r\n", 1, 640, 480, 0},
        {"800x600\r\n\r\n", 1, 640, 480, 0},
    };
    // clang-format on
    for (const Case &c : cases) {
        Write("config.txt", c.file);
        TestSetDialogAnswer(c.answer);
        SetupDisplay();
        EXPECT_EQ(DisplayWidth(), c.displayW) << c.file;
        EXPECT_EQ(DisplayHeight(), c.displayH) << c.file;
        EXPECT_EQ(lookZX, c.lookZX) << c.file;
        EXPECT_EQ(zxMusic, c.lookZX);
        EXPECT_EQ(zxSfx, c.lookZX);
        CloseDisplay();
    }
}

// A line far longer than any settings line (a file broken, or made to hold
// the start back) is a bad line, and the lines after it are still read; one
// without an end in sight ends the reading: the start neither waits for the
// rest of it nor keeps it.
TEST_F(SettingsFile, AnEndlessLineIsABadOneAndEndsTheReading) {
    // "1280", blanks, "1024": a line of `length` bytes that the size rule reads as 1280 by 1024.
    auto sized = [](int length) { return "1280" + std::string(size_t(length) - 8, ' ') + "1024"; };
    const std::string endless(size_t(4) << 20, '7');
    struct Case {
        const char *what;
        std::string file;
        int answer;
        int displayW, displayH, lookZX;
        // clang-format off
    } cases[] = {
        {"line 1 of the longest length, its CR counted", sized(kLongestTextLine - 1) + "\r\n800x600\r\nZX\r\n", 0,
         1280, 1024, 1},
        {"line 1 a byte longer", sized(kLongestTextLine) + "\r\n800x600\r\nZX\r\n", 0, 640, 480, 1},
        {"line 1 long, passed over", sized(100000) + "\r\n800x600\r\nZX\r\n", 0, 640, 480, 1},
        {"line 1 endless", endless + "\r\n800x600\r\nZX\r\n", 1, 640, 480, 0},
        {"line 1 endless, without an end", endless, 0, 640, 480, 0},
        {"line 1 of CRs only", std::string(kLongestTextLine + 1, '\r') + "800x600\r\n", 0, 640, 480, 0},
        {"line 2 endless", "800x600\r\n" + endless + "\r\nZX\r\n", 0, 800, 600, 0},
        {"line 2 endless, full screen", "800x600\r\n" + endless + "\r\nZX\r\n", 1, 640, 480, 0},
        {"line 4 endless, never read", "1280x1024\r\n800x600\r\nZX\r\n" + endless, 1, 800, 600, 1},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Write("config.txt", c.file);
        TestSetDialogAnswer(c.answer);
        SetupDisplay();
        EXPECT_EQ(DisplayWidth(), c.displayW);
        EXPECT_EQ(DisplayHeight(), c.displayH);
        EXPECT_EQ(lookZX, c.lookZX);
        CloseDisplay();
    }
}

TEST_F(SettingsFile, AFullScreenRunWritesTheWindowLineBackAsItWasRead) {
    Write("config.txt", "junk\r\n1280x1024\r\nCPC\r\n");
    TestSetDialogAnswer(1);
    SetupDisplay();
    lookZX = 1;
    WriteConfigFile();
    EXPECT_EQ(Read("config.txt").substr(0, 22), "0x0\r\n1280x1024\r\nZX\r\n\r\n");
}

static void ReportDisplayAndExit() {
    std::fprintf(stderr, "display width %d\n", DisplayWidth());
    std::fflush(stderr);
    std::_Exit(0);
}

TEST_F(SettingsFile, CancelEndsTheProgramBeforeAnyDisplay) {
    TestSetDialogAnswer(-1);
    TestSetEndProgramHook(ReportDisplayAndExit);
    EXPECT_EXIT(SetupDisplay(), ::testing::ExitedWithCode(0), "display width 0");
    TestSetEndProgramHook(nullptr);
    EXPECT_EQ(fs::exists(home / "config.txt"), true) << "the first start writes the file before asking";
}

TEST_F(SettingsFile, QuitWritesTheSettingsInUse) {
    Write("config.txt", "800x600\r\n640x480\r\nCPC\r\n");
    SetupDisplay();
    lookZX = 1;
    EXPECT_EXIT(QuitGame(), ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(Read("config.txt").substr(0, 25), "800x600\r\n640x480\r\nZX\r\n\r\nG");
}

TEST_F(SettingsFile, ASettingsFileThatCannotBeWrittenIsHarmless) {
    fs::create_directories(home / "config.txt");   // a folder of that name: neither read nor written
    Write("zx.txt", "");
    TestSetDialogAnswer(0);
    SetupDisplay();
    EXPECT_EQ(DisplayWidth(), 640);
    EXPECT_EQ(lookZX, 0);
    WriteConfigFile();
    EXPECT_TRUE(fs::is_directory(home / "config.txt"));
}

TEST_F(SettingsFile, AWindowLargerThanTheDesktopFallsBackAndIsWrittenBackSo) {
    struct Case {
        const char *line1;
        int desktopW, desktopH, answer;
        int displayW, displayH;
        const char *written;   // the first two lines written at the quit
        // clang-format off
    } cases[] = {
        {"9999x9999", 1024, 768, 0, 640, 480, "640x480\r\n640x480\r\n"},
        {"1025x768", 1024, 768, 0, 640, 480, "640x480\r\n640x480\r\n"},
        {"1024x769", 1024, 768, 0, 640, 480, "640x480\r\n640x480\r\n"},
        {"1024x768", 1024, 768, 0, 1024, 768, "1024x768\r\n640x480\r\n"},
        {"1920x1080", 0, 0, 0, 1920, 1080, "1920x1080\r\n640x480\r\n"},   // desktop not known: as asked
        // In full screen the window size is not used, and goes back as it was read.
        {"9999x9999", 1024, 768, 1, 640, 480, "9999x9999\r\n640x480\r\n"},
    };
    // clang-format on
    for (const Case &c : cases) {
        Write("config.txt", std::string(c.line1) + "\r\n640x480\r\nCPC\r\n");
        TestSetDesktopSize(c.desktopW, c.desktopH);
        TestSetDialogAnswer(c.answer);
        SetupDisplay();
        EXPECT_EQ(DisplayWidth(), c.displayW) << c.line1 << " answer " << c.answer;
        EXPECT_EQ(DisplayHeight(), c.displayH) << c.line1 << " answer " << c.answer;
        ASSERT_EQ(WriteConfigFile(), 1);
        EXPECT_EQ(Read("config.txt").substr(0, std::string(c.written).size()), c.written) << c.line1;
        CloseDisplay();
    }
}

TEST_F(SettingsFile, AFullScreenOfAnotherSizeThanAskedIsTakenAsTheDisplay) {
    // The screen has no 640 by 480 mode: its full screen comes out at 1280 by 1024.
    TestSetFullScreenSize(1280, 1024);
    Write("config.txt", "640x480\r\n640x480\r\nCPC\r\n");
    TestSetDialogAnswer(1);
    SetupDisplay();
    EXPECT_EQ(DisplayWidth(), 1280);
    EXPECT_EQ(DisplayHeight(), 1024);
    EXPECT_EQ(ZoomForDisplay(DisplayWidth(), DisplayHeight()), 5);
    // The whole display is drawn and shown: a mark in its last pixel reaches the screen.
    ClearFrame();
    SetDrawColour(255, 255, 255);
    FillRectangle(1279, 1023, 1, 1);
    PresentFrame(0);
    int w = 0, h = 0;
    std::vector<uint32_t> shown = TestReadPresentedFrame(&w, &h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 1024);
    EXPECT_EQ(shown[size_t(1023) * 1280 + 1279] & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(fullScreenWidth, 640) << "the size asked is the one written back";
}

// Each way the settings cannot be saved: the game goes on, and the quit says so, once.
TEST_F(SettingsFile, SettingsThatCannotBeSavedAreReportedAtTheQuit) {
    enum Setup { MissingFolder, FolderOfThatName, ReadOnlyFolder, Fifo, OthersLink, OthersFolderLink };
    struct Case {
        Setup setup;
        const char *name;
    } cases[] = {{MissingFolder, "missing folder"},
                 {FolderOfThatName, "folder named config.txt"},
                 {ReadOnlyFolder, "read-only folder"},
                 {Fifo, "FIFO named config.txt"},
                 {OthersLink, "another user's link named config.txt, in a folder open to all"},
                 {OthersFolderLink, "the settings folder named through another user's link"}};
    for (const Case &c : cases) {
        bool byOther = c.setup == OthersLink || c.setup == OthersFolderLink;
        if (byOther && geteuid() != 0) continue;   // acting as another user needs root
        fs::permissions(home, fs::perms::owner_all);
        fs::remove_all(home);
        fs::create_directories(home);
        fs::path folder = home;
        if (c.setup == MissingFolder) folder = home / "gone";
        if (c.setup == FolderOfThatName) fs::create_directories(home / "config.txt");
        if (c.setup == ReadOnlyFolder) {
            Write("config.txt", "800x600\r\n640x480\r\nCPC\r\n");
            fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        }
        if (c.setup == Fifo) {
            ASSERT_EQ(mkfifo((home / "config.txt").c_str(), 0644), 0);
        }
        if (byOther) {   // made by the other user, to a file or a folder of ours they may not write
            fs::create_directories(home / "kept");
            Write("kept/file.txt", "precious\r\n");
            fs::permissions(home, fs::perms::all | fs::perms::sticky_bit);
            if (c.setup == OthersFolderLink) folder = home / "linked";
            std::fflush(nullptr);
            pid_t child = fork();
            if (child == 0) {
                bool made = setgid(65534) == 0 && setuid(65534) == 0 &&
                            (c.setup == OthersLink ? symlink("kept/file.txt", (home / "config.txt").c_str())
                                                   : symlink("kept", (home / "linked").c_str())) == 0;
                std::_Exit(made ? 0 : 1);
            }
            int status = -1;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_EQ(status, 0);
        }
        setenv("CYBRANT_HOME", folder.c_str(), 1);
        TestSetDialogAnswer(0);
        SetupDisplay();   // plays on: a FIFO is neither read nor waited on
        EXPECT_EQ(DisplayWidth(), c.setup == ReadOnlyFolder ? 800 : 640) << c.name;
        std::string where = (folder / "config.txt").string();
        std::string why = c.setup == OthersFolderLink
                              ? "a link made by another user is not followed: " + folder.string() + "\\)"
                              : "";
        EXPECT_EXIT(
            {
                // Root writes anywhere: the read-only folder needs an ordinary user.
                if (c.setup == ReadOnlyFolder && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                    std::_Exit(9);
                QuitGame();
            },
            ::testing::ExitedWithCode(0), "the settings were not saved to " + where + " \\(" + why)
            << c.name;
        if (c.setup == Fifo) {
            EXPECT_TRUE(fs::is_fifo(home / "config.txt")) << "the FIFO is left alone";
        }
        if (c.setup == ReadOnlyFolder) {
            EXPECT_EQ(Read("config.txt").substr(0, 9), "800x600\r\n");
        }
        if (c.setup == OthersLink) {
            EXPECT_TRUE(fs::is_symlink(home / "config.txt")) << "the link is left as it was";
            EXPECT_EQ(Read("kept/file.txt"), "precious\r\n");
        }
        if (c.setup == OthersFolderLink) {
            EXPECT_FALSE(fs::exists(home / "kept" / "config.txt")) << "nothing is made where the link points";
        }
        CloseDisplay();
    }
    setenv("CYBRANT_HOME", home.c_str(), 1);
}

// In a folder a group may write, another member of the group makes config.txt
// (or zx.txt) his link to a file only root may read, and root plays: the link
// is not followed. The start goes on as with a file that cannot be read, and
// nothing is written through the link; when the other user then puts a plain
// file of his own in its place, what root's quit writes there holds nothing of
// the file the link named: no size, and not the look.
TEST_F(SettingsFile, AnotherUsersLinkIsNotReadAndNothingBehindItIsWrittenBack) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    struct Case {
        const char *linked;   // his link, to the root-only file of that name
        bool hisFileFirst;    // his plain config.txt is there from the start, else it takes his link's place
        int displayW, displayH;
        const char *written;   // the first three lines root's quit writes into his file
        // clang-format off
    } cases[] = {
        {"config.txt", false, 640, 480, "640x480\r\n640x480\r\nCPC\r\n"},
        {"zx.txt", true, 800, 600, "800x600\r\n640x480\r\nCPC\r\n"},
    };
    // clang-format on
    const std::string secret = "1357x2468\r\n1234x5678\r\nzx\r\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.linked);
        fs::path base = home / c.linked, shared = base / "shared", vault = base / "vault";
        fs::create_directories(shared);
        fs::create_directories(vault);
        ASSERT_EQ(chown(shared.c_str(), 0, SharedGroup), 0);
        ASSERT_EQ(chmod(shared.c_str(), 0775), 0);   // the group may write it
        ASSERT_EQ(chmod(vault.c_str(), 0700), 0);
        for (const char *name : {"config.txt", "zx.txt"}) {
            std::ofstream(vault / name, std::ios::binary) << secret;
            ASSERT_EQ(chmod((vault / name).c_str(), 0600), 0);
        }
        auto putHisFile = [&] {
            return AsUser(
                Other,
                [&] {
                    std::ofstream(shared / "his.txt", std::ios::binary) << "800x600\r\n640x480\r\nCPC\r\n";
                    return rename((shared / "his.txt").c_str(), (shared / "config.txt").c_str());
                },
                SharedGroup);
        };
        if (c.hisFileFirst) {
            ASSERT_EQ(putHisFile(), 0);
        }
        std::string aim = std::string("../vault/") + c.linked, link = (shared / c.linked).string();
        ASSERT_EQ(AsUser(
                      Other, [&] { return symlink(aim.c_str(), link.c_str()); }, SharedGroup),
                  0);
        setenv("CYBRANT_HOME", shared.c_str(), 1);

        TestSetDialogAnswer(0);
        SetupDisplay();
        EXPECT_EQ(DisplayWidth(), c.displayW);
        EXPECT_EQ(DisplayHeight(), c.displayH);
        EXPECT_EQ(lookZX, 0);
        if (!c.hisFileFirst) {
            EXPECT_TRUE(fs::is_symlink(link)) << "nothing is written through the link at the start";
            EXPECT_EQ(WriteConfigFile(), 0);
            EXPECT_EQ(LastFileProblem(), "a link made by another user is not followed: " + link);
            ASSERT_EQ(putHisFile(), 0);
        }
        EXPECT_EQ(WriteConfigFile(), 1);
        std::ifstream in(shared / "config.txt", std::ios::binary);
        std::stringstream written;
        written << in.rdbuf();
        EXPECT_EQ(written.str().substr(0, std::string(c.written).size()), c.written);
        for (const char *number : {"1357", "2468", "1234", "5678"})
            EXPECT_EQ(written.str().find(number), std::string::npos) << number;
        for (const char *name : {"config.txt", "zx.txt"}) {
            std::ifstream kept(vault / name, std::ios::binary);
            std::stringstream bytes;
            bytes << kept.rdbuf();
            EXPECT_EQ(bytes.str(), secret) << name;
        }
        CloseDisplay();
    }
    setenv("CYBRANT_HOME", home.c_str(), 1);
}

// A game installed in a folder the player cannot write, with a settings file
// the player can: the look chosen is saved at the quit, in place, and nothing
// is said.
TEST_F(SettingsFile, AWritableFileInAFolderThePlayerCannotWriteIsSavedAtTheQuit) {
    Write("config.txt", "800x600\r\n640x480\r\nCPC\r\n");
    if (geteuid() == 0) {   // root writes anywhere: the quit runs as an ordinary user who owns the file
        ASSERT_EQ(chown((home / "config.txt").c_str(), 65534, 65534), 0);
    }
    fs::permissions(home, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    TestSetDialogAnswer(0);
    SetupDisplay();
    lookZX = 1;
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
                std::_Exit(9);
            QuitGame();
        },
        ::testing::ExitedWithCode(0), "^$");
    std::string expected = std::string("800x600\r\n640x480\r\nZX\r\n\r\nGraphics modes found...\r\n\r\n") +
                           "640x480\r\n800x600\r\n1280x1024\r\n1280x1024\r\n" + kHelp;
    EXPECT_EQ(Read("config.txt"), expected);
    EXPECT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 1);
}

// The player's settings file in a folder only root may write (a game installed
// for all): a run as root saves it and it stays the player's, so the player's
// own next quit still saves it.
TEST_F(SettingsFile, ARunAsRootLeavesThePlayersFileThePlayers) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
    Write("config.txt", "800x600\r\n640x480\r\nCPC\r\n");
    ASSERT_EQ(chown((home / "config.txt").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod((home / "config.txt").c_str(), 0644), 0);
    ASSERT_EQ(chmod(home.c_str(), 0755), 0);
    TestSetDialogAnswer(0);
    SetupDisplay();
    lookZX = 1;
    EXPECT_EXIT(QuitGame(), ::testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(Read("config.txt").substr(0, 22), "800x600\r\n640x480\r\nZX\r\n");
    struct stat st;
    ASSERT_EQ(stat((home / "config.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0644u);

    lookZX = 0;
    EXPECT_EXIT(
        {
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) std::_Exit(9);
            QuitGame();
        },
        ::testing::ExitedWithCode(0), "^$");
    EXPECT_EQ(Read("config.txt").substr(0, 23), "800x600\r\n640x480\r\nCPC\r\n");
}

// A quit killed while saving leaves its unfinished file beside config.txt; the
// next start removes it, and only it.
TEST_F(SettingsFile, StartUpRemovesWhatASaveKilledHalfWayLeft) {
    Write("config.txt", "800x600\r\n640x480\r\nZX\r\n");
    for (int kill = 0; kill < 3; kill++)
        EXPECT_EXIT(
            {
                TStream s = OpenForWriting("config.txt");
                WriteTextLine(s, "1024x768");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
    Write("config.txt.new1-0.bak", "a copy the player made");
    ASSERT_EQ(std::distance(fs::directory_iterator(home), fs::directory_iterator()), 5);
    SetupDisplay();
    std::vector<std::string> left;
    for (const fs::directory_entry &e : fs::directory_iterator(home)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"config.txt", "config.txt.new1-0.bak"}));
    EXPECT_EQ(DisplayWidth(), 800) << "the old settings are read";
    EXPECT_EQ(lookZX, 1);
}

TEST(Zoom, LargestWholeZoomThatFits) {
    struct Case {
        int w, h, zoom;
    } cases[] = {{300, 200, 1},   {640, 480, 2},    {800, 600, 3}, {1024, 768, 4},  {1280, 720, 3},
                 {1920, 1080, 5}, {3840, 2160, 10}, {200, 100, 1}, {7680, 4320, 10}};
    for (const Case &c : cases) EXPECT_EQ(ZoomForDisplay(c.w, c.h), c.zoom) << c.w << "x" << c.h;
}
