// The banned-word check of the names a player types. The banned words are written in simplified
// characters; a name is checked as typed and in simplified characters (OpenCC's t2s, platform/JianTi.h),
// so that 賤人 is refused like 贱人. The name itself is kept as typed.
#include "data/GameDatas.h"
#include "platform/JianTi.h"

namespace jcyl {

namespace {

// Every character of the word occurs somewhere in the text, each on its own.
bool AllFound(const QString& word, const QString& text) {
    for (QChar unit : word)
        if (!text.contains(unit)) return false;
    return true;
}

}  // namespace

QString GameDatas::GetPingBiCi(const QString& checkString) {
    const QString jianTi = platform::ToJianTi(checkString);
    for (const QString& word : pingBiCiList)
        if (AllFound(word, checkString) || AllFound(word, jianTi)) return word;
    return QString();
}

}  // namespace jcyl
