#pragma once

namespace tavrin {

class GameObject;
struct GameServices;

// One builder per screen; each adds its objects under the canvas root and wires them to the services.
void BuildBackground(GameObject& canvas);
void BuildHomeScreen(GameObject& canvas, GameServices& services);

}  // namespace tavrin
