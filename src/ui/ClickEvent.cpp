#include "ui/ClickEvent.h"

#include <QMetaObject>
#include <algorithm>

#include "ui/Element.h"

namespace jcyl::ui {

void ClickEvent::SetHandler(QObject* owner, const char* member) {
    owner_ = owner;
    member_ = member;
    hasArgument_ = false;
}

void ClickEvent::SetHandler(QObject* owner, const char* member, int argument) {
    SetHandler(owner, member);
    hasArgument_ = true;
    argument_ = argument;
}

bool ClickEvent::IsHandler(const QObject* object, const QByteArray& member, const QVariantList& args) const {
    if (!HasHandler() || !owner_ || object != owner_.data() || member != member_) return false;
    if (!hasArgument_) return args.isEmpty();
    return args.size() == 1 && args[0].metaType().id() == QMetaType::Int && args[0].toInt() == argument_;
}

QString ClickEvent::HandlerName() const {
    if (!owner_ || !HasHandler()) return QString();
    QString name = QString::fromLatin1(owner_->metaObject()->className()).section(u':', -1) +
                   QStringLiteral("::") + QString::fromLatin1(member_);
    if (hasArgument_) name += u'(' + QString::number(argument_) + u')';
    return name;
}

int ClickEvent::AddListener(Listener listener) {
    const int token = nextToken_++;
    listeners_.emplace_back(token, std::move(listener));
    return token;
}

void ClickEvent::RemoveListener(int token) {
    std::erase_if(listeners_, [token](const auto& entry) { return entry.first == token; });
}

void ClickEvent::Invoke() {
    ClickScope scope(shared_from_this());
    if (!owner_ || !HasHandler()) return;
    if (hasArgument_)
        QMetaObject::invokeMethod(owner_.data(), member_.constData(), Qt::DirectConnection,
                                  Q_ARG(int, argument_));
    else
        QMetaObject::invokeMethod(owner_.data(), member_.constData(), Qt::DirectConnection);
}

void ClickEvent::Enter() {
    if (depth_++ > 0) return;
    // A copy: a listener may remove itself or others while it hears.
    const auto listeners = listeners_;
    for (const auto& [token, listener] : listeners)
        if (listener.begins) listener.begins();
}

void ClickEvent::Leave() {
    if (--depth_ > 0) return;
    const auto listeners = listeners_;
    for (const auto& [token, listener] : listeners) {
        // One that an earlier listener removed hears nothing more.
        const bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                       [token = token](const auto& entry) { return entry.first == token; });
        if (still && listener.done) listener.done();
    }
}

ClickScope::ClickScope(const Element* element) : ClickScope(element ? element->clickEvent() : nullptr) {}

ClickScope::ClickScope(std::shared_ptr<ClickEvent> event) : event_(std::move(event)) {
    if (event_) event_->Enter();
}

ClickScope::~ClickScope() {
    if (event_) event_->Leave();
}

}  // namespace jcyl::ui
