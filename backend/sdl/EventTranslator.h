#pragma once
#include <SDL.h>

#include <array>

#include "backend/sdl/PollResult.h"
#include "engine/ui/Input.h"

namespace tavrin {

// Turns SDL events into engine input in canvas units and into quit and pause notices.
class EventTranslator {
public:
    static constexpr int MaxFingers = 10;

    // Window size in points and output size in pixels; pointers are mapped through the letterbox of the output.
    void SetGeometry(int windowWidth, int windowHeight, int outputWidth, int outputHeight);
    void Translate(const SDL_Event& event, InputQueue& input, PollResult& result);
    bool Paused() const { return _paused; }

private:
    void OnWindow(const SDL_WindowEvent& event, PollResult& result);
    void SetPaused(bool paused, PollResult& result);
    void OnMouseButton(const SDL_MouseButtonEvent& event, InputQueue& input);
    void OnMouseMotion(const SDL_MouseMotionEvent& event, InputQueue& input);
    void OnWheel(const SDL_MouseWheelEvent& event, InputQueue& input);
    void OnFinger(const SDL_TouchFingerEvent& event, InputQueue& input);
    void OnKey(const SDL_KeyboardEvent& event, InputQueue& input);
    int FingerSlot(SDL_FingerID finger) const;
    int ClaimFingerSlot(SDL_FingerID finger);
    Vec2 WindowToCanvas(Vec2 windowPoint) const;

    int _windowWidth = 540, _windowHeight = 960;
    int _outputWidth = 540, _outputHeight = 960;
    bool _paused = false;
    bool _mouseDown = false;
    std::array<SDL_FingerID, MaxFingers> _fingers{};
    std::array<bool, MaxFingers> _fingerDown{};
};

}  // namespace tavrin
