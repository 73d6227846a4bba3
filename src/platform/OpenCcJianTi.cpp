#include <opencc/opencc.h>
#include <QDebug>
#include <memory>

#include "platform/JianTi.h"

namespace jcyl::platform {

namespace {

std::unique_ptr<opencc::SimpleConverter> MakeT2s() {
    try {
        return std::make_unique<opencc::SimpleConverter>("t2s.json");
    } catch (const std::exception& e) {
        qWarning("OpenCC's t2s cannot be loaded (%s); names are checked only as typed", e.what());
        return nullptr;
    }
}

}  // namespace

QString ToJianTi(const QString& text) {
    static const std::unique_ptr<opencc::SimpleConverter> t2s = MakeT2s();
    if (!t2s) return text;
    try {
        return QString::fromStdString(t2s->Convert(text.toStdString()));
    } catch (const std::exception&) {
        return text;
    }
}

}  // namespace jcyl::platform
