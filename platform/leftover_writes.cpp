// The clean-up of unfinished saves left behind by runs that ended during them.
#include "platform/platform_internal.h"

#include <cerrno>
#include <climits>
#include <dirent.h>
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
        for (int s = 1; s <= MaxFileStreams; s++) ours = ours || (gStreamUsed[s] && gStreamTemp[s] == full);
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
