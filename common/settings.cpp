// The display and control settings, and the settings file "config.txt".
#include "common/settings.h"

#include "common/look.h"
#include "platform/platform.h"

// These are placeholders until ReadConfigFile runs, and it resets them to 640 by 480 before it
// reads.
int windowWidth = kDefaultDisplayWidth, windowHeight = kDefaultDisplayHeight;
int fullScreenWidth = kDefaultDisplayWidth, fullScreenHeight = kDefaultDisplayHeight;
int zoom = 2;
int flipMode;

int controlScheme[2];
int joyPort[2];
int savedControlScheme;
int joyCount;

int DisplaySizeExists(int width, int height) {
    // Zero or negative sizes are refused without asking the platform.
    if (width < 1 || height < 1) return 0;
    return DisplayModeAvailable(width, height, 0, 0);
}

static std::string SizeText(int width, int height) { return IntToText(width) + "x" + IntToText(height); }

int WriteConfigFile() {
    std::vector<TGraphicsMode> modes = ListDisplayModes();
    // Only when there is no settings file yet, the full-screen size becomes the last 60 Hz mode in
    // the list, falling back to 640 by 480 when that size is not available.
    if (PathKind(kConfigFileName) == 0) {
        for (const TGraphicsMode &m : modes)
            if (m.hertz == kDisplayHertz) {
                fullScreenWidth = m.width;
                fullScreenHeight = m.height;
            }
        if (!DisplaySizeExists(fullScreenWidth, fullScreenHeight)) {
            fullScreenWidth = kDefaultDisplayWidth;
            fullScreenHeight = kDefaultDisplayHeight;
        }
    }
    TStream out = OpenForWriting(kConfigFileName);
    WriteTextLine(out, SizeText(windowWidth, windowHeight));
    WriteTextLine(out, SizeText(fullScreenWidth, fullScreenHeight));
    WriteTextLine(out, PathKind("zx.txt") == 1 ? "ZX" : lookZX == 0 ? "CPC" : "ZX");
    WriteTextLine(out, "");
    WriteTextLine(out, "Graphics modes found...");
    WriteTextLine(out, "");
    for (const TGraphicsMode &m : modes)
        if (m.hertz == kDisplayHertz) WriteTextLine(out, SizeText(m.width, m.height));
    WriteTextLine(out, "");
    std::string defaultSize = SizeText(kDefaultDisplayWidth, kDefaultDisplayHeight);
    WriteTextLine(out, "Line 1 = window resoloution      - default " + defaultSize);
    WriteTextLine(out, "Line 2 = full screen resoloution - default " + defaultSize);
    WriteTextLine(out, "Line 3 = ZX or CPC graphics");
    WriteTextLine(out, "");
    WriteTextLine(out, "Delete file to refresh list, game will create new file.");
    // The result is whatever closing the stream reports.
    return CloseFileStream(out);
}

// Width: the first four characters, or three when the fourth is the "x".
int ConfigLineWidth(const std::string &line) {
    // "640x480" gives "640x", which is cut to "640"; "1920x1080" keeps "1920".
    std::string text = LeadingChars(line, 4);
    if (text.size() == 4 && text[3] == 'x') text = LeadingChars(line, 3);
    return TextToInt(text);
}

// Height: the last four characters, or three when the first of them is the "x".
int ConfigLineHeight(const std::string &line) {
    // "640x480" ends in "x480", which is cut to "480"; "1920x1080" gives "1080".
    std::string text = TrailingChars(line, 4);
    if (text.size() == 4 && text[0] == 'x') text = TrailingChars(line, 3);
    return TextToInt(text);
}

static std::string LowerCase(std::string text) {
    for (char &c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

void ReadConfigFile() {
    windowWidth = kDefaultDisplayWidth;
    windowHeight = kDefaultDisplayHeight;
    fullScreenWidth = kDefaultDisplayWidth;
    fullScreenHeight = kDefaultDisplayHeight;
    lookZX = 0;
    // The file is read only when the path is of kind 1; any other kind keeps the defaults above.
    if (PathKind(kConfigFileName) == 1) {
        TStream in = OpenForReading(kConfigFileName);
        // Lower-casing makes the "ZX" that WriteConfigFile writes compare equal to "zx", and lets
        // the "x" of a size match either way.
        std::string line1 = LowerCase(ReadTextLine(in));
        std::string line2 = LowerCase(ReadTextLine(in));
        std::string line3 = LowerCase(ReadTextLine(in));
        CloseFileStream(in);
        windowWidth = ConfigLineWidth(line1);
        windowHeight = ConfigLineHeight(line1);
        fullScreenWidth = ConfigLineWidth(line2);
        fullScreenHeight = ConfigLineHeight(line2);
        // Any third line other than zx means CPC.
        lookZX = line3 == "zx" ? 1 : 0;
    }
}
