/*
 * Plays a parsed script against the running game, one command after another, and stops at the
 * first that fails. Run passes each command through ExecuteGuarded to Execute, which picks a
 * built-in method or a registered handler. Commands that act feed input or events to the host and
 * step frames themselves, so game time moves only as the script asks. The expect commands step no
 * frame: they compare the scene or the current save data with the arguments. An empty Failure
 * means success, and a text becomes the message for that line.
 */
#include "app/script/ScenarioRunner.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>

#include "app/script/ScriptKeys.h"
#include "engine/core/JsonText.h"
#include "engine/core/Scene.h"
#include "engine/core/UtcClock.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "game/core/SaveJson.h"
#include "game/core/SaveManager.h"

namespace tavrin {
namespace {
using Json = nlohmann::json;

// Checked apart from the lookup so that a malformed pointer, such as "coins" without its slash,
// gets its own message and is not reported as a missing value.
bool IsPointer(const std::string& text) {
    try {
        Json::json_pointer pointer(text);
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// The value at the pointer, or none where the save has nothing (a missing key, an index past the end, an
// index too large for any list).
const Json* Lookup(const Json& save, const std::string& pointer) {
    try {
        // The result points into the given save, so the caller must keep that document alive while
        // using it.
        return &save.at(Json::json_pointer(pointer));
    } catch (const Json::exception&) {
        return nullptr;
    }
}
// The save as the game would write it now, or none when no save manager runs.
std::optional<Json> CurrentSave() {
    if (!SaveManager::I) return std::nullopt;
    // Goes through the game's own serializer and back, so checks see the data in memory in its
    // saved form, not a file on disk.
    return ParseJsonText(SerializeSave(SaveManager::I->Data));
}

// A whole number as a label or an argument shows it: an optional sign, then at most 12 digits ("+12", "-3").
std::optional<int64_t> ParseShownNumber(const std::string& text) {
    size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // Rejects empty text and a lone sign. The limit of 12 digits also keeps the conversion below
    // from overflowing. "+12" gives 12, while "1,200" and "12.5" give none.
    if (text.size() == digits || text.size() - digits > 12) return std::nullopt;
    for (size_t i = digits; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return std::strtoll(text.c_str(), nullptr, 10);
}

// What the saved value should have been, or none when it matches: text equal to the label's (without an
// offset), or the label's number plus the offset.
std::optional<std::string> CompareShown(const Json& found, const std::string& shown, std::optional<int64_t> offset) {
    // Text is compared as text only without an offset. Any offset, even +0, asks for a number, so
    // a saved string then counts as a mismatch.
    if (found.is_string() && !offset) {
        if (found == shown) return std::nullopt;
        return Json(shown).dump();
    }
    const std::optional<int64_t> number = ParseShownNumber(shown);
    if (!number) return std::string("a whole number");
    // A label showing "+12" with an offset of 40 wants 52, so a save that held 40 before the gain
    // passes.
    const int64_t want = *number + offset.value_or(0);
    // The saved value must be stored as an integer: 52.0 does not match 52.
    if (found.is_number_integer() && found.get<int64_t>() == want) return std::nullopt;
    return std::to_string(want);
}
}  // namespace

ScenarioRunner::ScenarioRunner(ScenarioHost& host, std::string scriptName)
    : _host(host), _scriptName(std::move(scriptName)) {}

// Registering a verb again replaces its handler. Built-in verbs are tried first in Execute, so a
// handler under one of their names is not reached.
void ScenarioRunner::AddCommand(const std::string& verb, Handler handler) { _extensions[verb] = std::move(handler); }

int ScenarioRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& cmd : commands) {
        if (Failure failure = ExecuteGuarded(cmd)) {
            // Gives "script:line: verb: reason", which is kept in _failure as well as printed to
            // the error stream.
            _failure = _scriptName + ":" + std::to_string(cmd.line) + ": " + cmd.verb + ": " + *failure;
            std::fprintf(stderr, "%s\n", _failure.c_str());
            return 1;
        }
        // After "quit" the remaining lines are skipped and the run still counts as passed.
        if (_quit) break;
    }
    return 0;
}

// Whatever a command or the frames it runs throw ends the script as a failure of that line.
ScenarioRunner::Failure ScenarioRunner::ExecuteGuarded(const ScriptCommand& cmd) {
    try {
        return Execute(cmd);
    } catch (const std::exception& e) {
        return std::string("stopped by an error: ") + e.what();
    }
}

ScenarioRunner::Failure ScenarioRunner::Execute(const ScriptCommand& cmd) {
    const std::string& v = cmd.verb;
    if (v == "tap") return Tap(cmd);
    if (v == "press") return Press(cmd, true);
    if (v == "release") return Press(cmd, false);
    if (v == "key") return Key(cmd);
    if (v == "type") return Type(cmd);
    if (v == "wait") return Wait(cmd);
    if (v == "clock") return Clock(cmd);
    if (v == "pause") return Pause(true);
    if (v == "resume") return Pause(false);
    if (v == "quit") {
        _host.Quit();
        _quit = true;
        return std::nullopt;
    }
    if (v == "expect-text") return ExpectText(cmd);
    if (v == "expect-active") return ExpectActive(cmd);
    if (v == "expect-save") return ExpectSave(cmd);
    if (v == "expect-save-text") return ExpectSaveText(cmd);
    if (v == "expect-position") return ExpectPosition(cmd);
    if (v == "shot") return Shot(cmd);
    if (v == "tree") return Tree();
    if (v == "where") return Where(cmd);
    if (auto it = _extensions.find(v); it != _extensions.end()) return it->second(cmd);
    // Reached only when no handler is registered for these verbs; the message then tells the
    // writer of the script more than "unknown command" would.
    if (v == "ad" || v == "consent") return "no advertising service is running in this build";
    return "unknown command";
}

ScenarioRunner::Failure ScenarioRunner::NeedArgs(const ScriptCommand& cmd, size_t count, const char* usage) const {
    if (cmd.args.size() == count) return std::nullopt;
    return std::string("expected ") + usage;
}

// Returns either the object or a ready failure text. Callers must test for the text first, because
// reading the other alternative would throw.
std::variant<GameObject*, std::string> ScenarioRunner::Resolve(const std::string& path) const {
    GameObject* object = _host.GetScene().Find(path);
    if (!object) return "no single object named '" + path + "' (use 'tree' to list paths)";
    return object;
}

ScenarioRunner::Failure ScenarioRunner::Tap(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 1, "tap PATH")) return f;
    if (auto f = Press(cmd, true)) return f;
    // The path is resolved afresh for the release, one frame after the press. If the press removes
    // or deactivates the object, the tap fails here.
    return Press(cmd, false);
}

ScenarioRunner::Failure ScenarioRunner::Press(const ScriptCommand& cmd, bool down) {
    if (auto f = NeedArgs(cmd, 1, down ? "press PATH" : "release PATH")) return f;
    auto resolved = Resolve(cmd.args[0]);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    GameObject* object = std::get<GameObject*>(resolved);
    if (!object->ActiveInHierarchy()) return "expected '" + cmd.args[0] + "' to be active, found it inactive";
    // Input goes to a screen point, not to the object, so anything lying over it there can take
    // the press. An inactive object is refused above because its point would only hit something
    // else.
    const Vec2 point = UiCanvas::ScreenPointOf(*object);
    if (down) _host.Input().PointerDown(point);
    else _host.Input().PointerUp(point);
    _host.StepFrame();
    return std::nullopt;
}

ScenarioRunner::Failure ScenarioRunner::Key(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 1, "key NAME")) return f;
    // Named keys are looked up first; any other single character is sent as text input.
    if (auto code = ScriptKeyCode(cmd.args[0])) _host.Input().Key(*code);
    else if (IsSingleCharacter(cmd.args[0])) _host.Input().Text(cmd.args[0]);
    else return "unknown key '" + cmd.args[0] + "' (a character, Backspace, Enter, Escape, Delete)";
    _host.StepFrame();
    return std::nullopt;
}

ScenarioRunner::Failure ScenarioRunner::Type(const ScriptCommand& cmd) {
    if (cmd.args.empty()) return "expected type TEXT";
    for (size_t i = 0; i < cmd.args.size(); ++i) {
        for (const std::string& ch : SplitCharacters(cmd.args[i])) {
            _host.Input().Text(ch);
            // Each character gets a frame of its own, so a field handles them one by one.
            _host.StepFrame();
        }
    }
    return std::nullopt;
}

ScenarioRunner::Failure ScenarioRunner::Wait(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 1, "wait SECONDS")) return f;
    char* end = nullptr;
    const double seconds = std::strtod(cmd.args[0].c_str(), &end);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
    // test on end refuses empty text and trailing characters such as "2s".
    if (end == cmd.args[0].c_str() || *end != '\0' || !(seconds >= 0 && seconds <= 3600))
        return "expected a number of seconds from 0 to 3600, found '" + cmd.args[0] + "'";
    // Sixty frames stand for one second: 0.5 gives 30 frames, while 0.004 rounds to none and the
    // command does nothing.
    const long frames = std::lround(seconds * 60.0);
    for (long i = 0; i < frames; ++i) _host.StepFrame();
    return std::nullopt;
}

ScenarioRunner::Failure ScenarioRunner::Clock(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 1, "clock +Nd|+Nh|+Nm|+Ns")) return f;
    auto delta = ParseClockDelta(cmd.args[0]);
    if (!delta)
        return "expected a sign, at most " + std::to_string(MaxClockAmount) +
               " and a unit such as +1d, -2h, +30m or +10s, found '" + cmd.args[0] + "'";
    const UtcTicks target = UtcClock::Now() + *delta;
    // Checked before the clock is moved, so a refused command leaves the time as it was.
    if (target < 0 || target > UtcClock::MaxTicks) return "the clock would leave the years 1 to 9999";
    UtcClock::Advance(*delta);
    _host.StepFrame();
    return std::nullopt;
}

ScenarioRunner::Failure ScenarioRunner::Pause(bool paused) {
    _host.GetScene().SendApplicationPause(paused);
    // Even "pause" runs one frame after the notice; later commands go on stepping frames as
    // before.
    _host.StepFrame();
    return std::nullopt;
}

ScenarioRunner::Failure ScenarioRunner::ExpectText(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 2, "expect-text PATH \"text\"")) return f;
    auto resolved = Resolve(cmd.args[0]);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    // The label may sit on the object or below it, so a script can name a button and check its
    // caption. The comparison is exact, including case and spaces.
    const Text* label = std::get<GameObject*>(resolved)->GetComponentInChildren<Text>();
    if (!label) return "'" + cmd.args[0] + "' has no text label";
    if (label->GetText() == cmd.args[1]) return std::nullopt;
    return "expected \"" + cmd.args[1] + "\", found \"" + label->GetText() + "\"";
}

ScenarioRunner::Failure ScenarioRunner::ExpectActive(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 2, "expect-active PATH true|false")) return f;
    const std::string& want = cmd.args[1];
    if (want != "true" && want != "false") return "expected true or false, found '" + want + "'";
    auto resolved = Resolve(cmd.args[0]);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    // An object that is switched on under an inactive parent counts as inactive here.
    const bool active = std::get<GameObject*>(resolved)->ActiveInHierarchy();
    if (active == (want == "true")) return std::nullopt;
    return "expected '" + cmd.args[0] + "' " + (active ? "inactive, found it active" : "active, found it inactive");
}

ScenarioRunner::Failure ScenarioRunner::ExpectSave(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 2, "expect-save /json/pointer VALUE")) return f;
    if (!SaveManager::I) return "no save manager is running";
    if (!IsPointer(cmd.args[0])) return "'" + cmd.args[0] + "' is not a JSON pointer such as /coins or /languagesProgress/0/currentLevel";
    // Held in a local for the rest of the method because found points into it.
    const std::optional<Json> save = CurrentSave();
    const Json* found = save ? Lookup(*save, cmd.args[0]) : nullptr;
    if (!found) return "the save has nothing at " + cmd.args[0];
    // The argument is read as JSON first: 5 is a number, true a boolean, and abc, which is not
    // JSON, becomes a string. To expect the text "5", the script has to pass the JSON quotes as
    // well.
    std::optional<Json> want = ParseJsonText(cmd.args[1]);
    if (!want) want = cmd.args[1];  // a bare word means a string
    if (*found == *want) return std::nullopt;
    return "expected " + want->dump() + " at " + cmd.args[0] + ", found " + found->dump();
}

// A saved number against the number a label shows ("+12" reads 12), plus an optional offset for what the save
// held before; saved text against the label's text.
ScenarioRunner::Failure ScenarioRunner::ExpectSaveText(const ScriptCommand& cmd) {
    if (cmd.args.size() != 2 && cmd.args.size() != 3) return "expected expect-save-text /json/pointer PATH [+N]";
    if (!SaveManager::I) return "no save manager is running";
    if (!IsPointer(cmd.args[0])) return "'" + cmd.args[0] + "' is not a JSON pointer such as /trophies";
    // A left-out offset becomes 0 here only to get past the check below. The comparison is given
    // none in that case, which keeps the text comparison open for saved strings.
    const std::optional<int64_t> offset = cmd.args.size() == 3 ? ParseShownNumber(cmd.args[2]) : int64_t{0};
    if (!offset) return "expected an offset such as +40 or -3, found '" + cmd.args[2] + "'";
    auto resolved = Resolve(cmd.args[1]);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    const Text* label = std::get<GameObject*>(resolved)->GetComponentInChildren<Text>();
    if (!label) return "'" + cmd.args[1] + "' has no text label";
    const std::optional<Json> save = CurrentSave();
    const Json* found = save ? Lookup(*save, cmd.args[0]) : nullptr;
    if (!found) return "the save has nothing at " + cmd.args[0];
    const Failure mismatch = CompareShown(*found, label->GetText(), cmd.args.size() == 3 ? offset : std::nullopt);
    if (!mismatch) return std::nullopt;
    return "expected " + *mismatch + " ('" + cmd.args[1] + "' shows \"" + label->GetText() + "\") at " + cmd.args[0] +
           ", found " + found->dump();
}

// The anchored position in canvas units, within half a unit: what a scroll or a slide left on screen.
ScenarioRunner::Failure ScenarioRunner::ExpectPosition(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 3, "expect-position PATH X Y")) return f;
    const std::optional<float> x = ParseUnits(cmd.args[1]), y = ParseUnits(cmd.args[2]);
    if (!x || !y) return "expected two numbers of units, found '" + cmd.args[1] + "' '" + cmd.args[2] + "'";
    auto resolved = Resolve(cmd.args[0]);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    const Vec2 found = std::get<GameObject*>(resolved)->rect.anchoredPosition;
    // The tolerance applies to each axis by itself: with 250 wanted, 250.4 passes and 250.6 fails.
    if (std::fabs(found.x - *x) <= 0.5f && std::fabs(found.y - *y) <= 0.5f) return std::nullopt;
    char text[96];
    std::snprintf(text, sizeof text, "expected (%g, %g), found (%g, %g)", double(*x), double(*y), double(found.x),
                  double(found.y));
    return std::string(text);
}

std::optional<float> ScenarioRunner::ParseUnits(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Refuses empty text, trailing characters, infinities, NaN and sizes above a million, so the
    // narrowing to float stays in range.
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value) || std::fabs(value) > 1e6) return std::nullopt;
    return static_cast<float>(value);
}

ScenarioRunner::Failure ScenarioRunner::Shot(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 1, "shot FILE.png")) return f;
    if (!_host.Screenshot(cmd.args[0])) return "could not write " + cmd.args[0];
    return std::nullopt;
}

ScenarioRunner::Failure ScenarioRunner::Tree() {
    _host.GetScene().ForEachObject([](GameObject& o, int depth) {
        // Indents by two spaces per level. Inactive objects are listed too, with the path that
        // other commands accept.
        std::printf("%*s%s%s\n", depth * 2, "", o.Path().c_str(), o.ActiveInHierarchy() ? "" : " (inactive)");
    });
    return std::nullopt;
}

// Prints the screen point a tap on PATH would use, so that tools driving a real window can aim there.
ScenarioRunner::Failure ScenarioRunner::Where(const ScriptCommand& cmd) {
    if (auto f = NeedArgs(cmd, 1, "where PATH")) return f;
    auto resolved = Resolve(cmd.args[0]);
    if (auto* error = std::get_if<std::string>(&resolved)) return *error;
    const Vec2 point = UiCanvas::ScreenPointOf(*std::get<GameObject*>(resolved));
    std::printf("where %s %.1f %.1f\n", cmd.args[0].c_str(), static_cast<double>(point.x),
                static_cast<double>(point.y));
    return std::nullopt;
}

}  // namespace tavrin
