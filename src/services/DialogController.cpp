#include "services/DialogController.h"

namespace jcyl {

DialogController* DialogController::currentDialogController = nullptr;
DialogController* DialogController::receiver_ = nullptr;

DialogController::DialogController(QObject* parent) : QObject(parent) {
    receiver_ = this;
}

DialogController::~DialogController() {
    if (receiver_ == this) receiver_ = nullptr;
    if (currentDialogController == this) currentDialogController = nullptr;
}

void DialogController::ShowDialog(const QString& title, const QString& message, const QString& leftButton,
                                  const QString& rightButton, OnPopupComplete complete) {
    DialogController* receiver = receiver_;
    if (!receiver) return;
    // The receiver still open is removed with its callback: its answer will never come.
    receiver->title_ = title;
    receiver->message_ = message;
    receiver->leftButton_ = leftButton;
    receiver->rightButton_ = rightButton;
    receiver->onPopupComplete_ = std::move(complete);
    currentDialogController = receiver;
    emit receiver->dialogChanged();
}

void DialogController::OnDialogPopUpCallBack(const QString& buttonIndex) {
    if (!IsOpen()) return;
    bool ok = false;
    const short index = buttonIndex.trimmed().toShort(&ok);
    if (!ok) return;
    OnPopupComplete complete = std::move(onPopupComplete_);
    onPopupComplete_ = nullptr;
    currentDialogController = nullptr;
    emit dialogChanged();
    // The receiver has gone before the answer runs, so the answer may show the next dialog.
    if (complete) complete(index);
}

QString DialogController::Message() const {
    QString plain = message_;
    return plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace jcyl
