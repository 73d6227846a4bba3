// data: how many entries every table read from the packaged resources holds. Nested tables count their
// inner entries, so each figure is the number of rows it was built from.
#include <QJsonObject>

#include "data/GameDatas.h"
#include "driver/Commands.h"
#include "driver/TextDriver.h"

namespace jcyl::driver {

namespace {

template <typename Map>
qint64 InnerSize(const Map& map) {
    qint64 n = 0;
    for (const auto& entry : map)
        n += static_cast<qint64>(entry.second.size());
    return n;
}

QJsonObject DataSizes() {
    return QJsonObject{
        {QStringLiteral("ok"), true},
        {QStringLiteral("yiShengs"), static_cast<qint64>(GameDatas::yiShengs.size())},
        {QStringLiteral("jiBingZhiYuLvs"), InnerSize(GameDatas::jiBingZhiYuLvs)},
        {QStringLiteral("keYanChengGongLvs"), InnerSize(GameDatas::keYanChengGongLvs)},
        {QStringLiteral("yiYuanDengJiDatas"), static_cast<qint64>(GameDatas::yiYuanDengJiDatas.size())},
        {QStringLiteral("jiBingDengJiRates"), InnerSize(GameDatas::jiBingDengJiRates)},
        {QStringLiteral("xueLiLinChuangDatas"), InnerSize(GameDatas::xueLiLinChuangDatas)},
        {QStringLiteral("jiaoXueZhiChengShengJiGaiLvs"), InnerSize(GameDatas::jiaoXueZhiChengShengJiGaiLvs)},
        {QStringLiteral("zhiYuShouYis"), static_cast<qint64>(GameDatas::zhiYuShouYis.size())},
        {QStringLiteral("erTongGuanAiJiJinConfigDatas"),
         static_cast<qint64>(GameDatas::erTongGuanAiJiJinConfigDatas.size())},
        {QStringLiteral("promptTextList"), static_cast<qint64>(GameDatas::promptTextList.size())},
        {QStringLiteral("yiShengYanLunDataList"),
         static_cast<qint64>(GameDatas::yiShengYanLunDataList.size())},
        {QStringLiteral("sheBeiDatas"), static_cast<qint64>(GameDatas::sheBeiDatas.size())},
        {QStringLiteral("zhongJiDatas"), static_cast<qint64>(GameDatas::zhongJiDatas.size())},
        {QStringLiteral("zhongJiDatas_KeShi"), InnerSize(GameDatas::zhongJiDatas_KeShi)},
        {QStringLiteral("caiDanYiShengIdList"), static_cast<qint64>(GameDatas::caiDanYiShengIdList.size())},
        {QStringLiteral("dicLiBaoJinEDatas"), static_cast<qint64>(GameDatas::dicLiBaoJinEDatas.size())},
        {QStringLiteral("pingBiCiList"), static_cast<qint64>(GameDatas::pingBiCiList.size())},
    };
}

}  // namespace

void RegisterDataCommands(TextDriver& driver) {
    driver.Register(QStringLiteral("data"), [](const QStringList&) { return DataSizes(); });
}

}  // namespace jcyl::driver
