#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "game/ui/ColorGradient.h"

namespace tavrin {

class Text;

enum class GradientDirection : int32_t { Vertical = 0, Horizontal = 1 };

// Colours every vertex of every visible character of the label on its object along one gradient across the
// whole text: left to right, or bottom to top. Re-colours only when the result would change; the label's
// dirty notices and the global text-changed notice flag it, and a comparison each frame backs them up.
class TextGradient : public Component {
public:
    std::optional<ColorGradient> gradient;  // white to black when none is set at creation
    GradientDirection gradientDirection = GradientDirection::Horizontal;

    // 0 for empty text.
    static int32_t TextHash(std::string_view text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    bool UpToDate(Vec2 boundsSize) const;
    void Record(Vec2 boundsSize);
    void Recolor();
    float GradientT(Vec2 position, const Rect& bounds) const;

    Text* _label = nullptr;
    bool _needsUpdate = false;
    int32_t _lastGradientId = 0;
    GradientDirection _lastDirection = GradientDirection::Horizontal;
    int32_t _lastTextHash = 0;
    Vec2 _lastBoundsSize;
    uint32_t _lastAtlasGeneration = 0;
    ConnectionId _verticesDirty = 0;
    ConnectionId _materialDirty = 0;
    ScopedConnection<Text*> _textChanged;
    std::vector<Color32> _colors;  // reused between re-colours
};

}  // namespace tavrin
