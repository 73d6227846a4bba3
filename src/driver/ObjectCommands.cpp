#include "driver/Commands.h"
#include "driver/TextDriver.h"

namespace jcyl::driver {

void RegisterObjectCommands(TextDriver&) {}

}  // namespace jcyl::driver
