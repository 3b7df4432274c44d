/*
 * Keeps the player's consent answer in memory and in a small JSON file. RequestConsentInfoUpdate
 * loads the file, and the form call then asks only if no answer was found. Callbacks run inside
 * the call itself, except when the presenter has to wait for the player.
 */
#include "platform/ads/DesktopConsentSdk.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace tavrin {
namespace {
constexpr const char* Accepted = "accepted";
constexpr const char* Declined = "declined";
}  // namespace

DesktopConsentSdk::DesktopConsentSdk(std::filesystem::path dataFolder) : _path(std::move(dataFolder) / FileName) {}

void DesktopConsentSdk::RequestConsentInfoUpdate(bool, FormCallback done) {
    ReadFile();
    if (done) done(std::nullopt);
}

// A damaged file counts as no answer: the player is asked again rather than assumed to agree.
void DesktopConsentSdk::ReadFile() {
    // Cleared first, so a missing file leaves no answer, and does so without a warning.
    _accepted.reset();
    const std::optional<std::string> text = ReadFileBytes(_path);
    if (!text) return;
    // The false turns exceptions off: broken JSON yields a discarded value, which is not an object
    // and so ends as an empty answer.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    const std::string answer = json.is_object() && json.contains("consent") && json["consent"].is_string()
                                   ? json["consent"].get<std::string>()
                                   : std::string();
    if (answer == Accepted || answer == Declined) _accepted = answer == Accepted;
    else Log::Warning("Consent file unreadable: " + _path.string() + "; asking again.");
}

void DesktopConsentSdk::LoadAndShowConsentFormIfRequired(FormCallback done) {
    if (_accepted) {
        if (done) done(std::nullopt);
        return;
    }
    if (_acceptWithoutForm) {
        Store(true);
        if (done) done(std::nullopt);
        return;
    }
    AskPlayer(std::move(done));
}

// Asks even when an answer is stored, so the player can change it.
void DesktopConsentSdk::ShowPrivacyOptionsForm(FormCallback done) { AskPlayer(std::move(done)); }

void DesktopConsentSdk::AskPlayer(FormCallback done) {
    if (!_presenter) {
        if (done) done(std::string("No consent form can be shown."));
        return;
    }
    _presenter->ShowConsentForm([this, done = std::move(done)](bool accepted) {
        Store(accepted);
        if (done) done(std::nullopt);
    });
}

void DesktopConsentSdk::Store(bool accepted) {
    // Set before the write, so the choice holds for this run even if saving fails; a failed write
    // is only logged and the caller still gets no error.
    _accepted = accepted;
    const std::string text = nlohmann::json{{"consent", accepted ? Accepted : Declined}}.dump() + "\n";
    std::error_code error;
    std::filesystem::create_directories(_path.parent_path(), error);
    std::string failure;
    if (!WriteFileAtomic(_path.string(), _path.string() + ".tmp", text, failure))
        Log::Warning("Consent write failed: " + failure);
}

// Clears memory and file together; otherwise the next update request would read the old answer
// back.
void DesktopConsentSdk::Reset() {
    _accepted.reset();
    std::error_code error;
    std::filesystem::remove(_path, error);
}

}  // namespace tavrin
