// The window's messages and the input, as the platform's files share them.
#pragma once

#include <SDL.h>

// ---- events (events.cpp)
// Handles pending window messages: input, focus, window close; counts timer
// ticks. PresentFrame calls it once a frame, and the clearing of input.
void PumpPlatformEvents();
// Every input query, event poll and timer wait calls this first: it counts
// the timer ticks, and handles the messages only when they were last handled
// kPumpIntervalMs or more ago.
void RefreshPlatformEvents();
enum { kPumpIntervalMs = 10 };
void QueueEvent(int code);
extern int gEventPumpCount;   // fetches of the window's messages so far

// ---- input (input.cpp)
void KeyWentDown(int vk);
void KeyWentUp(int vk);
void ForgetKeyStates();   // held keys and press counts: the window lost the focus
void AddTypedChar(int c);
void HandleJoystickEvent(const SDL_Event &ev);
void OpenJoysticks();
void CloseJoysticks();
int VirtualKeyForSdl(const SDL_Keysym &sym);
enum { MaxJoyPorts = 8 };
// The sticks that SDL finds at the start, each given a port.
void OpenMachineJoysticks();
// Every port let go of and emptied.
void ForgetAllPorts();
void JoyButtonChanged(int port, int button, bool down);
