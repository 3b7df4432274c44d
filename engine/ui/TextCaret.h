#pragma once
#include "engine/core/Math.h"

namespace tavrin {

class Text;

// Where a caret stands in a label, in the label's pivot-local space (y up), for a label without rich text
// (character i of its layout is code point i of its text). Index i is the gap before character i; the
// caret spans the line from the font's descender to its ascender. An empty label gives the spot its
// alignment would start the text at.
Rect CaretRectAt(Text& label, int index, float widthUnits);
// The gap nearest to a pivot-local x on the first line (single-line fields).
int CaretIndexAt(Text& label, float localX);

}  // namespace tavrin
