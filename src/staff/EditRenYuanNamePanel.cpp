#include "staff/EditRenYuanNamePanel.h"

#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "data/GameDatas.h"
#include "data/NameRules.h"
#include "model/YiSheng.h"
#include "staff/PreRenYuanItem.h"

namespace jcyl {

EditRenYuanNamePanel::EditRenYuanNamePanel(QObject* parent)
    : BasePanel(parent),
      titleText(new ui::Text(this)),
      xianZhiText(new ui::Text(this)),
      nameInputField(new ui::InputField(this)),
      commitButton(new ui::Button(this)),
      backButton(new ui::Button(this)) {
    titleText->setText(QStringLiteral("修改医生名字"));
    titleText->setFontSize(52);
    titleText->setBold(true);
    xianZhiText->setFontSize(34);
    xianZhiText->setColor(QColor(0xcb, 0xd5, 0xe1));
    // Built from the same constant that the check uses, so the hint and the refusal cannot name
    // different limits.
    xianZhiText->setText(QStringLiteral("名字最多") + QString::number(kMaxNameLength) +
                         QStringLiteral("个字符"));
    commitButton->setLabel(QStringLiteral("确  定"));
    backButton->setLabel(QStringLiteral("取  消"));
}

EditRenYuanNamePanel::~EditRenYuanNamePanel() = default;

void EditRenYuanNamePanel::ShowPanel(PreRenYuanItem* item) {
    BasePanel::ShowPanel();
    renYuanItem = item;
    // The field starts empty rather than with the current name, and text from an earlier use does
    // not carry over to another doctor.
    nameInputField->setText(QString());
}

void EditRenYuanNamePanel::OnCommitButtonClick() {
    GameManager* gm = GameManager::gameManagerInsta;
    gm->PlayButtonAudio();
    if (!IsOpen()) return;
    const QString name = nameInputField->text();
    // The window's field stops at ten; a longer text can only come from elsewhere and is refused alike.
    static const NameRules::Refusals kRefusals{
        QStringLiteral("医生名字不能为空！"),
        QStringLiteral("<color=#ff0000>医生名字不能超过") + QString::number(kMaxNameLength) +
            QStringLiteral("个字符！</color>"),
        [](const QString& pingBiCi) {
            return QStringLiteral("<color=#ff0000>医生名字中不能包含") + pingBiCi +
                   QStringLiteral("！</color>");
        }};
    if (const QString refusal = NameRules::Refusal(name, kMaxNameLength, kRefusals); !refusal.isEmpty()) {
        gm->selectPanel->ShowPanel({QStringLiteral("确  定")}, refusal);
        return;
    }
    OnBackButtonClick();
    PreRenYuanItem* item = renYuanItem;
    if (!item || !item->yiSheng) return;
    const std::shared_ptr<YiSheng>& yiSheng = item->yiSheng;
    GameDatas::SaveBatch batch;
    yiSheng->renYuanName = name;
    // A backup's read-back may be copying the templates on its thread.
    GameDatas::FinishBeiFen();
    if (auto muBan = GameDatas::yiShengs.find(yiSheng->ysId); muBan != GameDatas::yiShengs.end())
        muBan->second->renYuanName = name;
    GameDatas::yiShengZiDingYiNames[yiSheng->ysId] = name;
    GameDatas::SaveYiShengZiDingYiNames();
    item->RefreshYiShengName();
}

}  // namespace jcyl
