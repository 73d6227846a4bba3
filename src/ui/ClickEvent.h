#pragma once
// What pressing an element does: the screen's handler behind it, and whoever listens to its presses (the
// beginner's guide). A view or the driver calls the handler directly; the handler holds a ClickScope, so
// the listeners hear of the press once the handler is done, by whatever route the press came. Another
// element may share the event (the guide's overlay takes over its target's), and pressing it then does
// exactly what pressing the target does.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

namespace jcyl::ui {

class Element;

// Made with std::make_shared: a press keeps the event alive while its handler runs.
class ClickEvent : public std::enable_shared_from_this<ClickEvent> {
  public:
    // A listener hears that a press begins (before the handler runs) and that it is done.
    struct Listener {
        std::function<void()> begins;
        std::function<void()> done;
    };

    // The handler a press calls: a Q_INVOKABLE member of owner, with no argument or one int, as the view
    // calls it ("OnButtonClick", 1).
    void SetHandler(QObject* owner, const char* member);
    void SetHandler(QObject* owner, const char* member, int argument);
    bool HasHandler() const { return !member_.isEmpty(); }
    // Whether a call of member on object with these arguments is this event's handler.
    bool IsHandler(const QObject* object, const QByteArray& member, const QVariantList& args) const;
    // "MianShiPanel::OnPinYongClick", for messages.
    QString HandlerName() const;

    int AddListener(Listener listener);
    void RemoveListener(int token);
    bool HasListeners() const { return !listeners_.empty(); }

    // A press by a route of its own (the guide's overlay): the handler runs, then the listeners hear of
    // it; without a handler they hear of it at once.
    void Invoke();

  private:
    friend class ClickScope;
    void Enter();
    void Leave();

    QPointer<QObject> owner_;
    QByteArray member_;
    bool hasArgument_ = false;
    int argument_ = 0;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextToken_ = 1;
    int depth_ = 0;
};

// Held by a handler that sits behind an element, first thing in its body: the element's listeners hear
// of the press when the outermost scope of that element's event ends, after everything the handler did.
class ClickScope {
  public:
    explicit ClickScope(const Element* element);
    explicit ClickScope(std::shared_ptr<ClickEvent> event);
    ~ClickScope();
    ClickScope(const ClickScope&) = delete;
    ClickScope& operator=(const ClickScope&) = delete;

  private:
    std::shared_ptr<ClickEvent> event_;
};

}  // namespace jcyl::ui
