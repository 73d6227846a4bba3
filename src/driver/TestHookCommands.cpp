// writes: the store's disk writes and commits so far, in a build with the test hook (JCYL_TEST_HOOKS) only,
// so that a test can tell where an action's writes begin and end.
#include <QJsonObject>

#include "driver/Commands.h"
#include "driver/TextDriver.h"
#include "platform/TestWriteHook.h"

namespace jcyl::driver {

void RegisterTestHookCommands(TextDriver& driver) {
    if (!platform::TestWriteHook::Enabled()) return;
    driver.Register(QStringLiteral("writes"), [](const QStringList&) {
        return QJsonObject{
            {QStringLiteral("ok"), true},
            {QStringLiteral("writes"), static_cast<qint64>(platform::TestWriteHook::Writes())},
            {QStringLiteral("commits"), static_cast<qint64>(platform::TestWriteHook::Commits())}};
    });
}

}  // namespace jcyl::driver
