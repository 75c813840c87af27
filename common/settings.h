// The display and control settings, and the settings file "config.txt".
#pragma once

#include <string>

#include "common/look.h"   // the look, which the settings file keeps

// DisplaySettings
extern int windowWidth, windowHeight;
extern int fullScreenWidth, fullScreenHeight;
extern int zoom;       // 1..10
extern int flipMode;   // 1 wait for the vertical blank, -1 paced

// ControlSettings
enum ControlScheme { KeysQaop = 0, KeysCursor = 1, Joystick = 2, DemoPlayback = 3 };
extern int controlScheme[2];
extern int joyPort[2];
extern int savedControlScheme;
extern int joyCount;   // the joysticks found at start-up, whose ports the controls page steps through

// The settings file, beside the program.
inline constexpr const char *kConfigFileName = "config.txt";
// The window and full-screen size before the file is read, and the one a
// missing, unreadable or unusable size falls back to.
inline constexpr int kDefaultDisplayWidth = 640;
inline constexpr int kDefaultDisplayHeight = 480;
// The refresh rate the display is opened at, and the one whose modes the file lists.
inline constexpr int kDisplayHertz = 60;

// 1 when the file was written whole; 0 when it could not be (the old one, if
// any, stays as it was).
int WriteConfigFile();

// The size rule of one lower-cased settings line.
int ConfigLineWidth(const std::string &line);
int ConfigLineHeight(const std::string &line);
// The window and full-screen sizes and the look from the file's first three
// lines, unchecked; the defaults and CPC when there is no file.
void ReadConfigFile();

// A display mode of that size exists at any depth and rate.
int DisplaySizeExists(int width, int height);
