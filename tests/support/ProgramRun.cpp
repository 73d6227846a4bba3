#include "support/ProgramRun.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>

namespace jcyl::testing {

ProgramRun RunProgram(const QString& program, const QStringList& args, const QString& input) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted()) << program.toStdString();
    p.write(input.toUtf8());
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    ProgramRun run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.errors = QString::fromUtf8(p.readAllStandardError());
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) run.answers.append(QJsonDocument::fromJson(line).object());
    return run;
}

QString WriteFixtureFolder(const QString& folder, const QJsonObject& hospital, const QString& today) {
    const QString file = folder + QStringLiteral("/hospital.json");
    QFile f(file);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
    f.write(QJsonDocument(hospital).toJson());
    f.close();
    const QString data = folder + QStringLiteral("/data");
    const ProgramRun run =
        RunProgram(QStringLiteral(JCYL_FIXTURE_PATH), {file, "--data", data, "--today", today});
    EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    return data;
}

}  // namespace jcyl::testing
