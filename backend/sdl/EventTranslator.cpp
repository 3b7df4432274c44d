/*
 * Sorts SDL events into pointer, scroll, key and text input for the queue, and quit and pause
 * notices for the poll result. Pointer positions pass from window points through output pixels to
 * canvas units, so SetGeometry has to follow size changes or presses land in the wrong place. The
 * paused flag, the mouse button state and the finger table live on between events; they filter out
 * repeats and keep a touch on one pointer id from press to release.
 */
#include "backend/sdl/EventTranslator.h"

#include "backend/sdl/KeyMap.h"
#include "backend/sdl/Letterbox.h"
#include "backend/sdl/SdlLibraries.h"

namespace tavrin {
namespace {
// Fingers use their slot plus one, so their ids 1 to 10 never meet the mouse's 0.
constexpr int MousePointer = 0;

Vec2 Point(Sint32 x, Sint32 y) { return {static_cast<float>(x), static_cast<float>(y)}; }
}  // namespace

void EventTranslator::SetGeometry(int windowWidth, int windowHeight, int outputWidth, int outputHeight) {
    _windowWidth = windowWidth;
    _windowHeight = windowHeight;
    _outputWidth = outputWidth;
    _outputHeight = outputHeight;
}

void EventTranslator::Translate(const SDL_Event& event, InputQueue& input, PollResult& result) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: result.quit = true; break;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true, result); break;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false, result); break;
        case SDL_WINDOWEVENT: OnWindow(event.window, result); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: OnMouseButton(event.button, input); break;
        case SDL_MOUSEMOTION: OnMouseMotion(event.motion, input); break;
        case SDL_MOUSEWHEEL: OnWheel(event.wheel, input); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: OnFinger(event.tfinger, input); break;
        case SDL_KEYDOWN: OnKey(event.key, input); break;
        case SDL_TEXTINPUT: input.Text(event.text.text); break;
        default: break;
    }
}

// Losing focus is not a pause: only leaving the screen (minimised, sent to the background) is.
void EventTranslator::OnWindow(const SDL_WindowEvent& event, PollResult& result) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: result.quit = true; break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true, result); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false, result); break;
        default: break;
    }
}

void EventTranslator::SetPaused(bool paused, PollResult& result) {
    // Minimising and going to the background can both be reported for one departure. Only a real
    // change passes, which keeps neighbouring entries in PollResult different, as AddPauseChange
    // relies on.
    if (paused == _paused) return;
    _paused = paused;
    result.AddPauseChange(paused);
}

void EventTranslator::OnMouseButton(const SDL_MouseButtonEvent& event, InputQueue& input) {
    // Touches arrive as finger events too; the mouse copies SDL makes of them would press twice.
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    Vec2 p = WindowToCanvas(Point(event.x, event.y));
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // A second press, or a release with no press before it, ends here, so mouse downs and ups
    // reach the queue in strict alternation.
    if (down == _mouseDown) return;
    _mouseDown = down;
    if (down) {
        input.PointerDown(p, MousePointer);
    } else {
        input.PointerUp(p, MousePointer);
    }
}

void EventTranslator::OnMouseMotion(const SDL_MouseMotionEvent& event, InputQueue& input) {
    // Motion counts only while the button is held; plain hovering queues nothing.
    if (event.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
    input.PointerMove(WindowToCanvas(Point(event.x, event.y)), MousePointer);
}

void EventTranslator::OnWheel(const SDL_MouseWheelEvent& event, InputQueue& input) {
    if (event.which == SDL_TOUCH_MOUSEID) return;
    // SDL reports the opposite sign for a flipped wheel, so negating it gives one scroll direction
    // for both settings.
    float amount = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    InputEvent e;
    e.type = InputEvent::Type::Scroll;
    e.pointerId = MousePointer;
    e.position = WindowToCanvas(Point(event.mouseX, event.mouseY));
    e.scrollY = amount;
    input.Push(std::move(e));
}

void EventTranslator::OnFinger(const SDL_TouchFingerEvent& event, InputQueue& input) {
    // Only a press may take a slot. Motion or release of a finger without one, such as an eleventh
    // touch, gets -1 and is dropped.
    int slot = event.type == SDL_FINGERDOWN ? ClaimFingerSlot(event.fingerId) : FingerSlot(event.fingerId);
    if (slot < 0) return;
    // SDL gives finger positions as fractions of the window: 0.5 in a window 540 wide is point
    // 270.
    Vec2 p = WindowToCanvas({event.x * static_cast<float>(_windowWidth), event.y * static_cast<float>(_windowHeight)});
    int pointer = slot + 1;
    if (event.type == SDL_FINGERDOWN) {
        input.PointerDown(p, pointer);
    } else if (event.type == SDL_FINGERMOTION) {
        input.PointerMove(p, pointer);
    } else {
        // Frees the slot, so a later touch may get the same pointer id.
        _fingerDown[static_cast<size_t>(slot)] = false;
        input.PointerUp(p, pointer);
    }
}

void EventTranslator::OnKey(const SDL_KeyboardEvent& event, InputQueue& input) {
    KeyCode key = TranslateKey(event.keysym.sym);
    // Repeats SDL sends for a held key are queued too; typed characters come separately through
    // SDL_TEXTINPUT.
    if (key != KeyCode::Unknown) input.Key(key);
}

int EventTranslator::FingerSlot(SDL_FingerID finger) const {
    for (int i = 0; i < MaxFingers; ++i) {
        if (_fingerDown[static_cast<size_t>(i)] && _fingers[static_cast<size_t>(i)] == finger) return i;
    }
    return -1;
}

// Fingers beyond the table are ignored rather than sharing a pointer id with another finger.
int EventTranslator::ClaimFingerSlot(SDL_FingerID finger) {
    // A finger that is already down cannot claim a second slot, which its release would leave
    // occupied.
    if (FingerSlot(finger) >= 0) return -1;
    for (int i = 0; i < MaxFingers; ++i) {
        auto slot = static_cast<size_t>(i);
        // The lowest free slot wins: with slots 0 and 2 in use, the next finger gets slot 1 and so
        // pointer 2.
        if (_fingerDown[slot]) continue;
        _fingerDown[slot] = true;
        _fingers[slot] = finger;
        return i;
    }
    return -1;
}

Vec2 EventTranslator::WindowToCanvas(Vec2 windowPoint) const {
    Vec2 output = WindowToOutput(windowPoint, _windowWidth, _windowHeight, _outputWidth, _outputHeight);
    // Uses the same Fit as the renderer, so a press matches what is drawn there while both see the
    // same output size. Nothing is clamped: a point on a bar gives a position outside the canvas.
    return Letterbox::Fit(_outputWidth, _outputHeight).OutputToCanvas(output);
}

}  // namespace tavrin
