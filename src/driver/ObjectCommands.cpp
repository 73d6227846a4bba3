#include <QColor>
#include <QJsonArray>
#include <QMetaMethod>
#include <array>

#include "core/GameManager.h"
#include "core/ObjectRegistry.h"
#include "core/SelectPanel.h"
#include "driver/Commands.h"
#include "driver/EnumArguments.h"
#include "driver/StrictNumber.h"
#include "driver/TextDriver.h"
#include "ui/InputField.h"

namespace jcyl::driver {

namespace {

QJsonObject Ok() {
    return QJsonObject{{QStringLiteral("ok"), true}};
}

QJsonValue ToJson(const QVariant& v);

// An element read without a property answers with what it shows: a text's text, a button's label.
QJsonValue ObjectToJson(QObject* o) {
    if (!o) return QJsonValue::Null;
    for (const char* shown : {"text", "label"})
        if (o->metaObject()->indexOfProperty(shown) >= 0) return ToJson(o->property(shown));
    QJsonObject props;
    const QMetaObject* mo = o->metaObject();
    // Starting at propertyOffset leaves out inherited properties such as objectName, so only those
    // declared by the object's own class appear.
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        QMetaProperty p = mo->property(i);
        QVariant v = p.read(o);
        // Object pointers and object lists are left out, so the recursion through ToJson cannot
        // follow links between objects and run in a circle.
        if (!(p.metaType().flags() & QMetaType::PointerToQObject) && !v.canConvert<QList<QObject*>>())
            props.insert(QString::fromLatin1(p.name()), ToJson(v));
    }
    return props;
}

QJsonValue ToJson(const QVariant& v) {
    if (!v.isValid()) return QJsonValue::Null;
    if (v.metaType() == QMetaType::fromType<QColor>()) {
        QColor c = v.value<QColor>();
        // Opaque red gives "#ff0000"; with alpha 128 it gives "#80ff0000", the alpha coming first.
        return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb);
    }
    if (v.metaType().flags() & QMetaType::PointerToQObject) return ObjectToJson(v.value<QObject*>());
    if (v.metaType() == QMetaType::fromType<QList<QObject*>>()) {
        QJsonArray a;
        for (QObject* o : v.value<QList<QObject*>>())
            a.append(ObjectToJson(o));
        return a;
    }
    return QJsonValue::fromVariant(v);
}

// Having no dialog open is a normal answer here, not an error, so the result carries "open" and no
// "ok".
QJsonObject Dialog(const QStringList&) {
    SelectPanel* panel = GameManager::gameManagerInsta ? GameManager::gameManagerInsta->selectPanel : nullptr;
    if (!panel || !panel->IsOpen()) return QJsonObject{{QStringLiteral("open"), false}};
    return QJsonObject{{QStringLiteral("open"), true},
                       {QStringLiteral("text"), panel->panelText->text()},
                       {QStringLiteral("buttons"), QJsonArray::fromStringList(panel->ShownLabels())},
                       {QStringLiteral("layout"), panel->YangShi() == 1 ? 1 : 2}};
}

// K counts from 0 over the labels shown now: with three buttons 0 to 2 are accepted, and 3 is
// answered with the button count.
QJsonObject Press(const QStringList& args) {
    const std::optional<int> k = args.size() == 1 ? ParseStrictInt(args[0]) : std::nullopt;
    if (!k) return TextDriver::Error(QStringLiteral("usage: press K"));
    SelectPanel* panel = GameManager::gameManagerInsta ? GameManager::gameManagerInsta->selectPanel : nullptr;
    if (!panel || !panel->IsOpen()) return TextDriver::Error(QStringLiteral("no dialog is open"));
    const int count = static_cast<int>(panel->ShownLabels().size());
    if (*k < 0 || *k >= count)
        return TextDriver::Error(QStringLiteral("the dialog has ") + QString::number(count) +
                                 QStringLiteral(" buttons"));
    QString error;
    // The tap is checked with the same panel, handler and index that the call below uses; keep the
    // two in step.
    if (!ObjectRegistry::CheckTap({panel, QByteArrayLiteral("OnButtonClick"), {*k}}, &error))
        return TextDriver::Error(error);
    panel->OnButtonClick(*k);
    return Ok();
}

// An argument as a player's tap could give it: a number parsed strictly, in its type's range, and for an
// enumeration a member a button stands for. Null with the reason when it is none of these.
QVariant Argument(const QString& text, QMetaType type, const QString& enumName, QString* why) {
    QVariant v;
    switch (type.id()) {
        case QMetaType::Int:
            if (const std::optional<int> n = ParseStrictInt(text)) {
                // CheckEnumArgument gets why, so its refusal returns at once. Parameters without
                // an enumeration name skip it and take any int.
                if (!enumName.isEmpty() && !CheckEnumArgument(enumName, *n, why)) return QVariant();
                v = *n;
            }
            break;
        case QMetaType::LongLong:
            // The cast matters where std::int64_t is long: the variant would then hold another
            // type than the qlonglong the parameter expects.
            if (const std::optional<std::int64_t> n = ParseStrictInt64(text)) v = static_cast<qlonglong>(*n);
            break;
        case QMetaType::UInt:
            // Parsing in 64 bits first lets 4294967295 through and refuses 4294967296, which a
            // plain cast would wrap to 0.
            if (const std::optional<std::uint64_t> n = ParseStrictUInt64(text); n && *n <= 0xffffffffu)
                v = static_cast<uint>(*n);
            break;
        case QMetaType::ULongLong:
            if (const std::optional<std::uint64_t> n = ParseStrictUInt64(text))
                v = static_cast<qulonglong>(*n);
            break;
        case QMetaType::Double:
            if (const std::optional<double> d = ParseStrictDouble(text)) v = *d;
            break;
        case QMetaType::Bool:
            if (const std::optional<bool> b = ParseStrictBool(text)) v = *b;
            break;
        case QMetaType::QString:
            v = text;
            break;
        default:
            *why = QStringLiteral("the driver passes no ") + QString::fromLatin1(type.name());
            return QVariant();
    }
    if (!v.isValid() && why->isEmpty())
        *why = text + QStringLiteral(" is not a valid ") + QString::fromLatin1(type.name());
    return v;
}

// What a player can press: a handler of the game's own classes (never one of QObject's, such as
// deleteLater), named On plus its button as the game names its button handlers, or one its screen names
// with Q_CLASSINFO(member, "elements a tap needs") (JiShuYanJiuPanel's DoRenMingClick).
bool IsHandler(const QMetaObject* mo, const QByteArray& name) {
    const bool named =
        (name.size() > 2 && name.startsWith("On") && QChar::isUpper(static_cast<char32_t>(name[2]))) ||
        mo->indexOfClassInfo(name.constData()) >= 0;
    if (!named) return false;
    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        const QMetaMethod m = mo->method(i);
        if (m.name() == name && m.methodType() != QMetaMethod::Signal) return true;
    }
    return false;
}

QJsonObject Call(const QStringList& args) {
    if (args.isEmpty()) return TextDriver::Error(QStringLiteral("usage: call Obj.Method [args…]"));
    const QString& target = args[0];
    const qsizetype dot = target.lastIndexOf(u'.');
    if (dot <= 0) return TextDriver::Error(QStringLiteral("usage: call Obj.Method [args…]"));
    QString error;
    QObject* object = ObjectRegistry::ResolveObject(target.left(dot), &error);
    if (!object) return TextDriver::Error(error);
    const QByteArray name = target.mid(dot + 1).toUtf8();
    const QMetaObject* mo = object->metaObject();
    if (!IsHandler(mo, name))
        return TextDriver::Error(target + QStringLiteral(" is no handler a player can press"));
    // A player calls a handler only by tapping it.
    if (!ObjectRegistry::CheckReach(target.left(dot), name, &error)) return TextDriver::Error(error);
    const QStringList values = args.mid(1);

    for (int i = QObject::staticMetaObject.methodCount(); i < mo->methodCount(); ++i) {
        QMetaMethod m = mo->method(i);
        if (m.name() != name || m.parameterCount() != values.size()) continue;
        if (m.methodType() != QMetaMethod::Method && m.methodType() != QMetaMethod::Slot) continue;
        std::array<QVariant, 10> storage;
        std::array<QGenericArgument, 10> argv;
        const QStringList enums = EnumArgumentsOf(mo, name);
        ObjectRegistry::Tap tap{object, name, {}};
        for (int p = 0; p < m.parameterCount(); ++p) {
            QString why;
            QVariant v = Argument(values[p], m.parameterMetaType(p), enums.value(p), &why);
            if (!v.isValid())
                return TextDriver::Error(QStringLiteral("argument ") + QString::number(p + 1) +
                                         QStringLiteral(" of ") + QString::fromUtf8(name) +
                                         QStringLiteral(": ") + why);
            storage[p] = v;
            argv[p] = QGenericArgument(m.parameterMetaType(p).name(), storage[p].constData());
            tap.args.append(v);
        }
        if (!ObjectRegistry::CheckTap(tap, &error)) return TextDriver::Error(error);
        QVariant result;
        QGenericReturnArgument ret;
        if (m.returnMetaType().isValid() && m.returnMetaType().id() != QMetaType::Void) {
            result = QVariant(m.returnMetaType());
            ret = QGenericReturnArgument(m.returnMetaType().name(), result.data());
        }
        if (!m.invoke(object, Qt::DirectConnection, ret, argv[0], argv[1], argv[2], argv[3], argv[4], argv[5],
                      argv[6], argv[7], argv[8], argv[9]))
            return TextDriver::Error(QStringLiteral("call failed: ") + target);
        QJsonObject answer = Ok();
        if (result.isValid()) answer.insert(QStringLiteral("value"), ToJson(result));
        return answer;
    }
    return TextDriver::Error(QString::fromLatin1(mo->className()) + QStringLiteral(" has no method ") +
                             QString::fromUtf8(name) + QStringLiteral(" taking ") +
                             QString::number(values.size()) + QStringLiteral(" arguments"));
}

QJsonObject Get(const QStringList& args) {
    if (args.size() != 1) return TextDriver::Error(QStringLiteral("usage: get Obj.element[.prop]"));
    QVariant value;
    QString error;
    // The path may name a whole object as well as a property; ToJson then answers with its text,
    // label or properties.
    if (!ObjectRegistry::ResolveValue(args[0], &value, &error)) return TextDriver::Error(error);
    QJsonObject answer = Ok();
    answer.insert(QStringLiteral("value"), ToJson(value));
    return answer;
}

QJsonObject Set(const QStringList& args) {
    if (args.size() < 1) return TextDriver::Error(QStringLiteral("usage: set Obj.element.text VALUE"));
    const QString& path = args[0];
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= 0) return TextDriver::Error(QStringLiteral("usage: set Obj.element.text VALUE"));
    QString error;
    QObject* object = ObjectRegistry::ResolveObject(path.left(dot), &error);
    if (!object) return TextDriver::Error(error);
    const QByteArray name = path.mid(dot + 1).toUtf8();
    if (!ObjectRegistry::CheckReach(path.left(dot), name, &error)) return TextDriver::Error(error);
    // A player types into input fields, and nowhere else.
    auto* field = qobject_cast<ui::InputField*>(object);
    // The type and the property name are both tested, so other properties of an input field are
    // refused too.
    if (!field || name != "text")
        return TextDriver::Error(path + QStringLiteral(" cannot be set: only an input field's text can"));
    if (!ObjectRegistry::CheckTap({field, name, {args.mid(1).join(u' ')}}, &error))
        return TextDriver::Error(error);
    // The driver split the line at spaces, so the words are joined again with single ones and
    // longer runs shrink. With no VALUE the field is emptied.
    field->setText(args.mid(1).join(u' '));
    return Ok();
}

}  // namespace

// The driver's constructor calls this. Registering a name again replaces its earlier handler.
void RegisterObjectCommands(TextDriver& driver) {
    driver.Register(QStringLiteral("dialog"), Dialog);
    driver.Register(QStringLiteral("press"), Press);
    driver.Register(QStringLiteral("call"), Call);
    driver.Register(QStringLiteral("get"), Get);
    driver.Register(QStringLiteral("set"), Set);
}

}  // namespace jcyl::driver
