#pragma once
#include <filesystem>
#include <memory>

#include "backend/sdl/PollResult.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Input.h"

namespace tavrin {

// The desktop front end: a portrait window (or an offscreen surface), its input, and drawing the frame.
class SdlFrontEnd {
public:
    enum class Mode { Window, Offscreen };
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    SdlFrontEnd();
    ~SdlFrontEnd();
    SdlFrontEnd(const SdlFrontEnd&) = delete;
    SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

    // Window: a resizable window of the given size in points (shrunk to fit the screen). Offscreen: a
    // memory surface of that size in pixels, no display needed. False (and logged) when it cannot open.
    bool Open(Mode mode, int width = DefaultWidth, int height = DefaultHeight);
    void Close();
    bool IsOpen() const;

    // Queues this frame's pointer, key and text input; offscreen there is never any.
    PollResult PollEvents(InputQueue& input);
    // Draws the canvas letterboxed into the output and shows it.
    void Render(const DrawList& list, Color clear);
    // The last rendered frame as a PNG; a window's frame is drawn again offscreen at 540 x 960.
    bool SaveScreenshot(const std::filesystem::path& file);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// One draw list rendered offscreen and written as a PNG, without opening a front end.
bool SaveDrawListPng(const DrawList& list, Color clear, const std::filesystem::path& file,
                     int width = SdlFrontEnd::DefaultWidth, int height = SdlFrontEnd::DefaultHeight);

}  // namespace tavrin
