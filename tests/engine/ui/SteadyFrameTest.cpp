/*
 * Proves that a UI frame in which nothing changes makes no heap allocation. The global operator
 * new is replaced for the whole test binary and counts only while g_counting is set, so the test
 * warms up the scene, opens the window around ten frames, closes it and reads the count.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "tests/engine/ui/UiTestSupport.h"

// Counts heap allocations of this test binary while a window is open.
namespace {
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for exhaustion, so at least one byte is
    // requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory now comes from malloc, so both forms of delete have to hand it to free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tavrin::test {
namespace {

TEST_F(UiFixture, SteadyFrameAllocatesNothing) {
    GameObject& panel = Box(root, "Panel", {0, 0}, {900, 1500});
    panel.AddComponent<CanvasGroup>().alpha = 0.9f;
    panel.AddComponent<Image>().SetCornerRadius(24);
    GameObject& list = Box(panel, "List", {0, 0}, {800, 1200});
    list.AddComponent<RectMask>();
    for (int i = 0; i < 12; ++i) {
        // The last row is centred at 500 - 1100 = -600, on the lower edge of the list, so the mask
        // has something to cut.
        Image& row = ImageBox(list, "Row", {0, 500.0f - 100.0f * static_cast<float>(i)}, {760, 90});
        row.Owner().AddComponent<Button>();
        Text& label = Box(row.Owner(), "Label", {0, 0}, {700, 80}).AddComponent<Text>();
        label.SetText("<color=#FDC24F>Nivel</color> " + std::to_string(i + 1) + " ȘȚĂÂÎ");
    }
    for (int i = 0; i < 3; ++i) Frame();  // warm: meshes built, vectors grown

    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < 10; ++i) Frame();
    // Closed before the checks, which may allocate themselves.
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0u);
    // Guards against a pass that comes from drawing nothing.
    EXPECT_GT(canvas.GetDrawList().vertices.size(), 100u);
}

}  // namespace
}  // namespace tavrin::test
