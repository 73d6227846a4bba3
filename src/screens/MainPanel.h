#pragma once
// The main screen: the running hospital's name, grade, funds and date, the states it is in, the speed-up
// switch, the goals and the buttons that open every other screen. The lower layers reach it through
// MainPanelHooks.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

#include "core/Enums.h"
#include "core/MainPanelHooks.h"
#include "platform/Scheduler.h"
#include "screens/ZiJinChangeModel.h"
#include "ui/Button.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace jcyl {

class PreZiJinChangeItem;
struct RenWuJiangLiItem;
class YiSheng;
struct YiShengYanLunData;
class AnimationController;
class MoveLoop;
class PositionShake;
class TuiJianGame;

class MainPanel : public QObject, public MainPanelHooks {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // The element a player taps for each handler.
    Q_CLASSINFO("OnKeShiClick", "bottomGo,keShiButton")
    Q_CLASSINFO("OnZhaoPinClick", "bottomGo,zhaoPinButton")
    Q_CLASSINFO("OnRenYuanClick", "bottomGo,renYuanButton")
    Q_CLASSINFO("OnGongNengButtonClick", "bottomGo,gongNengButton")
    Q_CLASSINFO("OnRenWuButtonClick", "bottomGo,renWuButton")
    Q_CLASSINFO("OnMuBiaoButtonClick", "muBiaoButton")
    Q_CLASSINFO("OnPaiHangClick", "paiHangButton")
    Q_CLASSINFO("OnJiaSuButtonClick", "jiaSuButton")
    Q_CLASSINFO("OnZanTingClick", "zanTingButton")
    Q_CLASSINFO("OnDaiKaiFangXiTongClick", "daiKaiFangXiTongButton")
    Q_CLASSINFO("OnJiXianButtonClick", "jiXianFlgGo")
    Q_CLASSINFO("OnTingYeButtonClick", "tingYeZhengDunGo")
    Q_CLASSINFO("OnShengWangButtonClick", "shengWangJiangDiGo")
    Q_CLASSINFO("OnLiBaoButtonClick", "liBaoImage")
    Q_CLASSINFO("OnYouJiangDiaoChaButtonClick", "youJiangDiaoChaBo")
    Q_PROPERTY(bool isActive READ IsActive NOTIFY activeChanged)
    // Top bar.
    Q_PROPERTY(jcyl::ui::Text* yiYuanNameText MEMBER yiYuanNameText CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* yiYuanDengJiImage MEMBER yiYuanDengJiImage CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanDengJiText MEMBER yiYuanDengJiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanZiJingText MEMBER yiYuanZiJingText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanShiJianText MEMBER yiYuanShiJianText CONSTANT)
    // State indicators.
    Q_PROPERTY(jcyl::ui::Button* jiXianFlgGo MEMBER jiXianFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* tingYeZhengDunGo MEMBER tingYeZhengDunGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* shengWangJiangDiGo MEMBER shengWangJiangDiGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* poChanFlgGo MEMBER poChanFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* poChanText MEMBER poChanText CONSTANT)
    // Bubbles.
    Q_PROPERTY(jcyl::ui::Text* zhaoPinTiShiText MEMBER zhaoPinTiShiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* zhaoPinTiShiGo MEMBER zhaoPinTiShiGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yaLiTiShiText MEMBER yaLiTiShiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yaLiTiShiTransform MEMBER yaLiTiShiTransform CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yaLiTiShiPosition1 MEMBER yaLiTiShiPosition1 CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiShengYanLunText MEMBER yiShengYanLunText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yiShengYanLunTransform MEMBER yiShengYanLunTransform CONSTANT)
    // Fund-change figures.
    Q_PROPERTY(jcyl::ui::Group* changePosition MEMBER changePosition CONSTANT)
    Q_PROPERTY(jcyl::ZiJinChangeModel* ziJinChangeList READ ZiJinChangeList CONSTANT)
    // Speed-up switch.
    Q_PROPERTY(jcyl::ui::Button* jiaSuButton MEMBER jiaSuButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* jiaSuButtonGo1 MEMBER jiaSuButtonGo1 CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* jiaSuButtonGo2 MEMBER jiaSuButtonGo2 CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* jiaSuImage MEMBER jiaSuImage CONSTANT)
    // The pause: its label says what a tap does, its picture shows the state.
    Q_PROPERTY(jcyl::ui::Button* zanTingButton MEMBER zanTingButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* zanTingImage MEMBER zanTingImage CONSTANT)
    // The hospital building, which grows with the grade.
    Q_PROPERTY(jcyl::ui::Image* jianZhuImage MEMBER jianZhuImage CONSTANT)
    // Bottom text, gift, next feature, tasks, survey.
    Q_PROPERTY(jcyl::ui::Text* diBuText MEMBER diBuText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* daiKaiFangXiTongButton MEMBER daiKaiFangXiTongButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* daiKaiFangText MEMBER daiKaiFangText CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* liBaoImage MEMBER liBaoImage CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* liBaoImageTransform MEMBER liBaoImageTransform CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* liBaoText MEMBER liBaoText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* buZhuText MEMBER buZhuText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* youJiangDiaoChaBo MEMBER youJiangDiaoChaBo CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* muBiaoButton MEMBER muBiaoButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* paiHangButton MEMBER paiHangButton CONSTANT)
    // Bottom bar.
    Q_PROPERTY(jcyl::ui::Group* bottomGo MEMBER bottomGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* keShiButton MEMBER keShiButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* zhaoPinButton MEMBER zhaoPinButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* renYuanButton MEMBER renYuanButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* gongNengButton MEMBER gongNengButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* renWuButton MEMBER renWuButton CONSTANT)
    // The recommended game, set by the services' composition (null without it).
    Q_MOC_INCLUDE("services/TuiJianGame.h")
    Q_PROPERTY(jcyl::TuiJianGame* tuiJianGame MEMBER tuiJianGame CONSTANT)

  public:
    // How the bottom text names the phone platform the game was built for.
    static QString PlatformName();

    explicit MainPanel(QObject* parent = nullptr);
    ~MainPanel() override;

    // ---- called by the lower layers ----
    ui::Text* ShiJianText() override { return yiYuanShiJianText; }
    void SetActive(bool isActive) override;
    void ShowPanel() override;
    void HidePanel() override;
    void RefrshYiYuanShiJian() override;
    void ShowZiJinChange(std::int64_t changeValue) override;
    void RefreshYiYuanZhuangTai() override;
    void RefreshDaiKaiFangXiTong() override;
    void RefreshZhaoPinTiShiText(const QString& text) override;
    // The day's remark pass: moods run out, and now and then a doctor speaks (MainPanelYiShengYanLun.cpp).
    void YiShengYanLunCheck() override;
    // The workload bubble names the most overloaded doctor; a watched treatment fails under him.
    void GongZuoQiangDuDaTiShi() override;
    // Starts the beginner's guide's watcher.
    void CheckZhiDao() override;
    Q_INVOKABLE void DoTuiChuCunDang() override;

    void RefreshTop() override;
    void RefreshJiaSuText();
    // The pause's label and picture (MainPanelZanTing.cpp).
    void RefreshZanTingText();
    // Shows a doctor's remark for 20 seconds of unfrozen time.
    void ShowYiShengYanLun(const YiSheng& yiSheng, const YiShengYanLunData& yanLunData);
    // The workload bubble sits above a visible remark, otherwise at its resting place.
    void RefreshYaLiTiShiPosition();
    // Enables the buttons whose screens have said how they open.
    void RefreshButtons();

    // ---- tasks and government subsidies (MainPanelRenWu.cpp) ----
    // The first task in id order that is not claimed and whose trigger grade the hospital has reached;
    // null when none is left.
    static std::shared_ptr<RenWuJiangLiItem> GetCurrentRenWuJiangLiItem();
    // The subsidy label: hidden without a current task, "可领取" once it is done.
    void RefreshRenWuJiangLi() override;
    // The claim dialog of the current task, when it is done: single or double subsidy.
    void ShowLingQuBuZhuSelect();
    // Books the subsidy (doubled when isShuangBei) of a task that is still current, done and unclaimed.
    void LingQuZhengFuBuZhu(const std::shared_ptr<RenWuJiangLiItem>& currentRenWu, bool isShuangBei);
    // The double claim's confirmation, the reward service's callback.
    void DoReward();

    // ---- button handlers ----
    Q_INVOKABLE void OnKeShiClick();
    Q_INVOKABLE void OnZhaoPinClick();
    Q_INVOKABLE void OnRenYuanClick();
    Q_INVOKABLE void OnGongNengButtonClick();
    Q_INVOKABLE void OnMuBiaoButtonClick();
    Q_INVOKABLE void OnJiaSuButtonClick();
    // Freezes time as a dialog does, or lets it run again; the pause is never saved.
    Q_INVOKABLE void OnZanTingClick();
    Q_INVOKABLE void OnDaiKaiFangXiTongClick();
    Q_INVOKABLE void OnJiXianButtonClick();
    Q_INVOKABLE void OnTingYeButtonClick();
    Q_INVOKABLE void OnShengWangButtonClick();
    Q_INVOKABLE void OnLiBaoButtonClick();
    Q_INVOKABLE void OnPaiHangClick();
    Q_INVOKABLE void OnYouJiangDiaoChaButtonClick();
    Q_INVOKABLE void OnRenWuButtonClick();

    bool IsActive() const { return isActive_; }
    ZiJinChangeModel* ZiJinChangeList() { return &ziJinChangeList; }
    // The text of the goals dialog for the open hospital.
    static QString GetMuBiaoText();
    // The numbered texts of the next grade's conditions not met now, as the goals list them.
    static QStringList GetWeiDaChengTiaoJian();
    // Reports of the month without the profit met at this grade, after which the goals say what raises it.
    static constexpr int kLiRunTiShiYueShu = 12;
    // The building's picture of a grade: one for each of 一级, 二级 and 三级 (三级特等 too).
    static QString GetJianZhuImage(enYiYuanDengJi dengJi);
    // Remaining days of the first reputation drop of the health commission's family (or of the others').
    static int GetShengYuTianShu(bool weiShengWei);

    // How the screens of later subsystems open; a button whose screen has not said so stays disabled.
    std::function<void()> showKeShiPanel;
    std::function<void()> showZhaoPinTypePanel;
    std::function<void()> showMianShiPanel;
    std::function<void()> showRenYuanPanel;
    std::function<void()> showYouJiangDiaoChaPanel;
    std::function<void()> showTongGuanPanel;

    // The screen itself as the root of its elements' parent links: visible while a hospital is open.
    ui::Group* panelGo;
    ui::Text* yiYuanNameText;
    ui::Image* yiYuanDengJiImage;
    ui::Text* yiYuanDengJiText;
    ui::Text* yiYuanZiJingText;
    ui::Text* yiYuanShiJianText;
    ui::Button* jiXianFlgGo;
    ui::Button* tingYeZhengDunGo;
    ui::Button* shengWangJiangDiGo;
    ui::Group* poChanFlgGo;
    ui::Text* poChanText;
    ui::Text* zhaoPinTiShiText;
    ui::Group* zhaoPinTiShiGo;
    // The two bubbles of the day: their texts show or hide them; each transform is where the bubble stands
    // relative to the bubbles' anchor (y up): the remark's centre and height, the workload bubble's bottom
    // centre, whose resting place is yaLiTiShiPosition1.
    ui::Text* yaLiTiShiText;
    ui::Group* yaLiTiShiTransform;
    ui::Group* yaLiTiShiPosition1;
    ui::Text* yiShengYanLunText;
    ui::Group* yiShengYanLunTransform;
    ui::Group* changePosition;
    ZiJinChangeModel ziJinChangeList;
    ui::Button* jiaSuButton;
    ui::Group* jiaSuButtonGo1;
    ui::Group* jiaSuButtonGo2;
    // The on look's running arrows, drawn by the frame animator.
    ui::Image* jiaSuImage;
    ui::Button* zanTingButton;
    ui::Image* zanTingImage;
    ui::Image* jianZhuImage;
    ui::Text* diBuText;
    ui::Button* daiKaiFangXiTongButton;
    ui::Text* daiKaiFangText;
    ui::Image* liBaoImage;
    // Where the gift image stands; the shake moves it.
    ui::Group* liBaoImageTransform;
    ui::Text* liBaoText;
    ui::Text* buZhuText;
    ui::Button* youJiangDiaoChaBo;
    ui::Button* muBiaoButton;
    ui::Button* paiHangButton;
    ui::Group* bottomGo;
    ui::Button* keShiButton;
    ui::Button* zhaoPinButton;
    ui::Button* renYuanButton;
    ui::Button* gongNengButton;
    ui::Button* renWuButton;
    TuiJianGame* tuiJianGame = nullptr;

  signals:
    void activeChanged();

  private:
    void Start();
    void OnEnable();
    void ClearZiJinChange();
    // Which feature opens next: 0 research centre, 1 training, 2 teaching, 3 one-click training,
    // 4 expert consultation, 5 extreme mode.
    static int DaiKaiFangIndex();
    // Hides the remark after its shown time, counting only while time runs.
    platform::Task YiShengYanLunTimer();
    void StopYiShengYanLunTimer();

    bool isActive_ = false;
    bool isStarted_ = false;
    bool isTuiChuCunDang_ = false;
    std::unique_ptr<AnimationController> jiaSuAnimation_;
    std::unique_ptr<MoveLoop> zhaoPinTiShiMove_;
    std::unique_ptr<PositionShake> liBaoShake_;
    platform::Scheduler::Handle yanLunTimer_ = 0;
};

}  // namespace jcyl
