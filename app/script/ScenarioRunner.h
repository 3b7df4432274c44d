#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/script/ScenarioHost.h"
#include "app/script/ScriptParser.h"

namespace tavrin {

class GameObject;

// Runs parsed script commands against the live game. A failed expectation or a bad command stops the run
// with "<script>:<line>: ..." on standard error.
class ScenarioRunner {
public:
    // A command's outcome: none when it passed, else what went wrong.
    using Failure = std::optional<std::string>;
    using Handler = std::function<Failure(const ScriptCommand&)>;

    ScenarioRunner(ScenarioHost& host, std::string scriptName);

    // Commands that services add (adverts, consent); each verb once.
    void AddCommand(const std::string& verb, Handler handler);
    ScenarioHost& Host() { return _host; }

    // 0 when every command passed (or the script quit), 1 on the first failure.
    int Run(const std::vector<ScriptCommand>& commands);
    bool QuitRequested() const { return _quit; }
    // "<script>:<line>: <verb>: <what went wrong>" of the failure that stopped the run, else empty.
    const std::string& FailureText() const { return _failure; }

private:
    Failure ExecuteGuarded(const ScriptCommand& cmd);
    Failure Execute(const ScriptCommand& cmd);
    Failure Tap(const ScriptCommand& cmd);
    Failure Press(const ScriptCommand& cmd, bool down);
    Failure Key(const ScriptCommand& cmd);
    Failure Type(const ScriptCommand& cmd);
    Failure Wait(const ScriptCommand& cmd);
    Failure Clock(const ScriptCommand& cmd);
    Failure Pause(bool paused);
    Failure ExpectText(const ScriptCommand& cmd);
    Failure ExpectActive(const ScriptCommand& cmd);
    Failure ExpectSave(const ScriptCommand& cmd);
    Failure ExpectSaveText(const ScriptCommand& cmd);
    Failure ExpectPosition(const ScriptCommand& cmd);
    static std::optional<float> ParseUnits(const std::string& text);
    Failure Shot(const ScriptCommand& cmd);
    Failure Tree();
    Failure Where(const ScriptCommand& cmd);

    // The object named by a path or unique name, or the failure that explains why there is none.
    std::variant<GameObject*, std::string> Resolve(const std::string& path) const;
    Failure NeedArgs(const ScriptCommand& cmd, size_t count, const char* usage) const;

    ScenarioHost& _host;
    std::string _scriptName;
    std::map<std::string, Handler> _extensions;
    bool _quit = false;
    std::string _failure;
};

}  // namespace tavrin
