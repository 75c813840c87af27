// Start-up: from the platform services to the main loop.
#pragma once

// The program's entry: start-up, then the main loop; never returns.
void RunGame();
// The defaults given after loading, before the first title menu: the sound
// option, one player in MOVIE mode, the flip mode and both players' controls.
void GiveDefaults();
