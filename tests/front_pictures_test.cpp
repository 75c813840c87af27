// Renders the front end's screens with the real pictures so that a person can
// judge them: the title menu in two looks, the pages, a caption, a still and
// a wipe. Writes PPM files into CYBRANT_RENDER_DIR; skipped when that is not set.
#include "front_fixture.h"

#include "play_fixture.h"
#include "platform/testing/test_platform.h"
#include "shell/asset_loading.h"

using namespace fronttest;

namespace {

// Keeps FrontFixture's real assets, fresh settings and its hook on every presented frame.
class FrontPictures : public FrontFixture {};

TEST_F(FrontPictures, RenderTheScreens) {
    const char *env = std::getenv("CYBRANT_RENDER_DIR");
    if (!env) GTEST_SKIP() << "set CYBRANT_RENDER_DIR to write the pictures";
    std::string dir = env;
    SetDefaultImageFlags(MaskedImageFlag);
    LoadCataloguePictures();
    // At 640 by 480 and zoom 2, the composition is centred 40 rows down.
    OpenTestDisplay(640, 480);
    zoom = 2;

    EnterTitleMenu();
    for (int i = 0; i < 60; i++) RunTitleMenuFrame();
    WritePpm(dir + "/front_menu_cpc.ppm", Presented());
    // The ZX look is captured after a single frame, then switched back for the pages.
    lookZX = 1, zxVariant = 2, arcadeMode = 1, zxTint = 3;
    RunTitleMenuFrame();
    WritePpm(dir + "/front_menu_zx3.ppm", Presented());
    lookZX = 0, zxVariant = 0, arcadeMode = 0;
    while (menuFrame < 1100) RunTitleMenuFrame();
    WritePpm(dir + "/front_page_highscore.ppm", Presented());
    // Setting the counter to 2000 for one frame leads to the credits page that is written next.
    menuFrame = 2000;
    RunTitleMenuFrame();
    while (menuFrame < 1100) RunTitleMenuFrame();
    WritePpm(dir + "/front_page_credits.ppm", Presented());
    menuFrame = 100;
    RunTitleMenuFrame();
    // A tap of '5' leads to the controls page, written 100 frames after the counter reaches 1002.
    TestPressKey('5');
    TestReleaseKey('5');
    while (menuFrame < 1002) RunTitleMenuFrame();
    for (int i = 0; i < 100; i++) RunTitleMenuFrame();
    WritePpm(dir + "/front_page_controls.ppm", Presented());

    int frame = 0;
    onPresent = [&] {
        // The longer line is fully typed from frame 70, and the wipe starts just after 4000 ms, so
        // frame 260 at about 17 ms a frame falls inside it.
        if (++frame == 80) WritePpm(dir + "/front_caption.ppm", Presented());
        if (frame == 260) WritePpm(dir + "/front_caption_wipe.ppm", Presented());
    };
    ShowCaption(1);
    frame = 0;
    onPresent = [&] {
        if (++frame == 10) WritePpm(dir + "/front_still.ppm", Presented());
    };
    ShowStills(1);
    onPresent = [&] {
        // The title picture shows for about 2 s with no black before it, so frame 20 is inside it.
        if (++frame == 20) WritePpm(dir + "/front_title_picture.ppm", Presented());
    };
    frame = 0;
    ShowStills(-1);
    onPresent = nullptr;

    ResetPlayState();
    BeginLevel(1, 1);
    // The wipe frames are read back from the drawing target, not from a presented frame.
    WipeRows rows = StartWipeRows(2);
    for (int k = 1; k <= 50; k++) DrawWipeFrame(rows);
    WritePpm(dir + "/front_wipe_death.ppm", ReadBack());
    rows = StartWipeRows(0);
    for (int k = 1; k <= 20; k++) DrawWipeFrame(rows);
    WritePpm(dir + "/front_wipe_open.ppm", ReadBack());
    CloseDisplay();
}

}   // namespace
