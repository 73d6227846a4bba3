#pragma once
// The save slot screen: the four slots, founding a hospital (name, and extreme mode once unlocked), a
// slot's details with its timeline, opening and deleting slots, restoring a damaged one from its backup,
// the sound, music and text size settings, quitting, and the save-format version check.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <QString>

#include "data/NameRules.h"
#include "ui/Button.h"
#include "ui/Group.h"
#include "ui/Image.h"
#include "ui/InputField.h"
#include "ui/Text.h"

namespace jcyl {

class PreCunDangItem;
class TuiJianGame;

class CunDangPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    // Which box a player must see to tap each handler (the slots, the name box, the details, the settings).
    Q_CLASSINFO("OnQueDingShuRuYiYuanNameClick", "yiYuanNameShuRuPanel,queDingButton")
    Q_CLASSINFO("OnQuXiaoShuRuYiYuanNameClick", "yiYuanNameShuRuPanel,quXiaoButton")
    Q_CLASSINFO("yiYuanNameInputField", "yiYuanNameShuRuPanel")
    Q_CLASSINFO("OnJinRuCunDangClick", "xiangQingPanel,jinRuCunDangButton")
    Q_CLASSINFO("OnShanChuCunDangClick", "xiangQingPanel,shanChuCunDangButton")
    Q_CLASSINFO("OnBackButtonClick", "xiangQingPanel,backButton")
    Q_CLASSINFO("OnSetClick", "cunDangGrid,setButton")
    Q_CLASSINFO("OnTuiChuYouXiClick", "cunDangGrid,tuiChuYouXiButton")
    Q_CLASSINFO("OnSetBackClick", "setPanel,setBackButton")
    Q_CLASSINFO("OnSoundButtonClick", "setPanel")
    Q_CLASSINFO("OnMusicButtonClick", "setPanel")
    Q_CLASSINFO("OnWenZiDaXiaoClick", "setPanel")
    Q_CLASSINFO("enum:OnWenZiDaXiaoClick", "enWenZiDaXiao")
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(int currentCunDangIndex READ CurrentCunDangIndex NOTIFY currentCunDangIndexChanged)
    Q_PROPERTY(QList<QObject*> cunDangItemList READ CunDangItemList CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* biaoTiText MEMBER biaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* cunDangGrid MEMBER cunDangGrid CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* setButton MEMBER setButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* tuiChuYouXiButton MEMBER tuiChuYouXiButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* yiYuanNameShuRuPanel MEMBER yiYuanNameShuRuPanel CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* shuRuTiShiText MEMBER shuRuTiShiText CONSTANT)
    Q_PROPERTY(jcyl::ui::InputField* yiYuanNameInputField MEMBER yiYuanNameInputField CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanHouZhuiText MEMBER yiYuanHouZhuiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* shuRuXianZhiText MEMBER shuRuXianZhiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* queDingButton MEMBER queDingButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* quXiaoButton MEMBER quXiaoButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* xiangQingPanel MEMBER xiangQingPanel CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* xiangQingYiYuanName MEMBER xiangQingYiYuanName CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* xiangQingJiXianFlgGo MEMBER xiangQingJiXianFlgGo CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* jiXianMoShiMiaoShuText MEMBER jiXianMoShiMiaoShuText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanDengJiListText MEMBER yiYuanDengJiListText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* yiYuanShiJianXianText MEMBER yiYuanShiJianXianText CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* jinRuCunDangButton MEMBER jinRuCunDangButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* shanChuCunDangButton MEMBER shanChuCunDangButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* backButton MEMBER backButton CONSTANT)
    Q_PROPERTY(jcyl::ui::Group* setPanel MEMBER setPanel CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* setBiaoTiText MEMBER setBiaoTiText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* soundButtonText MEMBER soundButtonText CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* musicButtonText MEMBER musicButtonText CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* soundButtonImage MEMBER soundButtonImage CONSTANT)
    Q_PROPERTY(jcyl::ui::Image* musicButtonImage MEMBER musicButtonImage CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* wenZiDaXiaoText MEMBER wenZiDaXiaoText CONSTANT)
    Q_PROPERTY(QList<QObject*> wenZiDaXiaoButtonList READ WenZiDaXiaoButtonList CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* setBackButton MEMBER setBackButton CONSTANT)
    // The recommended game, set by the services' composition (null without it).
    Q_MOC_INCLUDE("services/TuiJianGame.h")
    Q_PROPERTY(jcyl::TuiJianGame* tuiJianGame MEMBER tuiJianGame CONSTANT)

  public:
    static constexpr int kMaxYiYuanNameLength = NameRules::kMaxYiYuanNameLength;

    explicit CunDangPanel(QObject* parent = nullptr);
    ~CunDangPanel() override;

    // Shows the slot grid after the version check, and the screen's music.
    void ShowPanel();
    // Applies the stored sound and music switches to the two channels and to the toggles' labels.
    void RefreshSoundAndMusic();
    // Applies the stored text size to every text and view at once, and marks its option chosen.
    void RefreshWenZiDaXiao();
    // Refreshes every slot in screen order, then shows the grid.
    void RefreshCunDangItems();

    void ShowYiYuanNameShuRuPanel(int cunDangIndex);
    void ShowCunDangXiangQing(int cunDangIndex, const QString& yiYuanName, bool isJiXianMoShi);
    // A slot that cannot be read is offered for deletion; with a backup, deletion takes the backup too.
    void ShowSunHuaiCunDang(int cunDangIndex, bool youBeiFen);
    // Asks whether to restore a damaged slot, or an empty one, from its backup (its grade and date of life),
    // restores it and says so.
    void ShowHuiFuBeiFen(int cunDangIndex, bool sunHuai);
    // An empty slot that keeps a backup: founding there deletes the backup, so the player is asked first.
    void ShowXinJianShanChuBeiFen(int cunDangIndex);
    // What start-up found: the file names the store and the backup were kept aside under when they did not
    // read (empty when whole). Told once, when the screen next shows.
    void SetSunHuaiWenJian(const QString& cunDangWenJian, const QString& beiFenWenJian);
    void DoStartGame(const QString& yiYuanName, bool isJiXianMoShi);

    Q_INVOKABLE void OnQueDingShuRuYiYuanNameClick();
    Q_INVOKABLE void OnQuXiaoShuRuYiYuanNameClick();
    Q_INVOKABLE void OnJinRuCunDangClick();
    Q_INVOKABLE void OnShanChuCunDangClick();
    Q_INVOKABLE void OnBackButtonClick();
    Q_INVOKABLE void OnSetClick();
    Q_INVOKABLE void OnSetBackClick();
    Q_INVOKABLE void OnSoundButtonClick();
    Q_INVOKABLE void OnMusicButtonClick();
    // One of the text size options (an enWenZiDaXiao), in the settings.
    Q_INVOKABLE void OnWenZiDaXiaoClick(int wenZiDaXiao);
    Q_INVOKABLE void OnTuiChuYouXiClick();

    bool visible() const { return visible_; }
    // The screen shows and, of its boxes, this one: the handlers of a box act only then.
    bool Shows(const ui::Group* box) const { return visible_ && box->visible(); }
    int CurrentCunDangIndex() const { return currentCunDangIndex_; }
    const QList<PreCunDangItem*>& Items() const { return cunDangItemList; }

    QList<PreCunDangItem*> cunDangItemList;
    ui::Text* biaoTiText;
    ui::Group* cunDangGrid;
    ui::Button* setButton;
    ui::Button* tuiChuYouXiButton;
    ui::Group* yiYuanNameShuRuPanel;
    ui::Text* shuRuTiShiText;
    ui::InputField* yiYuanNameInputField;
    ui::Text* yiYuanHouZhuiText;
    ui::Text* shuRuXianZhiText;
    ui::Button* queDingButton;
    ui::Button* quXiaoButton;
    ui::Group* xiangQingPanel;
    ui::Text* xiangQingYiYuanName;
    ui::Image* xiangQingJiXianFlgGo;
    ui::Text* jiXianMoShiMiaoShuText;
    // The grades' names, one per line beside the timeline's dates.
    ui::Text* yiYuanDengJiListText;
    ui::Text* yiYuanShiJianXianText;
    ui::Button* jinRuCunDangButton;
    ui::Button* shanChuCunDangButton;
    ui::Button* backButton;
    ui::Group* setPanel;
    ui::Text* setBiaoTiText;
    ui::Text* soundButtonText;
    ui::Text* musicButtonText;
    // The toggles' pictures: a speaker with waves or crossed out, a note or struck through.
    ui::Image* soundButtonImage;
    ui::Image* musicButtonImage;
    // The text size: its caption and one option per enWenZiDaXiao, in value order.
    ui::Text* wenZiDaXiaoText;
    QList<ui::Button*> wenZiDaXiaoButtonList;
    ui::Button* setBackButton;
    TuiJianGame* tuiJianGame = nullptr;

  signals:
    void visibleChanged();
    void currentCunDangIndexChanged();

  private:
    QList<QObject*> CunDangItemList() const;
    QList<QObject*> WenZiDaXiaoButtonList() const;
    void SetVisible(bool visible);
    void SetCurrentCunDangIndex(int cunDangIndex);
    // Exactly one of the grid, the name input, the details and the settings shows.
    void ShowBox(ui::Group* box);
    void DeleteCurrentCunDang();
    // The dialog of what start-up kept aside, with the hospitals whose backup can be restored.
    void TellSunHuaiWenJian();

    QString sunHuaiCunDangWenJian_;
    QString sunHuaiBeiFenWenJian_;
    bool visible_ = false;
    int currentCunDangIndex_ = 0;
};

}  // namespace jcyl
