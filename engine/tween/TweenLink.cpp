/*
 * Ends an object's linked tweens on destroy or destruction, doing nothing when no manager exists.
 */
#include "engine/tween/TweenLink.h"

#include "engine/tween/TweenManager.h"

namespace tavrin {

TweenLink::~TweenLink() { Drop(); }

void TweenLink::OnDestroy() { Drop(); }

void TweenLink::Drop() {
    if (TweenManager* m = TweenManager::Instance()) m->DropLinked(_object);
}

}  // namespace tavrin
