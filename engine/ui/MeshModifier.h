#pragma once
#include "engine/core/Math.h"
#include "engine/ui/UiMesh.h"

namespace tavrin {

// A component beside a graphic that adjusts the graphic's mesh each time it is rebuilt (colour effects).
// It marks the graphic's vertices dirty when its own settings change.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // localRect: the pivot-local rectangle the mesh was built for.
    virtual void ModifyMesh(UiMesh& mesh, const Rect& localRect) = 0;
};

}  // namespace tavrin
