// The table of open file streams: opening for reading, lines read and written, the close.
#include "platform/files.h"
#include "platform/platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FILE *gStreamFile[MaxFileStreams + 1];
const unsigned char *gStreamData[MaxFileStreams + 1];
static size_t streamSize[MaxFileStreams + 1];
static size_t streamPos[MaxFileStreams + 1];
static bool streamCut[MaxFileStreams + 1];   // a line too long to pass over was met: nothing more is read
bool gStreamUsed[MaxFileStreams + 1];
std::string gStreamTemp[MaxFileStreams + 1];
std::string gStreamTarget[MaxFileStreams + 1];
bool gStreamInPlace[MaxFileStreams + 1];
int gStreamInPlaceFd[MaxFileStreams + 1];
char *gStreamBuffer[MaxFileStreams + 1];
size_t gStreamBufferSize[MaxFileStreams + 1];

std::string gFileProblem;

// Opens a plain file for reading, found as a save finds it: one name at a
// time, through trusted links only, so that another user's link never shows us
// (or him, through what we write back) a file of ours. Anything else (a
// folder, a FIFO, a socket, a device) is refused, and without blocking: the
// open does not wait for a FIFO's writer, and what was opened must be the plain
// file that was judged before a byte is read.
FILE *OpenPlainFileForReading(const std::string &path) {
    FileTarget t;
    if (!FindFileTarget(path, &t)) return nullptr;
    int fd = -1;
    if (!t.exists) {
        gFileProblem = std::strerror(ENOENT);
    } else if (!S_ISREG(t.st.st_mode)) {
        gFileProblem = "not a plain file";
    } else {
        fd = openat(t.folder, t.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        struct stat st;
        if (fd < 0) {
            gFileProblem = std::strerror(errno);
        } else if (fstat(fd, &st) != 0 || st.st_dev != t.st.st_dev || st.st_ino != t.st.st_ino) {
            gFileProblem = "the file was changed by another program while it was opened";
            close(fd);
            fd = -1;
        }
    }
    ReleaseFileTarget(&t);
    if (fd < 0) return nullptr;
    int flags = fcntl(fd, F_GETFL);
    if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    FILE *fp = fdopen(fd, "rb");
    if (!fp) {
        gFileProblem = std::strerror(errno);
        close(fd);
    }
    return fp;
}

const std::string &LastFileProblem() { return gFileProblem; }

int FreeStreamSlot() {
    for (int s = 1; s <= MaxFileStreams; s++)
        if (!gStreamUsed[s]) return s;
    return 0;
}

TStream OpenForReading(const std::string &path) {
    int s = FreeStreamSlot();
    if (!s) return 0;
    const unsigned char *d = nullptr;
    uint32_t size = 0;
    if (FindEmbeddedFile(path, &d, &size)) {
        gStreamUsed[s] = true;
        gStreamFile[s] = nullptr;
        gStreamData[s] = d;
        streamSize[s] = size;
        streamPos[s] = 0;
        return s;
    }
    if (path.find("::") != std::string::npos) return 0;
    FILE *fp = OpenPlainFileForReading(ResolvePath(path));
    if (!fp) return 0;
    gStreamUsed[s] = true;
    gStreamFile[s] = fp;
    gStreamData[s] = nullptr;
    return s;
}

int CloseFileStream(TStream stream) {
    if (stream < 1 || stream > MaxFileStreams || !gStreamUsed[stream]) return 0;
    FILE *fp = gStreamFile[stream];
    bool ok = true;
    if (fp && gStreamInPlace[stream]) {
        int fd = gStreamInPlaceFd[stream];
        ok = !std::ferror(fp);
        ok = std::fclose(fp) == 0 && ok;   // the bytes are in gStreamBuffer from here
        if (!ok) gFileProblem = "out of memory";
        if (ok && !WriteInPlace(fd, gStreamBuffer[stream], gStreamBufferSize[stream])) {
            gFileProblem = std::strerror(errno);
            ok = false;
        }
        if (close(fd) != 0 && ok) {
            gFileProblem = std::strerror(errno);
            ok = false;
        }
        std::free(gStreamBuffer[stream]);
        gStreamBuffer[stream] = nullptr;
        gStreamBufferSize[stream] = 0;
        gStreamInPlace[stream] = false;
        gStreamInPlaceFd[stream] = -1;
    } else if (fp && !gStreamTemp[stream].empty()) {
        // Written whole and on the disk before it takes the old file's place.
        ok = !std::ferror(fp);
        ok = std::fflush(fp) == 0 && ok;
        ok = fsync(fileno(fp)) == 0 && ok;
        if (!ok) gFileProblem = std::strerror(errno);
        if (std::fclose(fp) != 0 && ok) {
            gFileProblem = std::strerror(errno);
            ok = false;
        }
        ok = FinishReplacement(stream, ok);
    } else if (fp) {
        std::fclose(fp);
    }
    gStreamFile[stream] = nullptr;
    gStreamData[stream] = nullptr;
    streamCut[stream] = false;
    gStreamTemp[stream].clear();
    gStreamTarget[stream].clear();
    gStreamUsed[stream] = false;
    return ok ? 1 : 0;
}

// The next byte of a stream, -1 at the end.
static int StreamByte(int s) {
    if (gStreamFile[s]) return std::fgetc(gStreamFile[s]);
    if (streamPos[s] >= streamSize[s]) return -1;
    return gStreamData[s][streamPos[s]++];
}

// Every byte of the line counts towards its limit, CRs too, so that neither
// the time nor the memory a line costs grows with the file.
std::string ReadTextLine(TStream stream) {
    std::string line;
    if (stream < 1 || stream > MaxFileStreams || !gStreamUsed[stream] || streamCut[stream]) return line;
    for (int taken = 0;; taken++) {
        int c = StreamByte(stream);
        if (c < 0 || c == '\n' || c == 0) break;
        if (taken == kLongestTextLine) {
            // A bad line: its rest is passed over, as far as a bound, past
            // which the file is taken to end there.
            line.clear();
            for (int skipped = 0; c >= 0 && c != '\n' && c != 0; skipped++) {
                if (skipped == kLongestSkippedLine) {
                    streamCut[stream] = true;
                    break;
                }
                c = StreamByte(stream);
            }
            break;
        }
        if (c != '\r') line += char(c);
    }
    return line;
}

void WriteTextLine(TStream stream, const std::string &text) {
    if (stream < 1 || stream > MaxFileStreams || !gStreamUsed[stream] || !gStreamFile[stream]) return;
    std::fwrite(text.data(), 1, text.size(), gStreamFile[stream]);
    std::fwrite("\r\n", 1, 2, gStreamFile[stream]);
}
