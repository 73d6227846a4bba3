#include "screens/CunDangPanel.h"

#include "core/CommonDefine.h"
#include "core/EnumUtil.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "data/NameRules.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "screens/PreCunDangItem.h"
#include "screens/SoundManager.h"

namespace jcyl {

namespace {

const QString kQueDing = QStringLiteral("确  定");
const QString kQuXiao = QStringLiteral("取  消");
const QString kShanChu = QStringLiteral("删  除");
// The backup turned unreadable after the slots were listed.
const QString kHuiFuShiBai = QStringLiteral("<color=#ff0000>备份已无法读取，存档未恢复。</color>");

// A backup as the player knows it: "二级丙等，第3年1月1日".
QString BeiFenShuoMing(const BeiFenXinXi& beiFen) {
    return CommonDefine::GetEnumDescription(beiFen.yiYuanDengJi) + QStringLiteral("，") +
           beiFen.cunHuoShiJian.ShiJianToString();
}

void PlayButtonAudio() {
    GameManager::gameManagerInsta->PlayButtonAudio();
}

// A refusal of the entered name: one button, nothing to answer, the input stays open.
void ShowRefusal(const QString& text) {
    Dialog().ShowPanel({kQueDing}, text);
}

}  // namespace

CunDangPanel::CunDangPanel(QObject* parent)
    : QObject(parent),
      biaoTiText(new ui::Text(this)),
      cunDangGrid(new ui::Group(this)),
      setButton(new ui::Button(this)),
      tuiChuYouXiButton(new ui::Button(this)),
      yiYuanNameShuRuPanel(new ui::Group(this)),
      shuRuTiShiText(new ui::Text(this)),
      yiYuanNameInputField(new ui::InputField(this)),
      yiYuanHouZhuiText(new ui::Text(this)),
      shuRuXianZhiText(new ui::Text(this)),
      queDingButton(new ui::Button(this)),
      quXiaoButton(new ui::Button(this)),
      xiangQingPanel(new ui::Group(this)),
      xiangQingYiYuanName(new ui::Text(this)),
      xiangQingJiXianFlgGo(new ui::Image(this)),
      jiXianMoShiMiaoShuText(new ui::Text(this)),
      yiYuanDengJiListText(new ui::Text(this)),
      yiYuanShiJianXianText(new ui::Text(this)),
      jinRuCunDangButton(new ui::Button(this)),
      shanChuCunDangButton(new ui::Button(this)),
      backButton(new ui::Button(this)),
      setPanel(new ui::Group(this)),
      setBiaoTiText(new ui::Text(this)),
      soundButtonText(new ui::Text(this)),
      musicButtonText(new ui::Text(this)),
      soundButtonImage(new ui::Image(this)),
      musicButtonImage(new ui::Image(this)),
      wenZiDaXiaoText(new ui::Text(this)),
      setBackButton(new ui::Button(this)) {
    for (int i = 0; i < GameDatas::maxCunDangShuLiang; ++i)
        cunDangItemList.append(new PreCunDangItem(*this, i, this));

    biaoTiText->setFontSize(72);
    biaoTiText->setBold(true);
    biaoTiText->setText(QStringLiteral("霁川医录"));
    setButton->setLabel(QStringLiteral("设  置"));
    tuiChuYouXiButton->setLabel(QStringLiteral("退出游戏"));

    shuRuTiShiText->setFontSize(48);
    shuRuTiShiText->setBold(true);
    shuRuTiShiText->setText(QStringLiteral("请为新医院命名"));
    yiYuanHouZhuiText->setFontSize(52);
    yiYuanHouZhuiText->setBold(true);
    yiYuanHouZhuiText->setText(QStringLiteral("医院"));
    shuRuXianZhiText->setFontSize(34);
    shuRuXianZhiText->setColor(QColor(0xcb, 0xd5, 0xe1));
    shuRuXianZhiText->setText(QStringLiteral("名称最多10个字符"));
    queDingButton->setLabel(kQueDing);
    quXiaoButton->setLabel(kQuXiao);

    xiangQingYiYuanName->setFontSize(54);
    xiangQingYiYuanName->setBold(true);
    xiangQingYiYuanName->setColor(QColor(0xf6, 0xdc, 0x9c));
    xiangQingJiXianFlgGo->setSource(QStringLiteral("cundang/jixian"));
    jiXianMoShiMiaoShuText->setFontSize(34);
    jiXianMoShiMiaoShuText->setWidth(760);
    jiXianMoShiMiaoShuText->setText(GameDatas::JiXianMoShiMiaoShu);
    QStringList dengJiNames;
    for (const EnumMember& m : EnumTraits<enYiYuanDengJi>::members)
        if (static_cast<enYiYuanDengJi>(m.value) != enYiYuanDengJi::NULL_)
            dengJiNames.append(CommonDefine::GetEnumDescription(static_cast<enYiYuanDengJi>(m.value)));
    yiYuanDengJiListText->setFontSize(40);
    yiYuanDengJiListText->setColor(QColor(0xca, 0x8f, 0x43));
    yiYuanDengJiListText->setAlignment(int(Qt::AlignLeft | Qt::AlignTop));
    yiYuanDengJiListText->setText(dengJiNames.join(GameDatas::lineChar));
    yiYuanShiJianXianText->setFontSize(40);
    yiYuanShiJianXianText->setAlignment(int(Qt::AlignRight | Qt::AlignTop));
    jinRuCunDangButton->setLabel(QStringLiteral("进入医院"));
    shanChuCunDangButton->setLabel(QStringLiteral("删除存档"));
    shanChuCunDangButton->setDestructive(true);
    backButton->setLabel(QStringLiteral("返  回"));

    setBiaoTiText->setFontSize(60);
    setBiaoTiText->setBold(true);
    setBiaoTiText->setText(QStringLiteral("设  置"));
    setBackButton->setLabel(QStringLiteral("返  回"));
    soundButtonText->setFontSize(44);
    musicButtonText->setFontSize(44);
    wenZiDaXiaoText->setFontSize(44);
    wenZiDaXiaoText->setBold(true);
    wenZiDaXiaoText->setColor(QColor(0xf6, 0xdc, 0x9c));
    wenZiDaXiaoText->setText(QStringLiteral("文字大小"));
    for (const EnumMember& m : EnumTraits<enWenZiDaXiao>::members) {
        auto* button = new ui::Button(this);
        button->setLabel(CommonDefine::GetEnumDescription(static_cast<enWenZiDaXiao>(m.value)));
        wenZiDaXiaoButtonList.append(button);
    }

    ShowBox(cunDangGrid);
}

// The text size is the device's only while its screen exists: a later game (a test's) starts standard.
CunDangPanel::~CunDangPanel() {
    ui::Text::SetScale(1.0);
}

QList<QObject*> CunDangPanel::CunDangItemList() const {
    QList<QObject*> list;
    for (PreCunDangItem* item : cunDangItemList)
        list.append(item);
    return list;
}

QList<QObject*> CunDangPanel::WenZiDaXiaoButtonList() const {
    QList<QObject*> list;
    for (ui::Button* button : wenZiDaXiaoButtonList)
        list.append(button);
    return list;
}

void CunDangPanel::SetVisible(bool visible) {
    if (visible_ == visible) return;
    visible_ = visible;
    emit visibleChanged();
}

void CunDangPanel::SetCurrentCunDangIndex(int cunDangIndex) {
    if (currentCunDangIndex_ == cunDangIndex) return;
    currentCunDangIndex_ = cunDangIndex;
    emit currentCunDangIndexChanged();
}

void CunDangPanel::ShowBox(ui::Group* box) {
    for (ui::Group* g : {cunDangGrid, yiYuanNameShuRuPanel, xiangQingPanel, setPanel})
        g->setVisible(g == box);
}

void CunDangPanel::ShowPanel() {
    SetVisible(true);
    ShowBox(cunDangGrid);
    if (GameDatas::CheckVersion()) {
        RefreshCunDangItems();
        TellSunHuaiWenJian();
    } else {
        const int deleted = GameDatas::UpgradeCunDangVersion();
        for (PreCunDangItem* item : cunDangItemList)
            item->RefreshCunDangItem();
        if (deleted > 0) {
            Dialog().ShowPanel(
                {kQueDing},
                QStringLiteral(
                    "<color=#ff0000>由于现有存档数据与新版本数据不兼容，因此系统自动删除了所有存档数据。</"
                    "color>"),
                [this](const std::any&, int) {
                    RefreshCunDangItems();
                    TellSunHuaiWenJian();
                });
        } else {
            RefreshCunDangItems();
            TellSunHuaiWenJian();
        }
    }
    if (SoundManager* soundManager = GameManager::gameManagerInsta->soundManager)
        soundManager->PlayCunDangBackgroundMusic();
}

void CunDangPanel::RefreshCunDangItems() {
    for (PreCunDangItem* item : cunDangItemList)
        item->RefreshCunDangItem();
    cunDangGrid->setVisible(true);
}

void CunDangPanel::RefreshSoundAndMusic() {
    const bool isOpenSound = GameDatas::IsOpenSound();
    const bool isOpenMusic = GameDatas::IsOpenMusic();
    if (SoundManager* soundManager = GameManager::gameManagerInsta->soundManager) {
        soundManager->SetSoundVolume(isOpenSound ? 1.0f : 0.0f);
        soundManager->SetMusicVolume(isOpenMusic ? 1.0f : 0.0f);
    }
    soundButtonText->setText(isOpenSound ? QStringLiteral("关闭音效") : QStringLiteral("打开音效"));
    musicButtonText->setText(isOpenMusic ? QStringLiteral("关闭音乐") : QStringLiteral("打开音乐"));
    soundButtonImage->setSource(isOpenSound ? QStringLiteral("cundang/sound")
                                            : QStringLiteral("cundang/sound_off"));
    musicButtonImage->setSource(isOpenMusic ? QStringLiteral("cundang/music")
                                            : QStringLiteral("cundang/music_off"));
}

void CunDangPanel::RefreshWenZiDaXiao() {
    const enWenZiDaXiao wenZiDaXiao = GameDatas::GetWenZiDaXiao();
    GameManager::gameManagerInsta->SetTextScale(GameDatas::GetWenZiBeiLv(wenZiDaXiao));
    for (qsizetype i = 0; i < wenZiDaXiaoButtonList.size(); ++i)
        wenZiDaXiaoButtonList[i]->setChecked(i == EnumIndex(wenZiDaXiao));
}

void CunDangPanel::ShowYiYuanNameShuRuPanel(int cunDangIndex) {
    SetCurrentCunDangIndex(cunDangIndex);
    yiYuanNameInputField->setText(QString());
    ShowBox(yiYuanNameShuRuPanel);
}

void CunDangPanel::ShowCunDangXiangQing(int cunDangIndex, const QString& yiYuanName, bool isJiXianMoShi) {
    SetCurrentCunDangIndex(cunDangIndex);
    ShowBox(xiangQingPanel);
    xiangQingJiXianFlgGo->setVisible(isJiXianMoShi);
    jiXianMoShiMiaoShuText->setVisible(isJiXianMoShi);
    xiangQingYiYuanName->setText(yiYuanName + QStringLiteral("时间线"));
    yiYuanShiJianXianText->setText(
        GameDatas::GetYiYuanShiJianXian(currentCunDangIndex_).join(GameDatas::lineChar));
}

void CunDangPanel::ShowSunHuaiCunDang(int cunDangIndex, bool youBeiFen) {
    SetCurrentCunDangIndex(cunDangIndex);
    Dialog().ShowPanel({kQuXiao, kShanChu},
                       youBeiFen ? QStringLiteral("<color=#ff0000>此存档的数据已损坏，无法进入。</color>\r\n"
                                                  "删除后存档和它的备份都不可恢复，是否确认删除？")
                                 : QStringLiteral("<color=#ff0000>此存档的数据已损坏，无法进入。</color>\r\n"
                                                  "只能删除此存档，删除后不可恢复，是否确认删除？"),
                       [this](const std::any&, int clickButtonId) {
                           if (clickButtonId != 1) return;
                           GameDatas::DeleteCunDang(currentCunDangIndex_);
                           RefreshCunDangItems();
                       });
    Dialog().MarkDestructive(1);
}

void CunDangPanel::ShowHuiFuBeiFen(int cunDangIndex, bool sunHuai) {
    SetCurrentCunDangIndex(cunDangIndex);
    const std::optional<BeiFenXinXi> beiFen = GameDatas::CheckBeiFen(cunDangIndex);
    if (!beiFen) {
        RefreshCunDangItems();
        Dialog().ShowPanel({kQueDing}, kHuiFuShiBai);
        return;
    }
    Dialog().ShowPanel(
        {kQuXiao, QStringLiteral("恢  复")},
        sunHuai ? QStringLiteral("该存档已损坏，可恢复到最近一次备份（") + BeiFenShuoMing(*beiFen) +
                      QStringLiteral("），备份之后的进度将会丢失，是否恢复？")
                : QStringLiteral("此存档位留有") + beiFen->yiYuanName + QStringLiteral("的备份（") +
                      BeiFenShuoMing(*beiFen) + QStringLiteral("），是否恢复？"),
        [this](const std::any&, int clickButtonId) {
            if (clickButtonId != 1) return;
            const bool restored = GameDatas::HuiFuBeiFen(currentCunDangIndex_);
            RefreshCunDangItems();
            Dialog().ShowPanel({kQueDing}, restored ? QStringLiteral("存档恢复成功！") : kHuiFuShiBai);
        });
}

void CunDangPanel::ShowXinJianShanChuBeiFen(int cunDangIndex) {
    SetCurrentCunDangIndex(cunDangIndex);
    const std::optional<BeiFenXinXi> beiFen = GameDatas::CheckBeiFen(cunDangIndex);
    if (!beiFen) {
        ShowYiYuanNameShuRuPanel(cunDangIndex);
        return;
    }
    Dialog().ShowPanel(
        {kQuXiao, QStringLiteral("新  建")},
        QStringLiteral("此存档位留有") + beiFen->yiYuanName + QStringLiteral("的备份（") +
            BeiFenShuoMing(*beiFen) +
            QStringLiteral("），可点击“恢复备份”找回。\r\n<color=#ff0000>在此新建医院将删除这份备份，"
                           "是否仍要新建？</color>"),
        [this](const std::any&, int clickButtonId) {
            if (clickButtonId == 1) ShowYiYuanNameShuRuPanel(currentCunDangIndex_);
        });
    Dialog().MarkDestructive(1);
}

void CunDangPanel::SetSunHuaiWenJian(const QString& cunDangWenJian, const QString& beiFenWenJian) {
    sunHuaiCunDangWenJian_ = cunDangWenJian;
    sunHuaiBeiFenWenJian_ = beiFenWenJian;
}

void CunDangPanel::TellSunHuaiWenJian() {
    if (sunHuaiCunDangWenJian_.isEmpty() && sunHuaiBeiFenWenJian_.isEmpty()) return;
    QStringList lines;
    if (!sunHuaiCunDangWenJian_.isEmpty()) {
        lines << QStringLiteral("<color=#ff0000>存档文件已损坏，无法读取。</color>")
              << QStringLiteral("原文件已另存为") + sunHuaiCunDangWenJian_ +
                     QStringLiteral("，游戏已新建存档文件。");
        QStringList beiFens;
        for (PreCunDangItem* item : cunDangItemList) {
            if (!item->IsKong() || !item->huiFuBeiFenButton->visible()) continue;
            if (const std::optional<BeiFenXinXi> beiFen = GameDatas::CheckBeiFen(item->CunDangIndex()))
                beiFens << GameDatas::TeShuXinXi(beiFen->yiYuanName) + QStringLiteral("（") +
                               BeiFenShuoMing(*beiFen) + QStringLiteral("）");
        }
        if (beiFens.isEmpty())
            lines << QStringLiteral("<color=#ff0000>没有可以恢复的备份。</color>");
        else
            lines << QStringLiteral("点击存档上的“恢复备份”，可找回最近一次备份：") << beiFens;
    }
    if (!sunHuaiBeiFenWenJian_.isEmpty())
        lines << QStringLiteral("<color=#ff0000>备份文件已损坏，无法读取。</color>")
              << QStringLiteral("原文件已另存为") + sunHuaiBeiFenWenJian_ +
                     QStringLiteral("，进入医院时将重新备份。");
    sunHuaiCunDangWenJian_.clear();
    sunHuaiBeiFenWenJian_.clear();
    Dialog().ShowPanel({kQueDing}, lines.join(GameDatas::lineChar));
}

void CunDangPanel::OnQueDingShuRuYiYuanNameClick() {
    PlayButtonAudio();
    // A second tap, or a late one, finds the box gone: the hospital is founded once.
    if (!Shows(yiYuanNameShuRuPanel)) return;
    const QString yiYuanName = yiYuanNameInputField->text();
    static const NameRules::Refusals kRefusals{
        QStringLiteral("<color=#ff0000>医院名称不能输入为空！</color>"),
        QStringLiteral("<color=#ff0000>医院名称不能输入超过10个字符！</color>"), [](const QString& pingBiCi) {
            return QStringLiteral("<color=#ff0000>医院名称中不能包含") + pingBiCi +
                   QStringLiteral("！</color>");
        }};
    if (const QString refusal = NameRules::Refusal(yiYuanName, kMaxYiYuanNameLength, kRefusals);
        !refusal.isEmpty()) {
        ShowRefusal(refusal);
        return;
    }
    yiYuanNameShuRuPanel->setVisible(false);
    if (!GameDatas::IsTongGuan()) {
        DoStartGame(yiYuanName, false);
        return;
    }
    Dialog().ShowPanel(
        {QStringLiteral("极限模式"), QStringLiteral("正常模式")},
        QStringLiteral("<color=#ca8f43>极限模式</color>已解锁。在<color=#ca8f43>极限模式</color>下，"
                       "招聘医生的<color=#ca8f43>最高学历为本科，专家联合会诊收益减半</color>。"
                       "请选择挑战<color=#ca8f43>极限模式</color>或者<color=#ca8f43>正常模式</color>。"),
        [this, yiYuanName](const std::any&, int clickButtonId) {
            DoStartGame(yiYuanName, clickButtonId == 0);
        });
}

void CunDangPanel::DoStartGame(const QString& yiYuanName, bool isJiXianMoShi) {
    SetVisible(false);
    // Founding and whatever opening the new hospital saves are one save.
    GameDatas::SaveBatch batch;
    GameDatas::SaveYiYuanName(currentCunDangIndex_, yiYuanName + QStringLiteral("医院"), isJiXianMoShi);
    if (!GameManager::gameManagerInsta->StartGame(currentCunDangIndex_)) ShowPanel();
}

void CunDangPanel::OnQuXiaoShuRuYiYuanNameClick() {
    PlayButtonAudio();
    ShowBox(cunDangGrid);
}

void CunDangPanel::OnJinRuCunDangClick() {
    PlayButtonAudio();
    if (!Shows(xiangQingPanel)) return;
    SetVisible(false);
    // A slot that turned out unreadable stays here, shown as damaged.
    if (!GameManager::gameManagerInsta->StartGame(currentCunDangIndex_)) ShowPanel();
}

void CunDangPanel::DeleteCurrentCunDang() {
    GameDatas::SaveBatch batch;
    GameDatas::DeleteCunDang(currentCunDangIndex_);
    OnBackButtonClick();
}

void CunDangPanel::OnShanChuCunDangClick() {
    PlayButtonAudio();
    if (!Shows(xiangQingPanel)) return;
    Dialog().ShowPanel({kQuXiao, kShanChu}, QStringLiteral("删除存档后不可恢复，是否确认删除？"),
                       [this](const std::any&, int clickButtonId) {
                           if (clickButtonId == 1) DeleteCurrentCunDang();
                       });
    Dialog().MarkDestructive(1);
}

void CunDangPanel::OnBackButtonClick() {
    PlayButtonAudio();
    ShowBox(cunDangGrid);
    RefreshCunDangItems();
}

void CunDangPanel::OnSetClick() {
    PlayButtonAudio();
    ShowBox(setPanel);
}

void CunDangPanel::OnSetBackClick() {
    PlayButtonAudio();
    ShowBox(cunDangGrid);
}

void CunDangPanel::OnSoundButtonClick() {
    GameDatas::SaveSound(!GameDatas::IsOpenSound());
    RefreshSoundAndMusic();
    PlayButtonAudio();
}

void CunDangPanel::OnMusicButtonClick() {
    GameDatas::SaveMusic(!GameDatas::IsOpenMusic());
    RefreshSoundAndMusic();
    PlayButtonAudio();
}

void CunDangPanel::OnWenZiDaXiaoClick(int wenZiDaXiao) {
    PlayButtonAudio();
    if (!Shows(setPanel) || !IsEnumMember<enWenZiDaXiao>(wenZiDaXiao)) return;
    GameDatas::SaveWenZiDaXiao(static_cast<enWenZiDaXiao>(wenZiDaXiao));
    RefreshWenZiDaXiao();
}

void CunDangPanel::OnTuiChuYouXiClick() {
    PlayButtonAudio();
    Dialog().ShowPanel({kQuXiao, kQueDing}, QStringLiteral("确定退出游戏？"),
                       [](const std::any&, int clickButtonId) {
                           if (clickButtonId == 1) platform::Platform::device->Quit();
                       });
}

}  // namespace jcyl
