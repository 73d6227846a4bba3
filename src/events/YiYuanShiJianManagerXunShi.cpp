// The national health commission's inspection: equipment kept in use past its scrapping is confiscated,
// or else generic drugs in use are, and the hospital is closed for a while; a clean hospital is praised.
#include <algorithm>
#include <vector>

#include "core/SelectPanel.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "events/ShiJianCommon.h"
#include "model/KeShi.h"
#include "model/YiYuan.h"

namespace jcyl {

using namespace shijian;

namespace {

const QString kXunShi = QStringLiteral("<color=#ca8f43>国家卫生计生委巡视组</color>进驻我院巡视！");

QString TingYe() {
    return QStringLiteral("\r\n<color=#ff0000>（特殊事件：医院停业整顿期间无病人前来就诊，持续时间") +
           ChiXu(enShiJianType::WeiShengWeiXunShi) + QStringLiteral("天）</color>");
}

void AddTingYe() {
    GameDatas::yiYuan->AddYiYuanZhuangTai(enYiYuanZhuangTai::ShengWangJiangDi,
                                          enShiJianType::WeiShengWeiXunShi, {QStringLiteral("0")});
}

}  // namespace

bool YiYuanShiJianManager::DoWeiShengJiShengWeiXunShi() {
    YiYuan& yiYuan = *GameDatas::yiYuan;
    // Every kept item is found first; taking them away changes the lists being walked.
    std::vector<std::pair<KeShi*, std::shared_ptr<SheBeiData>>> baoFei;
    for (const auto& [eKeShi, keShi] : yiYuan.playerkeShis)
        for (const auto& [sheBeiId, list] : keShi->keShiSheBeis)
            for (const auto& sheBei : list)
                if (sheBei->isBaoFei) baoFei.emplace_back(keShi.get(), sheBei);
    if (!baoFei.empty()) {
        for (const auto& [keShi, sheBei] : baoFei)
            keShi->RemoveSheBei(sheBei);
        AddTingYe();
        Dialog().ShowPanel(
            {kQueDing},
            kXunShi +
                QStringLiteral(
                    "巡视过程中发现我院存在<color=#ca8f43>医疗设备达到报废标准不报废反而继续使用</color>的严"
                    "重违规现象。医疗设备的安全有效直接关系人体健康和生命安全，根据国家相关法律法规，巡视组"
                    "依法没收了报废的医疗设备并责令医院<color=#ca8f43>停业整顿</color>！") +
                TingYe());
        return true;
    }
    const auto yinDuYao = std::find_if(yiYuan.yiYuanZhuangTaiList.begin(), yiYuan.yiYuanZhuangTaiList.end(),
                                       [](const std::shared_ptr<YiYuanZhuangTaiData>& z) {
                                           return z->yiYuanZhuangTai == enYiYuanZhuangTai::YinDuFangZhiYao;
                                       });
    if (yinDuYao != yiYuan.yiYuanZhuangTaiList.end()) {
        const std::shared_ptr<YiYuanZhuangTaiData> found = *yinDuYao;  // adding the suspension moves the list
        Dialog().ShowPanel(
            {kQueDing},
            kXunShi +
                QStringLiteral(
                    "巡视过程中发现我院存在<color=#ca8f43>使用印度仿制药物</"
                    "color>的严重违规现象，根据国家相关"
                    "法律法规，巡视组依法没收了所有仿制药物并责令医院<color=#ca8f43>停业整顿</color>！") +
                TingYe());
        AddTingYe();
        yiYuan.RemoveYiYuanZhuangTai(found);
        return true;
    }
    Dialog().ShowPanel(
        {kQueDing},
        kXunShi + QStringLiteral("我院完全遵守国家医疗相关法律法规经营，受到了国家卫生计生委巡视组的赞扬！"));
    return true;
}

}  // namespace jcyl
