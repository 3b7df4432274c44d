/*
 * Runs scripts against a small fake game and checks the failure text, the exit status and the
 * effects on clock, input and frames. Run parses a script, hands its commands to a ScenarioRunner
 * and returns the failure text, with "" for a pass. FakeHost supplies the scene, the input queue
 * and a save in a temporary folder. The clock is static, so the fixture sets it before each test
 * and gives it back afterwards, while scripts run within one test share it.
 */
#include "app/script/ScenarioRunner.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/UtcClock.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
namespace fs = std::filesystem;

// 739,973 days of 864,000,000,000 ticks each, counted from the first day of year 1.
constexpr UtcTicks StartTicks = 639'336'672'000'000'000;  // 2026-12-24T00:00:00Z

// The game as a script sees it, reduced to a label, an inactive object and a save.
class FakeHost final : public ScenarioHost {
public:
    FakeHost() {
        // Set before EnsureInstanceExists below, so that the save belongs to the temporary folder.
        SaveManager::SetDataFolder(dir.Path());
        world.scene.CreateObject("Root").CreateChild("Label").AddComponent<Text>().SetText("hi");
        world.scene.CreateObject("Hidden").SetActive(false);
        // Matches the 300 coins of a new save, which lets the expect-save-text cases compare the
        // two.
        world.scene.CreateObject("Prize").AddComponent<Text>().SetText("+300");
        world.scene.CreateObject("Name").AddComponent<Text>().SetText("Player");
        world.scene.Start();
        SaveManager::EnsureInstanceExists(world.scene);
    }
    Scene& GetScene() override { return world.scene; }
    InputQueue& Input() override { return input; }
    void StepFrame() override {
        ++frames;
        world.Frames(1);
    }
    void Quit() override { quitCalled = true; }
    // Writes no file; the extension alone decides, which is how "shot out.jpg" comes to fail.
    bool Screenshot(const fs::path& file) override { return file.extension() == ".png"; }

    // Declared first, so the folder is destroyed after the scene.
    test::TempDir dir;
    test::ManualScene world;
    InputQueue input;
    int frames = 0;
    bool quitCalled = false;
};

struct RunCase {
    const char* script;
    const char* failure;  // the run's failure text; empty when the script passes
};

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

class ScenarioRunnerTest : public ::testing::Test {
protected:
    void SetUp() override { UtcClock::Set(StartTicks); }
    // Without this, later tests in the same binary would keep the fixed time.
    void TearDown() override { UtcClock::UseSystem(); }

    // Runs a script on a fresh host; the failure text, empty when it passed.
    std::string Run(const std::string& script, FakeHost& host) {
        auto parsed = ParseScript(script);
        // Only records the failure: if the script did not parse, the std::get below throws and
        // ends the test.
        EXPECT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(parsed)) << script;
        ScenarioRunner runner(host, "t.tvs");
        // A command that throws, to prove that the runner turns an exception into a failure text
        // with the line number.
        runner.AddCommand("boom", [](const ScriptCommand&) -> ScenarioRunner::Failure {
            throw std::runtime_error("the service broke");
        });
        const int status = runner.Run(std::get<std::vector<ScriptCommand>>(parsed));
        // Status and text must agree: 0 with an empty text, 1 with any other.
        EXPECT_EQ(status, runner.FailureText().empty() ? 0 : 1) << script;
        return runner.FailureText();
    }
};

TEST_F(ScenarioRunnerTest, EveryFailureNamesItsLineAndNeverCrashes) {
    // 100,000 nested arrays: a parser that recursed into each level could run out of stack.
    const std::string deepValue = std::string(100'000, '[') + std::string(100'000, ']');
    const RunCase cases[] = {
        {"wait 0.5\nexpect-text Label \"hi\"\nexpect-active Hidden false", ""},
        {"expect-save /coins 300\nexpect-save /languagesProgress/1/languageCode ro", ""},
        {"clock +1d\nclock -2h\nclock +30m\nclock +10s", ""},
        {"# comment\n\nwait 0\nfrob", "t.tvs:4: frob: unknown command"},
        {"expect-save /languagesProgress/99999999999999999999999 1",
         "t.tvs:1: expect-save: the save has nothing at /languagesProgress/99999999999999999999999"},
        {"expect-save /languagesProgress/01/currentLevel 0", "t.tvs:1: expect-save: the save has nothing at"},
        {"expect-save /nothing 1", "t.tvs:1: expect-save: the save has nothing at /nothing"},
        {"expect-save coins 300", "t.tvs:1: expect-save: 'coins' is not a JSON pointer"},
        {"expect-save /coins 301", "t.tvs:1: expect-save: expected 301 at /coins, found 300"},
        {"clock +-99999999999d", "t.tvs:1: clock: expected a sign, at most 100000 and a unit"},
        {"clock --5d", "t.tvs:1: clock: expected a sign"},
        {"clock +100001d", "t.tvs:1: clock: expected a sign"},
        {"clock +18446744073709551621s", "t.tvs:1: clock: expected a sign"},
        {"clock 5d", "t.tvs:1: clock: expected a sign"},
        {"clock +5w", "t.tvs:1: clock: expected a sign"},
        {"clock + 5d", "t.tvs:1: clock: expected clock"},
        {"wait nan", "t.tvs:1: wait: expected a number of seconds"},
        {"wait 3601", "t.tvs:1: wait: expected a number of seconds"},
        {"expect-text Label \"ho\"", "t.tvs:1: expect-text: expected \"ho\", found \"hi\""},
        {"expect-active Hidden maybe", "t.tvs:1: expect-active: expected true or false, found 'maybe'"},
        {"tap Missing", "t.tvs:1: tap: no single object named 'Missing'"},
        {"tap Hidden", "t.tvs:1: tap: expected 'Hidden' to be active, found it inactive"},
        {"key Hyperspace", "t.tvs:1: key: unknown key 'Hyperspace'"},
        {"shot out.jpg", "t.tvs:1: shot: could not write out.jpg"},
        {"wait 0\nboom", "t.tvs:2: boom: stopped by an error: the service broke"},
        {"quit\nfrob", ""},
        {"expect-save-text /coins Prize\nexpect-save-text /trophies Prize -300\n"
         "expect-save-text /playerStats/playerName Name",
         ""},
        {"expect-save-text /coins Prize +1",
         "t.tvs:1: expect-save-text: expected 301 ('Prize' shows \"+300\") at /coins, found 300"},
        {"expect-save-text /coins Label",
         "t.tvs:1: expect-save-text: expected a whole number ('Label' shows \"hi\")"},
        {"expect-save-text /playerStats/playerName Label",
         "t.tvs:1: expect-save-text: expected \"hi\" ('Label' shows \"hi\") at /playerStats/playerName, "
         "found \"Player\""},
        {"expect-save-text /playerStats/playerName Prize -300", "t.tvs:1: expect-save-text: expected 0 ('Prize'"},
        {"expect-save-text /coins Prize 4x",
         "t.tvs:1: expect-save-text: expected an offset such as +40 or -3, found '4x'"},
        {"expect-save-text /coins Prize +9999999999999", "t.tvs:1: expect-save-text: expected an offset"},
        {"expect-save-text /nothing Prize", "t.tvs:1: expect-save-text: the save has nothing at /nothing"},
        {"expect-save-text coins Prize", "t.tvs:1: expect-save-text: 'coins' is not a JSON pointer"},
        {"expect-save-text /coins Missing", "t.tvs:1: expect-save-text: no single object named 'Missing'"},
        {"expect-save-text /coins", "t.tvs:1: expect-save-text: expected expect-save-text /json/pointer PATH [+N]"},
    };
    for (const RunCase& c : cases) {
        // A new host for each case, so frames, input and scene changes do not carry over.
        FakeHost host;
        const std::string failure = Run(c.script, host);
        // A passing script must give exactly ""; the other texts are compared as prefixes, so a
        // case may quote just the start of a long message.
        if (*c.failure == '\0') EXPECT_EQ(failure, "") << c.script;
        else EXPECT_TRUE(failure.starts_with(c.failure)) << c.script << "\n gave: " << failure;
    }
    FakeHost host;
    testing::internal::CaptureStderr();  // the failure quotes all 200,000 brackets
    const std::string deepFailure = Run("expect-save /coins " + deepValue, host);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(deepFailure.starts_with("t.tvs:1: expect-save: expected \"[[[")) << deepFailure.substr(0, 80);
}

TEST_F(ScenarioRunnerTest, ClockStaysInsideTheYearsOneTo9999) {
    FakeHost host;
    // Seven steps because one command takes at most 100000 days. 739,973 - 700,000 leaves day
    // 39,973, in the year 110; an eighth step would land before year 1.
    EXPECT_EQ(Run(Repeat("clock -100000d\n", 7), host), "");
    EXPECT_EQ(UtcClock::DateText(UtcClock::Now()), "0110-06-12");
    EXPECT_EQ(Run("clock -100000d", host), "t.tvs:1: clock: the clock would leave the years 1 to 9999");
    // One second below the top: the first +1s lands exactly on MaxTicks and is allowed, the second
    // would pass it.
    UtcClock::Set(UtcClock::MaxTicks - UtcClock::TicksPerSecond);
    EXPECT_EQ(Run("clock +1s", host), "");
    EXPECT_EQ(Run("clock +1s", host), "t.tvs:1: clock: the clock would leave the years 1 to 9999");
}

TEST_F(ScenarioRunnerTest, CommandsDriveInputAndFrames) {
    FakeHost host;
    EXPECT_EQ(Run("wait 0.5", host), "");
    // Half a second is 30 frames, so a script's second is 60 frames.
    EXPECT_EQ(host.frames, 30);
    EXPECT_EQ(Run("type AȘ\nkey Enter\nkey Ă", host), "");
    // Two typed letters, Enter and Ă make four events. Ă names no special key and arrives as text.
    // The fake host never empties its queue, so all of them can still be counted.
    ASSERT_EQ(host.input.Events().size(), 4u);
    EXPECT_EQ(host.input.Events()[1].text, "Ș");
    EXPECT_EQ(host.input.Events()[2].key, KeyCode::Enter);
    EXPECT_EQ(host.input.Events()[3].text, "Ă");
    // One frame for each of the four events: 30 + 4.
    EXPECT_EQ(host.frames, 34);
    EXPECT_EQ(Run("quit\nwait 1", host), "");
    EXPECT_TRUE(host.quitCalled);
    // Still 34: quit ends the run before the wait, which would have added 60.
    EXPECT_EQ(host.frames, 34);
}

}  // namespace
}  // namespace tavrin
