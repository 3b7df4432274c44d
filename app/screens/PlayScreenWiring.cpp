/*
 * Connects the built play screen to the game. WirePlayScreen adds the TavrinManager to the
 * screen's root, gives it the visible parts and services, routes the buttons and the physical
 * keyboard, and attaches the reporter that passes results on. It also reads the win and hint
 * popups, so those have to be built before it runs.
 */
#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/economy/HintsWidgetUI.h"
#include "game/feedback/Tutorial.h"
#include "game/play/Caret.h"
#include "game/play/EnterButton.h"
#include "game/play/LevelManager.h"
#include "game/play/PhysicalKeyboard.h"
#include "game/play/PlayResultsReporter.h"
#include "game/play/TavrinManager.h"

namespace tavrin {
namespace {

void WireController(ScreenContext& c, TavrinManager& play) {
    PlayScreenParts& p = c.screens.play;
    play.levelManagerService = c.services.levels;
    play.rows = p.rows;
    play.txtWordsLeft = p.wordsLeftText;
    play.txtLevel = p.levelTitleText;
    play.scrollRect = p.scrollRect;
    play.contentRect = p.content;
    play.wrongTr = p.wrongBadge;
    play.correctTr = p.correctBadge;
    play.correctParticles = p.particles;
    play.keyboardRect = p.keyboard;
    play.wordsLeftRect = p.wordsLeft;
    play.SetWalletService(c.services.wallet);
    const WinPopupParts& win = c.screens.win;
    play.SetWinPopup(win.popup, win.levelText, win.coinsText, win.trophiesText);
    play.SetHintPopups(c.screens.hintWords.popup, c.screens.hintLetters.popup);
    auto& caret = p.caret->AddComponent<Caret>();
    // The caret was made as a panel, so its Image is found here as the Graphic to draw with.
    caret.caretRenderer = p.caret->GetComponent<Graphic>();
    play.caret = &caret;
    p.enter->SetManager(&play);
}

void WireControls(ScreenContext& c, TavrinManager& play) {
    PlayScreenParts& p = c.screens.play;
    // Capturing the manager by reference holds because it sits on the root above these buttons and
    // belongs to the same screen.
    p.hintLetterButton->onClick.Subscribe([&play] { play.ClickRevealLetter(); });
    p.hintWordButton->onClick.Subscribe([&play] { play.ClickRevealWord(); });
    // Leaving before the tutorial opened: it must not open over the next screen.
    p.backButton->onClick.Subscribe([tutorial = c.services.tutorial, levels = c.services.levels] {
        // The tutorial is optional, while the level manager is called without a check and must be
        // set.
        if (tutorial) tutorial->CancelPending();
        levels->OnClickBackToHome();
    });
    auto& hints = p.root->AddComponent<HintsWidgetUI>();
    hints.hintLettersText = p.hintLettersText;
    hints.hintWordsText = p.hintWordsText;
    hints.SetWalletService(c.services.wallet);
    auto& keys = p.root->AddComponent<PhysicalKeyboard>();
    keys.SetCanvas(&c.canvas);
    // The check runs on each call, so physical keys are refused as long as a popup is open and
    // work again once it closes.
    keys.acceptsInput = [open = c.anyPopupOpen] { return !open(); };
}

// What a play produced goes to the statistics, ranks, quests and analytics from one place.
void WireResults(ScreenContext& c, TavrinManager& play) {
    auto& results = play.Owner().AddComponent<PlayResultsReporter>();
    results.SetPlayerStatsService(c.services.playerStats);
    results.SetRankService(c.services.ranks);
    results.SetDailyQuestsService(c.services.dailyQuests);
    // Attaching comes last, so the reporter already has its services when it is connected to the
    // manager.
    results.Attach(play);
}

}  // namespace

void WirePlayScreen(ScreenContext& c) {
    auto& play = c.screens.play.root->AddComponent<TavrinManager>();
    WireController(c, play);
    WireControls(c, play);
    WireResults(c, play);
    // Publishes the manager for wiring that runs later; WireLevelErrorPanel takes its event source
    // from here.
    c.services.play = &play;
    c.services.levels->SetTavrinManager(&play);
    c.services.levels->panelGame = c.screens.play.root;
}

}  // namespace tavrin
