#pragma once
// The running game with its services and a local HTTP server on 127.0.0.1 that a test may point the
// settings at; a test changes settings and restarts the program to have them read.

#include "core/GameManager.h"
#include "data/GameDatas.h"
#include "platform/Settings.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/DialogController.h"
#include "services/ServicePanels.h"
#include "services/YinSiZhengCeSelectPanel.h"
#include "support/GameFixture.h"
#include "support/LocalHttpServer.h"

namespace jcyl::testing {

class ServicesFixture : public GameFixture {
  protected:
    GameManager& Gm() { return *app->gameManager; }
    YinSiZhengCeSelectPanel& Consent() { return *app->services->yinSiZhengCeSelectPanel; }
    DialogController& Native() { return *app->services->dialogController; }

    // Adds a setting for the next Restart (and for SetUp, when called before it).
    void Setting(const QString& key, const QString& value) { gameOptions.settings.append({key, value}); }
    // Points the three servers at the local server.
    void UseLocalServers() {
        for (auto s : {platform::Settings::Server::Survey, platform::Settings::Server::RecommendedGames,
                       platform::Settings::Server::GroupNumber})
            Setting(platform::Settings::ServerKey(s), server.BaseUrl());
    }
    // A new run of the program on the same folder, started and agreed, its network's requests done.
    void RestartAgreeing() {
        Restart();
        StartAgreeing();
        WaitForNetwork();
    }
    // Founds 测试医院 in slot 0 and opens it as the save slot screen does, main screen included.
    void FoundAndStart() {
        GameDatas::UpgradeCunDangVersion();
        app->headlessDevice->SetToday(QDate(2027, 3, 1));
        GameDatas::SaveYiYuanName(0, QStringLiteral("测试医院"), false);
        ASSERT_TRUE(Gm().StartGame(0));
    }

    LocalHttpServer server;
};

}  // namespace jcyl::testing
