// Other users for the tests that run as root: a child process that acts as
// one, for the cases where another user's links and files are in play.
#pragma once

#include <cstdio>
#include <functional>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Two ordinary users (no account is needed for a user id), and a group the
// first may be put in.
enum : uid_t { Player = 65534, Other = 65533 };
enum : gid_t { SharedGroup = 65532 };

// Runs `body` in a child process as user `uid` (its own id as its group, plus
// `group` when that is given), for whom permission bits hold (root writes
// anywhere); uid 0 stays root. Gives the child's exit code, or -1 when it did
// not end normally.
inline int AsUser(uid_t uid, const std::function<int()> &body, gid_t group = 0) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && uid != 0) {
            gid_t groups[1] = {group};
            if (setgroups(group ? 1 : 0, groups) != 0 || setgid(uid) != 0 || setuid(uid) != 0) _exit(90);
        }
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
