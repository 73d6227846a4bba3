// The recruitment clock behind the main screen's hint, and the daily arrival of a batch of candidates.
#include "core/CommonDefine.h"
#include "core/GameDate.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "model/YiYuan.h"
#include "staff/ZhaoPinTypePanel.h"

namespace jcyl {

// Works out the days left as the length of the kind minus the days since the start. A 10-day
// recruitment begun 3 days ago shows 7; on day 10 the result is 0 and the recruitment ends.
void YiYuanShiJianManager::RefreshZhaoPinXinXi() {
    if (!GameDatas::yiYuan) return;
    const QDate start = GameDatas::GetZhaoPinStartDateTime();
    // Read before ZhaoPinOver, so the last hint goes by the candidates present on entry.
    const bool youMianShi = !GameDatas::GetCurrentMianShiYiShengList().empty();
    MainPanelHooks& mainPanel = GameManager::gameManagerInsta->MainPanel();
    if (start != kMinDate) {
        auto kind = GameDatas::zhaoPinTypeDatas.find(GameDatas::GetZhaoPinType());
        const int chiXu = kind != GameDatas::zhaoPinTypeDatas.end() ? kind->second.chiXuShiJian : 0;
        const auto shengYu = chiXu - start.daysTo(GameDatas::yiYuan->yiYuanDateTimeNow);
        if (shengYu > 0) {
            mainPanel.RefreshZhaoPinTiShiText(
                (youMianShi ? QStringLiteral("请面试\r\n剩余") : QStringLiteral("招聘中\r\n剩余")) +
                QString::number(shengYu) + QStringLiteral("天"));
            return;
        }
        GameDatas::ZhaoPinOver();
    }
    // Reached when no recruitment runs or it has just ended; an empty text clears the hint unless
    // candidates still wait.
    mainPanel.RefreshZhaoPinTiShiText(youMianShi ? QStringLiteral("请面试\r\n招聘结束") : QString());
}

// A new batch comes only while a recruitment runs and no earlier batch is waiting. During the
// beginner's guide the chance is 1.0, and that one batch also ends the recruitment.
bool YiYuanShiJianManager::DoMianShiCheck() {
    if (!GameDatas::GetCurrentMianShiYiShengList().empty() ||
        GameDatas::GetZhaoPinStartDateTime() == kMinDate)
        return false;
    const enZhaoPinType type = GameDatas::GetZhaoPinType();
    auto kind = GameDatas::zhaoPinTypeDatas.find(type);
    if (kind == GameDatas::zhaoPinTypeDatas.end()) return false;
    const bool zhiDaoZhong = GameDatas::currentZhiDao != enZhiDao::End;
    if (!CommonDefine::RandomHit(zhiDaoZhong ? 1.0 : kind->second.mianShiGaiLv)) return false;
    GameDatas::DoAddMianShiYiShengList(type, GameDatas::GetZhaoPinKeShi());
    // The candidates must be added first: DoZhaoPinClick finds them and opens the interviews.
    ZhaoPinTypePanel::DoZhaoPinClick();
    if (zhiDaoZhong) GameDatas::ZhaoPinOver();
    RefreshZhaoPinXinXi();
    return true;
}

}  // namespace jcyl
