// The device's text size: a global key beside the sound and music switches, kept when slots are deleted.
#include "core/EnumUtil.h"
#include "data/GameDatas.h"
#include "store/CunDangValue.h"

namespace jcyl {

namespace {
const QString kWenZiDaXiaoKey = QStringLiteral("WenZiDaXiaoKey");
}  // namespace

enWenZiDaXiao GameDatas::GetWenZiDaXiao() {
    enWenZiDaXiao wenZiDaXiao = enWenZiDaXiao::BiaoZhun;
    // A value this version does not know (a later one's, a damaged one) reads as the standard size.
    if (!cundang::Has(kWenZiDaXiaoKey) || !cundang::ToEnum(cundang::Get(kWenZiDaXiaoKey), &wenZiDaXiao))
        return enWenZiDaXiao::BiaoZhun;
    return wenZiDaXiao;
}

void GameDatas::SaveWenZiDaXiao(enWenZiDaXiao wenZiDaXiao) {
    cundang::PutKeepEmpty(kWenZiDaXiaoKey, EnumName(wenZiDaXiao));
    cundang::Commit();
}

double GameDatas::GetWenZiBeiLv(enWenZiDaXiao wenZiDaXiao) {
    switch (wenZiDaXiao) {
        case enWenZiDaXiao::Da:
            return 1.15;
        case enWenZiDaXiao::TeDa:
            return 1.3;
        case enWenZiDaXiao::BiaoZhun:
            break;
    }
    return 1.0;
}

}  // namespace jcyl
