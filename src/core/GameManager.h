#pragma once
// The game's root object: it adapts the layout, reaches every shared screen and service, opens a hospital,
// and is the single entry through which the hospital's funds change.

#include <QObject>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/Enums.h"
#include "core/MainPanelHooks.h"

namespace jcyl {

class YiYuanShiJianManager;
class SelectPanel;
class PromptPanel;
class MovePromptPanel;
class WaitPanel;
class CunDangPanel;
class MainPanel;
class GongNengPanel;
class SoundManager;
class ZhaoPinTypePanel;
class SelectKeShiPanel;
class MianShiPanel;
class RenYuanPanel;
class EditRenYuanNamePanel;

class GameManager : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("core/SelectPanel.h")
    Q_MOC_INCLUDE("core/PromptPanel.h")
    Q_MOC_INCLUDE("core/MovePromptPanel.h")
    Q_MOC_INCLUDE("core/WaitPanel.h")
    Q_MOC_INCLUDE("screens/CunDangPanel.h")
    Q_MOC_INCLUDE("screens/MainPanel.h")
    Q_MOC_INCLUDE("screens/GongNengPanel.h")
    Q_MOC_INCLUDE("staff/ZhaoPinTypePanel.h")
    Q_MOC_INCLUDE("staff/SelectKeShiPanel.h")
    Q_MOC_INCLUDE("staff/MianShiPanel.h")
    Q_MOC_INCLUDE("staff/RenYuanPanel.h")
    Q_MOC_INCLUDE("staff/EditRenYuanNamePanel.h")
    // The views reach the shared screens through these; the composition sets them before any view loads.
    Q_PROPERTY(jcyl::SelectPanel* selectPanel MEMBER selectPanel CONSTANT)
    Q_PROPERTY(jcyl::PromptPanel* promptPanel MEMBER promptPanel CONSTANT)
    Q_PROPERTY(jcyl::MovePromptPanel* movePromptPanel MEMBER movePromptPanel CONSTANT)
    Q_PROPERTY(jcyl::WaitPanel* waitPanel MEMBER waitPanel CONSTANT)
    Q_PROPERTY(jcyl::CunDangPanel* cunDangPanel MEMBER cunDangPanel CONSTANT)
    Q_PROPERTY(jcyl::MainPanel* mainPanel MEMBER mainPanelView CONSTANT)
    Q_PROPERTY(jcyl::GongNengPanel* gongNengPanel MEMBER gongNengPanel CONSTANT)
    Q_PROPERTY(jcyl::ZhaoPinTypePanel* zhaoPinTypePanel MEMBER zhaoPinTypePanel CONSTANT)
    Q_PROPERTY(jcyl::SelectKeShiPanel* selectKeShiPanel MEMBER selectKeShiPanel CONSTANT)
    Q_PROPERTY(jcyl::MianShiPanel* mianShiPanel MEMBER mianShiPanel CONSTANT)
    Q_PROPERTY(jcyl::RenYuanPanel* renYuanPanel MEMBER renYuanPanel CONSTANT)
    Q_PROPERTY(jcyl::EditRenYuanNamePanel* editRenYuanNamePanel MEMBER editRenYuanNamePanel CONSTANT)
    Q_PROPERTY(int canvasScalerMatch MEMBER canvasScalerMatch NOTIFY canvasScalerMatchChanged)

  public:
    explicit GameManager(QObject* parent = nullptr);
    ~GameManager() override;

    static GameManager* gameManagerInsta;

    // Layout match: 1 fits the height (screen relatively wider than 1080 x 1920), 0 fits the width.
    int canvasScalerMatch = 0;
    void AdaptLayout(const QSize& screenSize);

    // Shared screens and services; the program's composition sets them up.
    YiYuanShiJianManager* yiYuanShiJianManager = nullptr;
    SelectPanel* selectPanel = nullptr;
    PromptPanel* promptPanel = nullptr;
    MovePromptPanel* movePromptPanel = nullptr;
    WaitPanel* waitPanel = nullptr;
    MainPanelHooks* mainPanel = nullptr;
    // The same main screen as the views see it.
    jcyl::MainPanel* mainPanelView = nullptr;
    GongNengPanel* gongNengPanel = nullptr;
    // Recruitment, interviews and the personnel screen.
    ZhaoPinTypePanel* zhaoPinTypePanel = nullptr;
    SelectKeShiPanel* selectKeShiPanel = nullptr;
    MianShiPanel* mianShiPanel = nullptr;
    RenYuanPanel* renYuanPanel = nullptr;
    EditRenYuanNamePanel* editRenYuanNamePanel = nullptr;
    // Shows the save slot screen when the director leaves a hospital; set by the composition.
    std::function<void()> showCunDangPanel;
    // The save slot screen: shown at start and again when the director leaves a hospital.
    CunDangPanel* cunDangPanel = nullptr;
    SoundManager* soundManager = nullptr;
    // The button sound of every handler; silent until the sound service is set.
    std::function<void()> playButtonAudio;
    // The running game's music, started by StartGame; silent until the sound service is set.
    std::function<void()> playGameBackgroundMusic;

    // The main screen, or a silent stand-in when no main screen exists.
    MainPanelHooks& MainPanel();
    void PlayButtonAudio();

    // Opens the hospital of a save slot and starts its day loop; false (nothing opened, nothing written)
    // when the slot holds no hospital or a damaged one (GameDatas::cunDangState names the key).
    bool StartGame(int currentCunDangIndex);

    // Changes the funds; refuses (false, no side effect) a change that would make them negative.
    bool DoChangeYiYuanZiJin(std::int64_t changeValue, enTongGuanTongJiZiJinType ziJinType);
    // The developer-funds reward, granted by the reward service: a draw between the grade's base and twice
    // it.
    void DoReward();

  signals:
    void canvasScalerMatchChanged();

  private:
    std::unique_ptr<MainPanelHooks> headlessMainPanel_;
};

}  // namespace jcyl
