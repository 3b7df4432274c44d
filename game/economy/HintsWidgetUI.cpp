/*
 * Keeps the two hint balance labels in step with the wallet. While the widget is enabled, each
 * change event redraws its own label. OnEnable also redraws both, because changes made while it
 * was disabled were not heard.
 */
#include "game/economy/HintsWidgetUI.h"

#include "game/core/SceneReferences.h"
#include "game/economy/BalanceLabel.h"
#include "game/economy/WalletService.h"

namespace tavrin {

void HintsWidgetUI::Start() {
    ReportMissingReferences(*this, "HintsWidgetUI",
                            {{"_walletService", _walletService != nullptr},
                             {"hintLettersText", hintLettersText != nullptr},
                             {"hintWordsText", hintWordsText != nullptr}});
}

void HintsWidgetUI::OnEnable() {
    // The wallet has to be set before the widget is enabled: SetWalletService only stores the
    // pointer and neither subscribes nor redraws.
    if (!_walletService) return;
    _lettersChanged = ScopedConnection<>(_walletService->OnHintLettersChanged, [this] { RefreshLetters(); });
    _wordsChanged = ScopedConnection<>(_walletService->OnHintWordsChanged, [this] { RefreshWords(); });
    RefreshLetters();
    RefreshWords();
}

void HintsWidgetUI::OnDisable() {
    _lettersChanged.Reset();
    _wordsChanged.Reset();
}

void HintsWidgetUI::RefreshLetters() {
    if (_walletService) ShowBalance(hintLettersText, _walletService->HintLetters(), true);
}

void HintsWidgetUI::RefreshWords() {
    if (_walletService) ShowBalance(hintWordsText, _walletService->HintWords(), true);
}

}  // namespace tavrin
