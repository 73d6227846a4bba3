/*
 * Asks the player for one department and starts a head-hunter's recruitment for it. The labels are
 * made once in the constructor, and each opening through ShowPanel writes the current number of
 * doctors on duty into them. A click then stores the recruitment with its department, updates the
 * main screen's hint, shows a confirmation and closes the chooser. Index i in the label list
 * stands for the department with enum value i + 1, and the click handler takes that same value.
 */
#include "staff/SelectKeShiPanel.h"

#include "core/CommonDefine.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"

namespace jcyl {

SelectKeShiPanel::SelectKeShiPanel(QObject* parent) : BasePanel(parent), titleText(new ui::Text(this)) {
    titleText->setFontSize(52);
    titleText->setBold(true);
    for (int i = 0; i < 7; ++i) {
        auto* text = new ui::Text(this);
        text->setFontSize(42);
        text->setBold(true);
        keShiButtonTextList.append(text);
    }
}

SelectKeShiPanel::~SelectKeShiPanel() = default;

void SelectKeShiPanel::ShowPanel(enSelectKeShiPanelType type) {
    BasePanel::ShowPanel();
    panelType = type;
    titleText->setText(CommonDefine::GetEnumDescription(type));
    for (int i = 0; i < keShiButtonTextList.size(); ++i) {
        const auto keShi = static_cast<enKeShi>(i + 1);
        const KeShi* k = GameDatas::FindKeShi(keShi);
        // A department that FindKeShi does not return counts as 0 on duty, so its label is still
        // written.
        const int zuoZhen = k ? k->GetZuoZhenRenShu() : 0;
        keShiButtonTextList[i]->setText(QStringLiteral("<color=#dcd7bb>") +
                                        CommonDefine::GetEnumDescription(keShi) +
                                        QStringLiteral(":<color=#50ff3e>") + QString::number(zuoZhen) +
                                        QStringLiteral("</color>人</color>"));
    }
}

void SelectKeShiPanel::OnKeShiButtonClick(int ks) {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    // The chooser closes after a valid click, so a second tap ends here instead of storing the
    // recruitment again. The range check comes before the cast, so only 1 to 7 become a
    // department.
    if (!IsOpen() || ks < 1 || ks > 7) return;
    const auto keShi = static_cast<enKeShi>(ks);
    if (panelType == enSelectKeShiPanelType::LieTouZhaoPin) {
        GameDatas::SaveBatch batch;
        GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType::LieTouZhaoPin, keShi);
        auto it = GameDatas::zhaoPinTypeDatas.find(enZhaoPinType::LieTouZhaoPin);
        const int days = it != GameDatas::zhaoPinTypeDatas.end() ? it->second.chiXuShiJian : 0;
        // The full length is shown as remaining: 10 days read as 10, the figure
        // RefreshZhaoPinXinXi also gets while no day has passed since the start.
        gm->MainPanel().RefreshZhaoPinTiShiText(QStringLiteral("招聘中\r\n剩余") + QString::number(days) +
                                                QStringLiteral("天"));
        gm->selectPanel->ShowPanel({QStringLiteral("确  定")},
                                   QStringLiteral("成功发布") +
                                       CommonDefine::GetEnumDescription(enZhaoPinType::LieTouZhaoPin) +
                                       QStringLiteral("信息，请注意面试人员信息！"));
    }
    // Runs for other panel types too, where a click does nothing but close the chooser.
    OnBackButtonClick();
}

QList<QObject*> SelectKeShiPanel::KeShiButtonTextList() const {
    QList<QObject*> list;
    for (ui::Text* t : keShiButtonTextList)
        list.append(t);
    return list;
}

}  // namespace jcyl
