// The safe save of a file (found through trusted links only): a new file beside it or a write in place.
#include "platform/files.h"
#include "platform/platform.h"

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

// Whether the file found (`t.file`) may be written by us. Root may write any
// file, so the owner's write bit is asked as well: a file kept read-only stays
// as it is.
static bool MayWrite(const FileTarget &t) {
    int error = EACCES;
    if (t.st.st_mode & S_IWUSR) {
        if (faccessat(t.file, "", W_OK, AT_EMPTY_PATH) == 0) return true;
        error = errno;
        if (error == EINVAL || error == ENOSYS || error == ENOENT) {
            // A system that cannot ask about a descriptor: the name is asked instead.
            if (faccessat(t.folder, t.name.c_str(), W_OK, AT_SYMLINK_NOFOLLOW) == 0) return true;
            error = errno;
        }
    }
    gFileProblem = std::strerror(error);
    return false;
}

static TStream OpenForWritingInPlace(int s, FileTarget &t) {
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

// A new file of `t.name`'s that did not come to be a stream: gone again.
static void DropNewFile(int fd, const FileTarget &t, const std::string &temp) {
    close(fd);
    unlinkat(t.folder, temp.c_str(), 0);
}

// Stream `s` writing the file found as `t`: a new file beside it that takes
// its place at the close, or else, where the folder cannot have one, the
// file itself in place. A stream given the new file holds the folder from
// here (`t.folder` is taken from `t`).
static TStream OpenTargetForWriting(int s, FileTarget &t) {
    if (t.exists && !S_ISREG(t.st.st_mode)) {
        gFileProblem = S_ISDIR(t.st.st_mode) ? "a folder of that name is in the way" : "not a plain file";
        return 0;
    }
    if (t.exists && !MayWrite(t)) return 0;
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
    if (fd < 0) {
        if (t.exists && (errno == EACCES || errno == EPERM)) return OpenForWritingInPlace(s, t);
        gFileProblem = std::strerror(errno);
        return 0;
    }
    if (t.exists) {
        // The new file keeps the old one's owner and group: a run as root does
        // not take the player's file over. Where that cannot be given (a file
        // of another user's that we may write), it is rewritten in place.
        struct stat made;
        bool same = fstat(fd, &made) == 0 && made.st_uid == t.st.st_uid && made.st_gid == t.st.st_gid;
        if (!same && fchown(fd, t.st.st_uid, t.st.st_gid) != 0) {
            DropNewFile(fd, t, temp);
            return OpenForWritingInPlace(s, t);
        }
        fchmod(fd, t.st.st_mode & 07777);
    }
    FILE *fp = fdopen(fd, "wb");
    if (!fp) {
        gFileProblem = std::strerror(errno);
        DropNewFile(fd, t, temp);
        return 0;
    }
    gStreamUsed[s] = true;
    gStreamFile[s] = fp;
    gStreamData[s] = nullptr;
    gStreamTemp[s] = temp;
    gStreamTarget[s] = t.name;
    gStreamFolder[s] = t.folder;
    t.folder = -1;
    return s;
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
    FileTarget t;
    if (!FindFileTarget(path, &t)) return 0;
    TStream opened = OpenTargetForWriting(s, t);
    ReleaseFileTarget(&t);
    return opened;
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
