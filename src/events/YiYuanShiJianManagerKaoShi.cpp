// The clinical title exam of the year: registration on 2/10, the exam on 5/20, the results on 6/20.
#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/NumberedLines.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

namespace {

const QString kHl = QStringLiteral("<color=#ca8f43>");
const QString kEnd = QStringLiteral("</color>");

// "本院<color>内科</color>的<color>主治医师张三</color>": the department and the doctor as the lists name
// them.
QString BenYuanYiSheng(const YiSheng& yiSheng) {
    return QStringLiteral("本院") + kHl + CommonDefine::GetEnumDescription(yiSheng.ekeShi) + kEnd +
           QStringLiteral("的") + kHl + CommonDefine::GetEnumDescription(yiSheng.linChuangZhiCheng) +
           yiSheng.renYuanName + kEnd;
}

void ShowQueDing(const QString& text) {
    GameManager::gameManagerInsta->selectPanel->ShowPanel({QStringLiteral("确  定")}, text);
}

}  // namespace

void YiYuanShiJianManager::DoZhiChengKaoShiBaoMing() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    NumberedLines lines;
    // Every doctor registers or not, whether or not the list still has room for his line.
    for (const auto& entry : GameDatas::yiYuan->playerYiShengs) {
        const YiSheng& yiSheng = *entry.second;
        if (!entry.second->DoZhiChengKaoShiBaoMing()) continue;
        lines.AddCapped(BenYuanYiSheng(yiSheng) + QStringLiteral("报名了于") + kHl +
                        DayText(GameDatas::ZhiChengKaoShiRi) +
                        QStringLiteral("日</color>举行的临床职称考试！"));
    }
    // Saved in every case, so that the store holds the registrations memory holds.
    GameDatas::SavePlayerYiShengData();
    if (lines.IsEmpty()) {
        ShowQueDing(QStringLiteral("一年一度的临床职称考试报名开始了，很遗憾本院没有符合报名条件的医生！"));
        return;
    }
    ShowQueDing(lines.Text());
}

void YiYuanShiJianManager::DoZhiChengKaoShi() {
    NumberedLines lines;
    for (const auto& entry : GameDatas::yiYuan->playerYiShengs) {
        const YiSheng& yiSheng = *entry.second;
        if (!yiSheng.isBaoMing) continue;
        lines.AddCapped(BenYuanYiSheng(yiSheng) + QStringLiteral("参与了临床职称考试，考试结果将于") + kHl +
                        DayText(GameDatas::ZhiChengKaoShiJieGuoRi) + QStringLiteral("日</color>公布！"));
    }
    if (lines.IsEmpty()) return;
    GameManager::gameManagerInsta->PlayButtonAudio();
    ShowQueDing(lines.Text());
}

void YiYuanShiJianManager::DoZhiChengKaoShiJieGuo() {
    NumberedLines lines;
    for (const auto& entry : GameDatas::yiYuan->playerYiShengs) {
        YiSheng& yiSheng = *entry.second;
        if (!yiSheng.DoZhiChengKaoShiJieGuo()) continue;
        lines.AddCapped(QStringLiteral("恭喜本院") + kHl + CommonDefine::GetEnumDescription(yiSheng.ekeShi) +
                        kEnd + QStringLiteral("的") + kHl + yiSheng.renYuanName + kEnd +
                        QStringLiteral("医生临床职称考试成绩合格，临床职称提升为<color=#ca8f43>【") +
                        CommonDefine::GetEnumDescription(yiSheng.linChuangZhiCheng) +
                        QStringLiteral("】</color>"));
    }
    GameDatas::SavePlayerYiShengData();
    if (lines.IsEmpty()) return;
    GameManager::gameManagerInsta->PlayButtonAudio();
    ShowQueDing(lines.Text());
}

}  // namespace jcyl
