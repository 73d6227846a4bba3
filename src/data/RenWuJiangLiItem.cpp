#include "data/RenWuJiangLiItem.h"

#include <algorithm>

#include "core/CommonDefine.h"
#include "data/GameDatas.h"
#include "model/KeShi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"

namespace jcyl {

bool RenWuJiangLiItem::IsDengJiRenWu() const {
    switch (renWuId) {
        case 2:
        case 5:
        case 8:
        case 10:
        case 12:
        case 13:
        case 14:
        case 15:
            return true;
        default:
            return false;
    }
}

// The colour mark-up is spelt out here rather than taken from GameDatas' colour constants: the task table is
// built during static initialisation, when constants of another file may not be set up yet.
RenWuJiangLiItem::RenWuJiangLiItem(int id, enYiYuanDengJi chuFa, std::int64_t jinE)
    : renWuId(id), chuFaYiYuanDengJi(chuFa), jiangLiJinE(jinE) {
    if (IsDengJiRenWu()) {
        const QString target =
            CommonDefine::GetEnumDescription(EnumFromInt<enYiYuanDengJi>(ToInt(chuFa) + 1));
        renWuString = QStringLiteral("在巡检时达成评级要求的所有条件成功将医院提升至<color=#ca8f43>") +
                      target + QStringLiteral("</color>，");
        buKeLingQuString = QStringLiteral("<color=#ff0000>领取补助金失败：需要医院当前等级为") + target +
                           QStringLiteral("或以上！</color>");
        return;
    }
    const QString jiangShi = CommonDefine::GetEnumDescription(enJiaoXueZhiCheng::JiangShi);
    switch (renWuId) {
        case 1:
            renWuString =
                QStringLiteral("通过招聘渠道聘用一名<color=#ca8f43>教学职称</color>为<color=#ca8f43>") +
                jiangShi +
                QStringLiteral(
                    "</color>或以上职称的医生。<color=#93f279>教学职称分为：无->讲师->副教授->教授，"
                    "职称越高，其对应科室科研成功率越高。</color>");
            buKeLingQuString = QStringLiteral("<color=#ff0000>领取补助金失败：需要至少拥有一名教学职称为") +
                               jiangShi + QStringLiteral("或以上职称的医生才可领取！</color>");
            break;
        case 3:
            renWuString = QStringLiteral(
                "点击左下方的<color=#ca8f43>功能</color>按钮，在<color=#ca8f43>技术研发中心</color>中任命一名"
                "<color=#ca8f43>研究员</color>。<color=#93f279>研究员：任命后可降低科室科研费用、"
                "提升科室治愈疾病后的收益。</color>");
            buKeLingQuString =
                QStringLiteral("<color=#ff0000>领取补助金失败：需要至少任命一名研究员后才可领取！</color>");
            break;
        case 4:
            renWuString =
                QStringLiteral(
                    "点击左下方的<color=#ca8f43>功能</color>按钮，在<color=#ca8f43>设备采购</color>或"
                    "<color=#ca8f43>黑市</color>中采购一个科室所需要的<color=#ca8f43>全部</color>") +
                GameDatas::sheBeiJiBieConfigDatas.at(enSheBeiJiBie::YiXing).nameColor +
                CommonDefine::GetEnumDescription(enSheBeiJiBie::YiXing) +
                QStringLiteral(
                    "医疗设备</color>后在<color=#ca8f43>科室面板</color>中将该科室<color=#ca8f43>扩建</"
                    "color>为"
                    "<color=#ca8f43>") +
                CommonDefine::GetEnumDescription(enKeShiDengJi::ShiJi) + QStringLiteral("</color>。");
            buKeLingQuString = QStringLiteral(
                "<color=#ff0000>领取补助金失败：需要拥有至少一个市级或以上级别科室才可领取！</color>");
            break;
        case 6:
            renWuString = QStringLiteral(
                "在<color=#ca8f43>门诊</color>中选择某个医生并对其进行一次<color=#ca8f43>培养</color>。"
                "<color=#93f279>"
                "培养：可增加该医生参加临床职称考试（当医生职务年限达标后会自动参加临床职称考试）"
                "合格的概率</color>。");
            buKeLingQuString = QStringLiteral(
                "<color=#ff0000>领取补助金失败：需要对医生至少进行一次培养后才可领取！</color>");
            break;
        case 7:
            renWuString = QStringLiteral(
                "打开<color=#ca8f43>科室面板</color>，激活所有科室的<color=#ca8f43>策略</color>。"
                "<color=#93f279>"
                "科室策略：激活后，科室医生将优先接诊自己所擅长的病人，进而大幅提升科室的盈利能力"
                "</color>。");
            buKeLingQuString =
                QStringLiteral("<color=#ff0000>领取补助金失败：所有科室成功激活策略后才可领取！</color>");
            break;
        case 9:
            renWuString = QStringLiteral(
                "接受并完成一次<color=#ca8f43>教学任务</color>。<color=#93f279>教学任务：每年随机事件，"
                "接受教学任务的医生有概率提升其教学职称</color>。");
            buKeLingQuString =
                QStringLiteral("<color=#ff0000>领取补助金失败：至少完成一次教学任务后才可领取！</color>");
            break;
        case 11:
            renWuString = QStringLiteral(
                "点击左下方的<color=#ca8f43>功能</color>按钮，在<color=#ca8f43>重疾研究</color>中完成一次研究"
                "并获得国家专利。<color=#93f279>重疾研究：研究成功并取得国家专利后每年可通过专利授权获取获得"
                "大量收益</color>。");
            buKeLingQuString =
                QStringLiteral("<color=#ff0000>领取补助金失败：至少完成一次重疾研究并获得国家专利</color>");
            break;
        case 16: {
            const QString peiYang = QString::number(GameDatas::maxPeiYangCiShu);
            renWuString = QStringLiteral(
                              "打开<color=#ca8f43>门诊面板</color>，对任意一名<color=#ca8f43>主任医师"
                              "</color>继续培养至<color=#ca8f43>") +
                          peiYang + QStringLiteral("/") + peiYang +
                          QStringLiteral(
                              "</color>。对主任医师继续培养可<color=#ca8f43>永久提升该医生对所有疾病的"
                              "基础治愈率。</color>");
            buKeLingQuString = QStringLiteral(
                "<color=#ff0000>领取补助金失败：需要拥有至少1名满培养的主任医师才可以领取！</color>");
            break;
        }
        default:
            break;
    }
}

namespace {

template <typename F>
bool AnyYiSheng(const YiYuan& yiYuan, F f) {
    return std::any_of(yiYuan.playerYiShengs.begin(), yiYuan.playerYiShengs.end(),
                       [&f](const auto& entry) { return f(*entry.second); });
}

// A teaching title above the one of his entry in the doctor pool: he rose by teaching.
bool JiaoXueZhiChengTiSheng(const YiSheng& yiSheng) {
    const auto muBan = GameDatas::yiShengs.find(yiSheng.ysId);
    return muBan != GameDatas::yiShengs.end() && yiSheng.jiaoXueZhiCheng > muBan->second->jiaoXueZhiCheng;
}

}  // namespace

bool RenWuJiangLiItem::GetIsDaCheng() const {
    const YiYuan* yiYuan = GameDatas::yiYuan.get();
    if (!yiYuan) return false;
    if (IsDengJiRenWu()) return ToInt(yiYuan->yiYuanDengJi) >= ToInt(chuFaYiYuanDengJi) + 1;
    switch (renWuId) {
        case 1:
            return AnyYiSheng(*yiYuan,
                              [](const YiSheng& y) { return y.jiaoXueZhiCheng != enJiaoXueZhiCheng::NULL_; });
        case 3:
            return AnyYiSheng(*yiYuan, [](const YiSheng& y) { return y.isYanJiuYuan; });
        case 4:
            return std::any_of(
                yiYuan->playerkeShis.begin(), yiYuan->playerkeShis.end(),
                [](const auto& entry) { return entry.second->keShiDengJi >= enKeShiDengJi::ShiJi; });
        case 6:
            return AnyYiSheng(*yiYuan, [](const YiSheng& y) { return y.peiYangCiShu > 0; });
        case 7:
            return std::all_of(yiYuan->playerkeShis.begin(), yiYuan->playerkeShis.end(),
                               [](const auto& entry) { return entry.second->isCeLue; });
        case 9:
            return AnyYiSheng(*yiYuan, [](const YiSheng& y) {
                return y.lianXuJiaoXueCiShu > 0 || JiaoXueZhiChengTiSheng(y);
            });
        case 11: {
            const auto& datas = GameDatas::zhongJiYanJiuDatas;
            return datas && std::any_of(datas->begin(), datas->end(), [](const auto& entry) {
                       return entry.second->shouQuanType != enZhongJiShouQuanType::NULL_;
                   });
        }
        case 16:
            return AnyYiSheng(*yiYuan, [](const YiSheng& y) {
                return y.linChuangZhiCheng == enLinChuangZhiCheng::ZhuRenYiShi &&
                       y.peiYangCiShu >= GameDatas::maxPeiYangCiShu;
            });
        default:
            return false;
    }
}

}  // namespace jcyl
