#pragma once
// The beginner's guide in the scenarios that found a hospital. One that is about something else starts on a
// device where the guide was finished once: jcyl-fixture writes a hospital in the last slot whose guide is
// End (which marks the device), the scenario founds its own hospital in a free slot, and answers the skip
// question that then comes with "不需要". ZhiDaoScenarioTest and the guide's tapped path follow the guide
// instead, on a fresh folder.

#include <QString>

namespace jcyl::testing {

// The skip question a hospital founded on such a device asks, and its answer as a driver line.
inline const QString kXuYaoZhiDao = QStringLiteral(
    "院长大人，为了帮助您快速进入角色，我们为您准备了<color=#ca8f43>新手引导</color>，请选择是否需要？");
inline const QString kBuXuYao = QStringLiteral("press 0\n");

// Writes the folder (tests/fixtures/guide-done.json); false with jcyl-fixture's message.
bool WriteGuideDoneFolder(const QString& dataDir, QString* error,
                          const QString& today = QStringLiteral("2027-03-01"));

}  // namespace jcyl::testing
