#pragma once
// The numbered lists of the calendar's reports, "1、…\r\n2、…": a line is numbered after the lines
// already listed. The exam lists stop growing once their text is long enough to show.

#include <QString>

#include "core/CommonDefine.h"
#include "data/GameDatas.h"

namespace jcyl {

class NumberedLines {
  public:
    // Adds "n、" + line.
    void Add(const QString& line) {
        if (count_ > 0) text_ += GameDatas::lineChar;
        text_ += QString::number(++count_) + QStringLiteral("、") + line;
    }
    // Adds the line only while the text is shorter than CommonDefine::MaxShowStringLength.
    void AddCapped(const QString& line) {
        if (text_.size() < CommonDefine::MaxShowStringLength) Add(line);
    }
    bool IsEmpty() const { return count_ == 0; }
    const QString& Text() const { return text_; }

  private:
    QString text_;
    int count_ = 0;
};

}  // namespace jcyl
