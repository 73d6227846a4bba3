// Retirements: the older a doctor, counting a chief physician twelve years younger, the likelier he asks
// to retire; all who ask are named in one dialog and leave together.
#include <vector>

#include "core/CommonDefine.h"
#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

// The chance that a doctor of this counted age retires at an attempt.
float TuiXiuGaiLv(int v) {
    if (v < 60) return 0.0f;
    if (v <= 64) return 0.05f;
    if (v < 70) return 0.1f;
    if (v < 75) return 0.3f;
    if (v < 80) return 0.5f;
    if (v < 85) return 0.8f;
    if (v < 90) return 0.9f;
    return 1.0f;
}

}  // namespace

bool YiYuanShiJianManager::DoYiShengTuiXiu() {
    std::vector<std::shared_ptr<YiSheng>> tuiXiu;
    QStringList lines;
    for (const auto& [ysId, yiSheng] : GameDatas::yiYuan->playerYiShengs) {
        const int v = yiSheng->GetAge() - 4 * (ToInt(yiSheng->linChuangZhiCheng) - 1);
        if (v < 60 || !CommonDefine::RandomHit(TuiXiuGaiLv(v))) continue;
        tuiXiu.push_back(yiSheng);
        // Named while he is still here, with his age and years.
        lines << QString::number(lines.size() + 1) + QStringLiteral("、") + yiSheng->GetYiShengQuanMing() +
                     QStringLiteral("在本院工作了<color=#ca8f43>") +
                     QString::number(yiSheng->GetAge() - yiSheng->renYuanAge) +
                     QStringLiteral(
                         "年</color>，鉴于身体原因正式向医院提交<color=#ca8f43>退休申请</color>！");
    }
    if (tuiXiu.empty()) return false;
    for (const auto& yiSheng : tuiXiu)
        GameDatas::RemovePlayerYiSheng(yiSheng);
    Dialog().ShowPanel({QStringLiteral("感  谢")}, lines.join(QStringLiteral("\r\n\r\n")));
    return true;
}

}  // namespace jcyl
