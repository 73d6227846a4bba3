/*
 * Runs the fixture program on one fixed fixture and turns its exit code into a bool.
 */
#include "support/GuideDone.h"

#include "support/ProgramRun.h"

namespace jcyl::testing {

// The error pointer is written on success too, so it must not be null.
bool WriteGuideDoneFolder(const QString& dataDir, QString* error, const QString& today) {
    const ProgramRun run = RunProgram(QStringLiteral(JCYL_FIXTURE_PATH),
                                      {QStringLiteral(JCYL_TEST_FIXTURES "/guide-done.json"),
                                       QStringLiteral("--data"), dataDir, QStringLiteral("--today"), today});
    *error = run.errors;
    return run.exitCode == 0;
}

}  // namespace jcyl::testing
