// The store of files compiled into the program, opened by "incbin::" names, and a resource's bytes.
#include "platform/files.h"
#include "platform/platform.h"

#include <cstdio>
#include <mutex>
#include <strings.h>
#include <unordered_map>

// The entries, oldest first; a name is there at most once, so a lookup by
// name finds the same entry as a walk from the newest to the oldest.
static std::vector<const unsigned char *> storeData;
static std::vector<uint32_t> storeSize;
static std::unordered_map<std::string, int> storeIndex;
static std::mutex storeLock;

int RegisterEmbeddedFile(const char *name, const unsigned char *data, uint32_t size) {
    if (!name) return 0;
    std::lock_guard<std::mutex> hold(storeLock);
    std::string key(name);
    if (storeIndex.count(key)) return 0;
    storeIndex[key] = int(storeData.size());   // the store keeps its own copy of the name
    storeData.push_back(data);
    storeSize.push_back(size);
    return 1;
}

// "incbin::name": the scheme is compared without regard to case, the name exactly.
static bool SplitIncbinName(const std::string &resourceName, std::string *name) {
    size_t sep = resourceName.find("::");
    if (sep == std::string::npos || sep != 6) return false;
    if (strncasecmp(resourceName.c_str(), "incbin", 6) != 0) return false;
    *name = resourceName.substr(sep + 2);
    return true;
}

int FindEmbeddedFile(const std::string &resourceName, const unsigned char **data, uint32_t *size) {
    std::string name;
    if (!SplitIncbinName(resourceName, &name)) return 0;
    std::lock_guard<std::mutex> hold(storeLock);
    auto it = storeIndex.find(name);
    if (it == storeIndex.end()) return 0;
    if (data) *data = storeData[size_t(it->second)];
    if (size) *size = storeSize[size_t(it->second)];
    return 1;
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
