// The driver's snapshot of the open hospital: every field the slot stores, under the game's own names.
#include <QJsonArray>

#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "data/RenWuJiangLiItem.h"
#include "driver/TextDriver.h"
#include "model/KeShi.h"
#include "model/TongJi.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "model/ZhongJiYanFaData.h"
#include "screens/MainPanel.h"
#include "store/TongGuanTongJi.h"

namespace jcyl::driver {

namespace {

// Gives "2024-03-05" for a valid date and an empty string for an invalid one, so a date that was
// never set shows as "".
QString Date(const QDate& d) {
    return d.toString(Qt::ISODate);
}

// Mixes stored fields with values worked out by the doctor's own methods, so a reader can compare
// both in one snapshot.
QJsonObject YiShengJson(const YiSheng& y) {
    QJsonArray bingRen;
    // Each entry becomes a pair: 12 patients under key 3 are written as [3,12]. An array keeps the
    // order of the map.
    for (const auto& [dengJi, shuLiang] : y.zhiLiaoBingRenDatas)
        bingRen.append(QJsonArray{dengJi, shuLiang});
    QJsonArray qingXus;
    // The name is taken from the record itself, not from the map's key, and startDateTime is
    // passed on as it stands instead of going through Date.
    for (const auto& [qingXu, data] : y.qingXus)
        qingXus.append(QJsonObject{{QStringLiteral("qingXu"), EnumName(data.qingXu)},
                                   {QStringLiteral("startDateTime"), data.startDateTime}});
    QJsonObject zhiYuLvs;
    // JSON keys are strings, so the numeric key 3 becomes "3".
    for (const auto& [dengJi, zhiYuLv] : y.zhiYuLvs)
        zhiYuLvs.insert(QString::number(dengJi), static_cast<double>(zhiYuLv));
    return QJsonObject{
        {QStringLiteral("ysId"), y.ysId},
        {QStringLiteral("renYuanName"), y.renYuanName},
        {QStringLiteral("xueLi"), EnumName(y.xueLi)},
        {QStringLiteral("ekeShi"), EnumName(y.ekeShi)},
        {QStringLiteral("linChuangZhiCheng"), EnumName(y.linChuangZhiCheng)},
        {QStringLiteral("jiaoXueZhiCheng"), EnumName(y.jiaoXueZhiCheng)},
        {QStringLiteral("isZuoZhen"), y.isZuoZhen},
        {QStringLiteral("chuShengShiJian"), Date(y.chuShengShiJian)},
        {QStringLiteral("zhiWuGongZuoStartTime"), Date(y.zhiWuGongZuoStartTime)},
        {QStringLiteral("isBaoMing"), y.isBaoMing},
        {QStringLiteral("isLieTouZhaoPin"), y.isLieTouZhaoPin},
        {QStringLiteral("peiYangStartTime"), Date(y.peiYangStartTime)},
        {QStringLiteral("isYiJianPeiYang"), y.isYiJianPeiYang},
        {QStringLiteral("peiYangCiShu"), y.peiYangCiShu},
        {QStringLiteral("jiaoXueStartTime"), Date(y.jiaoXueStartTime)},
        {QStringLiteral("lianXuJiaoXueCiShu"), y.lianXuJiaoXueCiShu},
        {QStringLiteral("jiaXin"), static_cast<qint64>(y.jiaXin)},
        {QStringLiteral("isYanJiuYuan"), y.isYanJiuYuan},
        {QStringLiteral("zhiLiaoBingRenDatas"), bingRen},
        {QStringLiteral("qingXus"), qingXus},
        // Derived each day, not stored.
        {QStringLiteral("GetAge"), y.GetAge()},
        {QStringLiteral("gongZuoQiangDu"), y.gongZuoQiangDu},
        {QStringLiteral("addGongZuoQiangDu"), y.addGongZuoQiangDu},
        {QStringLiteral("GetManGongZuoQiangDu"), y.GetManGongZuoQiangDu()},
        {QStringLiteral("zhiYuLvs"), zhiYuLvs},
        {QStringLiteral("GetYiShengXinZi"), static_cast<qint64>(y.GetYiShengXinZi())},
    };
}

// Sums today's figures of one kind for one department over all disease levels: {1: 5, 2: 3, 4: 1}
// gives 9. A missing day, department or kind gives 0, so no record and a true zero look the same
// to the reader.
std::int64_t JinRi(enKeShi eKeShi, enTongJiType type) {
    if (!GameDatas::tongJi || !GameDatas::tongJi->tongJi_Day) return 0;
    const TongJiData& day = *GameDatas::tongJi->tongJi_Day;
    // Looked up with find because the data is only read: a snapshot must not add empty entries to
    // the day's statistics.
    auto keShi = day.find(eKeShi);
    if (keShi == day.end()) return 0;
    auto levels = keShi->second.find(type);
    if (levels == keShi->second.end()) return 0;
    std::int64_t sum = 0;
    for (const auto& entry : levels->second)
        sum += entry.second;
    return sum;
}

// Today's counts of one kind by disease level ("4": n), for what follows a level (ultimate research).
QJsonObject JinRiDengJi(enKeShi eKeShi, enTongJiType type) {
    // Follows the same path as JinRi but keeps the levels apart: {1: 5, 4: 1} becomes {"1": 5,
    // "4": 1}. For the same arguments, the values here add up to what JinRi returns. Every missing
    // step gives an empty object, and a level without an entry is left out, not written as 0.
    QJsonObject out;
    if (!GameDatas::tongJi || !GameDatas::tongJi->tongJi_Day) return out;
    const TongJiData& day = *GameDatas::tongJi->tongJi_Day;
    auto keShi = day.find(eKeShi);
    if (keShi == day.end()) return out;
    auto levels = keShi->second.find(type);
    if (levels == keShi->second.end()) return out;
    for (const auto& [dengJi, n] : levels->second)
        out.insert(QString::number(dengJi), static_cast<qint64>(n));
    return out;
}

// Joins what the department holds itself with today's and last month's figures, which are looked
// up in GameDatas::tongJi by the department's enumeration value.
QJsonObject KeShiJson(const KeShi& k) {
    QJsonArray sheBeis;
    // Devices are grouped by id in the model but written as one flat list, each carrying its own
    // sheBeiId. Those marked isBaoFei are listed too, so the length of the list is not the number
    // still in use.
    for (const auto& [sheBeiId, list] : k.keShiSheBeis)
        for (const auto& s : list)
            sheBeis.append(QJsonObject{
                {QStringLiteral("sheBeiId"), s->sheBeiId},
                {QStringLiteral("sheBeiJiaGe"), static_cast<qint64>(s->sheBeiJiaGe)},
                {QStringLiteral("zhiLiaoBingRenCount"), static_cast<qint64>(s->zhiLiaoBingRenCount)},
                {QStringLiteral("isBaoFei"), s->isBaoFei}});
    // The casts to qint64 are needed: std::int64_t is long on some platforms, which would be
    // ambiguous among the constructors of QJsonValue. Without any statistics, the figures of today
    // and of last month are 0 and the count by level is an empty object.
    return QJsonObject{
        {QStringLiteral("eKeShi"), EnumName(k.eKeShi)},
        {QStringLiteral("keShiDengJi"), EnumName(k.keShiDengJi)},
        {QStringLiteral("keYanDengJi"), k.keYanDengJi},
        {QStringLiteral("keShiShengWang"), k.keShiShengWang},
        {QStringLiteral("keYanStartDateTime"), Date(k.keYanStartDateTime)},
        {QStringLiteral("isCeLue"), k.isCeLue},
        {QStringLiteral("lianXuKeYanShiBaiCiShu"), k.lianXuKeYanShiBaiCiShu},
        {QStringLiteral("keShiSheBeis"), sheBeis},
        // Today's flow, not stored: it is rebuilt by the next day.
        {QStringLiteral("jieDaiBingRen"), static_cast<qint64>(JinRi(k.eKeShi, enTongJiType::JieDaiBingRen))},
        {QStringLiteral("bingRenZhiYu"), static_cast<qint64>(JinRi(k.eKeShi, enTongJiType::BingRenZhiYu))},
        {QStringLiteral("zhiYuShouYi"), static_cast<qint64>(JinRi(k.eKeShi, enTongJiType::ZhiYuShouYi))},
        {QStringLiteral("bingRenZhiYuDengJi"), JinRiDengJi(k.eKeShi, enTongJiType::BingRenZhiYu)},
        {QStringLiteral("GetZuoZhenRenShu"), k.GetZuoZhenRenShu()},
        {QStringLiteral("GetKeShiFanMangDu"), k.GetKeShiFanMangDu()},
        {QStringLiteral("GetWeiHuFeiYong"), static_cast<qint64>(k.GetWeiHuFeiYong())},
        {QStringLiteral("GetShangYueShouYi"),
         static_cast<qint64>(GameDatas::tongJi ? GameDatas::tongJi->GetShangYueShouYi(k.eKeShi) : 0)},
    };
}

// The random-event calendar by kind name: next due dates, or attempts so far.
template <typename V, typename F>
QJsonObject ShiJianJson(const std::shared_ptr<OrderedMap<enShiJianType, V>>& map, F value) {
    // A null map gives an empty object, the same as a map without entries. The caller's function
    // turns each value into JSON, so one template serves both the dates and the counts. The keys
    // are names, and QJsonObject sorts them, so the order of the map is not kept.
    QJsonObject out;
    if (map)
        for (const auto& [type, v] : *map)
            out.insert(EnumName(type), value(v));
    return out;
}

// The ultimate research records in their order, and each children's fund with its donations.
QJsonArray ZhongJiYanJiuJson() {
    // An array, because an object would sort its keys and lose the order of the records. The id
    // comes from the map's key. Without any records the list is empty, not null.
    QJsonArray list;
    if (GameDatas::zhongJiYanJiuDatas)
        for (const auto& [id, r] : *GameDatas::zhongJiYanJiuDatas)
            list.append(QJsonObject{
                {QStringLiteral("zhongJiId"), id},
                {QStringLiteral("yiZhiYuBingRenShuLiang"), static_cast<qint64>(r->yiZhiYuBingRenShuLiang)},
                {QStringLiteral("shouQuanType"), EnumName(r->shouQuanType)},
                {QStringLiteral("zhuanLiHuoLiCiShu"), r->zhuanLiHuoLiCiShu},
                {QStringLiteral("GetYanFaJinDu"), r->GetYanFaJinDu()}});
    return list;
}

QJsonArray ErTongGuanAiJiJinJson() {
    // Each fund is a pair of id and count, so fund 2 with 5 donations is written as [2,5].
    QJsonArray list;
    if (GameDatas::erTongGuanAiJiJinDatas)
        for (const auto& [id, ciShu] : *GameDatas::erTongGuanAiJiJinDatas)
            list.append(QJsonArray{id, ciShu});
    return list;
}

QJsonArray YiLingQuJson() {
    // The ids keep the order of the list they are read from.
    QJsonArray ids;
    for (int id : GameDatas::yiLingQuRenWuJiangLiIdList)
        ids.append(id);
    return ids;
}

// The task the subsidy label stands for, with whether it is done now; null once every task is claimed.
QJsonValue RenWuJiangLiJson() {
    // Asks the main panel instead of searching the tasks again, so the snapshot names the same
    // task as the screen.
    const std::shared_ptr<RenWuJiangLiItem> renWu = MainPanel::GetCurrentRenWuJiangLiItem();
    // The key stays in the snapshot with a null value, so a reader can tell this case from a task
    // that is not done yet.
    if (!renWu) return QJsonValue::Null;
    return QJsonObject{{QStringLiteral("renWuId"), renWu->renWuId},
                       {QStringLiteral("GetIsDaCheng"), renWu->GetIsDaCheng()}};
}

}  // namespace

QJsonObject HospitalStateJson() {
    const YiYuan& y = *GameDatas::yiYuan;
    QJsonArray zhuangTai;
    for (const auto& z : y.yiYuanZhuangTaiList) {
        zhuangTai.append(
            QJsonObject{{QStringLiteral("yiYuanZhuangTai"), EnumName(z->yiYuanZhuangTai)},
                        {QStringLiteral("shiJianType"), EnumName(z->shiJianType)},
                        {QStringLiteral("zhuangTaiStartDateTime"), Date(z->zhuangTaiStartDateTime)},
                        {QStringLiteral("canShuList"), QJsonArray::fromStringList(z->canShuList)}});
    }
    QJsonArray yiShengs;
    for (const auto& entry : y.playerYiShengs)
        yiShengs.append(YiShengJson(*entry.second));
    QJsonArray keShis;
    for (const auto& entry : y.playerkeShis)
        keShis.append(KeShiJson(*entry.second));
    QJsonArray liShi;
    for (const TongJiLiShiData& m : GameDatas::ReadTongJiLiShi())
        liShi.append(QJsonObject{{QStringLiteral("year"), m.year},
                                 {QStringLiteral("month"), m.month},
                                 {QStringLiteral("shouYi"), static_cast<qint64>(m.shouYi)},
                                 {QStringLiteral("jieZhenBingRen"), static_cast<qint64>(m.jieZhenBingRen)},
                                 {QStringLiteral("zhiYuBingRen"), static_cast<qint64>(m.zhiYuBingRen)}});
    QJsonObject ledger;
    if (const TongGuanTongJi* t = GameDatas::tongGuanTongJi.get())
        for (const QString& name : TongGuanTongJi::PropertyNames())
            ledger.insert(name, static_cast<qint64>(t->GetValue(name)));
    return QJsonObject{
        {QStringLiteral("yiYuanName"), y.yiYuanName},
        {QStringLiteral("yiYuanDengJi"), EnumName(y.yiYuanDengJi)},
        {QStringLiteral("yiYuanZiJin"), static_cast<qint64>(y.yiYuanZiJin)},
        {QStringLiteral("createYiYuanDateTimeYear"), y.createYiYuanDateTimeYear},
        {QStringLiteral("yiYuanCunHuoDay"), y.yiYuanCunHuoDay},
        {QStringLiteral("date"), y.GetYiYuanCunHuoShiJian().ShiJianToString()},
        {QStringLiteral("daiChuLiShiJian"), EnumName(y.daiChuLiShiJian)},
        {QStringLiteral("isHongBaoDaiChuLi"), y.isHongBaoDaiChuLi},
        {QStringLiteral("shanLiangDianShu"), y.shanLiangDianShu},
        {QStringLiteral("isHouQin"), y.isHouQin},
        {QStringLiteral("daiKuanJinE"), static_cast<qint64>(y.daiKuanJinE)},
        {QStringLiteral("yiChangHuanQi"), y.yiChangHuanQi},
        {QStringLiteral("isPoChan"), y.isPoChan},
        {QStringLiteral("isNianZhongJiang"), y.isNianZhongJiang},
        {QStringLiteral("isJiXianMoShi"), y.isJiXianMoShi},
        {QStringLiteral("piZhunJiaXinCiShu"), GameDatas::ReadPiZhunJiaXinCiShu()},
        {QStringLiteral("currentZhiDao"), EnumName(GameDatas::currentZhiDao)},
        // Months in a row at the next grade's profit target (the profit counter).
        {QStringLiteral("yueLiRunDaBiaoCiShu"), GameDatas::GetYueLiRunDaBiaoCiShu()},
        {QStringLiteral("playerYiShengs"), yiShengs},
        {QStringLiteral("playerkeShis"), keShis},
        {QStringLiteral("yiYuanZhuangTaiList"), zhuangTai},
        {QStringLiteral("nextShiJianDateTimes"),
         ShiJianJson(GameDatas::nextShiJianDateTimes, [](const QDate& d) { return QJsonValue(Date(d)); })},
        {QStringLiteral("shiJianZongCiShu"),
         ShiJianJson(GameDatas::shiJianZongCiShu, [](int ciShu) { return QJsonValue(ciShu); })},
        {QStringLiteral("tongGuanTongJi"), ledger},
        {QStringLiteral("zhongJiYanJiuDatas"), ZhongJiYanJiuJson()},
        {QStringLiteral("erTongGuanAiJiJinDatas"), ErTongGuanAiJiJinJson()},
        {QStringLiteral("yiLingQuRenWuJiangLiIdList"), YiLingQuJson()},
        {QStringLiteral("currentRenWuJiangLi"), RenWuJiangLiJson()},
        // The months the statistics screen charts, oldest first (TongJiLiShiKey).
        {QStringLiteral("tongJiLiShi"), liShi},
    };
}

}  // namespace jcyl::driver
