#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include "app/FrameLoop.h"

namespace tavrin {
namespace {
struct Loop {
    FrameLoop::Frame frame;
    FrameLoop::Finish finish;
    std::function<void(bool)> pageHidden;
    bool running = false;
};
Loop& TheLoop() {
    static Loop loop;
    return loop;
}

void Tick() {
    Loop& loop = TheLoop();
    if (loop.frame()) return;
    emscripten_cancel_main_loop();
    loop.running = false;
    loop.finish();
}
}  // namespace

// Frames follow the display (requestAnimationFrame), which the browser paces and stops for hidden pages.
void FrameLoop::Run(Frame frame, Finish finish) {
    TheLoop().frame = std::move(frame);
    TheLoop().finish = std::move(finish);
    TheLoop().running = true;
    emscripten_set_main_loop(Tick, 0, 0);
}

bool FrameLoop::Running() { return TheLoop().running; }

void FrameLoop::OnPageHidden(std::function<void(bool)> handler) { TheLoop().pageHidden = std::move(handler); }

}  // namespace tavrin

// Called by the page's script (web/page.js) when the page is hidden or shown.
extern "C" EMSCRIPTEN_KEEPALIVE void tavrin_page_hidden(int hidden) {
    auto& handler = tavrin::TheLoop().pageHidden;
    if (handler) handler(hidden != 0);
}
#endif
