// Files of the game: where plain names live, text streams line by line.
#include "platform/platform_internal.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

enum { MaxStreams = 64 };

// Stream slots; a slot is free when it has neither a file nor memory.
static FILE *streamFile[MaxStreams + 1];
static const unsigned char *streamData[MaxStreams + 1];
static size_t streamSize[MaxStreams + 1];
static size_t streamPos[MaxStreams + 1];
static bool streamUsed[MaxStreams + 1];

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

bool ReadResourceBytes(const std::string &name, std::vector<unsigned char> &owned,
                       const unsigned char **data, size_t *size) {
    const unsigned char *d = nullptr;
    uint32_t s = 0;
    if (FindEmbeddedFile(name, &d, &s)) {
        *data = d;
        *size = s;
        return true;
    }
    if (name.find("::") != std::string::npos) return false;
    FILE *fp = std::fopen(name.c_str(), "rb");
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
    if (S_ISDIR(st.st_mode)) return 2;
    return 1;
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
    FILE *fp = std::fopen(ResolvePath(path).c_str(), "rb");
    if (!fp) return 0;
    streamUsed[s] = true;
    streamFile[s] = fp;
    streamData[s] = nullptr;
    return s;
}

TStream OpenForWriting(const std::string &path) {
    if (path.find("::") != std::string::npos) return 0;   // the store is read-only
    int s = FreeStreamSlot();
    if (!s) return 0;
    FILE *fp = std::fopen(ResolvePath(path).c_str(), "wb");
    if (!fp) return 0;
    streamUsed[s] = true;
    streamFile[s] = fp;
    streamData[s] = nullptr;
    return s;
}

void CloseFileStream(TStream stream) {
    if (stream < 1 || stream > MaxStreams || !streamUsed[stream]) return;
    if (streamFile[stream]) std::fclose(streamFile[stream]);
    streamFile[stream] = nullptr;
    streamData[stream] = nullptr;
    streamUsed[stream] = false;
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
