#include "driver/Commands.h"
#include "driver/TextDriver.h"

namespace jcyl::driver {

void RegisterDataCommands(TextDriver&) {}

}  // namespace jcyl::driver
