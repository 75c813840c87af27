// The safe save of a file: links followed only when trusted, a new file beside it or a write in place.
#include "platform/platform_internal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <time.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

int gStreamFolder[MaxFileStreams + 1];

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
        int e = errno;
        close(fd);
        return NoFolder(e);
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
    close(fd);
    if (!trusted) return -1;
    std::string start;
    int from = LinkStart(dir, text, &start, *shown);
    if (from < 0) return NoFolder(errno);
    int folder = OpenFolder(from, text, &start, walk), e = errno;
    close(from);
    if (folder >= 0) *shown = start;
    errno = e;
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
        int next = EnterName(dir, name, shown, walk), e = errno;
        close(dir);
        errno = e;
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

void ReleaseSaveTarget(SaveTarget *t) {
    if (t->file >= 0) close(t->file);
    if (t->folder >= 0) close(t->folder);
    t->file = t->folder = -1;
}

// The object `name` in `folder` itself (a link, never what it names), open
// for looking at only; -1 (errno) when there is none.
static int LookAt(int folder, const std::string &name, struct stat *st) {
    int fd = openat(folder, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, st) != 0) {
        int e = errno;
        close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

// The file a write to `path` replaces. Through a link it is the file the link
// names, so that the link stays; a chain of links is followed one link at a
// time, and every link in it, and every link on the way to the folders, must
// be trusted, or the write is refused and everything is left as it is. A link
// that names nothing, or a chain of links that comes back on itself, is itself
// replaced by a plain file: no file is ever made where such a link points.
bool FindSaveTarget(const std::string &path, SaveTarget *t) {
    *t = SaveTarget();
    std::string named = ResolvePath(path);
    if (named.empty()) return Fail(ENOENT);
    std::string folderPart, name;
    SplitLast(named, &folderPart, &name);
    PathWalk walk;
    std::string shown = named[0] == '/' ? "/" : "";
    int from = open(named[0] == '/' ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (from < 0) return Fail(errno);
    t->folder = OpenFolder(from, folderPart, &shown, walk);
    close(from);
    if (t->folder < 0) return false;
    // Until a file is found: a new file under the name as given, which is
    // also what a dangling or looping chain of links comes to.
    t->name = name;
    t->shown = Joined(shown, name);
    int folder = fcntl(t->folder, F_DUPFD_CLOEXEC, 0);
    if (folder < 0) {
        ReleaseSaveTarget(t);
        return Fail(errno);
    }
    for (;;) {
        std::string here = Joined(shown, name);
        struct stat st;
        int fd = LookAt(folder, name, &st);
        if (fd < 0) {
            int e = errno;
            close(folder);
            if (e == ENOENT) return true;
            ReleaseSaveTarget(t);
            return Fail(e);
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
        close(fd);
        int next = -1, e = errno;
        if (trusted) {
            SplitLast(text, &textFolder, &nextName);
            int base = LinkStart(folder, text, &start, shown);
            next = base < 0 ? NoFolder(errno) : OpenFolder(base, textFolder, &start, walk);
            e = errno;
            if (base >= 0) close(base);
        }
        close(folder);
        if (next < 0) {
            if (!walk.refused && (e == ENOENT || e == ELOOP)) return true;
            ReleaseSaveTarget(t);
            return false;
        }
        folder = next;
        name = nextName;
        shown = start;
    }
}

// The longest name a file in `folder` may have.
long NameLimit(int folder) {
    long limit = fpathconf(folder, _PC_NAME_MAX);
    return limit > 0 && limit <= NAME_MAX ? limit : NAME_MAX;
}

// base + ".new" + pid + "-" + serial; where that is longer than a name may be,
// the start of base is kept, as much as fits (whole characters), and the rest
// goes: the name still says whose it is, and the start-up's tidying makes it
// again from the same numbers to know it.
std::string TempNameFor(const std::string &base, long pid, unsigned long serial, long limit) {
    std::string tail = std::string(kTempMark) + std::to_string(pid) + "-" + std::to_string(serial);
    if (long(base.size() + tail.size()) <= limit) return base + tail;
    size_t keep = limit > long(tail.size()) ? size_t(limit) - tail.size() : 0;
    while (keep > 0 && keep < base.size() && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80) keep--;
    return base.substr(0, keep) + tail;
}

// A serial for a temporary name, at random; from the clock and a count where
// the system has no random bytes to give.
static unsigned TempSerial() {
    unsigned v = 0;
    if (getrandom(&v, sizeof v, GRND_NONBLOCK) == sizeof v) return v;
    static unsigned count = 0;
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (unsigned(now.tv_nsec) ^ unsigned(now.tv_sec) * 40503u) + 2654435761u * ++count;
}

// Whether the object open as `fd` may be written by us. Root may write any
// file, so the owner's write bit is asked as well: a file kept read-only stays
// as it is.
static bool MayWrite(const SaveTarget &t) {
    if (!(t.st.st_mode & S_IWUSR)) return Fail(EACCES);
    if (faccessat(t.file, "", W_OK, AT_EMPTY_PATH) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOENT) return Fail(errno);
    // A system that cannot ask about a descriptor: the name is asked instead.
    if (faccessat(t.folder, t.name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) == 0) return true;
    return Fail(errno);
}

static TStream OpenForWritingInPlace(int s, SaveTarget &t) {
    // A file with a second name is rewritten under neither: the bytes would
    // reach the file of the other name too.
    if (t.st.st_nlink != 1) {
        gFileProblem = "the file has a second name (a hard link) and its folder cannot be written";
        return 0;
    }
    int fd = openat(t.folder, t.name.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        gFileProblem = std::strerror(errno);
        return 0;
    }
    // What was opened must be the file that was judged.
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != t.st.st_dev || st.st_ino != t.st.st_ino ||
        st.st_nlink != 1) {
        gFileProblem = "the file was changed by another program while it was saved";
        close(fd);
        return 0;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    gStreamBuffer[s] = nullptr;
    gStreamBufferSize[s] = 0;
    FILE *fp = open_memstream(&gStreamBuffer[s], &gStreamBufferSize[s]);
    if (!fp) {
        gFileProblem = std::strerror(errno);
        close(fd);
        return 0;
    }
    gStreamUsed[s] = true;
    gStreamFile[s] = fp;
    gStreamData[s] = nullptr;
    gStreamInPlace[s] = true;
    gStreamInPlaceFd[s] = fd;
    gStreamTarget[s] = t.shown;
    return s;
}


// The gathered bytes over the old ones, the rest of the old file cut off, then
// on the disk. The old length goes only after the new bytes are in, so a run
// killed in between leaves the new lines at the top rather than an empty file.
bool WriteInPlace(int fd, const char *data, size_t size) {
    size_t done = 0;
    while (done < size) {
        ssize_t n = pwrite(fd, data + done, size - done, off_t(done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return ftruncate(fd, off_t(size)) == 0 && fsync(fd) == 0;
}

TStream OpenForWriting(const std::string &path) {
    if (path.find("::") != std::string::npos) {   // the store is read-only
        gFileProblem = "the embedded store is read-only";
        return 0;
    }
    int s = FreeStreamSlot();
    if (!s) {
        gFileProblem = "too many open files";
        return 0;
    }
    SaveTarget t;
    if (!FindSaveTarget(path, &t)) return 0;
    if (t.exists && !S_ISREG(t.st.st_mode)) {
        gFileProblem = S_ISDIR(t.st.st_mode) ? "a folder of that name is in the way" : "not a plain file";
        ReleaseSaveTarget(&t);
        return 0;
    }
    if (t.exists && !MayWrite(t)) {
        ReleaseSaveTarget(&t);
        return 0;
    }
    // Names that are taken (by a write of ours still going, or made in advance
    // by someone else) are passed over: each try has a serial of its own at
    // random, so no set of names made beforehand can stop the save.
    long limit = NameLimit(t.folder);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 1000 && fd < 0; attempt++) {
        temp = TempNameFor(t.name, long(getpid()), TempSerial(), limit);
        fd = openat(t.folder, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0 && t.exists && (errno == EACCES || errno == EPERM)) {
        TStream in = OpenForWritingInPlace(s, t);
        ReleaseSaveTarget(&t);
        return in;
    }
    if (fd < 0) {
        gFileProblem = std::strerror(errno);
        ReleaseSaveTarget(&t);
        return 0;
    }
    if (t.exists) {
        // The new file keeps the old one's owner and group: a run as root does
        // not take the player's file over. Where that cannot be given (a file
        // of another user's that we may write), it is rewritten in place.
        struct stat made;
        bool same = fstat(fd, &made) == 0 && made.st_uid == t.st.st_uid && made.st_gid == t.st.st_gid;
        if (!same && fchown(fd, t.st.st_uid, t.st.st_gid) != 0) {
            close(fd);
            unlinkat(t.folder, temp.c_str(), 0);
            TStream in = OpenForWritingInPlace(s, t);
            ReleaseSaveTarget(&t);
            return in;
        }
        fchmod(fd, t.st.st_mode & 07777);
    }
    FILE *fp = fdopen(fd, "wb");
    if (!fp) {
        gFileProblem = std::strerror(errno);
        close(fd);
        unlinkat(t.folder, temp.c_str(), 0);
        ReleaseSaveTarget(&t);
        return 0;
    }
    gStreamUsed[s] = true;
    gStreamFile[s] = fp;
    gStreamData[s] = nullptr;
    gStreamTemp[s] = temp;
    gStreamTarget[s] = t.name;
    gStreamFolder[s] = t.folder;   // the stream holds the folder open from here
    t.folder = -1;
    ReleaseSaveTarget(&t);
    return s;
}

bool FinishReplacement(int s, bool written) {
    int folder = gStreamFolder[s];
    if (written && renameat(folder, gStreamTemp[s].c_str(), folder, gStreamTarget[s].c_str()) != 0) {
        gFileProblem = std::strerror(errno);
        written = false;
    }
    if (!written) unlinkat(folder, gStreamTemp[s].c_str(), 0);
    close(folder);
    gStreamFolder[s] = -1;
    return written;
}
