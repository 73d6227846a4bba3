#pragma once
// A test of one screen's tapped path in the real window: the window is started on the save slot screen,
// and no Qt warning may come up while the path is played.

#include <gtest/gtest.h>

#include "TappedWindow.h"
#include "core/GameManager.h"
#include "support/GuideDone.h"

namespace jcyl::testing {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.Start()); }
    void TearDown() override {
        const QStringList problems = TappedWindow::Problems();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }

    GameManager& Gm() { return *window.app.gameManager; }

    TappedWindow window;
};

// A window test on a device that finished the beginner's guide once (support/GuideDone.h): a hospital
// founded there asks the skip question, which TappedWindow::DeclineGuide answers.
class GuideDoneWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        QString error;
        ASSERT_TRUE(WriteGuideDoneFolder(window.dir.path(), &error)) << error.toStdString();
        WindowTest::SetUp();
    }
};

}  // namespace jcyl::testing
