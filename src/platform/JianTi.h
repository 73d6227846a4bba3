#pragma once
// Traditional characters turned into simplified ones as OpenCC's t2s does, for the banned-word check: the
// desktop asks OpenCC itself (OpenCcJianTi.cpp), the browser build a table of OpenCC's own dictionaries
// (web/WebJianTi.cpp, JianTiTable).

#include <QString>

namespace jcyl::platform {

// The text in simplified characters; the text itself when the conversion cannot be made.
QString ToJianTi(const QString& text);

}  // namespace jcyl::platform
