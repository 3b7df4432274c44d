/*
 * Gives scenario scripts control over simulated adverts and the consent form, and lets them check
 * the analytics file. AddAdCommands registers three verbs with the runner, each of which checks
 * its arguments and passes the work to a helper. A helper returns nothing on success or a message
 * that the runner reports as the failure of that script line. ScriptAnswersConsent stands apart
 * and only reads a script in advance.
 */
#include "app/script/AdCommands.h"

#include <variant>

#include "app/screens/AdPanels.h"
#include "app/script/ScenarioRunner.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "game/core/SaveManager.h"
#include "platform/analytics/DesktopAnalyticsSdk.h"

namespace tavrin {
namespace {
using Failure = ScenarioRunner::Failure;

template <class T>
T* FindPanel(ScenarioHost& host, const char* name) {
    // Null can mean a missing object or one without the component; callers treat both as "not on
    // screen".
    GameObject* object = host.GetScene().Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

Failure AdCommand(ScenarioHost& host, SimulatedAdNetwork& network, const std::string& what) {
    auto* advert = FindPanel<TestAdvertPanel>(host, "TestAdvert");
    if (what == "nofill" || what == "fill") {
        network.SetFill(what == "fill" ? SimulatedAdNetwork::Fill::Always : SimulatedAdNetwork::Fill::Never);
    } else if (what == "fail") {
        network.FailPresentation();
    } else if (what == "reward" || what == "close") {
        if (!advert || !advert->Showing()) return "expected a test advert on screen, found none";
        // Ending the countdown first makes the network hear of the reward before the close. If the
        // countdown has already run out, this call does nothing and no second reward is reported.
        // A plain "close" during the countdown earns none.
        if (what == "reward") advert->EndCountdown();
        advert->Close();
    } else {
        return "expected ad reward|close|fail|nofill|fill";
    }
    // One frame runs before the next script line, so that line sees what the command caused.
    host.StepFrame();
    return std::nullopt;
}

Failure ConsentCommand(ScenarioHost& host, const std::string& what) {
    if (what != "accept" && what != "decline") return "expected consent accept|decline";
    auto* panel = FindPanel<ConsentPanelUI>(host, "ConsentPanel");
    if (!panel || !panel->Answer(what == "accept")) return "expected the consent form to be open, found it closed";
    host.StepFrame();
    return std::nullopt;
}

Failure ExpectAnalytics(const std::string& what) {
    if (what != "empty" && what != "events") return "expected expect-analytics empty|events";
    const auto text = ReadFileBytes(SaveManager::DataFolder() / DesktopAnalyticsSdk::FileName);
    // A missing file counts as empty, the same as a file with no bytes.
    const bool empty = !text || text->empty();
    if (empty == (what == "empty")) return std::nullopt;
    // Only the first line of the file is quoted; without a line break, find returns npos and
    // substr takes the whole text.
    return empty ? std::string("expected events in analytics.jsonl, found none")
                 : "expected analytics.jsonl empty, found: " + text->substr(0, text->find('\n'));
}
}  // namespace

void AddAdCommands(ScenarioRunner& runner, SimulatedAdNetwork& network, DesktopConsentSdk&) {
    ScenarioHost& host = runner.Host();
    // The handlers hold references to host and network, so both must outlive the runner's use of
    // these commands.
    runner.AddCommand("ad", [&host, &network](const ScriptCommand& cmd) -> Failure {
        if (cmd.args.size() != 1) return "expected ad reward|close|fail|nofill|fill";
        return AdCommand(host, network, cmd.args[0]);
    });
    runner.AddCommand("consent", [&host](const ScriptCommand& cmd) -> Failure {
        if (cmd.args.size() != 1) return "expected consent accept|decline";
        return ConsentCommand(host, cmd.args[0]);
    });
    runner.AddCommand("expect-analytics", [](const ScriptCommand& cmd) -> Failure {
        if (cmd.args.size() != 1) return "expected expect-analytics empty|events";
        return ExpectAnalytics(cmd.args[0]);
    });
}

bool ScriptAnswersConsent(const std::string& scriptPath) {
    const auto text = ReadFileBytes(scriptPath);
    // A script that cannot be read or parsed counts as not touching the form.
    if (!text) return false;
    const auto parsed = ParseScript(*text);
    const auto* commands = std::get_if<std::vector<ScriptCommand>>(&parsed);
    if (!commands) return false;
    for (const ScriptCommand& cmd : *commands) {
        // One hit is enough, wherever it stands in the script. The argument test below is a
        // case-sensitive substring match, so "ConsentPanel" inside a longer path counts too.
        if (cmd.verb == "consent") return true;
        for (const std::string& arg : cmd.args)
            if (arg.find("Consent") != std::string::npos) return true;  // taps or checks the form itself
    }
    return false;
}

}  // namespace tavrin
