// The sound services on the real platform, in a program of their own: Ogg
// Vorbis decoding of tunes encoded here, and the sound device through SDL's
// disk driver (SDL_AUDIODRIVER=disk, SDL_DISKAUDIOFILE set by the test).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/platform.h"
#include "platform/testing/test_platform.h"
#include "platform_test_helpers.h"

TEST(PlatformOgg, DecodedLengthsAfterConversion) {
    // clang-format off
    struct Case { int channels, rate, frames, expect, slack; } cases[] = {
        {2, 44100, 44100, 44100, 0},   // the tunes' format: every sample, no more
        {2, 44100, 12345, 12345, 0},
        {1, 44100, 5000, 5000, 0},
        {1, 22050, 11025, 22050, 64},
        {2, 32000, 16000, 22050, 64},
    };
    // clang-format on
    int k = 0;
    for (const Case &c : cases) {
        std::vector<unsigned char> ogg = EncodeOgg(Tone(c.channels, c.rate, c.frames, 440.0), c.channels, c.rate);
        ASSERT_FALSE(ogg.empty());
        for (int flags : {0, int(StreamSoundFlag)}) {   // decoded at load, and streamed
            TSound s = LoadBytes("test/ogg/" + std::to_string(k++) + ".ogg", ogg, flags);
            ASSERT_NE(s, 0) << c.channels << " channels at " << c.rate;
            EXPECT_NEAR(SoundLengthFrames(s), c.expect, c.slack) << c.channels << " channels at " << c.rate;
        }
    }
    static const unsigned char notOgg[] = "OggS but nothing after it";
    RegisterEmbeddedFile("test/ogg/broken.ogg", notOgg, sizeof notOgg);
    EXPECT_EQ(LoadSoundClip("incbin::test/ogg/broken.ogg", 0), 0);
}

TEST(PlatformOgg, TheToneSurvivesDecoding) {
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 4410, 441.0), 2, 44100);
    for (int flags : {int(LoopSoundFlag), LoopSoundFlag | StreamSoundFlag}) {   // decoded, and streamed
        SCOPED_TRACE(flags);
        TSound s = LoadBytes("test/ogg/tone" + std::to_string(flags) + ".ogg", ogg, flags);
        ASSERT_NE(s, 0);
        // Mixed without a device: read the channel's samples through the mixer.
        TChannel ch = AcquireChannel();
        PlayOnChannel(s, ch);
        std::vector<int16_t> out(2 * 4410);
        MixSoundFrames(out.data(), 4410);
        double energy = 0;
        int peak = 0;
        for (int16_t v : out) {
            energy += double(v) * v;
            peak = std::max(peak, std::abs(int(v)));
        }
        double rms = std::sqrt(energy / double(out.size()));
        EXPECT_NEAR(rms, 0.5 * 32767 / std::sqrt(2.0), 1500.0);
        EXPECT_LT(peak, 20000);
        EXPECT_EQ(TestChannelPosition(ch), 0);   // a looping tune of exactly 4410 frames wrapped to its start
        StopChannelPlayback(ch);
    }
}

static std::string DiskFile() {
    const char *f = std::getenv("SDL_DISKAUDIOFILE");
    return f ? f : "";
}

// The child of the death test: the real platform with the disk driver, a loud
// tone for a moment, then the orderly way out (which closes the device).
static void PlayThroughTheDevice() {
    StartPlatformServices();
    std::vector<unsigned char> wav =
        MakeWav(2, 16, 44100, 44100, [](int f, int) { return (f / 50) % 2 ? 12000 : -12000; });
    TSound s = LoadBytes("test/device/square.wav", wav, 0);
    TChannel ch = AcquireChannel();
    PlayOnChannel(s, ch);
    SleepMilliseconds(400);
    EndProgram();
}

// The child of the death test: a streamed tune through the disk driver,
// started on a fresh channel again and again while the device's thread
// decodes it.
static void PlayATuneThroughTheDevice() {
    // Encoded first: the device writes silence until the tune starts, and
    // encoding is slow in a sanitizer's build.
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 22050, 440.0), 2, 44100);
    StartPlatformServices();
    TSound tune = LoadBytes("test/device/tune.ogg", ogg, LoopSoundFlag | StreamSoundFlag);
    TChannel ch = AcquireChannel();
    CueOnChannel(tune, ch);
    ContinueChannel(ch);
    for (int i = 0; i < 6; i++) {
        SleepMilliseconds(70);
        StopChannelPlayback(ch);
        ch = AcquireChannel();
        PlayOnChannel(tune, ch);
    }
    SleepMilliseconds(300);
    EndProgram();
}

// How many samples of the disk driver's file are at least `level` loud, of how many.
static int LoudSamples(const std::string &file, int level, size_t *count) {
    FILE *fp = std::fopen(file.c_str(), "rb");
    *count = 0;
    if (!fp) return 0;
    std::vector<int16_t> samples(44100 * 4);
    *count = std::fread(samples.data(), 2, samples.size(), fp);
    std::fclose(fp);
    int loud = 0;
    for (size_t i = 0; i < *count; i++)
        if (std::abs(int(samples[i])) >= level) loud++;
    return loud;
}

// Runs the child, which plays through the disk driver and ends, and checks
// that what the driver wrote is loud.
static void ExpectTheDiskDriverToWriteIt(void (*child)()) {
    std::string file = DiskFile();
    if (file.empty()) GTEST_SKIP() << "SDL_DISKAUDIOFILE is not set";
    std::remove(file.c_str());
    EXPECT_EXIT(child(), ::testing::ExitedWithCode(0), "");
    size_t got = 0;
    int loud = LoudSamples(file, 11000, &got);
    ASSERT_GT(got, 4096u) << "the disk driver wrote nothing";
    EXPECT_GT(loud, int(got / 4)) << "the written sound is silent";
}

TEST(PlatformSoundDevice, TheDiskDriverWritesWhatTheMixerPlays) { ExpectTheDiskDriverToWriteIt(PlayThroughTheDevice); }

TEST(PlatformSoundDevice, TheDiskDriverWritesAStreamedTune) { ExpectTheDiskDriverToWriteIt(PlayATuneThroughTheDevice); }

// The child: no device to be had; the tunes play out in time, unheard.
static void PlayWithoutADevice() {
    SetApplicationTitle("Cybrant Classic");   // as the game does before its services start
    StartPlatformServices();
    std::vector<unsigned char> ogg = EncodeOgg(Tone(2, 44100, 22050, 440.0), 2, 44100);
    TSound tune = LoadBytes("test/silent/tune.ogg", ogg, LoopSoundFlag | StreamSoundFlag);
    TSound once = LoadBytes("test/silent/once.ogg", ogg, StreamSoundFlag);
    TChannel a = AcquireChannel(), b = AcquireChannel();
    PlayOnChannel(tune, a);
    PlayOnChannel(once, b);
    SleepMilliseconds(700);
    bool ok =
        IsChannelBusy(a) == 1 && TestChannelPosition(a) > 0 && IsChannelBusy(b) == 0 && TestChannelPosition(b) == 22050;
    std::exit(ok ? 0 : 3);
}

TEST(PlatformSoundDevice, WithoutADeviceTheGameSaysSoOnceAndPlaysSilent) {
    const char *was = std::getenv("SDL_AUDIODRIVER");
    std::string saved = was ? was : "";
    // No such driver: one line of the game's own.
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_EXIT(PlayWithoutADevice(), ::testing::ExitedWithCode(0),
                "^Cybrant Classic: no sound device \\([^\n]*\\), playing silent\\.\n$");
    // ALSA on a machine with or without a card: none of ALSA's own complaints.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    EXPECT_EXIT(PlayWithoutADevice(), ::testing::ExitedWithCode(0), ::testing::Not(::testing::HasSubstr("ALSA lib")));
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

// The child: a sound server that takes the connection and never answers.
// The services come up within the game's wait, silent; the game ends as
// usual with the opener still held by the server's library.
static void StartBesideAFrozenServer(const std::string &socketPath) {
    setenv("SDL_AUDIODRIVER", "pulseaudio", 1);
    setenv("PULSE_SERVER", ("unix:" + socketPath).c_str(), 1);
    SetApplicationTitle("Cybrant Classic");
    auto start = std::chrono::steady_clock::now();
    StartPlatformServices();
    auto took = std::chrono::steady_clock::now() - start;
    if (took > std::chrono::seconds(12)) std::exit(4);   // the server's own time-out is half a minute
    TChannel ch = AcquireChannel();
    PlayOnChannel(LoadBytes("test/frozen/tone.wav", MakeWav(2, 16, 44100, 4410, [](int, int) { return 1000; }), 0), ch);
    SleepMilliseconds(300);
    EndProgram();
}

TEST(PlatformSoundDevice, AServerThatNeverAnswersIsGivenUpWithinTheWait) {
    std::string dir = testing::TempDir() + "frozen-sound-" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    std::string path = dir + "/native";
    int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un addr = {};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof addr.sun_path);
    std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
    unlink(path.c_str());
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(listener, 8), 0);   // takes connections, never reads them
    EXPECT_EXIT(StartBesideAFrozenServer(path), ::testing::ExitedWithCode(0),
                "^Cybrant Classic: no sound device \\(it did not answer within 5 s\\), playing silent\\.\n$");
    close(listener);
    unlink(path.c_str());
    rmdir(dir.c_str());
}

// A tune whose samples tell its frame: the left channel the frame within a
// run of 30000, the right which run, both above 1000 so that no frame is silent.
static const int kCountedFrames = 441000;
static int CountedSample(int frame, int channel) {
    return channel == 0 ? 1000 + frame % 30000 : 1000 + frame / 30000 * 1000;
}
static int CountedFrame(int16_t left, int16_t right) { return (right - 1000) / 1000 * 30000 + (left - 1000); }

// The child: the counted tune looping through the disk driver, whose file is
// a pipe the test reads and closes for a while; the messages fetched as the
// game's loop does, for eight seconds.
static void PlayIntoAPipe() {
    SetApplicationTitle("Cybrant Classic");
    StartPlatformServices();
    TSound tune = LoadBytes("test/pipe/counted.wav", MakeWav(2, 16, 44100, kCountedFrames, CountedSample), LoopSoundFlag);
    TChannel ch = AcquireChannel();
    PlayOnChannel(tune, ch);
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    while (std::chrono::steady_clock::now() < end) {
        TakeNextEvent();
        SleepMilliseconds(10);
    }
    EndProgram();
}

// Reads the pipe until `frames` frames of sound have come, or `seconds` passed;
// the counted frames of the first and last frames of sound read.
struct PipeRead {
    int soundFrames = 0, first = -1, last = -1;
};
static PipeRead ReadSound(int fd, int frames, int seconds) {
    PipeRead got;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int16_t buf[2048];
    size_t held = 0;   // bytes of a frame cut short by the read
    while (got.soundFrames < frames && std::chrono::steady_clock::now() < end) {
        pollfd p = {fd, POLLIN, 0};
        if (poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));   // no writer: the pipe says so at once
            continue;
        }
        ssize_t n = read(fd, reinterpret_cast<char *>(buf) + held, sizeof buf - held);
        if (n <= 0) continue;
        size_t bytes = held + size_t(n);
        for (size_t i = 0; i + 4 <= bytes; i += 4) {
            int16_t l = buf[i / 2], r = buf[i / 2 + 1];
            if (l == 0 && r == 0) continue;   // silence before the tune starts
            int f = CountedFrame(l, r);
            if (got.first < 0) got.first = f;
            got.last = f;
            got.soundFrames++;
        }
        held = bytes % 4;
        if (held) std::memmove(buf, reinterpret_cast<char *>(buf) + bytes - held, held);
    }
    return got;
}

TEST(PlatformSoundDevice, ADeviceGoneIsSoughtAgainAndTheTuneGoesOnWithTheClock) {
    // The death test's child runs the test again from the top: it only plays.
    if (const char *given = std::getenv("CYBRANT_TEST_SOUND_PIPE")) {
        setenv("SDL_DISKAUDIOFILE", given, 1);
        PlayIntoAPipe();
    }
    std::string pipe = testing::TempDir() + "sound-pipe-" + std::to_string(getpid());
    unlink(pipe.c_str());
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    setenv("CYBRANT_TEST_SOUND_PIPE", pipe.c_str(), 1);
    PipeRead before, after;
    std::atomic<bool> childDone{false};
    std::thread reader([&] {
        int fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        before = ReadSound(fd, 22050, 20);
        close(fd);   // the device goes: the writer's next write fails
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        fd = open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);   // and is there again
        after = ReadSound(fd, 11025, 20);
        while (!childDone) ReadSound(fd, 1 << 30, 1);   // what is left, until the child ends
        close(fd);
    });
    const char *line = "Cybrant Classic: the sound device went away, playing silent until it is back.\n";
    EXPECT_EXIT(PlayIntoAPipe(), ::testing::ExitedWithCode(0),
                ::testing::AllOf(::testing::HasSubstr(line), ::testing::Not(::testing::ContainsRegex("went away(.|\n)*went away"))));
    childDone = true;
    reader.join();
    unsetenv("CYBRANT_TEST_SOUND_PIPE");
    unlink(pipe.c_str());
    EXPECT_GE(before.soundFrames, 22050) << "no sound through the device at first";
    ASSERT_GE(after.soundFrames, 11025) << "no sound after the device came back";
    // Back where the clock has brought it: at least the 1.5 s without the device further on.
    EXPECT_GE(after.first - before.last, 44100 * 3 / 2 - 4096) << before.last << " then " << after.first;
    EXPECT_LT(after.first, kCountedFrames);
}

// ---- the real sound device's code over a stand-in for the audio library
// Each child starts the real machine's services over the stand-in, does what
// its case says and ends with 0, or says what went wrong and ends with 1.

// Fetches the window's messages for `ms` of real time, as the game's loop does.
static void FetchFor(int ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        SleepMilliseconds(20);
        TakeNextEvent();
    }
}
// Fetches until the device in use is `device`, for at most `ms`.
static bool FetchUntilInUse(int device, int ms) {
    for (int waited = 0; waited < ms && TestSoundDeviceInUse() != device; waited += 20) {
        SleepMilliseconds(20);
        TakeNextEvent();
    }
    return TestSoundDeviceInUse() == device;
}
static void Expect(bool ok, const std::string &what) {
    if (ok) return;
    std::fprintf(stderr, "%s; asked of the library: %s\n", what.c_str(), TestSoundLibraryLog().c_str());
    std::exit(1);
}
static void StartOverStandIn() {
    SetApplicationTitle("Cybrant Classic");
    TestUseStandInSoundLibrary();
    StartPlatformServices();
}

// A device gone: closed before the next try; a try at once, then one every
// three seconds; the driver started once and kept; none after the device is back.
static void LoseAndRegainTheDevice() {
    StartOverStandIn();
    Expect(TestSoundLibraryLog() == "start open 1" && TestSoundDeviceInUse() == 1, "the device was not opened at the start");
    TestSoundLibraryAnswers(false);
    TestSoundDeviceGoesAway();
    FetchFor(5000);   // tries at 0 and 3 s
    Expect(TestSoundLibraryLog() == "start open 1 close 1 open 0 open 0", "not a try at once and one 3 s later");
    Expect(TestSoundDeviceInUse() == 0, "a device in use while none answers");
    TestSoundLibraryAnswers(true);
    Expect(FetchUntilInUse(2, 2000), "the device back was not taken up at the next try");
    FetchFor(3500);
    Expect(TestSoundLibraryLog() == "start open 1 close 1 open 0 open 0 open 2", "tries after the device was back");
    std::exit(0);
}

// No device at the start: no try afterwards, however often the messages are fetched.
static void PlayWithNoServer() {
    TestSoundLibraryAnswers(false);
    StartOverStandIn();
    FetchFor(4000);
    Expect(TestSoundLibraryLog() == "start open 0", "more than the one open at the start");
    std::exit(0);
}

// A device that answers after the start's wait: taken up when it comes.
static void AnswerAfterTheWait() {
    TestHoldSoundLibrary(true, false);
    StartOverStandIn();
    Expect(TestSoundDeviceInUse() == 0, "a device in use before it answered");
    TestHoldSoundLibrary(false, false);
    Expect(FetchUntilInUse(1, 2000), "the device that answered late was not taken up");
    std::exit(0);
}

TEST(PlatformSoundDevice, ALostDeviceIsClosedThenTriedAtOnceAndEveryThreeSecondsOnTheDriverItStartedWith) {
    EXPECT_EXIT(LoseAndRegainTheDevice(), ::testing::ExitedWithCode(0),
                "^Cybrant Classic: the sound device went away, playing silent until it is back\\.\n$");
}

TEST(PlatformSoundDevice, WithNoDeviceAtTheStartNoOtherIsSought) {
    EXPECT_EXIT(PlayWithNoServer(), ::testing::ExitedWithCode(0),
                "^Cybrant Classic: no sound device \\(no server\\), playing silent\\.\n$");
}

TEST(PlatformSoundDevice, ADeviceThatAnswersAfterTheWaitIsTakenUp) {
    EXPECT_EXIT(AnswerAfterTheWait(), ::testing::ExitedWithCode(0),
                "^Cybrant Classic: no sound device \\(it did not answer within 5 s\\), playing silent\\.\n$");
}

// The end, with the library held: the game ends within the close's bound
// (the exit handler below checks the time taken), status 0.
static std::chrono::steady_clock::time_point endAskedAt;
static void CheckTheEndsTime() {
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - endAskedAt);
    if (took.count() > 2500) {
        std::fprintf(stderr, "the end took %d ms\n", int(took.count()));
        _exit(5);
    }
}
static void EndWhileHeld(bool opens, bool closes) {
    StartOverStandIn();
    if (opens) {   // a retry held in the library
        TestHoldSoundLibrary(true, false);
        TestSoundDeviceGoesAway();
        FetchFor(200);
        Expect(TestSoundLibraryLog() == "start open 1 close 1", "the retry did not begin");
    }
    TestHoldSoundLibrary(opens, closes);
    std::atexit(CheckTheEndsTime);
    endAskedAt = std::chrono::steady_clock::now();
    EndProgram();
}

TEST(PlatformSoundDevice, TheEndWaitsForTheSoundLibraryAtMostAboutASecond) {
    // clang-format off
    struct Case { const char *what; bool opens, closes; } cases[] = {
        {"an opener held", true, false},
        {"the device's close held", false, true},
    };
    // clang-format on
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(EndWhileHeld(c.opens, c.closes), ::testing::ExitedWithCode(0), "");
    }
}

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    return RUN_ALL_TESTS();
}
