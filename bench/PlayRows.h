#pragma once

namespace tavrin {
class Caret;
class GameObject;
class WordRow;
}

namespace tavrin::bench {

// The play screen's parts as the benchmarks build them: a row of the column (label included) and the caret.
WordRow& MakePlayRow(GameObject& root, int index);
Caret& MakePlayCaret(GameObject& root);

}  // namespace tavrin::bench
