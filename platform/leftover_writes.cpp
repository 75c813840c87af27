// The clean-up of unfinished saves left behind by runs that ended during them.
#include "platform/files.h"
#include "platform/platform.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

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
// exactly the name a save of it by that process with that serial makes
// (base + ".new" + process id + "-" + serial, or its shortened form where that
// is longer than the folder's names may be).
static bool IsOurTempName(const std::string &name, const std::string &base, long limit, pid_t *writer) {
    size_t mark = name.rfind(kTempMark);
    if (mark == std::string::npos) return false;
    std::string rest = name.substr(mark + sizeof kTempMark - 1);
    size_t dash = rest.find('-');
    if (dash == std::string::npos) return false;
    unsigned long long pid = 0, serial = 0;
    if (!PlainDecimal(rest.substr(0, dash), INT_MAX, &pid) || pid == 0) return false;
    if (!PlainDecimal(rest.substr(dash + 1), UINT_MAX, &serial)) return false;
    if (name != TempNameFor(base, long(pid), serial, limit)) return false;
    *writer = pid_t(pid);
    return true;
}

// Whether two descriptors are of the same folder.
static bool SameFolder(int a, int b) {
    struct stat sa, sb;
    return fstat(a, &sa) == 0 && fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

int RemoveLeftoverWrites(const std::string &path) {
    if (path.find("::") != std::string::npos) return 0;
    FileTarget target;
    if (!FindFileTarget(path, &target)) return 0;   // a link not followed: nothing of ours lies beyond it
    // Ours are our own files, or the settings file owner's: a save gives its
    // unfinished file the owner of the file it replaces.
    uid_t keeper = target.exists ? target.st.st_uid : geteuid();
    long limit = NameLimit(target.folder);
    int listing = openat(target.folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = listing < 0 ? nullptr : fdopendir(listing);
    if (!dir) {
        if (listing >= 0) close(listing);
        ReleaseFileTarget(&target);
        return 0;
    }
    int removed = 0;
    while (dirent *e = readdir(dir)) {
        pid_t writer = 0;
        std::string name = e->d_name;
        if (!IsOurTempName(name, target.name, limit, &writer)) continue;
        bool ours = false;   // one of this run's own streams, still being written
        for (int s = 1; s <= MaxFileStreams; s++)
            ours = ours || (gStreamUsed[s] && gStreamTemp[s] == name && SameFolder(gStreamFolder[s], target.folder));
        if (ours) continue;
        // A game still running may be saving right now; only a finished run's file is stale.
        if (writer != getpid() && !(kill(writer, 0) != 0 && errno == ESRCH)) continue;
        struct stat st;
        if (fstatat(target.folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;                                                           // never a link or a folder
        if (st.st_uid != geteuid() && st.st_uid != keeper) continue;           // another user's, whatever its name
        if (unlinkat(target.folder, name.c_str(), 0) == 0) removed++;
    }
    closedir(dir);
    ReleaseFileTarget(&target);
    return removed;
}
