#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <cstdio>
#include <functional>

#ifdef JCYL_WEB
#include "platform/web/WebPage.h"
#endif

namespace jcyl::platform {

namespace {

using Check = std::function<bool(const QString& value, QString* why)>;

// Anchoring makes the pattern cover the whole value; otherwise "12x" would pass a digits pattern
// on its first two characters.
bool Matches(const QString& value, const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)))
        .match(value)
        .hasMatch();
}

Check Name() {
    return [](const QString& v, QString* why) {
        *why = QStringLiteral("is not a name of 1 to 64 letters, digits, '.', '_' or '-'");
        return Matches(v, "[A-Za-z0-9._-]{1,64}");
    };
}

Check Document() {
    return [](const QString& v, QString* why) {
        *why = QStringLiteral("is not a file://, http:// or https:// address");
        const QUrl url(v, QUrl::StrictMode);
        const QString scheme = url.scheme();
        return url.isValid() && (scheme == QLatin1String("file") || scheme == QLatin1String("http") ||
                                 scheme == QLatin1String("https"));
    };
}

Check ServerAddress() {
    return [](const QString& v, QString* why) {
        *why = QStringLiteral("is not an address http://host:port or https://host:port");
        // Empty is a valid choice here: it means no server.
        if (v.isEmpty()) return true;
        const QUrl url(v, QUrl::StrictMode);
        return url.isValid() &&
               (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) &&
               !url.host().isEmpty() && url.port() > 0 && url.userInfo().isEmpty() &&
               (url.path().isEmpty() || url.path() == QLatin1String("/")) && !url.hasQuery() &&
               !url.hasFragment();
    };
}

Check Codes() {
    return [](const QString& v, QString* why) {
        *why = QStringLiteral("is not a comma list of result codes");
        // Nine digits keep each code within an int (999999999 at most). At least one code is
        // required, so "500,-1" passes but an empty text or "500," does not.
        return Matches(v, "-?\\d{1,9}(,-?\\d{1,9})*");
    };
}

Check TimeoutMs() {
    return [](const QString& v, QString* why) {
        *why = QStringLiteral("is not a whole number of milliseconds from 1 to 600000");
        bool ok = false;
        const int ms = v.toInt(&ok);
        // toInt alone would also take a sign, as in "+500"; the pattern limits the text to digits.
        return Matches(v, "\\d{1,6}") && ok && ms >= 1 && ms <= 600000;
    };
}

Check GroupNumber() {
    return [](const QString& v, QString* why) {
        *why = QStringLiteral("is not a group number of 5 to 12 digits");
        return Matches(v, "[0-9]{5,12}");
    };
}

// The default is a function because the document addresses depend on where the program runs, which
// is known only at run time.
struct KeyDef {
    QString key;
    std::function<QString()> byDefault;
    Check check;
};

// Built on first use and constant afterwards, so pointers into it stay valid. Its order is also
// the order of Keys() and values_.
const QList<KeyDef>& Defs() {
    auto fixed = [](const char* v) { return [s = QString::fromLatin1(v)] { return s; }; };
    static const QList<KeyDef> defs{
        {QStringLiteral("documents/userAgreement"),
         [] { return Settings::DocumentUrl(QStringLiteral("jcyl-user-agreement.html")); }, Document()},
        {QStringLiteral("documents/privacyPolicy"),
         [] { return Settings::DocumentUrl(QStringLiteral("jcyl-privacy-policy.html")); }, Document()},
        {QStringLiteral("store/clientId"), fixed("jcyl"), Name()},
        {QStringLiteral("store/channel"), fixed("GuanWang"), Name()},
        {QStringLiteral("statistics/appId"), fixed("jcyl"), Name()},
        {QStringLiteral("antiAddiction/codes"), fixed("500"), Codes()},
        {QStringLiteral("servers/survey"), fixed(""), ServerAddress()},
        {QStringLiteral("servers/recommendedGames"), fixed(""), ServerAddress()},
        {QStringLiteral("servers/groupNumber"), fixed(""), ServerAddress()},
        {QStringLiteral("http/timeoutMs"), fixed("10000"), TimeoutMs()},
        {QStringLiteral("groupNumber/initial"), fixed("824963215"), GroupNumber()},
    };
    return defs;
}

const KeyDef* Find(const QString& key) {
    for (const KeyDef& d : Defs())
        if (d.key == key) return &d;
    return nullptr;
}

// QSettings reads a value with commas as a list; the settings are texts, so the list is joined again.
QString TextOf(const QVariant& v) {
    // "500,0" in the file arrives as a two-item list, for which toString() would give an empty
    // text.
    if (v.metaType().id() == QMetaType::QStringList) return v.toStringList().join(u',');
    return v.toString();
}

}  // namespace

Settings::Settings() {
    for (const KeyDef& d : Defs())
        values_.append({d.key, d.byDefault()});
}

QStringList Settings::Keys() {
    QStringList keys;
    for (const KeyDef& d : Defs())
        keys.append(d.key);
    return keys;
}

QString Settings::DocumentUrl(const QString& fileName) {
#ifdef JCYL_WEB
    // In the browser the documents are pages of the site, beside the game's page.
    return WebPage::SiteUrl(fileName);
#endif
    const QDir dir(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                : QDir::currentPath());
    // Beside the program in a build; installed (the package's /usr/bin), in share/jcyl beside bin.
    const QString installed = dir.filePath(QStringLiteral("../share/jcyl/") + fileName);
    const QString path = !QFile::exists(dir.filePath(fileName)) && QFile::exists(installed)
                             ? installed
                             : dir.filePath(fileName);
    return QUrl::fromLocalFile(QDir::cleanPath(path)).toString();
}

QString Settings::Value(const QString& key) const {
    for (const auto& [k, v] : values_)
        if (k == key) return v;
    return QString();
}

// The reason must point to a string; it is written only on failure.
bool Settings::Set(const QString& key, const QString& value, QString* why) {
    const KeyDef* def = Find(key);
    if (!def) {
        *why = key + QStringLiteral(": unknown setting; it is ignored");
        return false;
    }
    QString reason;
    const QString trimmed = value.trimmed();
    if (!def->check(trimmed, &reason)) {
        *why = key + QStringLiteral(": \"") + value + QStringLiteral("\" ") + reason +
               QStringLiteral("; it is ignored and the setting keeps its value");
        return false;
    }
    // The constructor made an entry for every known key, so this finds one.
    for (auto& [k, v] : values_)
        if (k == key) v = trimmed;
    return true;
}

void Settings::Report(const QString& problem) {
    problems_.append(problem);
    std::fprintf(stderr, "settings: %s\n", problem.toUtf8().constData());
}

void Settings::Load(const QString& dataDir, const QList<std::pair<QString, QString>>& overrides) {
    // Only the problems start afresh; values set earlier stay until the file or an override
    // replaces them.
    problems_.clear();
    const QString path = QDir(dataDir).filePath(kFileName);
    QString why;
    if (QFileInfo::exists(path)) {
        QSettings file(path, QSettings::IniFormat);
        if (file.status() != QSettings::NoError) {
            Report(kFileName + QStringLiteral(" cannot be read; every setting keeps its default"));
        } else {
            // A key inside an ini section comes back as "section/key", the form the table uses:
            // timeoutMs under [http] is "http/timeoutMs".
            for (const QString& key : file.allKeys())
                if (!Set(key, TextOf(file.value(key)), &why)) Report(kFileName + QStringLiteral(": ") + why);
        }
    }
    // Applied last and in order, so an override beats the file and a later one beats an earlier
    // one for the same key.
    for (const auto& [key, value] : overrides)
        if (!Set(key, value, &why)) Report(QStringLiteral("--setting ") + why);
}

QList<int> Settings::AntiAddictionCodes() const {
    QList<int> codes;
    // Never empty, since Codes() demands at least one number: "500,-1" gives 500 and -1.
    for (const QString& piece : Value(QStringLiteral("antiAddiction/codes")).split(u','))
        codes.append(piece.toInt());
    return codes;
}

QString Settings::ServerKey(Server server) {
    switch (server) {
        case Server::Survey:
            return QStringLiteral("servers/survey");
        case Server::RecommendedGames:
            return QStringLiteral("servers/recommendedGames");
        case Server::GroupNumber:
            return QStringLiteral("servers/groupNumber");
    }
    return QString();
}

QString Settings::ServerBase(Server server) const {
    QString base = Value(ServerKey(server));
    // One slash is the most that ServerAddress() lets through, so callers can append a path
    // starting with "/".
    if (base.endsWith(u'/')) base.chop(1);
    return base;
}

int Settings::HttpTimeoutMs() const {
    return Value(QStringLiteral("http/timeoutMs")).toInt();
}

}  // namespace jcyl::platform
