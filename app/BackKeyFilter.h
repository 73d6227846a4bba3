#pragma once
// Android's back key and Esc act as the back button of the topmost modal screen, or, on the running
// hospital with no modal screen open, open the record screen, whose "返回存档" leaves for the save slots.

#include <QObject>

namespace jcyl::qml {

class BackKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace jcyl::qml
