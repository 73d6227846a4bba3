#pragma once
// A small but complete set of resource files for loader tests, and a fixture that loads such a set in
// place of the package and puts the packaged tables back afterwards.

#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <map>

namespace jcyl::testing {

// Resource name ("GameDatas/ZhiYuLv") -> file text; every file loads.
using ResourceFiles = std::map<QString, QString>;

// Lines joined with the game's line break, with none after the last.
QString Lines(const QStringList& lines);
ResourceFiles MinimalResourceFiles();
// Writes the set as <dir>/<name>.txt.
void WriteResourceFiles(const QString& dir, const ResourceFiles& files);

class ResourceLoadTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the set through GameDatas::LoadGameDatas; a failure fails the test.
    void Load(const ResourceFiles& files);
    // Loads the set and returns the error message; empty when it loaded.
    QString LoadError(const ResourceFiles& files);

    QTemporaryDir dir;

  private:
    bool packageWasLoaded_ = false;
    int sets_ = 0;
};

}  // namespace jcyl::testing
