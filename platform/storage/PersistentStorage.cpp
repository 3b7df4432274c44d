#include "platform/storage/PersistentStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace tavrin {

// The page's script mounts the folder and queues the copies one after another (see web/page.js).
void PersistDataFolder() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (Module['tavrinPersist']) Module['tavrinPersist']();
    });
#endif
}

}  // namespace tavrin
