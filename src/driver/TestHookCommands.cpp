// writes: the stores' disk writes and commits so far (the game's store and the backup file apart), in a
// build with the test hook (JCYL_TEST_HOOKS) only, so that a test can tell where an action's writes begin
// and end. The stores' background syncs are finished first: whether a checkpoint has emptied a WAL
// decides whether the next commit rewrites its header, so an action's writes number the same on every run.
#include <QJsonObject>

#include "driver/Commands.h"
#include "driver/TextDriver.h"
#include "platform/Platform.h"
#include "platform/PrefsStore.h"
#include "platform/TestWriteHook.h"

namespace jcyl::driver {

void RegisterTestHookCommands(TextDriver& driver) {
    if (!platform::TestWriteHook::Enabled()) return;
    driver.Register(QStringLiteral("writes"), [](const QStringList&) {
        for (platform::PrefsStore* store : {platform::Platform::prefs, platform::Platform::backup})
            if (store != nullptr) store->FullSync();
        platform::TestWriteHook::Mark();
        return QJsonObject{
            {QStringLiteral("ok"), true},
            {QStringLiteral("writes"), static_cast<qint64>(platform::TestWriteHook::Writes())},
            {QStringLiteral("commits"), static_cast<qint64>(platform::TestWriteHook::Commits())},
            {QStringLiteral("backupCommits"), static_cast<qint64>(platform::TestWriteHook::BackupCommits())}};
    });
}

}  // namespace jcyl::driver
