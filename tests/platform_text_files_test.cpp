// Text helpers, text files line by line, and the embedded file store.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
    CloseFileStream(s);
    EXPECT_EQ(OpenForReading("config.txt"), 0);
    EXPECT_EQ(ReadTextLine(0), "");
    EXPECT_EQ(OpenForWriting("incbin::data/anything.txt"), 0);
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
