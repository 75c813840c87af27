// Where the game's plain names live: the program's folder or CYBRANT_HOME.
#include "platform/platform_internal.h"

#include <cstdlib>
#include <sys/stat.h>

static std::string ProgramFolder() {
    const char *home = std::getenv("CYBRANT_HOME");
    if (home && *home) {
        std::string h(home);
        if (h.back() != '/') h += '/';
        return h;
    }
    static std::string base;
    static bool known = false;
    if (!known) {
        char *p = SDL_GetBasePath();
        if (p) {
            base = p;
            SDL_free(p);
        } else {
            base = "./";
        }
        known = true;
    }
    return base;
}

std::string ResolvePath(const std::string &path) {
    if (path.empty() || path[0] == '/') return path;
    return ProgramFolder() + path;
}

int PathKind(const std::string &path) {
    struct stat st;
    if (path.empty() || stat(ResolvePath(path).c_str(), &st) != 0) return 0;
    if (S_ISREG(st.st_mode)) return 1;
    if (S_ISDIR(st.st_mode)) return 2;
    return 3;
}

std::string FullPathOf(const std::string &path) { return ResolvePath(path); }
