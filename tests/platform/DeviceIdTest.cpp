// The game's own device identifier: made once, kept in the data folder, remade when what is kept is not
// one of ours.
#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "platform/DeviceId.h"

namespace jcyl::platform {
namespace {

TEST(DeviceIdTest, IsMadeOnceAndKeptAcrossStarts) {
    QTemporaryDir dir;
    QString problem;
    const QString id = DeviceId::LoadOrMake(dir.path(), &problem);
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_TRUE(DeviceId::IsValid(id)) << id.toStdString();
    EXPECT_EQ(DeviceId::LoadOrMake(dir.path(), &problem), id);

    QTemporaryDir other;
    EXPECT_NE(DeviceId::LoadOrMake(other.path(), &problem), id);
}

TEST(DeviceIdTest, WhatIsNotOneOfOursIsReplaced) {
    QTemporaryDir dir;
    {
        QFile file(dir.filePath(DeviceId::kFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("machine-id-of-this-computer\n");
    }
    QString problem;
    const QString id = DeviceId::LoadOrMake(dir.path(), &problem);
    EXPECT_TRUE(DeviceId::IsValid(id));
    EXPECT_EQ(DeviceId::LoadOrMake(dir.path(), &problem), id);
}

}  // namespace
}  // namespace jcyl::platform
