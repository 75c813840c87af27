// Where the game's names lead: the program's folder or CYBRANT_HOME, and the
// walk to a file one name at a time, through trusted links only.
#include "platform/files.h"
#include "platform/platform.h"

#include <SDL.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

enum { kMaxLinks = 40 };   // as many as the kernel follows in one name

// Whether a link may be followed: it is our own, or root's. Anyone else's link
// is not, wherever it lies: in a folder that others may write (such as /tmp,
// or a games folder shared by a group) anyone can make config.txt, or a folder
// on the way to it, a link to a file of ours; and the owner of a folder in
// which we play may not aim our save at a file of ours either.
static bool LinkIsTrusted(const struct stat &st) { return st.st_uid == geteuid() || st.st_uid == 0; }

// The walk along a path, one name at a time: each name is opened as an object
// of its own (a link itself, never what it names) relative to the folder
// already reached, and judged on that descriptor, so that no name swapped in
// between can change where the walk goes.
struct PathWalk {
    int links = 0;          // links followed so far
    bool refused = false;   // a link of another user's was met
};

// Closes a descriptor on the way out of a failure, errno kept as it was.
static void CloseKeepingErrno(int fd) {
    int e = errno;
    close(fd);
    errno = e;
}

// `shown` + "/" + `name`, for the lines that say where.
static std::string Joined(const std::string &shown, const std::string &name) {
    if (shown.empty()) return name;
    return shown.back() == '/' ? shown + name : shown + "/" + name;
}

static bool Fail(int error) {
    gFileProblem = std::strerror(error);
    errno = error;
    return false;
}

// No folder descriptor, for `error`.
static int NoFolder(int error) {
    Fail(error);
    return -1;
}

// The text of the link open as `fd`, judged first: false (with gFileProblem
// and errno) for another user's link, one too many, or one that cannot be read.
static bool TrustedLinkText(int fd, const struct stat &st, const std::string &shown, PathWalk &walk,
                            std::string *text) {
    if (!LinkIsTrusted(st)) {
        walk.refused = true;
        gFileProblem = "a link made by another user is not followed: " + shown;
        errno = EPERM;
        return false;
    }
    if (++walk.links > kMaxLinks) return Fail(ELOOP);
    char buf[PATH_MAX];
    ssize_t n = readlinkat(fd, "", buf, sizeof buf - 1);
    if (n < 0) return Fail(errno);
    if (n == 0) return Fail(ENOENT);
    text->assign(buf, size_t(n));
    return true;
}

static int OpenFolder(int from, const std::string &path, std::string *shown, PathWalk &walk);

// Where a link's text starts from: the root for an absolute one, else the
// folder `at` that holds the link (a descriptor of its own in either case).
static int LinkStart(int at, const std::string &text, std::string *shown, const std::string &atShown) {
    if (text[0] == '/') {
        *shown = "/";
        return open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    }
    *shown = atShown;
    return fcntl(at, F_DUPFD_CLOEXEC, 0);
}

// One name in the folder `dir` taken as a folder, through trusted links: a new
// descriptor of it, or -1 (errno and gFileProblem say why).
static int EnterName(int dir, const std::string &name, std::string *shown, PathWalk &walk) {
    int fd = openat(dir, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return NoFolder(errno);
    struct stat st;
    if (fstat(fd, &st) != 0) {
        CloseKeepingErrno(fd);
        return NoFolder(errno);
    }
    std::string here = Joined(*shown, name);
    if (S_ISDIR(st.st_mode)) {
        *shown = here;
        return fd;
    }
    if (!S_ISLNK(st.st_mode)) {
        close(fd);
        return NoFolder(ENOTDIR);
    }
    std::string text;
    bool trusted = TrustedLinkText(fd, st, here, walk, &text);
    CloseKeepingErrno(fd);
    if (!trusted) return -1;
    std::string start;
    int from = LinkStart(dir, text, &start, *shown);
    if (from < 0) return NoFolder(errno);
    int folder = OpenFolder(from, text, &start, walk);
    CloseKeepingErrno(from);
    if (folder >= 0) *shown = start;
    return folder;
}

// Every name of `path` taken as a folder, from the folder `from`: a new
// descriptor of the folder reached, or -1.
static int OpenFolder(int from, const std::string &path, std::string *shown, PathWalk &walk) {
    int dir = fcntl(from, F_DUPFD_CLOEXEC, 0);
    if (dir < 0) return NoFolder(errno);
    size_t at = 0;
    while (at < path.size()) {
        size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        std::string name = path.substr(at, end - at);
        at = end + 1;
        if (name.empty() || name == ".") continue;
        int next = EnterName(dir, name, shown, walk);
        CloseKeepingErrno(dir);
        if (next < 0) return -1;
        dir = next;
    }
    return dir;
}

// The last name of a path and the folder part before it; "." where the path
// ends in a slash, so that it names the folder itself.
static void SplitLast(const std::string &path, std::string *folder, std::string *last) {
    size_t slash = path.rfind('/');
    *folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    *last = slash == std::string::npos ? path : path.substr(slash + 1);
    if (last->empty()) *last = ".";
}

void ReleaseFileTarget(FileTarget *t) {
    if (t->file >= 0) CloseKeepingErrno(t->file);
    if (t->folder >= 0) CloseKeepingErrno(t->folder);
    t->file = t->folder = -1;
}

// The object `name` in `folder` itself (a link, never what it names), open
// for looking at only; -1 (errno) when there is none.
static int LookAt(int folder, const std::string &name, struct stat *st) {
    int fd = openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, st) != 0) {
        CloseKeepingErrno(fd);
        return -1;
    }
    return fd;
}

// The file `path` names, for a read or a write. Through a link it is the file
// the link names (so that a save keeps the link); a chain of links is followed
// one link at a time, and every link in it, and every link on the way to the
// folders, must be trusted, or the path is refused and nothing is read or
// written. A link that names nothing, or a chain of links that comes back on
// itself, is found as no file under its own name: a save replaces it by a
// plain file, and no file is ever made where such a link points.
bool FindFileTarget(const std::string &path, FileTarget *t) {
    *t = FileTarget();
    std::string named = ResolvePath(path);
    if (named.empty()) return Fail(ENOENT);
    std::string folderPart, name;
    SplitLast(named, &folderPart, &name);
    PathWalk walk;
    std::string shown = named[0] == '/' ? "/" : "";
    int from = open(named[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (from < 0) return Fail(errno);
    t->folder = OpenFolder(from, folderPart, &shown, walk);
    CloseKeepingErrno(from);
    t->refused = walk.refused;
    if (t->folder < 0) return false;
    // Until a file is found: a new file under the name as given, which is
    // also what a dangling or looping chain of links comes to.
    t->name = name;
    t->shown = Joined(shown, name);
    int folder = fcntl(t->folder, F_DUPFD_CLOEXEC, 0);
    if (folder < 0) {
        ReleaseFileTarget(t);
        return Fail(errno);
    }
    for (;;) {
        std::string here = Joined(shown, name);
        struct stat st;
        int fd = LookAt(folder, name, &st);
        if (fd < 0) {
            CloseKeepingErrno(folder);
            if (errno == ENOENT) return true;
            ReleaseFileTarget(t);
            return Fail(errno);
        }
        if (!S_ISLNK(st.st_mode)) {
            close(t->folder);
            t->folder = folder;
            t->name = name;
            t->shown = here;
            t->exists = true;
            t->st = st;
            t->file = fd;
            return true;
        }
        std::string text, nextName, textFolder, start;
        bool trusted = TrustedLinkText(fd, st, here, walk, &text);
        CloseKeepingErrno(fd);
        int next = -1;
        if (trusted) {
            SplitLast(text, &textFolder, &nextName);
            int base = LinkStart(folder, text, &start, shown);
            next = base < 0 ? NoFolder(errno) : OpenFolder(base, textFolder, &start, walk);
            if (base >= 0) CloseKeepingErrno(base);
        }
        CloseKeepingErrno(folder);
        if (next < 0) {
            if (!walk.refused && (errno == ENOENT || errno == ELOOP)) return true;
            t->refused = walk.refused;
            ReleaseFileTarget(t);
            return false;
        }
        folder = next;
        name = nextName;
        shown = start;
    }
}

// What the path names, judged as a read of it is: through another user's link
// it is "anything else", neither missing (which would have the settings file
// written afresh) nor a file (what the link names is not looked at).
int PathKind(const std::string &path) {
    std::string problem = gFileProblem;   // a look changes nothing a failed open or close reported
    FileTarget t;
    bool found = FindFileTarget(path, &t);
    int kind = !found ? (t.refused ? 3 : 0) : !t.exists ? 0 : S_ISREG(t.st.st_mode) ? 1 : S_ISDIR(t.st.st_mode) ? 2 : 3;
    ReleaseFileTarget(&t);
    gFileProblem = problem;
    return kind;
}

std::string FullPathOf(const std::string &path) { return ResolvePath(path); }
