// writes: the stores' disk writes and commits so far (the game's store and the backup file apart), in a
// build with the test hook (JCYL_TEST_HOOKS) only, so that a test can tell where an action's writes begin
// and end.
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
            {QStringLiteral("commits"), static_cast<qint64>(platform::TestWriteHook::Commits())},
            {QStringLiteral("backupCommits"), static_cast<qint64>(platform::TestWriteHook::BackupCommits())}};
    });
}

}  // namespace jcyl::driver
