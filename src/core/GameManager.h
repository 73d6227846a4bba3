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
class SoundManager;
// The screens of the subsystems, each set by its subsystem's composition.
class CunDangPanel;
class MainPanel;
class GongNengPanel;
class CaiGouPanel;
class GuanAiErTongPanel;
class ZhaoPinTypePanel;
class MianShiPanel;
class KeShiPanel;
class ZhongJiYanFaPanel;
class JiShuYanJiuPanel;
class RenYuanPanel;
class TongJiPanel;
class ZhiDaoPanel;
class SelectKeShiPanel;
class TongGuanPanel;
class EditRenYuanNamePanel;
class YouJiangDiaoChaPanel;
class YinSiZhengCeSelectPanel;
// The subsystems' compositions, through which the views reach their screens.
class ScreenPanels;
class StaffPanels;
class OperationPanels;
class ServicePanels;
class PreWenJuanXuanXiangItem;

class GameManager : public QObject {
    Q_OBJECT
    Q_MOC_INCLUDE("core/SelectPanel.h")
    Q_MOC_INCLUDE("core/PromptPanel.h")
    Q_MOC_INCLUDE("core/MovePromptPanel.h")
    Q_MOC_INCLUDE("core/WaitPanel.h")
    Q_MOC_INCLUDE("screens/ScreenPanels.h")
    Q_MOC_INCLUDE("staff/StaffPanels.h")
    Q_MOC_INCLUDE("operations/OperationPanels.h")
    Q_MOC_INCLUDE("services/ServicePanels.h")
    // The views reach the shared screens, and each subsystem's screens through its composition; the
    // compositions are made before any view loads.
    Q_PROPERTY(jcyl::SelectPanel* selectPanel MEMBER selectPanel CONSTANT)
    Q_PROPERTY(jcyl::PromptPanel* promptPanel MEMBER promptPanel CONSTANT)
    Q_PROPERTY(jcyl::MovePromptPanel* movePromptPanel MEMBER movePromptPanel CONSTANT)
    Q_PROPERTY(jcyl::WaitPanel* waitPanel MEMBER waitPanel CONSTANT)
    Q_PROPERTY(jcyl::ScreenPanels* screens MEMBER screens CONSTANT)
    Q_PROPERTY(jcyl::StaffPanels* staff MEMBER staff CONSTANT)
    Q_PROPERTY(jcyl::OperationPanels* operations MEMBER operations CONSTANT)
    Q_PROPERTY(jcyl::ServicePanels* services MEMBER services CONSTANT)
    Q_PROPERTY(int canvasScalerMatch MEMBER canvasScalerMatch NOTIFY canvasScalerMatchChanged)
    // The device's text size as a factor of the standard size: every text element is drawn and measured at
    // it, and the views scale the type they size themselves (button labels, captions) and its rows by it.
    Q_PROPERTY(double textScale READ TextScale NOTIFY textScaleChanged)

  public:
    explicit GameManager(QObject* parent = nullptr);
    ~GameManager() override;

    static GameManager* gameManagerInsta;

    // Layout match: 1 fits the height (screen relatively wider than 1080 x 1920), 0 fits the width.
    int canvasScalerMatch = 0;
    void AdaptLayout(const QSize& screenSize);
    double TextScale() const;
    // Lays every text out again at the new scale at once (ui::Text::SetScale) and tells the views.
    void SetTextScale(double scale);

    // Shared screens and services, set by the compositions (core/Composition.h) as they are made.
    YiYuanShiJianManager* yiYuanShiJianManager = nullptr;
    SelectPanel* selectPanel = nullptr;
    PromptPanel* promptPanel = nullptr;
    MovePromptPanel* movePromptPanel = nullptr;
    WaitPanel* waitPanel = nullptr;
    SoundManager* soundManager = nullptr;
    CunDangPanel* cunDangPanel = nullptr;
    MainPanelHooks* mainPanel = nullptr;
    // The same main screen as the views see it.
    jcyl::MainPanel* mainPanelView = nullptr;
    GongNengPanel* gongNengPanel = nullptr;
    CaiGouPanel* caiGouPanel = nullptr;
    GuanAiErTongPanel* guanAiErTongPanel = nullptr;
    ZhaoPinTypePanel* zhaoPinTypePanel = nullptr;
    MianShiPanel* mianShiPanel = nullptr;
    KeShiPanel* keShiPanel = nullptr;
    ZhongJiYanFaPanel* zhongJiYanFaPanel = nullptr;
    JiShuYanJiuPanel* jiShuYanJiuPanel = nullptr;
    RenYuanPanel* renYuanPanel = nullptr;
    TongJiPanel* tongJiPanel = nullptr;
    ZhiDaoPanel* zhiDaoPanel = nullptr;
    SelectKeShiPanel* selectKeShiPanel = nullptr;
    TongGuanPanel* tongGuanPanel = nullptr;
    EditRenYuanNamePanel* editRenYuanNamePanel = nullptr;
    YouJiangDiaoChaPanel* youJiangDiaoChaPanel = nullptr;
    YinSiZhengCeSelectPanel* yinSiZhengCeSelectPanel = nullptr;
    ScreenPanels* screens = nullptr;
    StaffPanels* staff = nullptr;
    OperationPanels* operations = nullptr;
    ServicePanels* services = nullptr;
    // Shows the save slot screen when the director leaves a hospital.
    std::function<void()> showCunDangPanel;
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

    // Changes the funds; refuses (false, no side effect) a change that would make them negative. A bankrupt
    // hospital spends nothing: a charge is refused and the bankruptcy notice shown, and it stays in place
    // of the refusal the caller then shows.
    bool DoChangeYiYuanZiJin(std::int64_t changeValue, enTongGuanTongJiZiJinType ziJinType);
    // The developer-funds reward, granted by the reward service: a draw between the grade's base and twice
    // it.
    void DoReward();

    // The program's start once its data is loaded: the consent screen, and after consent the save slot
    // screen, the anti-addiction check and the group number (services/GameManagerOnline.cpp).
    void Start();
    // The group number: the stored one, or one drawn from the group-number server's list and kept.
    void LoadQQ();
    // Posts the survey's answer to the collection server in the background.
    void SendDiaoChaWenJuan(const PreWenJuanXuanXiangItem& selectXuanXiang);

  signals:
    void canvasScalerMatchChanged();
    void textScaleChanged();

  private:
    std::unique_ptr<MainPanelHooks> headlessMainPanel_;
};

}  // namespace jcyl
