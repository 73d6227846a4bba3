#include "support/GameFixture.h"

#include <cmath>

#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "platform/headless/HeadlessDevice.h"

namespace jcyl::testing {

void GameFixture::SetUp() {
    ASSERT_TRUE(dir.isValid());
    app = std::make_unique<driver::GameApp>();
    driver::GameOptions options;
    options.dataDir = dir.path();
    options.seed = 12345;
    QString error;
    ASSERT_TRUE(app->Init(options, &error)) << error.toStdString();
}

void GameFixture::TearDown() {
    app.reset();
}

void GameFixture::FoundAndOpen(const QDate& today) {
    app->headlessDevice->SetToday(today);
    GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
    // The slot is read as opening it does; the main screen and the guide stay out of the way.
    ASSERT_EQ(GameDatas::InitGameDatas().kind, CunDangState::Kind::Ok);
    GameManager::gameManagerInsta->MainPanel().RefrshYiYuanShiJian();
    app->yiYuanShiJianManager->StartShiJianIe();
}

bool GameFixture::StartGame(int slot) {
    if (!GameManager::gameManagerInsta->StartGame(slot)) return false;
    if (GameDatas::currentZhiDao == enZhiDao::End) return true;
    if (DialogButtons() == QStringList{QStringLiteral("不需要"), QStringLiteral("需  要")}) {
        Press(0);
    } else {
        GameDatas::currentZhiDao = enZhiDao::CloseKeShiPanel;
        GameDatas::SaveCurrentZhiDao();
    }
    return GameDatas::currentZhiDao == enZhiDao::End;
}

void GameFixture::AdvanceSeconds(double seconds) {
    long frames = std::lround(seconds * 60);
    for (long i = 0; i < frames; ++i)
        app->scheduler.Advance(1.0 / 60);
}

void GameFixture::AdvanceDays(int n) {
    int target = GameDatas::yiYuan->yiYuanCunHuoDay + n;
    for (int f = 0; f < (n + 2) * 120 && GameDatas::yiYuan->yiYuanCunHuoDay < target; ++f)
        app->scheduler.Advance(1.0 / 60);
}

bool GameFixture::DialogOpen() {
    return GameManager::gameManagerInsta->selectPanel->IsOpen();
}

QString GameFixture::DialogText() {
    const SelectPanel& dialog = *GameManager::gameManagerInsta->selectPanel;
    return dialog.IsOpen() ? dialog.panelText->text() : QString();
}

QStringList GameFixture::DialogButtons() {
    return GameManager::gameManagerInsta->selectPanel->ShownLabels();
}

int GameFixture::DialogLayout() {
    return GameManager::gameManagerInsta->selectPanel->YangShi();
}

void GameFixture::Press(int button) {
    GameManager::gameManagerInsta->selectPanel->OnButtonClick(button);
}

void GameFixture::AnswerDialogs() {
    while (DialogOpen())
        Press(0);
}

}  // namespace jcyl::testing
