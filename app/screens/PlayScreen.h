/*
 * Declares the set of pointers that BuildPlayScreen fills and the wiring code reads, plus the row
 * measurements that the layout shares.
 */
#pragma once
#include <vector>

namespace tavrin {

class GameObject;
class Text;
class WordRow;
class Image;
class Button;
class EnterButton;
class ScrollRect;
class ParticleSystem;
class HintGrantedAnimation;

// The objects of the play screen that its controller drives.
struct PlayScreenParts {
    // The struct frees nothing, so these pointers are valid only as long as the screen's objects
    // exist.
    GameObject* root = nullptr;
    std::vector<WordRow*> rows;
    GameObject* content = nullptr;
    ScrollRect* scrollRect = nullptr;
    GameObject* keyboard = nullptr;
    GameObject* wordsLeft = nullptr;
    Text* wordsLeftText = nullptr;
    Text* levelTitleText = nullptr;
    GameObject* caret = nullptr;
    GameObject* correctBadge = nullptr;
    GameObject* wrongBadge = nullptr;
    ParticleSystem* particles = nullptr;
    Button* hintLetterButton = nullptr;
    Button* hintWordButton = nullptr;
    Text* hintLettersText = nullptr;
    Text* hintWordsText = nullptr;
    HintGrantedAnimation* hintLetterBadges = nullptr;  // they drop into the hint buttons
    HintGrantedAnimation* hintWordBadges = nullptr;
    Button* backButton = nullptr;
    EnterButton* enter = nullptr;
};

// Sets both how many rows are built and how high the scrolling content is, so the two stay in
// step.
constexpr int PlayRowCount = 10;
// A 150-unit row plus the 25-unit gap after it.
constexpr float RowHeightUnits = 175;

}  // namespace tavrin
