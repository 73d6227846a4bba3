#pragma once
// The receiver of a native two-button dialog's answer. The phone's native layer shows the dialog and
// answers the receiver of the fixed name agreed with it by calling OnDialogPopUpCallBack with the pressed
// button's index as text. In the window that layer is NativeDialogView.qml, a system-style dialog drawn
// over the game; headless it is the driver (`call DialogController.OnDialogPopUpCallBack 0`). At most one
// receiver is open: showing a dialog replaces the one still open, whose answer never comes.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QObject>
#include <QString>
#include <functional>

namespace jcyl {

class DialogController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY dialogChanged)
    Q_PROPERTY(QString title READ Title NOTIFY dialogChanged)
    Q_PROPERTY(QString message READ Message NOTIFY dialogChanged)
    Q_PROPERTY(QString leftButton READ LeftButton NOTIFY dialogChanged)
    Q_PROPERTY(QString rightButton READ RightButton NOTIFY dialogChanged)

  public:
    using OnPopupComplete = std::function<void(int buttonIndex)>;

    // The fixed name under which the native layer finds the receiver.
    static inline const QString kReceiverName = QStringLiteral("DialogController");
    // The receiver of the dialog shown now, or null.
    static DialogController* currentDialogController;

    explicit DialogController(QObject* parent = nullptr);
    ~DialogController() override;

    static void ShowDialog(const QString& title, const QString& message, const QString& leftButton,
                           const QString& rightButton, OnPopupComplete complete);
    // The native layer's answer: "0" the left button, "1" the right one. A text that is no 16-bit integer
    // is ignored and the receiver stays open.
    Q_INVOKABLE void OnDialogPopUpCallBack(const QString& buttonIndex);

    bool IsOpen() const { return currentDialogController == this; }
    const QString& Title() const { return title_; }
    // The message as the native layer shows it, with plain line breaks.
    QString Message() const;
    const QString& LeftButton() const { return leftButton_; }
    const QString& RightButton() const { return rightButton_; }

  signals:
    void dialogChanged();

  private:
    static DialogController* receiver_;
    QString title_;
    QString message_;
    QString leftButton_;
    QString rightButton_;
    OnPopupComplete onPopupComplete_;
};

}  // namespace jcyl
