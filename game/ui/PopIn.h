#pragma once
#include <string_view>
#include <vector>

namespace tavrin {

class GameObject;

// Rectangles that pop in one after another: rectangle i starts startDelay + i * delayBetween seconds from
// now, with the named effect and a light tap at that moment unless sfxName is empty. The name is kept
// until the pops start, so pass a literal.
void PopInRects(const std::vector<GameObject*>& rects, float startDelay, float delayBetween,
                std::string_view sfxName);
// Every tween on each rectangle jumps to its end, so the rectangles stand at full size.
void CompleteRects(const std::vector<GameObject*>& rects);

}  // namespace tavrin
