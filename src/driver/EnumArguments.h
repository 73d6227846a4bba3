#pragma once
// A handler that takes an enumeration as an int says so beside its declaration:
//     Q_CLASSINFO("enum:OnZhaoPinButtonClick", "enZhaoPinType")
// one enumeration name per argument, comma-separated, left empty for an argument that is none. `call` then
// passes only a number that a button can stand for: a member of the enumeration other than NULL.

#include <QByteArray>
#include <QMetaObject>
#include <QString>
#include <QStringList>

namespace jcyl::driver {

// The enumeration named for each argument of the handler, from its class; empty when none is named.
QStringList EnumArgumentsOf(const QMetaObject* mo, const QByteArray& method);
// Whether n names a member of the enumeration other than NULL; false with a message when not, or when the
// enumeration is unknown.
bool CheckEnumArgument(const QString& enumName, int n, QString* error);

}  // namespace jcyl::driver
