#pragma once
// Android's back key and Esc act on the topmost screen (OnBackKey): nothing on an open decision dialog,
// the back button of any other modal screen, or, on the running hospital with no modal screen open, the
// record screen, whose "返回存档" leaves for the save slots.

#include <QObject>

namespace jcyl::qml {

class BackKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace jcyl::qml
