// The game's folders make one stack: shell/ on top, then present/, play/,
// common/ and platform/ at the bottom. A file includes headers of its own
// folder and of the folders below it only, and only platform/ includes the
// headers of the libraries and the system: the rest of the game includes the
// C++ standard headers alone. Checked by reading every source of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

struct Layer {
    const char *folder;
    int height;   // a file may include from its own height and below
};
const Layer kLayers[] = {{"platform", 0}, {"common", 1}, {"play", 2}, {"present", 3}, {"shell", 4}};

int LayerHeight(const std::string &folder) {
    for (const Layer &l : kLayers)
        if (folder == l.folder) return l.height;
    return -1;
}

// The name between the quotes or angle brackets of an #include line, with
// its opening mark; empty for any other line.
std::string IncludedName(const std::string &line, char &mark) {
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return "";
    mark = line[i];
    size_t end = line.find(mark == '"' ? '"' : '>', i + 1);
    if (end == std::string::npos) return "";
    return line.substr(i + 1, end - i - 1);
}

// Why one line of a file in `folder` runs against the stack; empty when it
// does not (or is no include at all).
std::string IncludeProblem(const std::string &folder, const std::string &line) {
    char mark = 0;
    std::string name = IncludedName(line, mark);
    if (name.empty()) return "";
    if (mark == '<') {
        bool standard = name.find('/') == std::string::npos && name.find('.') == std::string::npos;
        if (folder != "platform" && !standard) return "only platform/ includes library and system headers";
        return "";
    }
    // The folder is the name's first part, so every part must go down: a "."
    // or ".." could lead anywhere from there.
    for (const std::filesystem::path &part : std::filesystem::path(name))
        if (part == "." || part == "..") return "a path through . or ..";
    size_t slash = name.find('/');
    std::string target = slash == std::string::npos ? "" : name.substr(0, slash);
    int height = LayerHeight(target);
    if (height < 0) return "not a header of the game's folders";
    if (height > LayerHeight(folder)) return target + "/ lies above " + folder + "/";
    return "";
}

TEST(SourceLayers, TheCheckRejectsIncludesAgainstTheStack) {
    struct Case {
        const char *folder, *line;
        bool rejected;
    };
    const Case cases[] = {
        // upward
        {"play", "#include \"present/play_screen.h\"", true},
        {"play", "#include \"shell/game_flow.h\"", true},
        {"common", "#include \"play/play_tables.h\"", true},
        {"common", "#include \"shell/startup.h\"", true},
        {"present", "#include \"shell/startup.h\"", true},
        {"platform", "#include \"common/settings.h\"", true},
        {"play", "  #  include   \"present/front_end.h\"", true},
        // outside the folders
        {"play", "#include \"hero.h\"", true},
        {"present", "#include \"tools/assetgen/draw.h\"", true},
        // through . or .., which lead out of the folder the name starts with
        {"present", "#include \"common/../shell/startup.h\"", true},
        {"play", "#include \"play/../common/random.h\"", true},
        {"common", "#include \"./platform/platform.h\"", true},
        {"play", "#include \"common/..\"", true},
        // libraries and the system above platform/
        {"present", "#include <SDL.h>", true},
        {"play", "#include <png.h>", true},
        {"common", "#include <vorbis/vorbisfile.h>", true},
        {"shell", "#include <unistd.h>", true},
        // downward, within a folder, the standard library, and no include at all
        {"shell", "#include \"present/front_end.h\"", false},
        {"shell", "#include \"platform/platform.h\"", false},
        {"present", "#include \"play/play.h\"", false},
        {"play", "#include \"common/game_state.h\"", false},
        {"play", "#include \"play/hero.h\"", false},
        {"common", "#include \"platform/platform.h\"", false},
        {"platform", "#include \"platform/video.h\"", false},
        {"platform", "#include <SDL.h>", false},
        {"platform", "#include <sys/stat.h>", false},
        {"play", "#include <cstdint>", false},
        {"play", "// #include \"shell/startup.h\"", false},
        {"play", "int included = 1;", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(!IncludeProblem(c.folder, c.line).empty(), c.rejected) << c.folder << ": " << c.line;
}

TEST(SourceLayers, EveryIncludeOfTheGameKeepsToTheStack) {
    namespace fs = std::filesystem;
    const fs::path root = CYBRANT_SOURCE_DIR;
    struct Source {
        fs::path path;
        std::string folder;
    };
    std::vector<Source> sources = {{root / "main.cpp", "shell"}};   // the program's entry, with the top
    for (const Layer &l : kLayers) {
        int found = 0;
        std::error_code error;
        for (const fs::directory_entry &e : fs::recursive_directory_iterator(root / l.folder, error)) {
            std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".c")) continue;
            sources.push_back({e.path(), l.folder});
            found++;
        }
        EXPECT_GT(found, 0) << "no sources in " << l.folder << "/";
    }

    int includes = 0;
    std::vector<std::string> problems;
    for (const Source &s : sources) {
        std::ifstream in(s.path);
        ASSERT_TRUE(in) << s.path;
        std::string line;
        for (int number = 1; std::getline(in, line); number++) {
            char mark = 0;
            if (IncludedName(line, mark).empty()) continue;
            includes++;
            std::string problem = IncludeProblem(s.folder, line);
            if (!problem.empty())
                problems.push_back(fs::relative(s.path, root).string() + ":" + std::to_string(number) + ": " + line +
                                   " (" + problem + ")");
        }
    }
    std::cout << "[ figures  ] " << sources.size() << " files, " << includes << " includes read\n";
    for (const std::string &p : problems) ADD_FAILURE() << p;
}

}   // namespace
