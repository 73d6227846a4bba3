// The trivial Qt console program beside jcyl-cli (bench/startup.sh): a QCoreApplication that answers every
// line of standard input with one JSON line, as the text driver does, and nothing else.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QString line;
    while (in.readLineInto(&line)) {
        if (line.trimmed() == QLatin1String("quit")) break;
        out << QString::fromUtf8(
                   QJsonDocument(QJsonObject{{QStringLiteral("ok"), true}}).toJson(QJsonDocument::Compact))
            << '\n';
        out.flush();
    }
    return 0;
}
