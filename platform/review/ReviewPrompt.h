#pragma once
#include <vector>

namespace tavrin {

// The platform's in-store review prompt. The game only asks it to show and never learns whether the
// player rated.
class ReviewPrompt {
public:
    virtual ~ReviewPrompt() = default;
    // skipConfirmation: show the store's own sheet at once, without the platform's "enjoying it?" step.
    virtual void RequestReview(bool skipConfirmation) = 0;
};

// The desktop has no store: the request is logged and nothing opens.
class DesktopReviewPrompt final : public ReviewPrompt {
public:
    void RequestReview(bool skipConfirmation) override;
};

class RecordingReviewPrompt final : public ReviewPrompt {
public:
    void RequestReview(bool skipConfirmation) override { requests.push_back(skipConfirmation); }
    std::vector<bool> requests;  // the skipConfirmation of each request
};

}  // namespace tavrin
