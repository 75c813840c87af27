// Text helpers, text files line by line, and the embedded file store.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <csignal>
#include <dirent.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform_test_helpers.h"

TEST(PlatformText, TextToIntFollowsTheSharedRule) {
    struct Case { const char *text; int value; } cases[] = {
        {"42", 42}, {"  42", 42}, {"\t 7x", 7}, {"-13", -13}, {"+5", 5}, {"640x480", 640},
        {"", 0}, {"abc", 0}, {"-", 0}, {"  ", 0}, {"%101", 5}, {"%102", 2}, {"$ff", 255},
        {"$1A", 26}, {"-$10", -16}, {"$g", 0}, {"12 34", 12}, {"007", 7}, {"- 5", 0},
        {"2147483647", 2147483647},
    };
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
        if (hadHome) setenv("CYBRANT_HOME", savedHome.c_str(), 1);
        else unsetenv("CYBRANT_HOME");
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
    struct Case { std::string bytes; std::vector<std::string> lines; } cases[] = {
        {"640x480\r\n800x600\r\nCPC\r\n", {"640x480", "800x600", "CPC", ""}},
        {"one\ntwo", {"one", "two", ""}},
        {std::string("a\0b\n", 4), {"a", "b", ""}},
        {"x\ry\r\n", {"xy", ""}},
        {"\n\n", {"", "", ""}},
        {"", {""}},
    };
    for (const Case &c : cases) {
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

// A file is replaced only when all of it is written: a run killed half-way
// through leaves the old one whole.
TEST_F(PlatformFiles, AWrittenFileReplacesTheOldOneOnlyWhole) {
    WriteRaw("config.txt", "800x600\r\n640x480\r\nZX\r\n");
    EXPECT_EXIT(
        {
            TStream s = OpenForWriting("config.txt");
            WriteTextLine(s, "1024x768");
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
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
