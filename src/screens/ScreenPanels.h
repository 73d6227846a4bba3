#pragma once
// The screens around the running hospital, made together by the program's composition: the sound service,
// the save slot screen, the main screen, the function menu, the statistics screen, the record screen and the
// beginner's guide. The views reach them as GameManager.screens.

#include <QtQmlIntegration/qqmlintegration.h>

#include "core/Composition.h"

namespace jcyl {

class GameManager;
class SoundManager;
class CunDangPanel;
class MainPanel;
class GongNengPanel;
class TongJiPanel;
class TongGuanPanel;
class ZhiDaoPanel;
namespace platform {
class Audio;
}

class ScreenPanels : public jcyl::Composition {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("screens/CunDangPanel.h")
    Q_MOC_INCLUDE("screens/MainPanel.h")
    Q_MOC_INCLUDE("screens/GongNengPanel.h")
    Q_MOC_INCLUDE("screens/TongJiPanel.h")
    Q_MOC_INCLUDE("screens/TongGuanPanel.h")
    Q_PROPERTY(jcyl::CunDangPanel* cunDangPanel MEMBER cunDangPanel CONSTANT)
    Q_PROPERTY(jcyl::MainPanel* mainPanel MEMBER mainPanel CONSTANT)
    Q_PROPERTY(jcyl::GongNengPanel* gongNengPanel MEMBER gongNengPanel CONSTANT)
    Q_PROPERTY(jcyl::TongJiPanel* tongJiPanel MEMBER tongJiPanel CONSTANT)
    Q_PROPERTY(jcyl::TongGuanPanel* tongGuanPanel MEMBER tongGuanPanel CONSTANT)
    Q_MOC_INCLUDE("screens/ZhiDaoPanel.h")
    Q_PROPERTY(jcyl::ZhiDaoPanel* zhiDaoPanel MEMBER zhiDaoPanel CONSTANT)

  public:
    ScreenPanels(GameManager& gameManager, platform::Audio& audio);
    ~ScreenPanels() override;

    // Owned as children, so they outlive what the composition undoes.
    SoundManager* soundManager;
    CunDangPanel* cunDangPanel;
    MainPanel* mainPanel;
    GongNengPanel* gongNengPanel;
    TongJiPanel* tongJiPanel;
    TongGuanPanel* tongGuanPanel;
    // The beginner's guide over every screen.
    ZhiDaoPanel* zhiDaoPanel;

  private:
    void WireZhiDao(GameManager& gm);
};

}  // namespace jcyl
