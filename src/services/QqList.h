#pragma once
// The group-number list the group-number server hands out ("/jcylqq.txt"): one number a line. Only a
// piece of 5 to 12 digits is a candidate, so a final line break or a stray word can never become a
// device's number for good.

#include <QString>
#include <QStringList>

namespace jcyl {

class QqList {
  public:
    static QStringList Candidates(const QString& text);
};

}  // namespace jcyl
