#include "app/SceneBuilder.h"

#include "app/GameServices.h"
#include "app/screens/Screens.h"
#include "app/ui/UiKit.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiCanvas.h"
#include "game/core/GameBootstrap.h"
#include "game/core/SettingsService.h"

namespace tavrin {

UiCanvas& SceneBuilder::Build() {
    BuildServices();
    return BuildCanvas();
}

void SceneBuilder::BuildServices() {
    GameObject& services = _scene.CreateObject("Services");
    _services.settings = &services.CreateChild("SettingsService").AddComponent<SettingsService>();
    _services.bootstrap = &services.CreateChild("GameBootstrap").AddComponent<GameBootstrap>();
    _services.bootstrap->SetSettingsService(_services.settings);
}

UiCanvas& SceneBuilder::BuildCanvas() {
    GameObject& root = _scene.CreateObject("Canvas");
    UiCanvas& canvas = root.AddComponent<UiCanvas>();
    BuildBackground(root);
    BuildHomeScreen(root, _services);
    return canvas;
}

}  // namespace tavrin
