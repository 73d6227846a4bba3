#pragma once
// The settings of one program run: compiled-in defaults, overlaid by jcyl.ini in the data folder, overlaid
// by --setting KEY=VALUE for that run. Every key is listed in docs/ARCHITECTURE.md. A file that cannot be
// read, an unknown key or a value that does not parse is reported once on stderr, naming the key, and the
// default stays.

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace jcyl::platform {

class Settings {
  public:
    // The three servers of the online features; each is a base address or empty (no server: the feature
    // behaves as without network and sends nothing).
    enum class Server { Survey, RecommendedGames, GroupNumber };

    static inline const QString kFileName = QStringLiteral("jcyl.ini");
    static constexpr int kDefaultTimeoutMs = 10000;

    // Every key with its compiled-in default.
    Settings();

    // Reads dataDir/jcyl.ini (when it exists), then the overrides in order. Problems go to stderr once
    // each; a key whose value is refused keeps what it had.
    void Load(const QString& dataDir, const QList<std::pair<QString, QString>>& overrides);
    // Sets one key as a file or the command line would; false with the reason (unknown key, bad value).
    bool Set(const QString& key, const QString& value, QString* why);
    // What the last Load reported, one line per problem.
    const QStringList& Problems() const { return problems_; }

    static QStringList Keys();
    QString Value(const QString& key) const;

    QString UserAgreementUrl() const { return Value(QStringLiteral("documents/userAgreement")); }
    QString PrivacyPolicyUrl() const { return Value(QStringLiteral("documents/privacyPolicy")); }
    QString ClientId() const { return Value(QStringLiteral("store/clientId")); }
    QString Channel() const { return Value(QStringLiteral("store/channel")); }
    QString StatisticsAppId() const { return Value(QStringLiteral("statistics/appId")); }
    // The result codes the anti-addiction layer answers, one per check, the last one repeating.
    QList<int> AntiAddictionCodes() const;
    // "http://host:port" or "https://host:port", or empty.
    QString ServerBase(Server server) const;
    static QString ServerKey(Server server);
    int HttpTimeoutMs() const;
    QString InitialGroupNumber() const { return Value(QStringLiteral("groupNumber/initial")); }

    // The default address of a document beside the program, or installed in ../share/jcyl from it (file://
    // of its path).
    static QString DocumentUrl(const QString& fileName);

  private:
    void Report(const QString& problem);

    QList<std::pair<QString, QString>> values_;
    QStringList problems_;
};

}  // namespace jcyl::platform
