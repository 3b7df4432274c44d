#pragma once
#include <string>

namespace tavrin {

class DesktopConsentSdk;
class ScenarioRunner;
class SimulatedAdNetwork;

// The script commands of the simulated adverts and the consent form: "ad reward|close|fail|nofill|fill",
// "consent accept|decline", and "expect-analytics empty|events" on analytics.jsonl in the data folder.
void AddAdCommands(ScenarioRunner& runner, SimulatedAdNetwork& network, DesktopConsentSdk& consent);

// Whether the script answers or looks at the consent form itself (a consent command, or a Consent* object); otherwise the run accepts it before the first frame.
bool ScriptAnswersConsent(const std::string& scriptPath);

}  // namespace tavrin
