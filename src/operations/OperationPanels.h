#pragma once
// The screens of the hospital's operations, made together by the program's composition: the department
// screen, purchasing, the technology research centre, ultimate research and the children's care fund. It
// hands them to GameManager and tells the main screen, the function menu and the personnel screen how
// they open. The views reach them as GameManager.operations.

#include <QtQmlIntegration/qqmlintegration.h>

#include "core/Composition.h"

namespace jcyl {

class GameManager;
class KeShiPanel;
class CaiGouPanel;
class JiShuYanJiuPanel;
class ZhongJiYanFaPanel;
class GuanAiErTongPanel;

class OperationPanels : public jcyl::Composition {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_MOC_INCLUDE("operations/KeShiPanel.h")
    Q_MOC_INCLUDE("operations/CaiGouPanel.h")
    Q_MOC_INCLUDE("operations/JiShuYanJiuPanel.h")
    Q_MOC_INCLUDE("operations/ZhongJiYanFaPanel.h")
    Q_MOC_INCLUDE("operations/GuanAiErTongPanel.h")
    Q_PROPERTY(jcyl::KeShiPanel* keShiPanel MEMBER keShiPanel CONSTANT)
    Q_PROPERTY(jcyl::CaiGouPanel* caiGouPanel MEMBER caiGouPanel CONSTANT)
    Q_PROPERTY(jcyl::JiShuYanJiuPanel* jiShuYanJiuPanel MEMBER jiShuYanJiuPanel CONSTANT)
    Q_PROPERTY(jcyl::ZhongJiYanFaPanel* zhongJiYanFaPanel MEMBER zhongJiYanFaPanel CONSTANT)
    Q_PROPERTY(jcyl::GuanAiErTongPanel* guanAiErTongPanel MEMBER guanAiErTongPanel CONSTANT)

  public:
    explicit OperationPanels(GameManager& gameManager);
    ~OperationPanels() override;

    // Owned as children, so they outlive what the composition undoes.
    KeShiPanel* keShiPanel;
    CaiGouPanel* caiGouPanel;
    JiShuYanJiuPanel* jiShuYanJiuPanel;
    ZhongJiYanFaPanel* zhongJiYanFaPanel;
    GuanAiErTongPanel* guanAiErTongPanel;
};

}  // namespace jcyl
