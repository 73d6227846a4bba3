#pragma once
// The platform services and online features of the running game, made together by the program's
// composition: the consent screen of a first start, the native dialog's receiver, the prize survey, the
// recommended game on the save slot screen and on the main screen, the settings of the store and the
// statistics, and the gift money that a pending claim asks for again after a restart. The views reach
// them as GameManager.services.

#include <QtQmlIntegration/qqmlintegration.h>

#include "core/Composition.h"

namespace jcyl {

class GameManager;
class YinSiZhengCeSelectPanel;
class YouJiangDiaoChaPanel;
class DialogController;
class TuiJianGame;

class ServicePanels : public jcyl::Composition {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("services/YinSiZhengCeSelectPanel.h")
    Q_MOC_INCLUDE("services/YouJiangDiaoChaPanel.h")
    Q_MOC_INCLUDE("services/DialogController.h")
    Q_MOC_INCLUDE("services/TuiJianGame.h")
    Q_PROPERTY(jcyl::YinSiZhengCeSelectPanel* yinSiZhengCeSelectPanel MEMBER yinSiZhengCeSelectPanel CONSTANT)
    Q_PROPERTY(jcyl::YouJiangDiaoChaPanel* youJiangDiaoChaPanel MEMBER youJiangDiaoChaPanel CONSTANT)
    Q_PROPERTY(jcyl::DialogController* dialogController MEMBER dialogController CONSTANT)

  public:
    explicit ServicePanels(GameManager& gameManager);
    ~ServicePanels() override;

    // Owned as children, so they outlive what the composition undoes.
    YinSiZhengCeSelectPanel* yinSiZhengCeSelectPanel;
    YouJiangDiaoChaPanel* youJiangDiaoChaPanel;
    DialogController* dialogController;
    TuiJianGame* cunDangTuiJianGame;
    TuiJianGame* mainTuiJianGame;
};

}  // namespace jcyl
