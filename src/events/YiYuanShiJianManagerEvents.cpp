// The day's handlers whose subsystems are not built yet: reached through the dispatch, they do nothing.
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"

namespace jcyl {

void YiYuanShiJianManager::CheckBingRenChuRuYuan() {}
void YiYuanShiJianManager::RefreshZhaoPinXinXi() {}
void YiYuanShiJianManager::ShowZhiFuGongZi() {}
void YiYuanShiJianManager::ShowHouQinYuSuan() {}
void YiYuanShiJianManager::DoZhiChengKaoShiBaoMing() {}
void YiYuanShiJianManager::DoZhiChengKaoShi() {}
void YiYuanShiJianManager::DoZhiChengKaoShiJieGuo() {}
void YiYuanShiJianManager::DoSheBeiBaoFeiCheck() {}
void YiYuanShiJianManager::DoTongJiBaoBiao() {}
void YiYuanShiJianManager::DoCheckYiYuanShengJi() {}
void YiYuanShiJianManager::DoNianZhongJiang() {}
void YiYuanShiJianManager::DoZhuanLiHuoLi() {}
void YiYuanShiJianManager::ShowKaiFaZheZiJin() {}
bool YiYuanShiJianManager::DoKeYanOverCheck() { return false; }
bool YiYuanShiJianManager::DoMianShiCheck() { return false; }
bool YiYuanShiJianManager::DoPeiYangOverCheck() { return false; }
bool YiYuanShiJianManager::DoJiaoXueOverCheck() { return false; }
bool YiYuanShiJianManager::DoZhongJiYanJiuOverCheck() { return false; }
void YiYuanShiJianManager::RandomShiJian() {}
void YiYuanShiJianManager::ShowYiNaoPeiChang() {}
void YiYuanShiJianManager::ShowPoChanSelectPrompt() {}
void YiYuanShiJianManager::DoYiShengShouHongBao() {}
void YiYuanShiJianManager::DoGetLiBaoZiJin(bool) {}
void YiYuanShiJianManager::ShowTuiChuCunDangPrompt(const QString&) {}

void GameDatas::RefreshHeiShiLieBiao() {}

}  // namespace jcyl
