// Loading the packaged resource tables.
#include "data/GameDatas.h"

namespace jcyl {

void GameDatas::LoadGameDatas() {}
void GameDatas::ClearResourceTables() {}
void GameDatas::LoadPromptText() {}
void GameDatas::LoadLiBaoJinEData() {}

}  // namespace jcyl
