#pragma once
// How GoogleTest prints Qt's values in a failure: a QString as its text (not as the bytes of its QChars), a
// QStringList as its texts, a QByteArray as escaped bytes, a QDate as YYYY-MM-DD. Every test program
// includes this header first (CMake's -include), so that a comparison anywhere prints what differs.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) *out << ", ";
        PrintTo(texts[i], out);
    }
    *out << '}';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << "b\"";
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *out << '\\' << c;
        else if (u >= 0x20 && u < 0x7f)
            *out << c;
        else
            *out << "\\x"
                 << "0123456789abcdef"[u >> 4] << "0123456789abcdef"[u & 15];
    }
    *out << '"';
}

inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("(invalid date)"));
}
