// The game's name and version, as the window's title, the platform's messages,
// the start-up question and the opening caption write them.
#pragma once

// String literals, so that a text may be joined from them where it is written.
#define GAME_NAME    "Cybrant Classic"
#define GAME_VERSION "1.1"
