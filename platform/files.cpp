// Files of the game: where plain names live, text streams line by line.
#include "platform/platform_internal.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <time.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

enum { MaxStreams = 64 };

// Stream slots; a slot is free when it has neither a file nor memory.
static FILE *streamFile[MaxStreams + 1];
static const unsigned char *streamData[MaxStreams + 1];
static size_t streamSize[MaxStreams + 1];
static size_t streamPos[MaxStreams + 1];
static bool streamUsed[MaxStreams + 1];
// A stream being written goes to a file of its own beside the one named, which
// replaces that one only when all of it is written: a run killed half-way
// leaves the old file as it was.
static std::string streamTemp[MaxStreams + 1];
static std::string streamTarget[MaxStreams + 1];
// Where the folder may not be written but the file may (a game installed in a
// system folder with one writable settings file), there is no room for a file
// beside it: the stream gathers its bytes in memory and the close writes them
// over the file itself, all at once.
static bool streamInPlace[MaxStreams + 1];
static int streamInPlaceFd[MaxStreams + 1];
static char *streamBuffer[MaxStreams + 1];
static size_t streamBufferSize[MaxStreams + 1];

static std::string fileProblem;   // why the last open or close failed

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

// Opens a plain file for reading. Anything else (a folder, a FIFO, a socket, a
// device) is refused, and without blocking: the open does not wait for a
// FIFO's writer, and what was opened is checked before a byte is read.
static FILE *OpenPlainFileForReading(const std::string &path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fileProblem = std::strerror(errno);
        return nullptr;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fileProblem = "not a plain file";
        close(fd);
        return nullptr;
    }
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE *fp = fdopen(fd, "rb");
    if (!fp) {
        fileProblem = std::strerror(errno);
        close(fd);
    }
    return fp;
}

bool ReadResourceBytes(const std::string &name, std::vector<unsigned char> &owned, const unsigned char **data,
                       size_t *size) {
    const unsigned char *d = nullptr;
    uint32_t s = 0;
    if (FindEmbeddedFile(name, &d, &s)) {
        *data = d;
        *size = s;
        return true;
    }
    if (name.find("::") != std::string::npos) return false;
    FILE *fp = OpenPlainFileForReading(name);
    if (!fp) return false;
    owned.clear();
    unsigned char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, fp)) > 0) owned.insert(owned.end(), buf, buf + got);
    std::fclose(fp);
    *data = owned.data();
    *size = owned.size();
    return true;
}

int PathKind(const std::string &path) {
    struct stat st;
    if (path.empty() || stat(ResolvePath(path).c_str(), &st) != 0) return 0;
    if (S_ISREG(st.st_mode)) return 1;
    if (S_ISDIR(st.st_mode)) return 2;
    return 3;
}

std::string FullPathOf(const std::string &path) { return ResolvePath(path); }

const std::string &LastFileProblem() { return fileProblem; }

void PrintErrorLine(const std::string &text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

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
static bool WriteTarget(const std::string &path, std::string *target) {
    std::string named = ResolvePath(path), at = named;
    for (int hop = 0; hop <= 40; hop++) {
        struct stat st;
        if (lstat(at.c_str(), &st) != 0) {
            if (hop > 0 && errno != ENOENT) {
                fileProblem = std::strerror(errno);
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
            fileProblem = "a link made by another user is not followed";
            return false;
        }
        char link[PATH_MAX];
        ssize_t n = readlink(at.c_str(), link, sizeof link - 1);
        if (n <= 0) {
            fileProblem = std::strerror(n < 0 ? errno : ENOENT);
            return false;
        }
        link[n] = 0;
        at = link[0] == '/' ? std::string(link) : FolderOf(at) + link;
    }
    fileProblem = std::strerror(ELOOP);
    return false;
}

static const char *const kTempMark = ".new";   // target + ".new" + pid + "-" + serial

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

static int FreeStreamSlot() {
    for (int s = 1; s <= MaxStreams; s++)
        if (!streamUsed[s]) return s;
    return 0;
}

TStream OpenForReading(const std::string &path) {
    int s = FreeStreamSlot();
    if (!s) return 0;
    const unsigned char *d = nullptr;
    uint32_t size = 0;
    if (FindEmbeddedFile(path, &d, &size)) {
        streamUsed[s] = true;
        streamFile[s] = nullptr;
        streamData[s] = d;
        streamSize[s] = size;
        streamPos[s] = 0;
        return s;
    }
    if (path.find("::") != std::string::npos) return 0;
    FILE *fp = OpenPlainFileForReading(ResolvePath(path));
    if (!fp) return 0;
    streamUsed[s] = true;
    streamFile[s] = fp;
    streamData[s] = nullptr;
    return s;
}

static TStream OpenForWritingInPlace(int s, const std::string &target) {
    int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fileProblem = std::strerror(errno);
        return 0;
    }
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fileProblem = "not a plain file";
        close(fd);
        return 0;
    }
    streamBuffer[s] = nullptr;
    streamBufferSize[s] = 0;
    FILE *fp = open_memstream(&streamBuffer[s], &streamBufferSize[s]);
    if (!fp) {
        fileProblem = std::strerror(errno);
        close(fd);
        return 0;
    }
    streamUsed[s] = true;
    streamFile[s] = fp;
    streamData[s] = nullptr;
    streamInPlace[s] = true;
    streamInPlaceFd[s] = fd;
    streamTarget[s] = target;
    return s;
}

// The gathered bytes over the old ones, the rest of the old file cut off, then
// on the disk. The old length goes only after the new bytes are in, so a run
// killed in between leaves the new lines at the top rather than an empty file.
static bool WriteInPlace(int fd, const char *data, size_t size) {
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
        fileProblem = "the embedded store is read-only";
        return 0;
    }
    int s = FreeStreamSlot();
    if (!s) {
        fileProblem = "too many open files";
        return 0;
    }
    std::string target;
    if (!WriteTarget(path, &target)) return 0;
    struct stat st;
    bool exists = stat(target.c_str(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        fileProblem = S_ISDIR(st.st_mode) ? "a folder of that name is in the way" : "not a plain file";
        return 0;
    }
    // A file kept read-only stays as it is; root may write any file, so the
    // owner's write bit is asked as well.
    if (exists && (!(st.st_mode & S_IWUSR) || access(target.c_str(), W_OK) != 0)) {
        fileProblem = std::strerror(st.st_mode & S_IWUSR ? errno : EACCES);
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
        fileProblem = std::strerror(errno);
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
        fileProblem = std::strerror(errno);
        close(fd);
        unlink(temp.c_str());
        return 0;
    }
    streamUsed[s] = true;
    streamFile[s] = fp;
    streamData[s] = nullptr;
    streamTemp[s] = temp;
    streamTarget[s] = target;
    return s;
}

int CloseFileStream(TStream stream) {
    if (stream < 1 || stream > MaxStreams || !streamUsed[stream]) return 0;
    FILE *fp = streamFile[stream];
    bool ok = true;
    if (fp && streamInPlace[stream]) {
        int fd = streamInPlaceFd[stream];
        ok = !std::ferror(fp);
        ok = std::fclose(fp) == 0 && ok;   // the bytes are in streamBuffer from here
        if (!ok) fileProblem = "out of memory";
        if (ok && !WriteInPlace(fd, streamBuffer[stream], streamBufferSize[stream])) {
            fileProblem = std::strerror(errno);
            ok = false;
        }
        if (close(fd) != 0 && ok) {
            fileProblem = std::strerror(errno);
            ok = false;
        }
        std::free(streamBuffer[stream]);
        streamBuffer[stream] = nullptr;
        streamBufferSize[stream] = 0;
        streamInPlace[stream] = false;
        streamInPlaceFd[stream] = -1;
    } else if (fp && !streamTemp[stream].empty()) {
        // Written whole and on the disk before it takes the old file's place.
        ok = !std::ferror(fp);
        ok = std::fflush(fp) == 0 && ok;
        ok = fsync(fileno(fp)) == 0 && ok;
        if (!ok) fileProblem = std::strerror(errno);
        if (std::fclose(fp) != 0 && ok) {
            fileProblem = std::strerror(errno);
            ok = false;
        }
        if (ok && std::rename(streamTemp[stream].c_str(), streamTarget[stream].c_str()) != 0) {
            fileProblem = std::strerror(errno);
            ok = false;
        }
        if (!ok) unlink(streamTemp[stream].c_str());
    } else if (fp) {
        std::fclose(fp);
    }
    streamFile[stream] = nullptr;
    streamData[stream] = nullptr;
    streamTemp[stream].clear();
    streamTarget[stream].clear();
    streamUsed[stream] = false;
    return ok ? 1 : 0;
}

// A decimal as std::to_string writes it: digits only, no leading zero, within
// `limit`.
static bool PlainDecimal(const std::string &text, unsigned long long limit, unsigned long long *value) {
    if (text.empty() || text.size() > 10 || (text[0] == '0' && text.size() > 1)) return false;
    unsigned long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + unsigned(c - '0');
    }
    if (v > limit) return false;
    *value = v;
    return true;
}

// Whether `name` is one of our unfinished writes of the file named `base`:
// exactly base + ".new" + process id + "-" + serial.
static bool IsOurTempName(const std::string &name, const std::string &base, pid_t *writer) {
    std::string head = base + kTempMark;
    if (name.size() <= head.size() || name.compare(0, head.size(), head) != 0) return false;
    std::string rest = name.substr(head.size());
    size_t dash = rest.find('-');
    if (dash == std::string::npos) return false;
    unsigned long long pid = 0, serial = 0;
    if (!PlainDecimal(rest.substr(0, dash), INT_MAX, &pid) || pid == 0) return false;
    if (!PlainDecimal(rest.substr(dash + 1), UINT_MAX, &serial)) return false;
    *writer = pid_t(pid);
    return true;
}

int RemoveLeftoverWrites(const std::string &path) {
    if (path.find("::") != std::string::npos) return 0;
    std::string target;
    if (!WriteTarget(path, &target)) return 0;   // a link not followed: nothing of ours lies beyond it
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return 0;
    // Ours are our own files, or the settings file owner's: a save gives its
    // unfinished file the owner of the file it replaces.
    struct stat file;
    uid_t keeper = stat(target.c_str(), &file) == 0 ? file.st_uid : geteuid();
    DIR *dir = opendir(folder.c_str());
    if (!dir) return 0;
    int removed = 0;
    while (dirent *e = readdir(dir)) {
        pid_t writer = 0;
        std::string name = e->d_name;
        if (!IsOurTempName(name, base, &writer)) continue;
        std::string full = folder + name;
        bool ours = false;   // one of this run's own streams, still being written
        for (int s = 1; s <= MaxStreams; s++) ours = ours || (streamUsed[s] && streamTemp[s] == full);
        if (ours) continue;
        // A game still running may be saving right now; only a finished run's file is stale.
        if (writer != getpid() && !(kill(writer, 0) != 0 && errno == ESRCH)) continue;
        struct stat st;
        if (lstat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;   // never a link or a folder
        if (st.st_uid != geteuid() && st.st_uid != keeper) continue;           // another user's, whatever its name
        if (unlink(full.c_str()) == 0) removed++;
    }
    closedir(dir);
    return removed;
}

// The next byte of a stream, -1 at the end.
static int StreamByte(int s) {
    if (streamFile[s]) return std::fgetc(streamFile[s]);
    if (streamPos[s] >= streamSize[s]) return -1;
    return streamData[s][streamPos[s]++];
}

std::string ReadTextLine(TStream stream) {
    std::string line;
    if (stream < 1 || stream > MaxStreams || !streamUsed[stream]) return line;
    for (;;) {
        int c = StreamByte(stream);
        if (c < 0 || c == '\n' || c == 0) break;
        if (c == '\r') continue;
        line += char(c);
    }
    return line;
}

void WriteTextLine(TStream stream, const std::string &text) {
    if (stream < 1 || stream > MaxStreams || !streamUsed[stream] || !streamFile[stream]) return;
    std::fwrite(text.data(), 1, text.size(), streamFile[stream]);
    std::fwrite("\r\n", 1, 2, streamFile[stream]);
}
