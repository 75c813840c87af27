// Cybrant Classic.
#include "shell/startup.h"

int main() {
    RunGame();
    return 0;
}
