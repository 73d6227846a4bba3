#pragma once
// One run of one of the game's programs (jcyl-cli, jcyl-fixture): its exit status, its answers (one JSON
// object per line of standard output) and its standard error.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace jcyl::testing {

struct ProgramRun {
    int exitCode = -1;
    QList<QJsonObject> answers;
    QString errors;
};

// Runs the program to its end with input on its standard input.
ProgramRun RunProgram(const QString& program, const QStringList& args, const QString& input = QString());

// Writes `hospital` with jcyl-fixture into folder/data (the JSON as folder/hospital.json) for the device's
// date `today`, and returns the data folder; a refusal fails the test.
QString WriteFixtureFolder(const QString& folder, const QJsonObject& hospital, const QString& today);

}  // namespace jcyl::testing
