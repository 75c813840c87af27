// The play loop fetches the window's messages a few times a pass, however many
// keys and sticks the pass asks about.
#include "tests/flow_stand_ins.h"

#include "common/settings.h"
#include "shell/play_loop.h"
#include "platform/testing/test_platform.h"

namespace {

using namespace flowtest;

int pumpsAtDraw5, presentsAtDraw5, pumpsAtDraw25, presentsAtDraw25;

// Each play step asks about the keys and sticks the way the controls do.
void AskLikeTheControls(int) {
    for (int k = 0; k < 12; k++) IsKeyHeld('A' + k);
    for (int p = 0; p < 2; p++) {
        ReadJoyAxisX(p);
        ReadJoyAxisY(p);
        IsJoyButtonHeld(0, p);
        TakeJoyButtonPresses(1, p);
    }
    TakeKeyPresses(VK_RETURN);
}

void CountBetweenDraws(int draw) {
    if (draw == 5) {
        pumpsAtDraw5 = TestEventPumpCount();
        presentsAtDraw5 = TestPresentCount();
    }
    if (draw == 25) {
        pumpsAtDraw25 = TestEventPumpCount();
        presentsAtDraw25 = TestPresentCount();
        PressKey(VK_ESCAPE);
    }
}

class PlayLoopPumps : public FlowFixture {
protected:
    int savedWidth = 0, savedHeight = 0;
    void SetUp() override {
        FlowFixture::SetUp();
        savedWidth = DisplayWidth();
        savedHeight = DisplayHeight();
        OpenDisplay(640, 480, 0, 60);
        soundOption = FxOnly;
    }
    void TearDown() override {
        if (savedWidth > 0)
            OpenDisplay(savedWidth, savedHeight, 0, 60);
        else
            CloseDisplay();
        FlowFixture::TearDown();
    }
};

TEST_F(PlayLoopPumps, AtMostThreeFetchesAPassWhateverTheQueries) {
    onTick = AskLikeTheControls;
    onDraw = CountBetweenDraws;
    struct Case {
        const char *what;
        int flip;
    } cases[] = {{"waiting for the blank", 1}, {"unsynced", 0}, {"paced", -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        flipMode = c.flip;
        gameState = Playing;
        draws = 0;
        pumpsAtDraw25 = presentsAtDraw25 = -1;
        PlayLevel();
        ASSERT_EQ(presentsAtDraw25 - presentsAtDraw5, 20);
        int pumps = pumpsAtDraw25 - pumpsAtDraw5;
        EXPECT_GE(pumps, 20);   // every pass still fetches
        EXPECT_LE(pumps, 3 * 20);
        EXPECT_EQ(gameState, QuitToTitle);   // the Escape pressed during play was seen
        ClearKeyboardInput();
    }
}

}   // namespace
