// The day's handlers whose subsystems are not built yet: reached through the dispatch, they do nothing.
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"

namespace jcyl {

void YiYuanShiJianManager::DoZhiChengKaoShiBaoMing() {}
void YiYuanShiJianManager::DoZhiChengKaoShi() {}
void YiYuanShiJianManager::DoZhiChengKaoShiJieGuo() {}
void YiYuanShiJianManager::DoSheBeiBaoFeiCheck() {}
void YiYuanShiJianManager::DoTongJiBaoBiao() {}
void YiYuanShiJianManager::DoCheckYiYuanShengJi() {}
void YiYuanShiJianManager::DoNianZhongJiang() {}
void YiYuanShiJianManager::DoZhuanLiHuoLi() {}
// The four checks answer false, which is also what the red envelope and scrapping handlers return
// when they have put no question to the director.
bool YiYuanShiJianManager::DoKeYanOverCheck() {
    return false;
}
bool YiYuanShiJianManager::DoPeiYangOverCheck() {
    return false;
}
bool YiYuanShiJianManager::DoJiaoXueOverCheck() {
    return false;
}
bool YiYuanShiJianManager::DoZhongJiYanJiuOverCheck() {
    return false;
}
void YiYuanShiJianManager::RandomShiJian() {}
void YiYuanShiJianManager::DoYiShengShouHongBao() {}

// A member of GameDatas, not of the event manager like the rest here; calling it leaves the data
// as it was.
void GameDatas::RefreshHeiShiLieBiao() {}

}  // namespace jcyl
