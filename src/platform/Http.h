#pragma once
// Plain HTTP to the game's three servers, whose base addresses are settings. A request names one of them
// and a path; it goes to the base + "/" + the path and nowhere else, with the settings' timeout and a size
// limit, and follows no redirect. Its completion runs on the frame loop's thread, never inside the call
// that made it; a feature without a server set fails the same way, having sent nothing.

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

#include "platform/Settings.h"

namespace jcyl::platform {

class Http {
  public:
    static constexpr qint64 kTextLimit = 64 * 1024;
    static constexpr qint64 kImageLimit = 1024 * 1024;

    struct Reply {
        bool ok = false;
        QString error;  // why it failed, for the log
        QString text;   // GetText, PostForm: the answer as UTF-8
        QImage image;   // GetImage
    };
    using Done = std::function<void(const Reply& reply)>;
    using Fields = QList<std::pair<QString, QString>>;

    virtual ~Http() = default;
    virtual void GetText(Settings::Server server, const QString& path, Done done) = 0;
    virtual void GetImage(Settings::Server server, const QString& path, Done done) = 0;
    // A form, its fields percent-encoded as UTF-8.
    virtual void PostForm(Settings::Server server, const QString& path, const Fields& fields, Done done) = 0;
    // Requests made and not yet completed.
    virtual int Pending() const = 0;
    // Drops every pending request; their completions never run (the program is ending).
    virtual void CancelAll() = 0;
};

}  // namespace jcyl::platform
