// Files, as the platform's files share them: paths, resources, streams and the safe save.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <vector>

// ---- file paths (file_paths.cpp)
// A plain name (no folder) resolved in the program's folder or CYBRANT_HOME.
std::string ResolvePath(const std::string &path);
// Where a read or a write of a path goes, found one name at a time on open
// descriptors, through trusted links only (our own or root's): the folder
// (open for looking at only), the name in it, and the file there when there is
// one (its descriptor and what it was found to be).
struct FileTarget {
    int folder = -1;
    std::string name;
    std::string shown;   // the path followed to it, for the lines that say where
    bool exists = false;
    struct stat st = {};
    int file = -1;
    bool refused = false;   // a link of another user's was met, and not followed
};
// The target of `path`, resolved as a plain name is; false, with
// gFileProblem, when it cannot be reached or is refused. A target found is
// released after.
bool FindFileTarget(const std::string &path, FileTarget *target);
void ReleaseFileTarget(FileTarget *target);

// ---- resources (embedded_store.cpp)
// The bytes of "incbin::name" or a plain file; false when there is none.
bool ReadResourceBytes(const std::string &name, std::vector<unsigned char> &owned, const unsigned char **data,
                       size_t *size);

// ---- file streams (file_streams.cpp)
enum { MaxFileStreams = 64 };
// Stream slots; a slot is free when it has neither a file nor memory.
extern FILE *gStreamFile[MaxFileStreams + 1];
extern const unsigned char *gStreamData[MaxFileStreams + 1];
extern bool gStreamUsed[MaxFileStreams + 1];
// A stream being written goes to a file of its own beside the one named, which
// replaces that one only when all of it is written: a run killed half-way
// leaves the old file as it was. Both are names in the stream's folder
// (gStreamFolder).
extern std::string gStreamTemp[MaxFileStreams + 1];
extern std::string gStreamTarget[MaxFileStreams + 1];
// Where the folder may not be written but the file may (a game installed in a
// system folder with one writable settings file), there is no room for a file
// beside it: the stream gathers its bytes in memory and the close writes them
// over the file itself, all at once.
extern bool gStreamInPlace[MaxFileStreams + 1];
extern int gStreamInPlaceFd[MaxFileStreams + 1];
extern char *gStreamBuffer[MaxFileStreams + 1];
extern size_t gStreamBufferSize[MaxFileStreams + 1];
extern std::string gFileProblem;   // why the last open or close failed
// A free slot of the table, 0 when all are taken.
int FreeStreamSlot();
// Opens a plain file for reading; anything else is refused without blocking.
FILE *OpenPlainFileForReading(const std::string &path);

// ---- the safe save (file_save.cpp)
inline constexpr char kTempMark[] = ".new";   // target + ".new" + pid + "-" + serial
// The folder of a stream's new file, held open from the open to the close:
// the new file is made, and takes the old one's place, in that folder.
extern int gStreamFolder[MaxFileStreams + 1];
// The longest name the folder may hold, and the name of an unfinished write
// of `base` by process `pid`: base + ".new" + pid + "-" + serial, or as much of
// the start of base as fits in front of the rest.
long NameLimit(int folder);
std::string TempNameFor(const std::string &base, long pid, unsigned long serial, long limit);
// The gathered bytes of an in-place write over the old ones, then on the disk.
bool WriteInPlace(int fd, const char *data, size_t size);
// A stream's new file, `written` whole, put in the old one's place, or
// removed when it was not; the folder is let go. False when it did not take
// the old one's place.
bool FinishReplacement(int stream, bool written);
