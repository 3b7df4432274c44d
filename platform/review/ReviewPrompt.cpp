/*
 * Writes each request to the log with its confirmation choice, so a desktop run shows when it
 * came.
 */
#include "platform/review/ReviewPrompt.h"

#include <string>

#include "engine/core/Log.h"

namespace tavrin {

void DesktopReviewPrompt::RequestReview(bool skipConfirmation) {
    Log::Info(std::string("Store review prompt requested (confirmation ") + (skipConfirmation ? "skipped" : "shown") +
              "); the desktop has no store to open.");
}

}  // namespace tavrin
