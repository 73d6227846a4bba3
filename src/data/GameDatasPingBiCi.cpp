// The banned-word check of the names a player types. The banned words are written in simplified
// characters; a name is checked as typed and in simplified characters (OpenCC's t2s), so that 賤人 is
// refused like 贱人. The name itself is kept as typed.
#include <opencc/opencc.h>
#include <QDebug>
#include <memory>

#include "data/GameDatas.h"

namespace jcyl {

namespace {

std::unique_ptr<opencc::SimpleConverter> MakeT2s() {
    try {
        return std::make_unique<opencc::SimpleConverter>("t2s.json");
    } catch (const std::exception& e) {
        qWarning("OpenCC's t2s cannot be loaded (%s); names are checked only as typed", e.what());
        return nullptr;
    }
}

QString JianTi(const QString& text) {
    static const std::unique_ptr<opencc::SimpleConverter> t2s = MakeT2s();
    if (!t2s) return text;
    try {
        return QString::fromStdString(t2s->Convert(text.toStdString()));
    } catch (const std::exception&) {
        return text;
    }
}

// Every character of the word occurs somewhere in the text, each on its own.
bool AllFound(const QString& word, const QString& text) {
    for (QChar unit : word)
        if (!text.contains(unit)) return false;
    return true;
}

}  // namespace

QString GameDatas::GetPingBiCi(const QString& checkString) {
    const QString jianTi = JianTi(checkString);
    for (const QString& word : pingBiCiList)
        if (AllFound(word, checkString) || AllFound(word, jianTi)) return word;
    return QString();
}

}  // namespace jcyl
