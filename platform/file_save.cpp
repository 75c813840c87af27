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

// The folder part of a path, with its slash; empty for a bare name.
static std::string FolderOf(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Whether a link may be followed: it is our own, or it belongs to the owner of
// the folder that holds it. In a folder that others may write (such as /tmp,
// or a games folder shared by a group) anyone can make config.txt a link to a
// file of ours; such a link is not followed.
static bool LinkIsTrusted(const std::string &link, const struct stat &st) {
    if (st.st_uid == geteuid()) return true;
    std::string folder = FolderOf(link);
    struct stat dir;
    return stat(folder.empty() ? "." : folder.c_str(), &dir) == 0 && dir.st_uid == st.st_uid;
}

// The file a write to `path` replaces. Through a link it is the file the link
// names, so that the link stays; a chain of links is followed one link at a
// time, and every link in it must be trusted, or the write is refused and
// everything is left as it is. A link that names nothing (directly or at the
// end of its chain) is itself replaced by a plain file: no file is ever made
// where such a link points. The names are left for the kernel to resolve, so
// that its own rules for links in folders hold on the way too.
bool WriteTarget(const std::string &path, std::string *target) {
    std::string named = ResolvePath(path), at = named;
    for (int hop = 0; hop <= 40; hop++) {
        struct stat st;
        if (lstat(at.c_str(), &st) != 0) {
            if (hop > 0 && errno != ENOENT) {
                gFileProblem = std::strerror(errno);
                return false;
            }
            *target = named;   // a new file, or a plain file in place of the dangling link
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            *target = at;
            return true;
        }
        if (!LinkIsTrusted(at, st)) {
            gFileProblem = "a link made by another user is not followed";
            return false;
        }
        char link[PATH_MAX];
        ssize_t n = readlink(at.c_str(), link, sizeof link - 1);
        if (n <= 0) {
            gFileProblem = std::strerror(n < 0 ? errno : ENOENT);
            return false;
        }
        link[n] = 0;
        at = link[0] == '/' ? std::string(link) : FolderOf(at) + link;
    }
    gFileProblem = std::strerror(ELOOP);
    return false;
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

static TStream OpenForWritingInPlace(int s, const std::string &target) {
    int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        gFileProblem = std::strerror(errno);
        return 0;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        gFileProblem = "not a plain file";
        close(fd);
        return 0;
    }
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
    gStreamTarget[s] = target;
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
    std::string target;
    if (!WriteTarget(path, &target)) return 0;
    struct stat st;
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        gFileProblem = S_ISDIR(st.st_mode) ? "a folder of that name is in the way" : "not a plain file";
        return 0;
    }
    // A file kept read-only stays as it is; root may write any file, so the
    // owner's write bit is asked as well.
    if (exists && (!(st.st_mode & S_IWUSR) || access(target.c_str(), W_OK) != 0)) {
        gFileProblem = std::strerror(st.st_mode & S_IWUSR ? errno : EACCES);
        return 0;
    }
    // Names that are taken (by a write of ours still going, or made in advance
    // by someone else) are passed over: each try has a serial of its own at
    // random, so no set of names made beforehand can stop the save.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 1000 && fd < 0; attempt++) {
        temp = target + kTempMark + std::to_string(getpid()) + "-" + std::to_string(TempSerial());
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0 && exists && (errno == EACCES || errno == EPERM)) return OpenForWritingInPlace(s, target);
    if (fd < 0) {
        gFileProblem = std::strerror(errno);
        return 0;
    }
    if (exists) {
        // The new file keeps the old one's owner and group: a run as root does
        // not take the player's file over. Where that cannot be given (a file
        // of another user's that we may write), it is rewritten in place.
        struct stat made;
        bool same = fstat(fd, &made) == 0 && made.st_uid == st.st_uid && made.st_gid == st.st_gid;
        if (!same && fchown(fd, st.st_uid, st.st_gid) != 0) {
            close(fd);
            unlink(temp.c_str());
            return OpenForWritingInPlace(s, target);
        }
        fchmod(fd, st.st_mode & 07777);
    }
    FILE *fp = fdopen(fd, "wb");
    if (!fp) {
        gFileProblem = std::strerror(errno);
        close(fd);
        unlink(temp.c_str());
        return 0;
    }
    gStreamUsed[s] = true;
    gStreamFile[s] = fp;
    gStreamData[s] = nullptr;
    gStreamTemp[s] = temp;
    gStreamTarget[s] = target;
    return s;
}
