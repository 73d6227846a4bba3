// The README's headless example, docs/examples/guided-start.txt, runs as written: it founds 仁和医院, follows
// the beginner's guide by its targets to the end and plays five days, and jcyl-cli refuses none of it.
#include <gtest/gtest.h>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include "support/ProgramRun.h"

namespace jcyl {
namespace {

TEST(GuidedStartExampleTest, TheReadmeExampleFollowsTheGuideAndPlaysFiveDays) {
    QFile example(QStringLiteral(JCYL_TEST_FIXTURES "/../../docs/examples/guided-start.txt"));
    ASSERT_TRUE(example.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString script = QString::fromUtf8(example.readAll());
    QTemporaryDir dir;
    const testing::ProgramRun run = testing::RunProgram(
        QStringLiteral(JCYL_CLI_PATH),
        {QStringLiteral("--data"), dir.path(), QStringLiteral("--today"), QStringLiteral("2027-03-01")},
        script);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList lines = script.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(run.answers.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(run.answers[i][QStringLiteral("ok")].toBool())
            << lines[i].toStdString() << " → " << QJsonDocument(run.answers[i]).toJson().toStdString();
    const QJsonObject state = run.answers[lines.size() - 2];
    EXPECT_EQ(state[QStringLiteral("currentZhiDao")].toString(), QStringLiteral("End"));
    EXPECT_EQ(state[QStringLiteral("date")].toString(), QStringLiteral("第1年1月7日"));
    EXPECT_EQ(state[QStringLiteral("playerYiShengs")].toArray().size(), 7);
}

}  // namespace
}  // namespace jcyl
