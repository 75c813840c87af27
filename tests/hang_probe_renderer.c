// Loaded into the game with LD_PRELOAD by a test: the accelerated renderer's
// creation never returns in a process forked from the one that loaded it
// (the game's renderer probe), as under a GL driver that hangs. The game's
// own process is not touched. Once the probe hangs, the file named by
// HANG_MARK (when set) is made, for the test to see.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

enum { kRendererAccelerated = 0x2 };   // SDL_RENDERER_ACCELERATED

static pid_t loadedIn;

__attribute__((constructor)) static void RememberProcess(void) { loadedIn = getpid(); }

void *SDL_CreateRenderer(void *window, int index, unsigned flags) {
    if (getpid() != loadedIn && (flags & kRendererAccelerated)) {
        const char *mark = getenv("HANG_MARK");
        if (mark) {
            int fd = open(mark, O_WRONLY | O_CREAT, 0644);
            if (fd >= 0) close(fd);
        }
        for (;;) pause();
    }
    void *(*create)(void *, int, unsigned) = (void *(*)(void *, int, unsigned))dlsym(RTLD_NEXT, "SDL_CreateRenderer");
    return create ? create(window, index, flags) : NULL;
}
