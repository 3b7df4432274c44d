#include "app/App.h"

namespace tavrin {

int RunApp(int, char**) { return 0; }

}  // namespace tavrin
