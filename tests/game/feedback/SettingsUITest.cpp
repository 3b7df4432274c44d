/*
 * Tests the settings screen from button click to effect, along with its toggle button and the
 * parser for its link addresses. A click flips a toggle, the toggle notifies the screen, the
 * screen changes the settings service, and the sound service and haptics follow within the same
 * call. The screen fixture wires real services over one save record, then each test starts the
 * scene, so references are in place before any component starts. A recording audio backend and
 * browser stand in for the devices.
 */
#include "game/feedback/SettingsUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EngineContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/audio/AudioSource.h"
#include "engine/ui/audio/RecordingAudioBackend.h"
#include "game/core/SaveData.h"
#include "game/core/SettingsService.h"
#include "game/feedback/AlphaToggleButton.h"
#include "game/feedback/Haptics.h"
#include "game/feedback/SettingsLinks.h"
#include "game/feedback/SoundService.h"
#include "platform/browser/Browser.h"
#include "tests/support/TestSupport.h"

namespace tavrin {
namespace {

// Plain pointers to components that belong to the scene, usable only as long as its world exists.
struct Toggle {
    Button* button;
    Image* off;
    Image* on;
    AlphaToggleButton* toggle;
};

Toggle MakeToggle(GameObject& parent, const char* name) {
    GameObject& object = parent.CreateChild(name);
    // Braced initialisers run left to right, so the button and both images exist before the toggle
    // component is added.
    Toggle t{&object.AddComponent<Button>(), &object.CreateChild("Off").AddComponent<Image>(),
             &object.CreateChild("On").AddComponent<Image>(), &object.AddComponent<AlphaToggleButton>()};
    t.toggle->SetButton(t.button);
    t.toggle->SetRenderers(t.off, t.on);
    return t;
}

// Both images are checked, so a toggle caught halfway, with both shown or both hidden, counts as
// neither on nor off.
bool ShowsOn(const Toggle& t) { return t.on->GetRendererAlpha() == 1 && t.off->GetRendererAlpha() == 0; }
bool ShowsOff(const Toggle& t) { return t.on->GetRendererAlpha() == 0 && t.off->GetRendererAlpha() == 1; }

TEST(AlphaToggleButtonTest, ClicksFlipAndNotifyButSilentSetsOnlyRedraw) {
    test::ManualScene world;
    Toggle t = MakeToggle(world.scene.CreateObject("Root"), "Toggle");
    std::vector<bool> events;
    t.toggle->OnToggleChanged.Subscribe([&](bool on) { events.push_back(on); });
    world.scene.Start();
    // The silent setter redraws without an event; the two clicks after it must report false and
    // then true, the state after each flip.
    t.toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(ShowsOn(t));
    EXPECT_TRUE(events.empty());
    t.button->OnPointerClick({});
    EXPECT_TRUE(ShowsOff(t));
    t.button->OnPointerClick({});
    EXPECT_TRUE(ShowsOn(t));
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
    t.toggle->Owner().SetActive(false);
    t.button->OnPointerClick({});  // a disabled toggle ignores its button
    // Still on from the second click, as the click on the disabled toggle did not flip it.
    EXPECT_TRUE(t.toggle->IsOn());
}

// The settings screen over a real settings service and sound service, with a recording browser.
class SettingsUITest : public ::testing::Test {
protected:
    SettingsUITest() {
        Audio::SetBackend(&audio);
        Haptics::ResetForTests();
        EngineContext::Current().Provide<Browser>(&browser);
        // One switch starts off while music and vibration stay on, so a screen that ignored the
        // saved values would be caught.
        data.settings.isSoundOn = false;
        settings.Init(data);
        sound.Init(data);
        sound.SetMusicSource(&music);
        sound.SetSfxSourcePrefab(&prefab);
        sound.SetSettingsService(&settings);
        ui.SetSettingsService(&settings);
        ui.SetToggles(music_.toggle, sound_.toggle, vibration_.toggle);
        ui.links = {"https://x.example/ro", "https://x.example/any", "https://x.example/privacy"};
        // Counts sound settings events only, so a vibration change must leave this number alone.
        settings.OnSoundSettingsChanged.Subscribe([this] { ++soundEvents; });
    }
    ~SettingsUITest() override {
        Haptics::ResetForTests();
        // The context holds a pointer to the browser member, so it is cleared before that member
        // is destroyed.
        EngineContext::Current().Reset();
    }

    RecordingAudioBackend audio;
    RecordingBrowser browser;
    SaveData data;
    test::ManualScene world;
    SettingsService& settings = world.scene.CreateObject("Settings").AddComponent<SettingsService>();
    AudioSource& music = world.scene.CreateObject("Music").AddComponent<AudioSource>();
    AudioSource& prefab = world.scene.CreateObject("SfxTemplate").AddComponent<AudioSource>();
    SoundService& sound = world.scene.CreateObject("Sound").AddComponent<SoundService>();
    // Members are initialised in the order declared: the screen has to come before the toggles and
    // the component built on it, and the world before all of them.
    GameObject& screen = world.scene.CreateObject("SettingsScreen");
    Toggle music_ = MakeToggle(screen, "MusicToggle");
    Toggle sound_ = MakeToggle(screen, "SoundToggle");
    Toggle vibration_ = MakeToggle(screen, "VibrationToggle");
    SettingsUI& ui = screen.AddComponent<SettingsUI>();
    int soundEvents = 0;
};

TEST_F(SettingsUITest, ShowsTheSavedSwitchesWithoutChangingThem) {
    world.scene.Start();
    world.Frames(1);
    EXPECT_TRUE(ShowsOn(music_));
    EXPECT_TRUE(ShowsOff(sound_));
    EXPECT_TRUE(ShowsOn(vibration_));
    // Showing the saved state must go through the silent path; an event here would mean that
    // opening the screen writes settings.
    EXPECT_EQ(soundEvents, 0);
}

TEST_F(SettingsUITest, TogglesSwitchTheSettingsAndMuteAtOnce) {
    world.scene.Start();
    world.Frames(1);
    // Sound was saved as off, so this click turns it on and the effect sources are unmuted without
    // waiting for a frame.
    sound_.button->OnPointerClick({});
    EXPECT_TRUE(data.settings.isSoundOn);
    for (AudioSource* source : sound.SfxSources()) EXPECT_FALSE(source->Mute());
    music_.button->OnPointerClick({});
    EXPECT_FALSE(data.settings.isMusicOn);
    EXPECT_TRUE(music.Mute());  // in the same call, no frame later
    vibration_.button->OnPointerClick({});
    EXPECT_FALSE(data.settings.isHapticsOn);
    EXPECT_FALSE(Haptics::Enabled);
    // One event from the sound click and one from the music click.
    EXPECT_EQ(soundEvents, 2);
    screen.SetActive(false);
    screen.SetActive(true);  // handlers come back once, not twice
    sound_.button->OnPointerClick({});
    // Re-enabling the screen must restore its handlers without doubling them. A single click moves
    // the count from 2 to 3 and turns sound off again, so the sources are muted.
    EXPECT_EQ(soundEvents, 3);
    for (AudioSource* source : sound.SfxSources()) EXPECT_TRUE(source->Mute());
}

TEST_F(SettingsUITest, LinksOpenTheConfiguredAddressForTheLanguage) {
    world.scene.Start();
    // Only "ro" has its own support address; other codes, the empty one included, fall back to the
    // default.
    const std::pair<std::string, std::string> cases[] = {
        {"ro", "https://x.example/ro"}, {"en", "https://x.example/any"}, {"", "https://x.example/any"}};
    for (const auto& [language, address] : cases) {
        // Changed between clicks with nothing redrawn, so the address has to be chosen at the
        // moment of the click.
        data.languageCode = language;
        browser.opened.clear();
        ui.ClickOpenSupport();
        EXPECT_EQ(browser.opened, std::vector<std::string>{address}) << language;
    }
    browser.opened.clear();
    ui.ClickOpenPrivacyPolicy();
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://x.example/privacy"});
}

TEST(SettingsLinksTest, AcceptsOnlyWebAddresses) {
    const std::string good = R"({"supportFormAddressRomanian":"https://a.example/ro",)"
                             R"("supportFormAddressDefault":"http://a.example/","privacyPolicyAddress":"https://a.example/p"})";
    std::string error;
    // Plain http is accepted as well as https, and the three parsed fields follow the order of the
    // struct.
    EXPECT_EQ(SettingsLinks::Parse(good, error),
              (SettingsLinks{"https://a.example/ro", "http://a.example/", "https://a.example/p"}));
    // Covers two other schemes, an address with a space inside, and one where text comes before
    // the scheme, so finding https somewhere in the string is not enough.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "https://a.example/ x", "-x https://a"}) {
        std::string bad = good;
        // 19 is the length of the privacy address being replaced. The search cannot hit the
        // Romanian address, which differs in its last part, so the other two fields stay valid.
        bad.replace(bad.find("https://a.example/p"), 19, address);
        error.clear();
        EXPECT_FALSE(SettingsLinks::Parse(bad, error)) << address;
        // The message must name the field at fault.
        EXPECT_NE(error.find("privacyPolicyAddress"), std::string::npos) << error;
    }
    // One valid address is not enough: leaving out the other two fields fails the whole parse.
    EXPECT_FALSE(SettingsLinks::Parse(R"({"supportFormAddressDefault":"https://a.example/"})", error));
}

}  // namespace
}  // namespace tavrin
