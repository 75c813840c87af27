// The renderer probe (renderer_probe.cpp): a child process that finds out whether the accelerated renderer is
// worth having.
#pragma once

enum { ProbeNone, ProbeAccelerated, ProbeEmulated, ProbeNoAnswer };
// Starts finding out, in a child process, whether the accelerated renderer
// is worth having; called before the video subsystem comes up. The child
// connects to the display first.
// Start-up order: the probe's fork comes before the game starts any thread
// (SDL's, the sound device's, the loading threads): the child starts SDL
// and loads libraries, which a lock held by a thread that the fork left
// behind would hang.
void StartRendererProbe();
// Whether the display answered the probe's connection (or refused it)
// within `milliseconds`; when it did not, the probe is ended and the game
// should not connect itself. True when there is no probe.
bool DisplayAnswersProbe(int milliseconds);
// The probe's answer (one of the Probe values), waited for at most a few
// seconds; the probe is ended once it has answered.
int RendererProbeAnswer();
