#include "app/screens/Screens.h"
#include "app/ui/PopupKit.h"
#include "app/ui/UiKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/AniButton.h"
#include "game/ui/AniRotate.h"
#include "game/ui/Popup.h"

namespace tavrin {
namespace {

Text& BuildPrize(GameObject& panel, const char* name, const char* icon, const char* textName, float x) {
    Image& pill = MakePanel(panel, name, Look::Sand, 44);
    PlaceCentered(pill.Owner(), {0.5f, 0.5f}, {x, -20}, {320, 130});
    Image& i = MakeIcon(pill.Owner(), "Icon", icon, {100, 100});
    PlaceCentered(i.Owner(), {0, 0.5f}, {70, 0}, {100, 100});
    Text& t = MakeLabel(pill.Owner(), textName, "", 68, Look::Brown);
    PlaceStretched(t.Owner(), 120, 10, 0, 0);
    return t;
}

Button& BuildCloseButton(GameObject& panel, const char* name, const char* key, Color color) {
    Button& b = MakeLocalizedButton(panel, name, key, color, Look::White, {460, 140}, 64);
    PlaceCentered(b.Owner(), {0.5f, 0}, {0, 120}, {460, 140});
    return b;
}

}  // namespace

WinPopupParts BuildWinPopup(GameObject& canvas) {
    WinPopupParts parts;
    static_cast<PopupParts&>(parts) = MakePopup(canvas, "WinPopup", "win_title", {860, 980});
    GameObject& panel = *parts.panel;
    Image& star = MakeIcon(panel, "Star", "Star", {240, 240});
    PlaceCentered(star.Owner(), {0.5f, 1}, {0, 40}, {240, 240});
    star.Owner().AddComponent<AniRotate>().rotationSpeed = {0, 0, 25};
    parts.title->Owner().rect.anchoredPosition = {0, -170};
    Text& levelWord = MakeLocalizedLabel(panel, "LevelWord", "level", 56, Look::Indigo);
    PlaceCentered(levelWord.Owner(), {0.5f, 1}, {-170, -290}, {300, 90});
    levelWord.SetAlignment(TextAlignment::MiddleRight);
    parts.levelText = &MakeLabel(panel, "WinLevelText", "", 72, Look::Orange, TextAlignment::MiddleLeft);
    PlaceCentered(parts.levelText->Owner(), {0.5f, 1}, {130, -290}, {220, 90});
    parts.coinsText = &BuildPrize(panel, "Coins", "Coin", "WinCoinsText", -175);
    parts.trophiesText = &BuildPrize(panel, "Trophies", "Trophy", "WinTrophiesText", 175);
    parts.next = &BuildCloseButton(panel, "WinNextButton", "win_next", Look::Orange);
    return parts;
}

OfferPopupParts BuildOfferPopup(GameObject& canvas, const char* name, const char* titleKey, const char* bodyKey,
                                const char* icon) {
    OfferPopupParts parts;
    static_cast<PopupParts&>(parts) = MakePopup(canvas, name, titleKey, {860, 820});
    GameObject& panel = *parts.panel;
    Image& i = MakeIcon(panel, "Icon", icon, {200, 200});
    PlaceCentered(i.Owner(), {0.5f, 1}, {0, -280}, {200, 200});
    Text& body = MakeLocalizedLabel(panel, "Body", bodyKey, 50, Look::Indigo);
    PlaceCentered(body.Owner(), {0.5f, 0.5f}, {0, -90}, {720, 200});
    body.SetWrap(true);
    parts.close = &BuildCloseButton(panel, (std::string(name) + "CloseButton").c_str(), "close", Look::HintBlue);
    parts.close->onClick.Subscribe([popup = parts.popup] { popup->Close(); });
    return parts;
}

OfferPopupParts BuildTutorialPopup(GameObject& canvas) {
    OfferPopupParts parts;
    static_cast<PopupParts&>(parts) = MakePopup(canvas, "TutorialPopup", "tutorial_title", {920, 1180});
    GameObject& panel = *parts.panel;
    const char* lines[] = {"tutorial_line_1", "tutorial_line_2", "tutorial_line_3", "tutorial_line_4"};
    for (int i = 0; i < 4; ++i) {
        Image& dot = MakePanel(panel, "Dot" + std::to_string(i + 1), Look::Orange, 18);
        PlaceCentered(dot.Owner(), {0, 1}, {90, -300.0f - 170.0f * static_cast<float>(i)}, {36, 36});
        Text& line = MakeLocalizedLabel(panel, "Line" + std::to_string(i + 1), lines[i], 46, Look::Indigo);
        line.SetAlignment(TextAlignment::MiddleLeft);
        line.SetWrap(true);
        PlaceCentered(line.Owner(), {0.5f, 1}, {40, -300.0f - 170.0f * static_cast<float>(i)}, {740, 160});
    }
    parts.close = &BuildCloseButton(panel, "TutorialCloseButton", "tutorial_close", Look::Orange);
    parts.close->onClick.Subscribe([popup = parts.popup] { popup->Close(); });
    return parts;
}

}  // namespace tavrin
