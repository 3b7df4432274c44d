/*
 * Builds SDL events by hand, runs them through one EventTranslator and checks what lands in the
 * input queue and the poll result. The fixture fixes the window geometry first, since pointer
 * positions are scaled by it. Translator, queue and result live for a whole test, so a held press
 * or a pause carries over from one Feed to the next and the output piles up until a test clears
 * it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "backend/sdl/EventTranslator.h"

namespace tavrin {
namespace {

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Motion and button events use different members of the SDL_Event union, so the coordinates go
// into the one that matches the type. Passing SDL_TOUCH_MOUSEID as which marks the event as SDL's
// mouse copy of a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Finger positions are fractions of the window, not points: 0.25, 1.0 becomes canvas 270, 1920.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // strncpy fills what a short string leaves with zeros, so the text is terminated.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    return e;
}

SDL_Event Key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event Type(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

// A 540 x 960 point window on a 2x HiDPI output: one window point is two canvas units.
struct Translator : ::testing::Test {
    EventTranslator translator;
    InputQueue input;
    PollResult result;
    void SetUp() override { translator.SetGeometry(540, 960, 1080, 1920); }
    void Feed(std::initializer_list<SDL_Event> events) {
        for (const auto& e : events) translator.Translate(e, input, result);
    }
    // The array has a fixed size, and just its first pauseChangeCount entries were reported.
    std::vector<bool> PauseChanges() const {
        return std::vector<bool>(result.pauseChanges.begin(), result.pauseChanges.begin() + result.pauseChangeCount);
    }
};

// Five events give three: the motions before the press and after the release are dropped.
// Positions double, so 280, 500 arrives as 560, 1000.
TEST_F(Translator, MousePressDragReleaseInCanvasUnits) {
    Feed({Mouse(SDL_MOUSEMOTION, 5, 5), Mouse(SDL_MOUSEBUTTONDOWN, 270, 480), Mouse(SDL_MOUSEMOTION, 280, 500),
          Mouse(SDL_MOUSEBUTTONUP, 300, 510), Mouse(SDL_MOUSEMOTION, 1, 1)});
    auto& events = input.Events();
    ASSERT_EQ(events.size(), 3u);  // moves without a press are not reported
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].position, Vec2(540, 960));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[1].position, Vec2(560, 1000));
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[2].position, Vec2(600, 1020));
    EXPECT_EQ(events[2].pointerId, 0);
}

// Six events give four: the mouse copy of the first touch and the motion of finger 77 after it was
// lifted leave nothing.
TEST_F(Translator, TouchesAreSeparatePointersAndTheirMouseCopiesAreDropped) {
    Feed({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_TOUCH_MOUSEID),
          Finger(SDL_FINGERDOWN, 91, 0.25f, 1.0f), Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f),
          Finger(SDL_FINGERUP, 77, 0.5f, 0.25f), Finger(SDL_FINGERMOTION, 77, 0.1f, 0.1f)});
    auto& events = input.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].position, Vec2(540, 960));
    EXPECT_EQ(events[1].position, Vec2(270, 1920));
    EXPECT_NE(events[0].pointerId, events[1].pointerId);
    EXPECT_NE(events[0].pointerId, 0);  // 0 is the mouse
    EXPECT_EQ(events[2].type, InputEvent::Type::PointerMove);
    EXPECT_EQ(events[3].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[3].pointerId, events[0].pointerId);
}

// Minimising pauses, and going to the background while already paused adds no second entry. The
// three events that bring the window back give a single false between them, and the last event
// pauses again.
TEST_F(Translator, MinimiseAndBackgroundPauseButFocusLossDoesNot) {
    Feed({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Type(SDL_APP_WILLENTERBACKGROUND),
          Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_RESTORED), Type(SDL_APP_DIDENTERFOREGROUND),
          Type(SDL_APP_WILLENTERBACKGROUND)});
    EXPECT_EQ(PauseChanges(), (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(translator.Paused());
    EXPECT_FALSE(result.quit);
}

// Nine round trips and one more minimise make 19 changes in a single result. However many are
// kept, the last entry must still say paused, because that is how the window ends up.
TEST_F(Translator, ManyPauseChangesInOnePollKeepTheFinalState) {
    for (int i = 0; i < 9; ++i) Feed({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)});
    Feed({Window(SDL_WINDOWEVENT_MINIMIZED)});
    ASSERT_GT(result.pauseChangeCount, 0);
    EXPECT_LE(result.pauseChangeCount, PollResult::MaxPauseChanges);
    EXPECT_TRUE(result.pauseChanges[0]);
    EXPECT_TRUE(result.pauseChanges[static_cast<size_t>(result.pauseChangeCount - 1)]);
}

TEST_F(Translator, WindowCloseAndQuitRequestQuit) {
    Feed({Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(result.quit);
    // Cleared so that the second check can pass through SDL_QUIT alone.
    result = {};
    Feed({Type(SDL_QUIT)});
    EXPECT_TRUE(result.quit);
}

TEST_F(Translator, TextArrivesAsUtf8AndEditingKeysAsKeys) {
    // SDLK_a yields no event because letters arrive as text, so five inputs give four events, in
    // the order they were fed.
    Feed({Text("Ș"), Text("ă"), Key(SDLK_KP_ENTER), Key(SDLK_BACKSPACE), Key(SDLK_a)});
    auto& events = input.Events();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].text, "\xC8\x98");
    EXPECT_EQ(events[1].text, "\xC4\x83");
    EXPECT_EQ(events[2].key, KeyCode::Enter);
    EXPECT_EQ(events[3].key, KeyCode::Backspace);
}

}  // namespace
}  // namespace tavrin
