/*
 * Builds the screen that the play tests share and offers short calls to drive it. The constructor
 * redirects sound and haptics to recorders, fills the save record and the services, then wires
 * rows, caret and popups into the controller. A test starts a level, sends letters over the static
 * key event, steps the manual clock and reads labels, sounds or progress. The destructor resets
 * the global state for the next test.
 */
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/audio/RecordingAudioBackend.h"
#include "game/core/SaveData.h"
#include "game/economy/WalletService.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SoundService.h"
#include "game/play/Caret.h"
#include "game/play/KeyButton.h"
#include "game/play/LevelManager.h"
#include "game/play/TavrinManager.h"
#include "game/play/WordRow.h"
#include "game/ui/Popup.h"
#include "platform/haptics/RecordingHapticsBridge.h"
#include "tests/support/TestSupport.h"

namespace tavrin::test {

// A small play screen on the manual clock: real rows with labels, the caret, the controller, a level
// manager with a progress record of its own, the wallet, three popups, sounds on a recording device and
// haptics on a recording bridge. The language has no level file, so winning never moves the current level
// and every start at level 0 is the current level.
class PlayFixture : public ::testing::Test {
protected:
    static constexpr int RowCount = 10;

    PlayFixture() {
        // The asset root and the recorders are in place before the services and labels are built,
        // so sounds and haptics go to the recorders from the start.
        Resources::SetRoot(AssetsDir());
        Audio::SetBackend(&audio);
        Haptics::ResetForTests();
        Haptics::SetBridge(&haptics);
        s.scene.AddSystem(tweens);
        BuildServices();
        BuildScreen();
        s.Frames(1);
    }
    ~PlayFixture() override {
        // tweens is declared after s and so destroyed before it; the scene has to let go of it
        // first.
        s.scene.RemoveSystem(tweens);
        Haptics::ResetForTests();
        EngineContext::Current().Reset();
    }

    void BuildServices() {
        SoundService& sound = root.CreateChild("Sound").AddComponent<SoundService>();
        sound.Init(save);
        std::vector<SoundService::NamedClip> table;
        for (std::string_view name : SoundService::EffectNames) {
            clips.push_back({std::string(name), {}});
            table.push_back({std::string(name), &clips.back()});
        }
        sound.SetSfxClips(std::move(table));
        // The language code and the progress record must name the same language, and both must be
        // in the save before levels.Init receives it.
        save.languageCode = "zz";
        save.languagesProgress.push_back({"zz"});
        LogCapture quiet;  // no level file for this language
        levels.Init(save);
        wallet.Init(save);
    }

    void BuildScreen() {
        for (int i = 0; i < RowCount; ++i) play.rows.push_back(&Row(i));
        play.caret = &caret;
        play.levelManagerService = &levels;
        play.txtWordsLeft = &Label(root, "WordsLeft");
        play.txtLevel = &Label(root, "Level");
        play.SetWalletService(&wallet);
        play.SetWinPopup(&MakePopup("Win"), &winLevel, &winCoins, &winTrophies);
        play.SetHintPopups(&MakePopup("HintWords"), &MakePopup("HintLetters"));
        // A fixed seed makes the random payouts the same on each run.
        play.SeedRandom(20240601);
    }

    WordRow& Row(int index) {
        GameObject& row = root.CreateChild("Row_" + std::to_string(index));
        row.rect.sizeDelta = {900, 150};
        WordRow& wordRow = row.AddComponent<WordRow>();
        wordRow.textWord = &Label(row, "Word");
        wordRow.lineImage = &row.CreateChild("Line").AddComponent<Image>();
        wordRow.checkImage = &row.CreateChild("Check").AddComponent<Image>();
        row.SetActive(false);
        return wordRow;
    }

    // Runs from a member initialiser while the fixture is still half built; being static, it
    // cannot touch members that do not exist yet. Label is static for the same reason.
    static Caret& MakeCaret(GameObject& parent) {
        GameObject& o = parent.CreateChild("Caret");
        o.rect.sizeDelta = {8, 84};
        Image& bar = o.AddComponent<Image>();
        Caret& c = o.AddComponent<Caret>();
        c.caretRenderer = &bar;
        return c;
    }

    static Text& Label(GameObject& parent, const char* name) {
        GameObject& o = parent.CreateChild(name);
        o.rect.sizeDelta = {900, 150};
        Text& text = o.AddComponent<Text>();
        text.SetFontSize(92);
        return text;
    }

    Popup& MakePopup(const char* name) {
        GameObject& o = root.CreateChild(name);
        Popup& popup = o.AddComponent<Popup>();
        popup.canvasGroup = &o.AddComponent<CanvasGroup>();
        // Starts inactive, so PopupShown turns true when play opens the popup.
        o.SetActive(false);
        return popup;
    }

    // The name must be one given to MakePopup, as the result of Find is dereferenced without a
    // check.
    bool PopupShown(const char* name) const { return s.scene.Find(name)->ActiveSelf(); }

    // Starts a level and waits out the input lock.
    void StartReady(std::vector<std::string> words, int row = 0, int lock = 0) {
        play.StartLevel(words, 0, row, lock);
        Seconds(TavrinManager::InputLockSeconds);
    }
    void Seconds(double seconds) {
        // The tiny slack keeps rounding in the summed frame times from costing an extra frame; the
        // limit of 36000 frames ends the loop even if the clock stands still.
        const double until = s.scene.GetTime().time + seconds - 1e-9;
        for (int i = 0; i < 36000 && s.scene.GetTime().time < until; ++i) s.Frames(1);
    }
    static void Keys(std::u16string_view keys) {
        // Goes straight to the event that play listens to, so no key widget, pointer or layout is
        // needed.
        for (char16_t key : keys) KeyButton::onKeyPressed.Invoke(key);
    }
    // On this event u'2' is the submit command, not a letter.
    static void Enter() { KeyButton::onKeyPressed.Invoke(u'2'); }

    std::string RowLabel(int index) const { return play.rows[static_cast<size_t>(index)]->textWord->GetText(); }
    const LanguageProgress& Progress() const { return save.languagesProgress.back(); }
    std::vector<std::string> Sounds() const { return audio.PlayedClips(); }
    int CountSound(std::string_view name) const {
        int n = 0;
        for (const std::string& played : Sounds()) n += played == name;
        return n;
    }

    RecordingAudioBackend audio;
    RecordingHapticsBridge haptics;
    // save and clips, like the recorders, are declared ahead of s, so they outlive the scene and
    // the components that were given references to them.
    SaveData save;
    std::deque<AudioClip> clips;  // addresses stay put as it grows
    ManualScene s;
    // Initialisers run in declaration order: tweens needs the scene's clock, and the objects below
    // need root.
    TweenManager tweens{s.scene.GetTime()};
    GameObject& root = s.scene.CreateObject("Canvas");
    UiCanvas& canvas = root.AddComponent<UiCanvas>();
    LevelManager& levels = root.CreateChild("Levels").AddComponent<LevelManager>();
    WalletService& wallet = root.CreateChild("Wallet").AddComponent<WalletService>();
    Caret& caret = MakeCaret(root);
    TavrinManager& play = root.CreateChild("Play").AddComponent<TavrinManager>();
    Text& winLevel = Label(root, "WinLevel");
    Text& winCoins = Label(root, "WinCoins");
    Text& winTrophies = Label(root, "WinTrophies");
};

}  // namespace tavrin::test
