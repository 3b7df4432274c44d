/*
 * Tests the text labels and the language selector panel on top of a running LocalizationService.
 * Labels take their text from the service when enabled and when the language changes, and remember
 * which language index they last wrote. The selector keeps a pending choice apart from the active
 * language until Apply is clicked. Both fixtures start in English, the second one adding a panel
 * with two language buttons, and a last test covers a label that is live before any table is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveData.h"
#include "game/localization/LangButtonUI.h"
#include "game/localization/LanguageSelectorUI.h"
#include "game/localization/LocalizationService.h"
#include "game/localization/LocalizedText.h"
#include "platform/locale/SystemLanguage.h"
#include "tests/game/localization/LocalizationTestSupport.h"

namespace tavrin {
namespace {

class LocalizedLabelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scene.Start();
        data.languageCode = "en";
        service.Init(data);
    }

    template <class Label>
    Label& MakeLabel(const std::string& key) {
        GameObject& object = world.scene.CreateObject("Label_" + key);
        // Inactive while it is being built, so the key and arguments are in place before the label
        // is first enabled.
        object.SetActive(false);
        object.AddComponent<Text>();
        auto& label = object.AddComponent<Label>();
        label.key = key;
        return label;
    }
    static Text& TextOf(Component& label) { return *label.Owner().GetComponent<Text>(); }

    test::FixtureTables tables;
    test::ManualScene world;
    SaveData data;
    LocalizationService& service = world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
};

TEST_F(LocalizedLabelsTest, LabelsFollowTheLanguage) {
    auto& plain = MakeLabel<LocalizedText>("hello");
    auto& withArgs = MakeLabel<LocalizedTextWithArgs>("level_locked_tooltip");
    withArgs.arguments = {"3"};
    auto& missing = MakeLabel<LocalizedText>("nope");
    for (Component* label : {static_cast<Component*>(&plain), static_cast<Component*>(&withArgs),
                             static_cast<Component*>(&missing)})
        label->Owner().SetActive(true);
    EXPECT_EQ(TextOf(plain).GetText(), "Hello");
    EXPECT_EQ(TextOf(withArgs).GetText(), "Finish level 3 first");
    EXPECT_EQ(TextOf(missing).GetText(), "#nope");
    service.SetLanguage("ro");
    EXPECT_EQ(TextOf(plain).GetText(), "Salut");
    EXPECT_EQ(TextOf(withArgs).GetText(), "Termină nivelul 3");
}

TEST_F(LocalizedLabelsTest, LabelIsWrittenOncePerLanguage) {
    auto& label = MakeLabel<LocalizedText>("hello");
    label.Owner().SetActive(true);
    // The hand-made text is a marker: if the label wrote again, the marker would be gone.
    TextOf(label).SetText("changed by hand");
    label.Owner().SetActive(false);
    label.Owner().SetActive(true);
    EXPECT_EQ(TextOf(label).GetText(), "changed by hand");
    service.SetLanguage("en");  // a reload of the same language keeps the index too
    EXPECT_EQ(TextOf(label).GetText(), "changed by hand");
}

TEST_F(LocalizedLabelsTest, DisabledLabelCatchesUpWhenEnabledAgain) {
    auto& label = MakeLabel<LocalizedText>("hello");
    label.Owner().SetActive(true);
    label.Owner().SetActive(false);
    service.SetLanguage("ro");
    // A disabled label does not follow the switch; it notices the different index only when it is
    // enabled again.
    EXPECT_EQ(TextOf(label).GetText(), "Hello");
    label.Owner().SetActive(true);
    EXPECT_EQ(TextOf(label).GetText(), "Salut");
}

TEST_F(LocalizedLabelsTest, LanguageMissingFromTheSavedListNeverWritesLabels) {
    tables.Write("de", "hello,Hallo\n");
    // Loading de leaves the index at -1, and with that value the label must not touch the text
    // from the scene.
    service.SetLanguage("de");
    auto& label = MakeLabel<LocalizedText>("hello");
    TextOf(label).SetText("scene text");
    label.Owner().SetActive(true);
    EXPECT_EQ(TextOf(label).GetText(), "scene text");
}

TEST_F(LocalizedLabelsTest, LabelMadeAfterStartShowsTheKeyGivenToIt) {
    GameObject& object = world.scene.CreateObject("QuestRow");
    Text& text = object.AddComponent<Text>();
    // The object is active, so the label goes live before it has a key. The setters therefore have
    // to refresh the text although the language has not changed.
    object.AddComponent<LocalizedTextWithArgs>().SetKey("level_locked_tooltip");
    object.GetComponent<LocalizedTextWithArgs>()->SetArguments({"9"});
    EXPECT_EQ(text.GetText(), "Finish level 9 first");
}

class LanguageSelectorTest : public LocalizedLabelsTest {
protected:
    void SetUp() override {
        // The base has to run first, since it starts the scene and loads English. The panel is
        // then closed, so each test opens it with all buttons wired.
        LocalizedLabelsTest::SetUp();
        panel.SetActive(false);
        selector.SetLocalizationService(&service);
        selector.SetApplyButton(&panel.CreateChild("Apply").AddComponent<Button>());
        selector.SetLanguageButtons({&AddButton("en"), &AddButton("ro")});
        selector.OnApplied.Subscribe([this] { ++applied; });
        // Subscribed after the English load, so the count starts at zero.
        service.OnLanguageChanged.Subscribe([this] { ++changes; });
    }

    LangButtonUI& AddButton(const char* code) {
        // ButtonFor and Click find the button again by this name.
        GameObject& object = panel.CreateChild(std::string("Lang_") + code);
        object.AddComponent<Button>();
        auto& button = object.AddComponent<LangButtonUI>();
        button.languageCode = code;
        button.checkmark = &object.CreateChild("Checkmark");
        button.highlight = &object.CreateChild("Highlight");
        button.SetParentSelector(&selector);
        return button;
    }
    LangButtonUI& ButtonFor(const char* code) {
        return *panel.FindChild(std::string("Lang_") + code)->GetComponent<LangButtonUI>();
    }
    // Checkmark and highlight of a button as "CH", "-H", "C-" or "--".
    std::string Marks(const char* code) {
        LangButtonUI& b = ButtonFor(code);
        return std::string(b.checkmark->ActiveSelf() ? "C" : "-") + (b.highlight->ActiveSelf() ? "H" : "-");
    }
    // Invokes the handler directly, so it also works while the panel is inactive.
    void Click(const char* code) { panel.FindChild(std::string("Lang_") + code)->GetComponent<Button>()->onClick(); }
    void ClickApply() { panel.FindChild("Apply")->GetComponent<Button>()->onClick(); }

    GameObject& panel = world.scene.CreateObject("LanguagePanel");
    LanguageSelectorUI& selector = panel.AddComponent<LanguageSelectorUI>();
    int applied = 0;
    int changes = 0;
};

TEST_F(LanguageSelectorTest, EnablingMarksTheCurrentLanguage) {
    panel.SetActive(true);
    EXPECT_EQ(Marks("en"), "CH");
    EXPECT_EQ(Marks("ro"), "--");
    EXPECT_EQ(selector.SelectedButton(), &ButtonFor("en"));
}

TEST_F(LanguageSelectorTest, SelectingMovesTheHighlightAndApplySwitchesTheLanguage) {
    panel.SetActive(true);
    Click("ro");
    // Before Apply the two marks are split: en is still active while ro is only chosen.
    EXPECT_EQ(Marks("en"), "C-");
    EXPECT_EQ(Marks("ro"), "-H");
    EXPECT_EQ(changes, 0);
    ClickApply();
    EXPECT_EQ(service.CurrentLanguage(), "ro");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Marks("en"), "--");
    EXPECT_EQ(Marks("ro"), "CH");
}

TEST_F(LanguageSelectorTest, ApplyingTheCurrentLanguageOnlyClosesThePanel) {
    panel.SetActive(true);
    Click("ro");
    // Choosing en again returns to the active language, so Apply reports itself once but does not
    // reload the table.
    Click("en");
    ClickApply();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(Marks("en"), "CH");
    EXPECT_EQ(Marks("ro"), "--");
}

TEST_F(LanguageSelectorTest, ReopeningDropsAnUnappliedSelectionAndClosingUnhooksApply) {
    panel.SetActive(true);
    Click("ro");
    panel.SetActive(false);
    // The count stays at 0 because closing the panel removed the selector's handler from the
    // button.
    ClickApply();
    EXPECT_EQ(applied, 0);
    panel.SetActive(true);
    EXPECT_EQ(Marks("ro"), "--");
    // The dropped choice must not come back: this Apply works on en, not on the earlier ro.
    ClickApply();
    EXPECT_EQ(service.CurrentLanguage(), "en");
}

TEST_F(LanguageSelectorTest, FirstRunPanelMarksTheLanguageLoadedAfterItOpened) {
    // Opened during Init, before the first table loads; its start step marks the result.
    FixedSystemLanguage device{"ro"};
    // SetUp already loaded English for another save; this one has no stored language, so Init
    // takes the first-run path and opens the panel.
    SaveData fresh;
    service.SetSystemLanguage(&device);
    service.SetLanguagePanel(&panel);
    service.Init(fresh);
    EXPECT_TRUE(panel.ActiveSelf());
    // The start step runs with the first frame, so the marks are read only after it.
    world.Frames(1);
    EXPECT_EQ(Marks("ro"), "CH");
    EXPECT_EQ(Marks("en"), "--");
}

}  // namespace
}  // namespace tavrin

namespace tavrin {
namespace {

// The first-run language panel is live before the first table loads; its labels must still get their texts.
TEST(LocalizedLabelsFirstRun, LabelLiveBeforeTheFirstTableLoadsGetsItsText) {
    // Declared first, so the context reset and the removal of the folder come after the scene is
    // destroyed.
    test::FixtureTables tables;
    test::ManualScene world;
    world.scene.Start();
    SaveData data;
    auto& service = world.scene.CreateObject("Localization").AddComponent<LocalizationService>();
    // English has index 0, the value the index already holds before any load. A label that only
    // compared indexes could take itself for up to date and stay without text.
    FixedSystemLanguage english("en");
    service.SetSystemLanguage(&english);
    GameObject& panel = world.scene.CreateObject("Panel");
    panel.SetActive(false);
    Text& text = panel.AddComponent<Text>();
    // The key is set while the panel is inactive; the label first goes live when Init opens the
    // panel.
    panel.AddComponent<LocalizedText>().key = "hello";
    service.SetLanguagePanel(&panel);
    service.Init(data);  // first run: shows the panel, then loads the first table
    ASSERT_TRUE(panel.ActiveSelf());
    // No frame is advanced, so the text has to arrive during Init itself.
    EXPECT_EQ(text.GetText(), "Hello");
}

}  // namespace
}  // namespace tavrin
