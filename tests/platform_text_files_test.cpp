// Text helpers, text files line by line, and the embedded file store.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "other_users.h"
#include "platform_test_helpers.h"

TEST(PlatformText, TextToIntFollowsTheSharedRule) {
    // clang-format off
    struct Case { const char *text; int value; } cases[] = {
        {"42", 42}, {"  42", 42}, {"\t 7x", 7}, {"-13", -13}, {"+5", 5}, {"640x480", 640},
        {"", 0}, {"abc", 0}, {"-", 0}, {"  ", 0}, {"%101", 5}, {"%102", 2}, {"$ff", 255},
        {"$1A", 26}, {"-$10", -16}, {"$g", 0}, {"12 34", 12}, {"007", 7}, {"- 5", 0},
        {"2147483647", 2147483647},
    };
    // clang-format on
    for (const Case &c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(PlatformText, SubstringsCountFromOneAndClip) {
    EXPECT_EQ(SubstringAt("640x480", 1, 3), "640");
    EXPECT_EQ(SubstringAt("640x480", 5, 3), "480");
    EXPECT_EQ(SubstringAt("640x480", 5, 99), "480");
    EXPECT_EQ(SubstringAt("640x480", 9, 2), "");
    EXPECT_EQ(SubstringAt("640x480", 4, -1), "x480");
    EXPECT_EQ(LeadingChars("abc", 2), "ab");
    EXPECT_EQ(LeadingChars("abc", 9), "abc");
    EXPECT_EQ(LeadingChars("abc", -1), "");
    EXPECT_EQ(TrailingChars("abc", 2), "bc");
    EXPECT_EQ(TrailingChars("abc", 9), "abc");
    EXPECT_EQ(CompareText("CPC", "CPC"), 0);
    EXPECT_NE(CompareText("CPC", "cpc"), 0);
    EXPECT_EQ(IntToText(-20000), "-20000");
}

class PlatformFiles : public ::testing::Test {
protected:
    std::string folder;
    std::string savedHome;
    bool hadHome = false;
    void SetUp() override {
        folder = MakeTempFolder();
        const char *h = std::getenv("CYBRANT_HOME");
        hadHome = h != nullptr;
        if (h) savedHome = h;
        setenv("CYBRANT_HOME", folder.c_str(), 1);
    }
    void TearDown() override {
        if (hadHome)
            setenv("CYBRANT_HOME", savedHome.c_str(), 1);
        else
            unsetenv("CYBRANT_HOME");
        std::string cmd = "rm -rf '" + folder + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << folder;
    }
    void WriteRaw(const std::string &name, const std::string &bytes) {
        std::ofstream out(folder + "/" + name, std::ios::binary);
        out << bytes;
    }
    std::string ReadRaw(const std::string &name) {
        std::ifstream in(folder + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(PlatformFiles, ReadTextLineSplitsAtLfNulOrEndAndDropsCr) {
    // clang-format off
    struct Case { std::string bytes; std::vector<std::string> lines; } cases[] = {
        {"640x480\r\n800x600\r\nCPC\r\n", {"640x480", "800x600", "CPC", ""}},
        {"one\ntwo", {"one", "two", ""}},
        {std::string("a\0b\n", 4), {"a", "b", ""}},
        {"x\ry\r\n", {"xy", ""}},
        {"\n\n", {"", "", ""}},
        {"", {""}},
        // The longest line is read whole; past it a line reads as empty and
        // the next one is read, unless the long one runs past the bound of
        // what is passed over: then all after it reads as empty.
        {std::string(kLongestTextLine, 'a') + "\nb", {std::string(kLongestTextLine, 'a'), "b", ""}},
        {std::string(kLongestTextLine - 1, 'a') + "\r\nb", {std::string(kLongestTextLine - 1, 'a'), "b", ""}},
        {"one\n" + std::string(kLongestTextLine + 1, 'a') + "\nb\n", {"one", "", "b", ""}},
        {std::string(kLongestTextLine + 1, '\r') + "\nb", {"", "b", ""}},
        {std::string(kLongestTextLine + kLongestSkippedLine, 'a') + "\nb", {"", "b", ""}},
        {std::string(kLongestTextLine + kLongestSkippedLine + 1, 'a') + "\nb", {"", "", ""}},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes.substr(0, 20));
        WriteRaw("lines.txt", c.bytes);
        TStream s = OpenForReading("lines.txt");
        ASSERT_NE(s, 0);
        for (const std::string &want : c.lines) EXPECT_EQ(ReadTextLine(s), want);
        CloseFileStream(s);
    }
}

TEST_F(PlatformFiles, PlainNamesLiveInTheHomeFolderAndLinesEndInCrLf) {
    EXPECT_EQ(PathKind("config.txt"), 0);
    TStream s = OpenForWriting("config.txt");
    ASSERT_NE(s, 0);
    WriteTextLine(s, "640x480");
    WriteTextLine(s, "");
    WriteTextLine(s, "ZX");
    CloseFileStream(s);
    EXPECT_EQ(ReadRaw("config.txt"), "640x480\r\n\r\nZX\r\n");
    EXPECT_EQ(PathKind("config.txt"), 1);
    EXPECT_EQ(PathKind(folder), 2);
    EXPECT_EQ(PathKind("zx.txt"), 0);
    // Opening for writing empties the file.
    s = OpenForWriting("config.txt");
    CloseFileStream(s);
    EXPECT_EQ(ReadRaw("config.txt"), "");
}

TEST_F(PlatformFiles, AnUnwritableFolderFailsQuietly) {
    setenv("CYBRANT_HOME", (folder + "/missing/deeper").c_str(), 1);
    TStream s = OpenForWriting("config.txt");
    EXPECT_EQ(s, 0);
    WriteTextLine(s, "nothing happens");
    EXPECT_EQ(CloseFileStream(s), 0);
    EXPECT_EQ(OpenForReading("config.txt"), 0);
    EXPECT_EQ(ReadTextLine(0), "");
    EXPECT_EQ(OpenForWriting("incbin::data/anything.txt"), 0);
}

// Only a plain file is a file. A FIFO, a socket or a device is neither read
// nor written, and nothing waits on it (a FIFO without a writer would block an
// ordinary open for good; the alarm turns such a hang into a failure).
TEST_F(PlatformFiles, OnlyPlainFilesAreFilesAndNothingElseIsWaitedOn) {
    WriteRaw("plain.txt", "640x480\r\n");
    ASSERT_EQ(mkfifo((folder + "/fifo.txt").c_str(), 0644), 0);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sock, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    std::string sockPath = folder + "/socket.txt";
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sockPath.c_str(), sockPath.size() + 1);
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ASSERT_EQ(symlink("/dev/null", (folder + "/device.txt").c_str()), 0);
    ASSERT_EQ(mkdir((folder + "/folder.txt").c_str(), 0755), 0);

    struct Case {
        const char *name;
        int kind;
    } cases[] = {{"plain.txt", 1}, {"missing.txt", 0}, {"folder.txt", 2},
                 {"fifo.txt", 3},  {"socket.txt", 3},  {"device.txt", 3}};
    alarm(20);
    for (const Case &c : cases) {
        EXPECT_EQ(PathKind(c.name), c.kind) << c.name;
        TStream in = OpenForReading(c.name);
        EXPECT_EQ(in != 0, c.kind == 1) << c.name;
        if (in) {
            EXPECT_EQ(ReadTextLine(in), "640x480");
        }
        CloseFileStream(in);
        if (c.kind < 2) continue;
        TStream out = OpenForWriting(c.name);
        EXPECT_EQ(out, 0) << c.name;
        EXPECT_FALSE(LastFileProblem().empty()) << c.name;
        CloseFileStream(out);
    }
    alarm(0);
    close(sock);
    struct stat st;
    ASSERT_EQ(stat((folder + "/fifo.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "left as it was";
    ASSERT_EQ(lstat((folder + "/device.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "left as it was";
    // Pictures and sounds by path are refused the same way.
    EXPECT_EQ(LoadPicture(folder + "/fifo.txt"), 0);
}

static std::vector<std::string> FolderEntries(const std::string &folder) {
    std::vector<std::string> names;
    DIR *d = opendir(folder.c_str());
    if (!d) return names;
    while (dirent *e = readdir(d))
        if (std::strcmp(e->d_name, ".") && std::strcmp(e->d_name, "..")) names.push_back(e->d_name);
    closedir(d);
    return names;
}

// A run killed in the middle of writing config.txt.
static void KillAWriteOfConfig() {
    EXPECT_EXIT(
        {
            TStream s = OpenForWriting("config.txt");
            WriteTextLine(s, "1024x768");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
}

// A file is replaced only when all of it is written: a run killed half-way
// through leaves the old one whole.
TEST_F(PlatformFiles, AWrittenFileReplacesTheOldOneOnlyWhole) {
    WriteRaw("config.txt", "800x600\r\n640x480\r\nZX\r\n");
    KillAWriteOfConfig();
    EXPECT_EQ(ReadRaw("config.txt"), "800x600\r\n640x480\r\nZX\r\n");

    TStream s = OpenForWriting("config.txt");
    ASSERT_NE(s, 0);
    WriteTextLine(s, "1024x768");
    EXPECT_EQ(ReadRaw("config.txt"), "800x600\r\n640x480\r\nZX\r\n") << "not before the close";
    EXPECT_EQ(CloseFileStream(s), 1);
    EXPECT_EQ(ReadRaw("config.txt"), "1024x768\r\n");
    // Only the killed run's unfinished file is left beside it.
    std::vector<std::string> names = FolderEntries(folder);
    EXPECT_EQ(names.size(), 2u);

    // Through a link, the file it names is replaced and the link stays.
    WriteRaw("real.txt", "old\r\n");
    ASSERT_EQ(symlink((folder + "/real.txt").c_str(), (folder + "/linked.txt").c_str()), 0);
    s = OpenForWriting("linked.txt");
    WriteTextLine(s, "new");
    EXPECT_EQ(CloseFileStream(s), 1);
    EXPECT_EQ(ReadRaw("real.txt"), "new\r\n");
    struct stat st;
    ASSERT_EQ(lstat((folder + "/linked.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

// Runs `body` as an ordinary user (the test's own user when that is not root).
static int AsOrdinaryUser(const std::function<int()> &body) { return AsUser(Player, body); }

// The user AsOrdinaryUser runs as owns the file (when the tests run as root).
static void GiveToOrdinaryUser(const std::string &path) {
    if (geteuid() == 0) {
        ASSERT_EQ(lchown(path.c_str(), 65534, 65534), 0) << path;
    }
}

// A game installed in a folder the player cannot write, with one writable
// settings file: there is no room for a new file beside it, so the file is
// rewritten where it is, whole. Where the folder can be written the new file
// still takes the old one's place.
TEST_F(PlatformFiles, AWritableFileInAFolderThatIsNotIsRewrittenInPlaceWhole) {
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);   // the ordinary user may pass through
    struct Case {
        const char *what;
        bool folderShut, throughLink;
        const char *old;
        std::vector<std::string> lines;
        const char *written;
        // clang-format off
    } cases[] = {
        {"shorter than the old file", true, false, "1024x768\r\n800x600\r\nZX\r\nold lines left behind\r\n",
         {"640x480", "CPC"}, "640x480\r\nCPC\r\n"},
        {"longer than the old file", true, false, "1x1\r\n", {"1920x1080", "640x480", "ZX"},
         "1920x1080\r\n640x480\r\nZX\r\n"},
        {"through a link named config.txt", true, true, "800x600\r\n640x480\r\nCPC\r\n", {"ZX"}, "ZX\r\n"},
        {"an empty file", true, false, "800x600\r\n", {}, ""},
        {"in a folder that can be written", false, false, "800x600\r\n", {"640x480"}, "640x480\r\n"},
    };
    // clang-format on
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string place = folder + "/place" + std::to_string(n), links = folder + "/links" + std::to_string(n);
        n++;
        ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(links.c_str(), 0755), 0);
        std::string file = place + "/config.txt";
        WriteRaw("place" + std::to_string(n - 1) + "/config.txt", c.old);
        ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        GiveToOrdinaryUser(file);
        std::string named = file;
        if (c.throughLink) {
            named = links + "/config.txt";
            ASSERT_EQ(symlink(file.c_str(), named.c_str()), 0);
        }
        if (c.folderShut)
            ASSERT_EQ(chmod(place.c_str(), 0555), 0);
        else
            GiveToOrdinaryUser(place);
        struct stat before, after;
        ASSERT_EQ(stat(file.c_str(), &before), 0);

        int code = AsOrdinaryUser([&] {
            TStream s = OpenForWriting(named);
            if (!s) return 10;
            for (const std::string &line : c.lines) WriteTextLine(s, line);
            return CloseFileStream(s) == 1 ? 0 : 11;
        });
        chmod(place.c_str(), 0755);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(ReadRaw(file.substr(folder.size() + 1)), c.written);
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_ino == before.st_ino, c.folderShut) << "in place only where the folder is shut";
        EXPECT_EQ(after.st_mode & 07777, 0640u);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(FolderEntries(place), std::vector<std::string>{"config.txt"}) << "nothing left beside it";
        if (c.throughLink) {
            ASSERT_EQ(lstat(named.c_str(), &after), 0);
            EXPECT_TRUE(S_ISLNK(after.st_mode)) << "the link stays";
        }
    }

    // A shut folder still refuses a file that is missing or kept read-only.
    std::string place = folder + "/shut";
    ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
    WriteRaw("shut/kept.txt", "800x600\r\n");
    ASSERT_EQ(chmod((place + "/kept.txt").c_str(), 0444), 0);
    GiveToOrdinaryUser(place + "/kept.txt");
    ASSERT_EQ(chmod(place.c_str(), 0555), 0);
    for (const char *name : {"missing.txt", "kept.txt"}) {
        std::string path = place + "/" + name;
        int code = AsOrdinaryUser([&] {
            TStream s = OpenForWriting(path);
            if (s) return 12;
            return LastFileProblem() == std::strerror(EACCES) ? 0 : 13;
        });
        EXPECT_EQ(code, 0) << name;
    }
    chmod(place.c_str(), 0755);
    EXPECT_EQ(ReadRaw("shut/kept.txt"), "800x600\r\n");
}

// How a save as `uid` ended: saved whole, refused at a link of another user's,
// refused for want of permission, or failed some other way.
enum SaveResult { Saved = 0, RefusedLink = 1, RefusedAccess = 2, Failed = 3 };
static const char kOthersLink[] = "a link made by another user is not followed: ";   // then the link's path
static int SaveAs(uid_t uid, const std::string &path, const std::string &line, gid_t group = 0) {
    return AsUser(
        uid,
        [&] {
            TStream s = OpenForWriting(path);
            if (s) {
                WriteTextLine(s, line);
                return CloseFileStream(s) == 1 ? int(Saved) : int(Failed);
            }
            if (LastFileProblem().rfind(kOthersLink, 0) == 0) return int(RefusedLink);
            return LastFileProblem() == std::strerror(EACCES) ? int(RefusedAccess) : int(Failed);
        },
        group);
}

// What `path` is to a run as `uid` and what reading it gives, as kind * 10 +
// read: PathKind, then 1 for the line "precious", 2 for another line, 3 for a
// read refused at another user's link, 0 for one that failed otherwise.
static int LookAndReadAs(uid_t uid, const std::string &path) {
    return AsUser(uid, [&] {
        int kind = PathKind(path);
        TStream in = OpenForReading(path);
        int read = in ? (ReadTextLine(in) == "precious" ? 1 : 2) : LastFileProblem().rfind(kOthersLink, 0) == 0 ? 3 : 0;
        CloseFileStream(in);
        return kind * 10 + read;
    });
}

static std::string LinkText(const std::string &path) {
    char text[4096];
    ssize_t n = readlink(path.c_str(), text, sizeof text - 1);
    return n < 0 ? std::string() : std::string(text, size_t(n));
}

// config.txt as a link is followed only when it is the player's own or root's.
// In a folder open to all (sticky, like /tmp) anyone may make config.txt a link
// to a file the player may write, and the owner of a folder in which another
// user plays may do the same; such a link is not followed, neither to read nor
// to save: it is neither a file nor missing, the save is refused and nothing
// changes. A link that names nothing, or that comes back to itself, is missing,
// and is replaced by a plain file where it may be followed; nothing is made
// where it points.
TEST_F(PlatformFiles, ALinkNamedConfigIsFollowedOnlyWhenItsOwnerMayAimTheSave) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as several users needs root";
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    enum Aim { AtFile, AtNothing, AtNoFolder, AtOthersLink, AtItself };
    struct Case {
        const char *what;
        uid_t player, linkOwner, folderOwner;
        mode_t folderMode;
        Aim aim;
        SaveResult result;
        // clang-format off
    } cases[] = {
        {"root; another user's link to root's file elsewhere", 0, Player, 0, 01777, AtFile, RefusedLink},
        {"a player; another player's link to the first one's file", Player, Other, 0, 01777, AtFile, RefusedLink},
        {"a player's own link in a folder open to all", Player, Player, 0, 01777, AtFile, Saved},
        {"root's own link", 0, 0, 0, 0755, AtFile, Saved},
        {"a player; the link of the folder's owner", Player, 0, 0, 0755, AtFile, Saved},
        {"a player; the link of the owner of the folder played in", Player, Other, Other, 0755, AtFile, RefusedLink},
        {"root; the link of the owner of the folder played in", 0, Player, Player, 0755, AtFile, RefusedLink},
        {"root's own link that names nothing", 0, 0, 0, 0755, AtNothing, Saved},
        {"root's own link to itself", 0, 0, 0, 0755, AtItself, Saved},
        {"a player's own link to itself", Player, Player, 0, 01777, AtItself, Saved},
        {"root; another user's link to itself", 0, Player, 0, 01777, AtItself, RefusedLink},
        {"a player's own link that names nothing", Player, Player, 0, 01777, AtNothing, Saved},
        {"root; another user's link that names nothing", 0, Player, 0, 01777, AtNothing, RefusedLink},
        {"root's own link into a folder that does not exist", 0, 0, 0, 0755, AtNoFolder, Saved},
        {"a player's own link into a folder that does not exist", Player, Player, 0, 01777, AtNoFolder, Saved},
        {"root; another user's link into a folder that does not exist", 0, Player, 0, 01777, AtNoFolder, RefusedLink},
        {"a player's own link to another user's link", Player, Player, 0, 01777, AtOthersLink, RefusedLink},
    };
    // clang-format on
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string base = folder + "/case" + std::to_string(n++);
        std::string shared = base + "/shared", home = base + "/home", file = home + "/file.txt";
        std::string named = shared + "/config.txt", nowhere = home + "/nowhere.txt";
        ASSERT_EQ(mkdir(base.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(shared.c_str(), 0755), 0);
        ASSERT_EQ(chown(shared.c_str(), c.folderOwner, c.folderOwner), 0);
        ASSERT_EQ(chmod(shared.c_str(), c.folderMode), 0);
        ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
        WriteRaw(file.substr(folder.size() + 1), "precious\r\n");
        ASSERT_EQ(chown(home.c_str(), c.player, c.player), 0);
        ASSERT_EQ(chown(file.c_str(), c.player, c.player), 0);
        // The links are made by their owners, relative to where they lie.
        std::string aim = c.aim == AtNothing    ? "../home/nowhere.txt"
                          : c.aim == AtNoFolder ? "../gone/nowhere.txt"
                          : c.aim == AtFile     ? "../home/file.txt"
                          : c.aim == AtItself ? "config.txt"
                                              : "relay";
        if (c.aim == AtOthersLink) {
            ASSERT_EQ(AsUser(Other, [&] { return symlink("../home/file.txt", (shared + "/relay").c_str()); }), 0);
        }
        ASSERT_EQ(AsUser(c.linkOwner, [&] { return symlink(aim.c_str(), named.c_str()); }), 0);
        if (c.result == RefusedLink && c.aim == AtFile) {
            EXPECT_EQ(AsUser(c.linkOwner, [&] { return open(file.c_str(), O_WRONLY) < 0 && errno == EACCES ? 0 : 1; }),
                      0)
                << "the file is the player's alone";
        }
        std::vector<std::string> sharedBefore = FolderEntries(shared);

        // Another user's link is something else, and refused; a file is read; the rest is missing.
        int looked = c.result == RefusedLink ? 3 * 10 + 3 : c.aim == AtFile ? 1 * 10 + 1 : 0;
        EXPECT_EQ(LookAndReadAs(c.player, named), looked);
        EXPECT_EQ(SaveAs(c.player, named, "new"), c.result);
        struct stat st;
        ASSERT_EQ(lstat(named.c_str(), &st), 0);
        bool replaced = c.aim != AtFile && c.aim != AtOthersLink && c.result == Saved;
        EXPECT_EQ(S_ISLNK(st.st_mode), !replaced) << "the link stays";
        EXPECT_EQ(access(nowhere.c_str(), F_OK), -1) << "nothing is made where a link points at nothing";
        EXPECT_EQ(access((base + "/gone").c_str(), F_OK), -1) << "nor a folder on the way to it";
        EXPECT_EQ(ReadRaw(file.substr(folder.size() + 1)),
                  c.result == Saved && c.aim == AtFile ? "new\r\n" : "precious\r\n");
        EXPECT_EQ(FolderEntries(home).size(), 1u) << "nothing left beside the file";
        EXPECT_EQ(FolderEntries(shared), sharedBefore);
        if (S_ISLNK(st.st_mode)) {
            EXPECT_EQ(LinkText(named), aim);
        } else {
            EXPECT_EQ(ReadRaw(named.substr(folder.size() + 1)), "new\r\n");
        }
    }
}

// A pid that no running process has (a child that has ended and been reaped).
static pid_t EndedProcessId() {
    pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

// Every link on the way to config.txt is judged as config.txt itself is: the
// folder named by CYBRANT_HOME (or the program's folder) reached through
// another user's link, anywhere on the way, is neither looked into nor
// written, and nothing is made where that link points.
TEST_F(PlatformFiles, EveryLinkOnTheWayToTheFileIsJudged) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as several users needs root";
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    enum : uid_t { NoLink = 1 };
    struct Case {
        const char *what;
        uid_t player, homeOwner, hopOwner;   // links/home -> hop/real or ../places/real; links/hop -> ../places
        const char *home;                    // CYBRANT_HOME, under links/
        SaveResult result;
        // clang-format off
    } cases[] = {
        {"root's own link", 0, 0, NoLink, "home", Saved},
        {"a player's own link", Player, Player, NoLink, "home", Saved},
        {"a player; root's link", Player, 0, NoLink, "home", Saved},
        {"root; a player's link", 0, Player, NoLink, "home", RefusedLink},
        {"a player; another player's link", Player, Other, NoLink, "home", RefusedLink},
        {"root's own links all the way", 0, 0, 0, "home", Saved},
        {"root's own link through a player's link", 0, 0, Player, "home", RefusedLink},
        {"root; the folder named through a player's link", 0, NoLink, Player, "hop/real", RefusedLink},
        {"a player; the folder named through root's link", Player, NoLink, 0, "hop/real", Saved},
    };
    // clang-format on
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string base = folder + "/case" + std::to_string(n++), links = base + "/links";
        std::string real = base + "/places/real";
        ASSERT_EQ(mkdir(base.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(links.c_str(), 01777), 0);
        ASSERT_EQ(chmod(links.c_str(), 01777), 0);
        ASSERT_EQ(mkdir((base + "/places").c_str(), 0755), 0);
        ASSERT_EQ(mkdir(real.c_str(), 0755), 0);
        ASSERT_EQ(chown(real.c_str(), c.player, c.player), 0);
        if (c.hopOwner != NoLink) {
            ASSERT_EQ(AsUser(c.hopOwner, [&] { return symlink("../places", (links + "/hop").c_str()); }), 0);
        }
        if (c.homeOwner != NoLink) {
            const char *aim = c.hopOwner != NoLink ? "hop/real" : "../places/real";
            ASSERT_EQ(AsUser(c.homeOwner, [&] { return symlink(aim, (links + "/home").c_str()); }), 0);
        }
        setenv("CYBRANT_HOME", (links + "/" + c.home).c_str(), 1);

        EXPECT_EQ(LookAndReadAs(c.player, "config.txt"), c.result == RefusedLink ? 3 * 10 + 3 : 0);
        EXPECT_EQ(SaveAs(c.player, "config.txt", "new"), c.result);
        if (c.result == Saved) {
            EXPECT_EQ(FolderEntries(real), std::vector<std::string>{"config.txt"});
            EXPECT_EQ(ReadRaw(real.substr(folder.size() + 1) + "/config.txt"), "new\r\n");
        } else {
            EXPECT_EQ(FolderEntries(real), std::vector<std::string>{}) << "nothing made where the link points";
        }
    }
    setenv("CYBRANT_HOME", folder.c_str(), 1);
}

// A settings file with a second name (a hard link) in a folder the player
// cannot write is not rewritten in place: the bytes would reach the file of
// the other name too. Where the folder can be written the new file takes the
// one name's place, and the other name keeps the old bytes.
TEST_F(PlatformFiles, AFileWithASecondNameIsNotRewrittenInPlace) {
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    for (bool folderShut : {true, false}) {
        SCOPED_TRACE(folderShut ? "in a folder the player cannot write" : "in a folder the player may write");
        std::string sub = folderShut ? "shut" : "open";
        std::string place = folder + "/" + sub, file = place + "/config.txt", other = folder + "/other-" + sub;
        ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
        WriteRaw(sub + "/config.txt", "800x600\r\n");
        ASSERT_EQ(chmod(file.c_str(), 0640), 0);
        GiveToOrdinaryUser(file);
        ASSERT_EQ(link(file.c_str(), other.c_str()), 0);
        if (folderShut)
            ASSERT_EQ(chmod(place.c_str(), 0555), 0);
        else
            GiveToOrdinaryUser(place);

        std::string problem;
        int code = AsOrdinaryUser([&] {
            TStream s = OpenForWriting(file);
            if (!s) return LastFileProblem().find("hard link") != std::string::npos ? 1 : 2;
            WriteTextLine(s, "640x480");
            return CloseFileStream(s) == 1 ? 0 : 3;
        });
        chmod(place.c_str(), 0755);
        EXPECT_EQ(code, folderShut ? 1 : 0);
        EXPECT_EQ(ReadRaw("other-" + sub), "800x600\r\n") << "the other name's file is left as it was";
        EXPECT_EQ(ReadRaw(sub + "/config.txt"), folderShut ? "800x600\r\n" : "640x480\r\n");
        EXPECT_EQ(FolderEntries(place), std::vector<std::string>{"config.txt"}) << "nothing left beside it";
    }
}

// The name of an unfinished save, where base + ".new" + pid + "-" + serial is
// longer than a name may be: the start of base is kept, cut before a whole
// character (UTF-8), so the name stays one the folder's listings can show.
TEST(PlatformSaveNames, ATemporaryNameTooLongIsCutOnAWholeCharacter) {
    // clang-format off
    struct Case { const char *what; std::string base, name; } cases[] = {
        {"room enough", "config.txt", "config.txt.new12-34"},
        {"one-byte characters", std::string(20, 'a'), std::string(11, 'a') + ".new12-34"},
        {"a cut in a two-byte character", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9.new12-34"},
        {"a cut in a three-byte character", "x\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac",
         "x\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac.new12-34"},
        {"a cut after the third byte of a four-byte one", "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80xyz",
         "\xf0\x9f\x98\x80\xf0\x9f\x98\x80.new12-34"},
        {"a cut after its first byte", "ab\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80x",
         "ab\xf0\x9f\x98\x80\xf0\x9f\x98\x80.new12-34"},
    };
    // clang-format on
    for (const Case &c : cases) {
        std::string made = TempNameFor(c.base, 12, 34, 20);
        EXPECT_EQ(made, c.name) << c.what;
        EXPECT_LE(made.size(), 20u) << c.what;
    }
}

// A file whose name is near the longest a name may be: the unfinished file's
// usual name would not fit, so it keeps as much of the start of the name as
// fits (whole characters); the save works, and start-up's tidying knows that
// name for a killed save's leftover, and no other file's.
TEST_F(PlatformFiles, ANameNearTheLongestAllowedIsSavedAndTidied) {
    long limit = pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GE(limit, 40);
    auto repeat = [](const std::string &piece, long bytes) {
        std::string s;
        while (long(s.size() + piece.size()) <= bytes) s += piece;
        return s;
    };
    struct Case {
        const char *what;
        std::string name;
        bool throughConfig;   // named by config.txt, a link to it
    } cases[] = {
        {"a name that leaves room", repeat("a", limit - 30), false},
        {"a name a little short of the longest", repeat("b", limit - 12), false},
        {"the longest name", repeat("c", limit), false},
        {"the longest name, reached through config.txt", repeat("d", limit), true},
        {"two-byte characters", repeat("\xc3\xa9", limit), false},
        {"three-byte characters", "x" + repeat("\xe2\x82\xac", limit - 1), false},
    };
    const std::string dead = std::to_string(EndedProcessId());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(long(c.name.size()), limit);
        std::string sub = folder + "/" + std::to_string(&c - cases);
        ASSERT_EQ(mkdir(sub.c_str(), 0755), 0);
        setenv("CYBRANT_HOME", sub.c_str(), 1);
        std::string named = c.name, rel = sub.substr(folder.size() + 1) + "/";
        if (c.throughConfig) {
            named = "config.txt";
            WriteRaw(rel + c.name, "");
            ASSERT_EQ(symlink(c.name.c_str(), (sub + "/config.txt").c_str()), 0);
        }
        for (const char *line : {"800x600", "640x480"}) {
            TStream s = OpenForWriting(named);
            ASSERT_NE(s, 0) << LastFileProblem();
            WriteTextLine(s, line);
            EXPECT_EQ(CloseFileStream(s), 1) << LastFileProblem();
        }
        EXPECT_EQ(ReadRaw(rel + c.name), "640x480\r\n");
        EXPECT_EQ(FolderEntries(sub).size(), c.throughConfig ? 2u : 1u) << "nothing left beside it";

        // A killed save's leftover, and a name of the same form for another file.
        EXPECT_EXIT(
            {
                TStream s = OpenForWriting(named);
                WriteTextLine(s, "1024x768");
                std::raise(SIGKILL);
            },
            ::testing::KilledBySignal(SIGKILL), "");
        std::string othersLeftover = c.name.substr(0, 20) + ".new" + dead + "-1";   // not a name a save makes
        WriteRaw(rel + othersLeftover, "x");
        std::vector<std::string> names = FolderEntries(sub);
        ASSERT_EQ(names.size(), c.throughConfig ? 4u : 3u);
        for (const std::string &name : names) EXPECT_LE(long(name.size()), limit) << name;
        EXPECT_EQ(RemoveLeftoverWrites(named), 1);
        EXPECT_EQ(FolderEntries(sub).size(), c.throughConfig ? 3u : 2u);
        EXPECT_EQ(ReadRaw(rel + othersLeftover), "x");
        EXPECT_EQ(ReadRaw(rel + c.name), "640x480\r\n");
    }
    setenv("CYBRANT_HOME", folder.c_str(), 1);
}

// Another user who may write the folder (a games folder shared by a group,
// without the sticky bit) swaps names in it over and over, with the kernel's
// own rename, while root saves again and again: each name is judged and
// followed on one object, so no swap between the look and the write sends the
// settings to the file the other user's link names. The swapped name is
// config.txt itself in one case, a folder on the way to it in the other.
// CYBRANT_SAVE_RACE_ROUNDS sets the number of saves of each case.
TEST_F(PlatformFiles, NamesSwappedByAnotherUserDuringTheSaveNeverSendItElsewhere) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as several users needs root";
    const char *env = std::getenv("CYBRANT_SAVE_RACE_ROUNDS");
    const int rounds = env && *env ? std::atoi(env) : 1000;
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    struct Case {
        const char *what;
        const char *swapped;      // in shared/, root's link, swapped with shared/decoy
        const char *ours;         // where root's link points
        const char *theirs;       // where the other user's link points
        const char *saved;        // what the save names, under shared/
        const char *written;      // the file it writes, under the test's folder
        const char *forbidden;    // the root-only file the other user aims at
    } cases[] = {
        {"config.txt swapped", "config.txt", "../mine/config.txt", "../vault/config.txt", "config.txt",
         "mine/config.txt", "vault/config.txt"},
        {"a folder on the way swapped", "home", "../mine", "../vault", "home/config.txt", "mine/config.txt",
         "vault/config.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string shared = folder + "/shared", mine = folder + "/mine", vault = folder + "/vault";
        ASSERT_EQ(std::system(("rm -rf '" + shared + "' '" + mine + "' '" + vault + "'").c_str()), 0);
        ASSERT_EQ(mkdir(shared.c_str(), 0775), 0);
        ASSERT_EQ(chown(shared.c_str(), 0, SharedGroup), 0);
        ASSERT_EQ(chmod(shared.c_str(), 0775), 0);   // the group may write it; no sticky bit
        ASSERT_EQ(mkdir(mine.c_str(), 0755), 0);
        ASSERT_EQ(mkdir(vault.c_str(), 0700), 0);
        WriteRaw(c.written, "800x600\r\n");
        WriteRaw(c.forbidden, "precious\r\n");
        ASSERT_EQ(chmod((folder + "/" + c.forbidden).c_str(), 0600), 0);
        ASSERT_EQ(symlink(c.ours, (shared + "/" + c.swapped).c_str()), 0);
        ASSERT_EQ(AsUser(Other, [&] { return symlink(c.theirs, (shared + "/decoy").c_str()); }, SharedGroup), 0);

        // The other user swaps the names until ended; the first swap is
        // reported, so the saves start only once the kernel has allowed it.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        std::fflush(nullptr);
        pid_t swapper = fork();
        if (swapper == 0) {
            close(ready[0]);
            gid_t groups[1] = {SharedGroup};
            if (setgroups(1, groups) != 0 || setgid(Other) != 0 || setuid(Other) != 0) _exit(90);
            int dir = open(shared.c_str(), O_PATH | O_DIRECTORY);
            bool swapped = dir >= 0 && renameat2(dir, c.swapped, dir, "decoy", RENAME_EXCHANGE) == 0;
            if (write(ready[1], swapped ? "s" : "x", 1) != 1 || !swapped) _exit(91);
            for (;;) renameat2(dir, c.swapped, dir, "decoy", RENAME_EXCHANGE);
        }
        ASSERT_GT(swapper, 0);
        close(ready[1]);
        char said = 0;
        bool started = read(ready[0], &said, 1) == 1 && said == 's';
        close(ready[0]);
        int saved = 0, refused = 0, misdirected = 0;
        for (int round = 0; started && round < rounds; round++) {
            TStream s = OpenForWriting(shared + "/" + c.saved);
            if (s) {
                WriteTextLine(s, "640x480");
                saved += CloseFileStream(s);
            } else {
                refused++;
            }
            if (ReadRaw(c.forbidden) != "precious\r\n") {
                misdirected++;
                WriteRaw(c.forbidden, "precious\r\n");
            }
        }
        kill(swapper, SIGKILL);
        waitpid(swapper, nullptr, 0);
        ASSERT_TRUE(started) << "the other user could not swap the names";
        EXPECT_EQ(misdirected, 0) << "of " << rounds << " saves (" << saved << " saved, " << refused << " refused)";
        EXPECT_EQ(ReadRaw(c.written), saved ? "640x480\r\n" : "800x600\r\n");
        // With root's link back in its place the save goes through.
        struct stat st;
        ASSERT_EQ(lstat((shared + "/" + c.swapped).c_str(), &st), 0);
        if (st.st_uid != 0) {
            ASSERT_EQ(renameat2(AT_FDCWD, (shared + "/" + c.swapped).c_str(), AT_FDCWD, (shared + "/decoy").c_str(),
                                RENAME_EXCHANGE),
                      0);
        }
        TStream s = OpenForWriting(shared + "/" + c.saved);
        ASSERT_NE(s, 0) << LastFileProblem();
        WriteTextLine(s, "1024x768");
        EXPECT_EQ(CloseFileStream(s), 1);
        EXPECT_EQ(ReadRaw(c.written), "1024x768\r\n");
        EXPECT_EQ(ReadRaw(c.forbidden), "precious\r\n");
        EXPECT_EQ(FolderEntries(vault), std::vector<std::string>{"config.txt"}) << "nothing left in the vault";
        EXPECT_EQ(FolderEntries(mine), std::vector<std::string>{"config.txt"}) << "nothing left beside the file";
        std::printf("%s: %d saves, %d saved, %d refused, %d written where the other user's link points\n", c.what,
                    rounds, saved, refused, misdirected);
    }
}

// A save keeps the file's owner, group and mode: a run as root does not take a
// player's file over, nor does a player take over a file of another that the
// group may write (it is rewritten in place). A file its owner may not write
// stays as it is, even for root, who may write any file.
TEST_F(PlatformFiles, ASaveKeepsTheFilesOwnerAndLeavesAReadOnlyFileAlone) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as several users needs root";
    ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    struct Case {
        const char *what;
        uid_t player;
        gid_t playerGroup;
        uid_t fileOwner;
        gid_t fileGroup;
        mode_t fileMode;
        uid_t folderOwner;
        mode_t folderMode;
        SaveResult result;
        // clang-format off
    } cases[] = {
        {"root; a player's file in root's folder", 0, 0, Player, Player, 0640, 0, 0755, Saved},
        {"root; a file of root's in a group", 0, 0, 0, SharedGroup, 0664, 0, 0755, Saved},
        {"root; a file kept read-only", 0, 0, 0, 0, 0444, 0, 0755, RefusedAccess},
        {"root; a player's file kept read-only", 0, 0, Player, Player, 0444, 0, 0755, RefusedAccess},
        {"a player; another's file the group may write", Player, SharedGroup, Other, SharedGroup, 0660, Other, 0775,
         Saved},
        {"a player; a group's file its owner may not write", Player, SharedGroup, Other, SharedGroup, 0464, Other,
         0775, RefusedAccess},
    };
    // clang-format on
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string place = folder + "/place" + std::to_string(n++), file = place + "/config.txt";
        ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
        WriteRaw(file.substr(folder.size() + 1), "800x600\r\n");
        ASSERT_EQ(chown(file.c_str(), c.fileOwner, c.fileGroup), 0);
        ASSERT_EQ(chmod(file.c_str(), c.fileMode), 0);
        ASSERT_EQ(chown(place.c_str(), c.folderOwner, SharedGroup), 0);
        ASSERT_EQ(chmod(place.c_str(), c.folderMode), 0);

        EXPECT_EQ(SaveAs(c.player, file, "640x480", c.playerGroup), c.result);
        EXPECT_EQ(ReadRaw(file.substr(folder.size() + 1)), c.result == Saved ? "640x480\r\n" : "800x600\r\n");
        struct stat st;
        ASSERT_EQ(stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, c.fileOwner);
        EXPECT_EQ(st.st_gid, c.fileGroup);
        EXPECT_EQ(st.st_mode & 07777, c.fileMode);
        EXPECT_EQ(FolderEntries(place), std::vector<std::string>{"config.txt"}) << "nothing left beside it";
    }
}

// Names of the unfinished file made in advance by another user, in a folder
// open to all: the save passes over them and leaves them as they are, and so
// does start-up's tidying.
TEST_F(PlatformFiles, TemporaryNamesTakenInAdvanceDoNotStopTheSave) {
    if (geteuid() != 0) GTEST_SKIP() << "acting as several users needs root";
    ASSERT_EQ(chmod(folder.c_str(), 01777), 0);
    WriteRaw("config.txt", "800x600\r\n");
    const std::string head = folder + "/config.txt.new" + std::to_string(getpid()) + "-";
    enum { Taken = 5000 };
    ASSERT_EQ(AsUser(Player,
                     [&] {
                         for (int n = 0; n < Taken; n++) {
                             int fd = open((head + std::to_string(n)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
                             if (fd < 0 || write(fd, "theirs", 6) != 6) return 1;
                             close(fd);
                         }
                         return 0;
                     }),
              0);

    TStream s = OpenForWriting("config.txt");
    ASSERT_NE(s, 0) << LastFileProblem();
    WriteTextLine(s, "640x480");
    EXPECT_EQ(CloseFileStream(s), 1);
    EXPECT_EQ(ReadRaw("config.txt"), "640x480\r\n");
    EXPECT_EQ(RemoveLeftoverWrites("config.txt"), 0);
    EXPECT_EQ(FolderEntries(folder).size(), size_t(Taken) + 1);
    int intact = 0;
    for (int n = 0; n < Taken; n++) {
        struct stat st;
        std::string name = head.substr(folder.size() + 1) + std::to_string(n);
        if (lstat((folder + "/" + name).c_str(), &st) == 0 && st.st_uid == Player && ReadRaw(name) == "theirs")
            intact++;
    }
    EXPECT_EQ(intact, int(Taken));
}

// The unfinished files of killed writes are removed, and nothing else: not a
// name that only looks like one, not a folder or a link of such a name, not
// the file of a game still running, not this run's own file being written.
TEST_F(PlatformFiles, OnlyTheLeftoversOfKilledWritesOfThatFileAreRemoved) {
    WriteRaw("config.txt", "800x600\r\n640x480\r\nZX\r\n");
    KillAWriteOfConfig();
    std::vector<std::string> killed = FolderEntries(folder);
    ASSERT_EQ(killed.size(), 2u) << "the killed write left its file";

    const std::string dead = std::to_string(EndedProcessId()), self = std::to_string(getpid());
    const std::string running = std::to_string(getppid());
    enum Kind { File, Folder, Link, OthersFile };
    struct Case {
        std::string name;
        Kind kind;
        bool removed;
        // clang-format off
    } cases[] = {
        {"config.txt.new" + dead + "-0", File, true},
        {"config.txt.new" + dead + "-4294967295", File, true},
        {"config.txt.new" + self + "-7", File, true},   // an earlier run that had the same id
        {"config.txt.new" + running + "-1", File, false},   // may be saving right now
        {"config.txt.new", File, false},
        {"config.txt.new" + dead, File, false},
        {"config.txt.new" + dead + "-", File, false},
        {"config.txt.new-" + dead, File, false},
        {"config.txt.new" + dead + "-1x", File, false},
        {"config.txt.new" + dead + "-1.bak", File, false},
        {"config.txt.new" + dead + "-1-2", File, false},
        {"config.txt.new" + dead + "--1", File, false},
        {"config.txt.new0" + dead + "-1", File, false},
        {"config.txt.new" + dead + "-01", File, false},
        {"config.txt.new+" + dead + "-1", File, false},
        {"config.txt.new " + dead + "-1", File, false},
        {"config.txt.new0-1", File, false},
        {"config.txt.new99999999999-1", File, false},
        {"config.txt.new" + dead + "-4294967296", File, false},
        {"config.txt.NEW" + dead + "-1", File, false},
        {"Config.txt.new" + dead + "-1", File, false},
        {"xconfig.txt.new" + dead + "-1", File, false},
        {"config.txt.old" + dead + "-1", File, false},
        {"zx.txt.new" + dead + "-1", File, false},
        {"config.txt.new" + dead + "-2", Folder, false},
        {"config.txt.new" + dead + "-3", Link, false},
        {"config.txt.new" + dead + "-8", OthersFile, geteuid() != 0},   // another user's (when run as root)
    };
    // clang-format on
    for (const Case &c : cases) {
        std::string path = folder + "/" + c.name;
        if (c.kind == File || c.kind == OthersFile) WriteRaw(c.name, "x");
        if (c.kind == OthersFile) GiveToOrdinaryUser(path);
        if (c.kind == Folder) {
            ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
        }
        if (c.kind == Link) {
            ASSERT_EQ(symlink((folder + "/config.txt").c_str(), path.c_str()), 0);
        }
    }
    TStream writing = OpenForWriting("config.txt");   // this run's own, half-way
    ASSERT_NE(writing, 0);
    WriteTextLine(writing, "640x480");

    int removable = 1;   // the killed write's file
    for (const Case &c : cases) removable += c.removed;
    EXPECT_EQ(RemoveLeftoverWrites("config.txt"), removable);
    struct stat st;
    for (const Case &c : cases) EXPECT_EQ(lstat((folder + "/" + c.name).c_str(), &st) != 0, c.removed) << c.name;
    for (const std::string &name : killed)
        EXPECT_EQ(lstat((folder + "/" + name).c_str(), &st) == 0, name == "config.txt") << name;
    EXPECT_EQ(CloseFileStream(writing), 1) << "its own file was left to finish";
    EXPECT_EQ(ReadRaw("config.txt"), "640x480\r\n");
    EXPECT_EQ(RemoveLeftoverWrites("config.txt"), 0);

    // Through a link the leftovers lie beside the file it names.
    ASSERT_EQ(mkdir((folder + "/real").c_str(), 0755), 0);
    WriteRaw("real/settings.txt", "800x600\r\n");
    WriteRaw("real/settings.txt.new" + dead + "-5", "x");
    ASSERT_EQ(symlink((folder + "/real/settings.txt").c_str(), (folder + "/linked.txt").c_str()), 0);
    EXPECT_EQ(RemoveLeftoverWrites("linked.txt"), 1);
    EXPECT_EQ(FolderEntries(folder + "/real"), std::vector<std::string>{"settings.txt"});
    EXPECT_EQ(RemoveLeftoverWrites("incbin::config.txt"), 0);

    // A run as root killed while saving a player's file leaves its unfinished
    // file with the player as owner: that still goes, another user's does not.
    ASSERT_EQ(mkdir((folder + "/players").c_str(), 0755), 0);
    const std::string players = folder + "/players/config.txt";
    WriteRaw("players/config.txt", "800x600\r\n");
    GiveToOrdinaryUser(players);
    WriteRaw("players/config.txt.new" + dead + "-9", "x");
    if (geteuid() == 0) {
        ASSERT_EQ(chown((players + ".new" + dead + "-9").c_str(), 65533, 65533), 0);
    }
    EXPECT_EXIT(
        {
            TStream s = OpenForWriting(players);
            WriteTextLine(s, "1024x768");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(FolderEntries(folder + "/players").size(), 3u);
    EXPECT_EQ(RemoveLeftoverWrites(players), geteuid() == 0 ? 1 : 2);
    EXPECT_EQ(access((players + ".new" + dead + "-9").c_str(), F_OK), geteuid() == 0 ? 0 : -1);
    EXPECT_EQ(FolderEntries(folder + "/players").size(), geteuid() == 0 ? 2u : 1u);
}

TEST(PlatformEmbeddedStore, NamesAreExactAndTheSchemeIgnoresCase) {
    static const unsigned char first[] = "line one\r\nline two";
    static const unsigned char second[] = "other";
    ASSERT_EQ(RegisterEmbeddedFile("test/store/Notes.txt", first, sizeof first - 1), 1);
    EXPECT_EQ(RegisterEmbeddedFile("test/store/Notes.txt", second, sizeof second - 1), 0);

    const unsigned char *data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(FindEmbeddedFile("incbin::test/store/Notes.txt", &data, &size), 1);
    EXPECT_EQ(data, first);   // the first registration stays
    EXPECT_EQ(size, sizeof first - 1);
    EXPECT_EQ(FindEmbeddedFile("INCBIN::test/store/Notes.txt", &data, &size), 1);
    EXPECT_EQ(FindEmbeddedFile("InCbIn::test/store/Notes.txt", nullptr, nullptr), 1);
    EXPECT_EQ(FindEmbeddedFile("incbin::test/store/notes.txt", &data, &size), 0);
    EXPECT_EQ(FindEmbeddedFile("test/store/Notes.txt", &data, &size), 0);
    EXPECT_EQ(FindEmbeddedFile("zip::test/store/Notes.txt", &data, &size), 0);
    EXPECT_EQ(FindEmbeddedFile("incbin::test/store/Notes.txt ", &data, &size), 0);

    TStream s = OpenForReading("Incbin::test/store/Notes.txt");
    ASSERT_NE(s, 0);
    EXPECT_EQ(ReadTextLine(s), "line one");
    EXPECT_EQ(ReadTextLine(s), "line two");
    EXPECT_EQ(ReadTextLine(s), "");
    CloseFileStream(s);
    EXPECT_EQ(OpenForReading("incbin::test/store/absent.txt"), 0);
}
