#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace tavrin {

class Text;
class WalletService;

// Header labels of the two hint balances; an empty balance shows "+".
class HintsWidgetUI final : public Component {
public:
    Text* hintLettersText = nullptr;
    Text* hintWordsText = nullptr;

    void SetWalletService(WalletService* wallet) { _walletService = wallet; }
    void RefreshLetters();
    void RefreshWords();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    WalletService* _walletService = nullptr;
    ScopedConnection<> _lettersChanged;
    ScopedConnection<> _wordsChanged;
};

}  // namespace tavrin
