#pragma once
#include <functional>

namespace tavrin {

// Runs the window's frames. On the desktop a paced loop on this thread that returns when it is over; in
// the browser the page calls each frame back from its display timer, so Run returns at once and whoever
// owns the frames must outlive it.
class FrameLoop {
public:
    using Frame = std::function<bool()>;  // false ends the loop
    using Finish = std::function<void()>;

    static void Run(Frame frame, Finish finish);
    // True while frames are still to come after Run has returned (the browser).
    static bool Running();
    // The browser runs no frame while the page is hidden, and may close it then: the handler hears of it at
    // once (true: hidden, false: shown again). The desktop reports leaving the screen through its events.
    static void OnPageHidden(std::function<void(bool hidden)> handler);
};

}  // namespace tavrin
