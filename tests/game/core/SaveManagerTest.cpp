/*
 * Runs a SaveManager in a hand-stepped scene against a temporary folder and checks when it writes,
 * what it writes and how it recovers from bad files. Tests prepare the folder first, then call
 * Start, which creates the manager and thereby loads or creates the save. Later changes go through
 * Data and MarkDirty, and frames, pause, quit or ForceSaveNow bring the write about. Writes are
 * detected by deleting save.json and waiting for it to return, so OnDisk cannot be used after
 * TakeWrite until another write has happened.
 */
#include "game/core/SaveManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/UtcClock.h"
#include "game/core/SaveJson.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {
namespace fs = std::filesystem;

constexpr UtcTicks StartTicks = 639'012'345'678'901'237;
const std::string Bom = "\xEF\xBB\xBF";
// The parser's own error text follows this prefix in the warning.
const std::string LoadFailed = "Save load failed, creating new save. Error: ";

class SaveManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveManager::SetDataFolder(dir.Path());
        // A fixed clock lets tests compare the account creation time exactly.
        UtcClock::Set(StartTicks);
    }
    void TearDown() override { EngineContext::Current().Reset(); }

    // Files and the data folder must be in place before this call, since the save is read here.
    SaveManager& Start() {
        world.scene.Start();
        SaveManager* manager = SaveManager::EnsureInstanceExists(world.scene);
        EXPECT_NE(manager, nullptr);
        return *manager;
    }

    fs::path File(const char* name = "save.json") const { return dir.Path() / name; }
    std::string Bytes(const char* name = "save.json") const { return test::ReadFile(File(name)); }

    // Parses the file as the game would; the file must exist and be a record.
    SaveData OnDisk() const {
        const std::string bytes = Bytes();
        EXPECT_TRUE(bytes.starts_with(Bom));
        SaveParseResult result = ParseSave(bytes);
        EXPECT_EQ(result.status, SaveParseStatus::Record) << result.error;
        return result.record;
    }

    // True when a write happened since the last call; removing the file makes the next write visible.
    bool TakeWrite() {
        if (!fs::exists(File())) return false;
        // Keeps the contents, since the file is gone afterwards and a test may still want to check
        // what was written.
        lastWrite = ParseSave(Bytes()).record;
        fs::remove(File());
        return true;
    }

    // Steps frame by frame; the real time of the first frame that wrote, or a negative value.
    double RealTimeOfNextWrite(double untilSeconds) {
        // The limit is an absolute time since start-up, not a duration. It is checked before each
        // step, so the last frame may end past it.
        while (world.scene.GetTime().realtimeSinceStartup < untilSeconds) {
            world.Frames(1);
            if (TakeWrite()) return world.scene.GetTime().realtimeSinceStartup;
        }
        return -1;
    }

    test::TempDir dir;
    LogCapture log;
    SaveData lastWrite;
    test::ManualScene world;
};

TEST_F(SaveManagerTest, FirstStartWritesDefaultsWithTheCreationTime) {
    SaveManager& manager = Start();
    EXPECT_EQ(SaveManager::I, &manager);
    EXPECT_EQ(manager.Data.playerStats.accountCreationAtTicks, StartTicks);
    SaveData expected;
    expected.playerStats.accountCreationAtTicks = StartTicks;
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_EQ(Bytes(), Bom + SerializeSave(expected));
    EXPECT_FALSE(fs::exists(File("save.json.tmp")));
    // A missing file is a normal first start, not a load failure, so nothing is logged.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(world.scene.Find("SaveManager"), &manager.Owner());
}

TEST_F(SaveManagerTest, CreatesAMissingDataFolder) {
    SaveManager::SetDataFolder(dir.Path() / "a" / "b");
    Start();
    EXPECT_TRUE(fs::exists(dir.Path() / "a" / "b" / "save.json"));
}

TEST_F(SaveManagerTest, ExistingSaveLoadsWithoutBeingRewritten) {
    test::WriteFile(File(), R"({"coins":77,"languageCode":"ro"})");
    SaveManager& manager = Start();
    EXPECT_EQ(manager.Data.coins, 77);
    EXPECT_EQ(manager.Data.languageCode, "ro");
    // The creation time is stamped only when no save exists. A loaded save that lacks it keeps 0.
    EXPECT_EQ(manager.Data.playerStats.accountCreationAtTicks, 0);
    world.Frames(120);
    EXPECT_EQ(Bytes(), R"({"coins":77,"languageCode":"ro"})");
}

TEST_F(SaveManagerTest, QuietTimeRestartsOnEveryChangeAndWritesOnceToTheFrame) {
    SaveManager& manager = Start();
    ASSERT_TRUE(TakeWrite());
    world.RunUntil(10.0);
    manager.Data.coins = 1;
    manager.MarkDirty();
    // The small margin ends the loop on the frame at 10.5 even if rounding puts its time slightly
    // below that.
    EXPECT_LT(RealTimeOfNextWrite(10.5 - 1e-6), 0);
    manager.Data.coins = 2;
    manager.MarkDirty();
    // The quiet time is 0.75 s: the change at 10.5 moves the write to 11.25, whereas the change at
    // 10.0 alone would have been written at 10.75.
    EXPECT_NEAR(RealTimeOfNextWrite(20), 11.25, 1e-6);
    EXPECT_EQ(lastWrite.coins, 2);
    world.RunUntil(13);
    EXPECT_FALSE(TakeWrite());
}

TEST_F(SaveManagerTest, WrittenFileHoldsTheLatestChange) {
    SaveManager& manager = Start();
    manager.Data.coins = 5;
    manager.MarkDirty();
    // There is no second MarkDirty, so the data must be serialized when the write happens, not
    // when it is marked.
    manager.Data.coins = 6;  // changed again within the same frame
    world.Frames(60);
    EXPECT_EQ(OnDisk().coins, 6);
}

TEST_F(SaveManagerTest, PauseWritesPendingChangesAtOnceAndOnlyOnce) {
    SaveManager& manager = Start();
    ASSERT_TRUE(TakeWrite());
    world.scene.SendApplicationPause(true);
    EXPECT_FALSE(TakeWrite()) << "nothing changed";
    manager.MarkDirty();
    world.Frames(12);
    world.scene.SendApplicationPause(true);
    EXPECT_TRUE(TakeWrite());
    world.scene.SendApplicationPause(false);
    // The pause write must also clear the pending mark. Otherwise the timed write would follow
    // after the game resumes.
    EXPECT_LT(RealTimeOfNextWrite(5), 0);
}

TEST_F(SaveManagerTest, QuitAndForceSaveWriteOnlyPendingChanges) {
    SaveManager& manager = Start();
    ASSERT_TRUE(TakeWrite());
    manager.ForceSaveNow();
    world.scene.SendApplicationQuit();
    EXPECT_FALSE(TakeWrite());
    manager.Data.trophies = 9;
    manager.MarkDirty();
    world.scene.SendApplicationQuit();
    EXPECT_EQ(OnDisk().trophies, 9);
    ASSERT_TRUE(TakeWrite());
    manager.MarkDirty();
    manager.ForceSaveNow();
    EXPECT_TRUE(TakeWrite());
    // ForceSaveNow has already written the change, so the quiet time must not lead to a second
    // write.
    EXPECT_LT(RealTimeOfNextWrite(3), 0);
}

// Covers cut-off text, a value of the wrong kind, an error behind a byte order mark and nesting
// past the cap. Each time the bad bytes must replace the older backup, and defaults must be
// written at once. Unlike on a first start, the creation time stays 0.
TEST_F(SaveManagerTest, UnreadableFileIsKeptAsideAndReplacedByAFreshSave) {
    const std::string deep = R"({"junk":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    const std::string cases[] = {R"({"coins":)", R"({"coins":"many"})", Bom + R"({"settings":[]})", deep};
    for (const std::string& bad : cases) {
        // Shortened because the deeply nested case is over two million characters long.
        SCOPED_TRACE(bad.substr(0, 40));
        // A manager loads when it is created, so each bad file needs a scene of its own.
        test::ManualScene scene;
        log.Clear();
        test::WriteFile(File("save.json.corrupt"), "older backup");
        test::WriteFile(File(), bad);
        scene.scene.Start();
        SaveManager& manager = *SaveManager::EnsureInstanceExists(scene.scene);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, LoadFailed + ParseSave(bad).error));
        EXPECT_EQ(manager.Data, SaveData{});
        EXPECT_EQ(Bytes("save.json.corrupt"), bad);
        EXPECT_EQ(OnDisk(), SaveData{});
        EXPECT_EQ(OnDisk().playerStats.accountCreationAtTicks, 0);
    }
}

TEST_F(SaveManagerTest, SaveThatIsNotAFileCountsAsUnreadable) {
    fs::create_directory(File());
    SaveManager& manager = Start();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].message.starts_with(LoadFailed));
    // The folder itself is moved aside, which frees the name for the new save file.
    EXPECT_TRUE(fs::is_directory(File("save.json.corrupt")));
    EXPECT_EQ(OnDisk(), manager.Data);
}

// An empty file is neither a failure nor a first start: it gives defaults without a log line or a
// creation time, and stays untouched until something is marked dirty.
TEST_F(SaveManagerTest, FileWithoutAnObjectGivesDefaultsAndWaitsForTheNextChange) {
    test::WriteFile(File(), "");
    SaveManager& manager = Start();
    EXPECT_EQ(manager.Data, SaveData{});
    world.Frames(120);
    EXPECT_EQ(Bytes(), "");
    EXPECT_TRUE(log.Lines().empty());
    manager.MarkDirty();
    world.Frames(60);
    EXPECT_EQ(OnDisk(), SaveData{});
}

TEST_F(SaveManagerTest, StaleTemporaryFileIsOverwritten) {
    // Longer than the save, so leftover bytes would show if the file were overwritten without
    // being cut to length.
    test::WriteFile(File("save.json.tmp"), std::string(5000, 'x'));
    test::WriteFile(File(), R"({"coins":5})");
    SaveManager& manager = Start();
    manager.MarkDirty();
    manager.ForceSaveNow();
    EXPECT_EQ(OnDisk().coins, 5);
    EXPECT_FALSE(fs::exists(File("save.json.tmp")));
}

TEST_F(SaveManagerTest, FailedWriteIsLoggedAndTheNextChangeTriesAgain) {
    // Saves are written to this temporary name first, so a folder in its place makes the write
    // fail. The inner folder keeps it from being removed as an empty one.
    fs::create_directories(File("save.json.tmp") / "blocker");  // even root cannot open a folder for writing
    SaveManager& manager = Start();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
    EXPECT_TRUE(log.Lines()[0].message.starts_with("Save write failed: ")) << log.Lines()[0].message;
    // The failed write must not lose the data in memory: the creation time stamped at the start
    // reaches the disk with the later save.
    EXPECT_EQ(manager.Data.playerStats.accountCreationAtTicks, StartTicks);
    EXPECT_FALSE(fs::exists(File()));

    fs::remove_all(File("save.json.tmp"));
    manager.Data.coins = 8;
    manager.MarkDirty();
    world.Frames(60);
    EXPECT_EQ(OnDisk().coins, 8);
    EXPECT_EQ(OnDisk().playerStats.accountCreationAtTicks, StartTicks);
}

TEST_F(SaveManagerTest, DataFolderThatCannotExistOnlyLogsTheWriteFailure) {
    test::WriteFile(dir.Path() / "plain", "a file, not a folder");
    SaveManager::SetDataFolder(dir.Path() / "plain" / "data");
    SaveManager& manager = Start();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].message.starts_with("Save write failed: "));
    manager.MarkDirty();
    world.Frames(60);
    // One more line after 60 frames means one attempt per change. A retry on every frame would
    // fill the log.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SaveManagerTest, SecondInstanceRemovesItsOwnObject) {
    SaveManager& first = Start();
    EXPECT_EQ(SaveManager::EnsureInstanceExists(world.scene), &first);
    GameObject& other = world.scene.CreateObject("Other");
    other.AddComponent<SaveManager>();
    // The duplicate is marked destroyed as soon as it is added, while the lookup by name is
    // checked only after a frame has passed.
    EXPECT_TRUE(other.IsDestroyed());
    EXPECT_EQ(SaveManager::I, &first);
    world.Frames(1);
    EXPECT_EQ(world.scene.Find("Other"), nullptr);
}

}  // namespace
}  // namespace tavrin
