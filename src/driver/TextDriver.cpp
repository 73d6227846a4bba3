#include "driver/TextDriver.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonDocument>
#include <cmath>

#include "core/BasePanel.h"
#include "core/GameManager.h"
#include "core/YiYuanShiJianManager.h"
#include "data/GameDatas.h"
#include "driver/Commands.h"
#include "driver/GameApp.h"
#include "driver/StrictNumber.h"
#include "model/YiYuan.h"
#include "platform/Device.h"
#include "platform/SqlitePrefsStore.h"
#include "services/YinSiZhengCeSelectPanel.h"

namespace jcyl::driver {

namespace {
constexpr double kFrame = 1.0 / 60.0;

QString DateText() {
    return GameDatas::yiYuan ? GameDatas::yiYuan->GetYiYuanCunHuoShiJian().ShiJianToString() : QString();
}

bool Frozen() {
    return BasePanel::basePanelCount > 0;
}
}  // namespace

TextDriver::TextDriver(GameApp& app) : app_(app) {
    Register(QStringLiteral("start"), [this](const QStringList& a) { return Start(a); });
    Register(QStringLiteral("seconds"), [this](const QStringList& a) { return Seconds(a); });
    Register(QStringLiteral("days"), [this](const QStringList& a) { return Days(a); });
    Register(QStringLiteral("key"), [this](const QStringList& a) { return Key(a); });
    Register(QStringLiteral("state"), [this](const QStringList& a) { return State(a); });
    Register(QStringLiteral("quit"), [this](const QStringList&) { return Quit(); });
    RegisterDataCommands(*this);
    RegisterObjectCommands(*this);
    RegisterTestHookCommands(*this);
}

bool TextDriver::QuitRequested() const {
    return quitRequested_ || (app_.device && app_.device->QuitRequested());
}

void TextDriver::Register(const QString& name, Handler handler) {
    handlers_[name] = std::move(handler);
}

QJsonObject TextDriver::Error(const QString& message) {
    return QJsonObject{{QStringLiteral("ok"), false}, {QStringLiteral("error"), message}};
}

QJsonObject TextDriver::Execute(const QString& line) {
    QStringList words = line.trimmed().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) return Error(QStringLiteral("empty command"));
    QString name = words.takeFirst();
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return Error(QStringLiteral("unknown command: ") + name);
    QJsonObject answer = it->second(words);
    DeliverPostedEvents();
    return answer;
}

QJsonObject TextDriver::Quit() {
    quitRequested_ = true;
    // Leaving saves once more what a failed save left pending and makes everything saved safe against
    // power loss, as suspending does.
    if (!app_.SaveBeforeLeaving(&unsavedReason_)) return Error(unsavedReason_);
    unsavedReason_.clear();
    return QJsonObject{{QStringLiteral("ok"), true}};
}

int TextDriver::Finish(QString* reason) {
    if (!quitRequested_) Quit();
    if (unsavedReason_.isEmpty()) return 0;
    *reason = unsavedReason_;
    return 1;
}

void TextDriver::Frame() {
    app_.Frame(kFrame);
    DeliverPostedEvents();
}

void TextDriver::DeliverPostedEvents() {
    // Outside an event loop Qt sends deferred deletions only when asked for by their type, and drops
    // delivered entries from its queue only after a pass over every type: with the first pass alone the
    // queue grew by 2 MB over fifty game years and was walked whole on every command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
}

void TextDriver::Run(QTextStream& in, QTextStream& out) {
    QString line;
    while (!QuitRequested() && in.readLineInto(&line)) {
        if (line.trimmed().isEmpty()) continue;
        QJsonObject answer = Execute(line);
        out << QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)) << '\n';
        out.flush();
    }
}

void TextDriver::AdvanceSeconds(double seconds) {
    long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i)
        Frame();
    app_.WaitForNetwork();
}

QJsonObject TextDriver::Start(const QStringList& args) {
    // `start agree` is the one agreeing step of scripts that start on a fresh data folder: it taps 同意
    // on the consent screen when the screen asks, as a player would, and does nothing when consent was
    // given before.
    const bool agree = args == QStringList{QStringLiteral("agree")};
    if (!args.isEmpty() && !agree) return Error(QStringLiteral("usage: start [agree]"));
    // Program start: the data is loaded with the composition; the consent screen follows on a first start,
    // and after consent the save slot screen, with its version check. Founding and opening a hospital are
    // the slot screen's own handlers.
    app_.yiYuanShiJianManager->StopShiJianIe();
    app_.gameManager->Start();
    QJsonObject answer{{QStringLiteral("ok"), true}};
    if (agree) {
        const YinSiZhengCeSelectPanel* consent = app_.gameManager->yinSiZhengCeSelectPanel;
        const bool asked = consent && consent->visible();
        if (asked) {
            QJsonObject tapped = Execute(QStringLiteral("call YinSiZhengCeSelectPanel.OnButtonClick 1"));
            if (!tapped.value(QStringLiteral("ok")).toBool()) return tapped;
        }
        answer.insert(QStringLiteral("agreed"), asked);
    }
    return answer;
}

QJsonObject TextDriver::Seconds(const QStringList& args) {
    const std::optional<double> s = args.size() == 1 ? ParseStrictDouble(args[0]) : std::nullopt;
    if (!s || *s < 0 || *s > 1e6) return Error(QStringLiteral("usage: seconds S (0 <= S)"));
    AdvanceSeconds(*s);
    return QJsonObject{{QStringLiteral("ok"), true},
                       {QStringLiteral("date"), DateText()},
                       {QStringLiteral("frozen"), Frozen()}};
}

QJsonObject TextDriver::Days(const QStringList& args) {
    const std::optional<int> parsed = args.size() == 1 ? ParseStrictInt(args[0]) : std::nullopt;
    if (!parsed || *parsed < 0 || *parsed > 100000) return Error(QStringLiteral("usage: days N (0 <= N)"));
    const int n = *parsed;
    if (!GameDatas::yiYuan) return Error(QStringLiteral("no hospital is open"));
    const int startDay = GameDatas::yiYuan->yiYuanCunHuoDay;
    // Generous bound: every day takes at most two slow ticks (a skipped one and a real one).
    const long maxFrames = std::lround((n + 2) * 2 * YiYuanShiJianManager::kDaySeconds / kFrame);
    QJsonValue stoppedBy = QJsonValue::Null;
    for (long f = 0; GameDatas::yiYuan->yiYuanCunHuoDay - startDay < n; ++f) {
        if (!BasePanel::OpenPanels().empty()) {
            stoppedBy = BasePanel::OpenPanels().back()->PanelName();
            break;
        }
        if (!app_.yiYuanShiJianManager->IsRunning()) {
            stoppedBy = QStringLiteral("stopped");
            break;
        }
        // The director's pause: no day comes until it is lifted.
        if (app_.yiYuanShiJianManager->isWanJiaZanTing) {
            stoppedBy = QStringLiteral("paused");
            break;
        }
        if (f >= maxFrames) {
            stoppedBy = QStringLiteral("timeout");
            break;
        }
        Frame();
    }
    app_.WaitForNetwork();
    return QJsonObject{{QStringLiteral("ok"), true},
                       {QStringLiteral("days"), GameDatas::yiYuan->yiYuanCunHuoDay - startDay},
                       {QStringLiteral("date"), DateText()},
                       {QStringLiteral("stoppedBy"), stoppedBy}};
}

QJsonObject TextDriver::Key(const QStringList& args) {
    if (args.size() != 1) return Error(QStringLiteral("usage: key KEY"));
    platform::PrefsStore* prefs = app_.store.get();
    bool has = prefs->HasKey(args[0]);
    QJsonObject o{{QStringLiteral("has"), has}};
    if (has) o.insert(QStringLiteral("value"), prefs->GetString(args[0]));
    return o;
}

QJsonObject TextDriver::State(const QStringList&) {
    if (!GameDatas::yiYuan) return Error(QStringLiteral("no hospital is open"));
    QJsonObject o = HospitalStateJson();
    o.insert(QStringLiteral("ok"), true);
    return o;
}

}  // namespace jcyl::driver
