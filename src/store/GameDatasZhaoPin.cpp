// The running recruitment of a slot and the candidates waiting for an interview. These accessors read
// the store each time instead of keeping a copy.
#include "core/EnumUtil.h"
#include "core/GameDate.h"
#include "data/GameDatas.h"
#include "model/YiSheng.h"
#include "model/YiYuan.h"
#include "store/CunDangList.h"
#include "store/SaveKeys.h"

namespace jcyl {

using namespace cundang;

namespace {

// Stores ids only, replacing the whole previous list; GetCurrentMianShiYiShengList turns them back
// into doctors. It uses saveKeys untested, so callers return early when it is null.
void PutMianShiIds(const std::vector<std::shared_ptr<YiSheng>>& list) {
    ListWriter f;
    for (const auto& y : list)
        f << y->ysId;
    Put(GameDatas::saveKeys->CurrentMianShiYiShengIdListKey(), f.Text());
    Commit();
}

}  // namespace

void GameDatas::SaveZhaoPinStartDateTime(enZhaoPinType zhaoPinType, enKeShi zhaoPinKeShi) {
    if (!saveKeys || !yiYuan) return;
    // The date, type and department describe one recruitment, so they are put together within one
    // batch.
    SaveBatch batch;
    Put(saveKeys->ZhaoPinStartDateTimeKey(), DateText(yiYuan->yiYuanDateTimeNow));
    Put(saveKeys->ZhaoPinTypeKey(), EnumName(zhaoPinType));
    Put(saveKeys->ZhaoPinKeShiKey(), EnumName(zhaoPinKeShi));
    Commit();
}

// Without a slot the answer is kMinDate, the same value that is passed to ReadValue as the
// fallback.
QDate GameDatas::GetZhaoPinStartDateTime() {
    ReadSession session;
    return saveKeys ? ReadValue(saveKeys->ZhaoPinStartDateTimeKey(), kMinDate) : kMinDate;
}

enZhaoPinType GameDatas::GetZhaoPinType() {
    ReadSession session;
    return saveKeys ? ReadValue(saveKeys->ZhaoPinTypeKey(), enZhaoPinType::NULL_) : enZhaoPinType::NULL_;
}

enKeShi GameDatas::GetZhaoPinKeShi() {
    ReadSession session;
    return saveKeys ? ReadValue(saveKeys->ZhaoPinKeShiKey(), enKeShi::NULL_) : enKeShi::NULL_;
}

void GameDatas::ZhaoPinOver() {
    if (!saveKeys) return;
    // Only the start date goes. Type and department stay, and the type is still needed to mark the
    // candidates in GetCurrentMianShiYiShengList.
    Remove(saveKeys->ZhaoPinStartDateTimeKey());
    Commit();
}

// Returns the templates themselves, not copies, so a change made to a candidate shows wherever
// that template is used.
std::vector<std::shared_ptr<YiSheng>> GameDatas::GetCurrentMianShiYiShengList() {
    ReadSession session;
    std::vector<std::shared_ptr<YiSheng>> list;
    if (!saveKeys) return list;
    ListReader r(saveKeys->CurrentMianShiYiShengIdListKey(), 1);
    if (r.RecordCount() == 0) return list;
    // Read once, because the stored type applies to the whole list.
    const bool isLieTou = GetZhaoPinType() == enZhaoPinType::LieTouZhaoPin;
    while (r.Next()) {
        int ysId = 0;
        // One unreadable id empties the result, so callers do not get part of a list.
        if (!r.Read(&ysId)) return {};
        auto muBan = yiShengs.find(ysId);
        if (muBan == yiShengs.end()) continue;
        // A candidate hired already (an older save could keep him listed) is no longer waiting.
        if (yiYuan && yiYuan->playerYiShengs.find(ysId) != yiYuan->playerYiShengs.end()) continue;
        // Set both ways, so a mark left from an earlier headhunt is cleared when the current type
        // is another one. A checking run leaves the templates untouched.
        if (!CheckingOnly()) muBan->second->isLieTouZhaoPin = isLieTou;
        list.push_back(muBan->second);
    }
    return list;
}

void GameDatas::DoAddMianShiYiShengList(enZhaoPinType zhaoPinType, enKeShi eKeShi) {
    if (!saveKeys) return;
    // Candidates already waiting keep their places and new ones follow. As the getter leaves out
    // hired doctors, writing the list back also drops them from the store.
    std::vector<std::shared_ptr<YiSheng>> list = GetCurrentMianShiYiShengList();
    for (auto& y : GetMianShiYiShengList(zhaoPinType, eKeShi))
        list.push_back(std::move(y));
    PutMianShiIds(list);
}

void GameDatas::DoRemoveMianShiYiSheng(const std::shared_ptr<YiSheng>& xieJueYiSheng) {
    if (!saveKeys || !xieJueYiSheng) return;
    std::vector<std::shared_ptr<YiSheng>> list = GetCurrentMianShiYiShengList();
    // Compares ids and not pointers, so a copy of the candidate works as well.
    std::erase_if(list, [&](const auto& y) { return y->ysId == xieJueYiSheng->ysId; });
    PutMianShiIds(list);
}

void GameDatas::SaveCurrentMianShiYiShengList(const std::vector<std::shared_ptr<YiSheng>>& list) {
    if (!saveKeys) return;
    PutMianShiIds(list);
}

void GameDatas::ClearCurrentMianShiYiShengList() {
    if (!saveKeys) return;
    Remove(saveKeys->CurrentMianShiYiShengIdListKey());
    Commit();
}

}  // namespace jcyl
