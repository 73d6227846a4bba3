// The Debian package as the build makes it (cpack -G DEB, run by the fixture test package.Build): its
// contents, its desktop entry and dependencies, and its jcyl-cli unpacked into a temporary folder answering
// start and quit. Neither root nor the network is needed: the package is only listed and unpacked.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Ran {
    int exitCode = -1;
    QString out;
    QString errors;
};

Ran Start(const QString& program, const QStringList& args, const QString& input = QString()) {
    QProcess p;
    p.start(program, args);
    Ran run;
    if (!p.waitForStarted()) {
        run.errors = program + QStringLiteral(" cannot be started");
        return run;
    }
    p.write(input.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(60000);
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QString Deb() {
    const QStringList debs = QDir(QStringLiteral(JCYL_DEB_DIR)).entryList({QStringLiteral("jcyl_*.deb")});
    return debs.size() == 1 ? QStringLiteral(JCYL_DEB_DIR "/") + debs.first() : QString();
}

class PackageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        deb = Deb();
        ASSERT_FALSE(deb.isEmpty()) << "no single jcyl_*.deb in " JCYL_DEB_DIR;
    }
    // The package unpacked as dpkg would install it, below a temporary folder.
    QString Unpacked() {
        EXPECT_TRUE(root.isValid());
        const Ran x = Start(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), deb, root.path()});
        EXPECT_EQ(x.exitCode, 0) << x.errors.toStdString();
        return root.path();
    }
    QString deb;
    QTemporaryDir root;
};

TEST_F(PackageTest, ItHoldsBothProgramsTheDesktopEntryTheIconsAndTheDocuments) {
    const Ran contents = Start(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), deb});
    ASSERT_EQ(contents.exitCode, 0) << contents.errors.toStdString();
    for (const char* path :
         {"./usr/bin/jcyl", "./usr/bin/jcyl-cli", "./usr/share/applications/jcyl.desktop",
          "./usr/share/icons/hicolor/scalable/apps/jcyl.svg", "./usr/share/icons/hicolor/48x48/apps/jcyl.png",
          "./usr/share/icons/hicolor/256x256/apps/jcyl.png",
          "./usr/share/icons/hicolor/512x512/apps/jcyl.png", "./usr/share/jcyl/jcyl-user-agreement.html",
          "./usr/share/jcyl/jcyl-privacy-policy.html"})
        EXPECT_TRUE(contents.out.contains(QLatin1String(path) + u'\n')) << path;
    // The test build's own programs stay out of it.
    EXPECT_FALSE(contents.out.contains(QStringLiteral("jcyl-fixture")));

    const Ran depends =
        Start(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QStringLiteral("Depends")});
    ASSERT_EQ(depends.exitCode, 0) << depends.errors.toStdString();
    // What the link names (shlibdeps), and what the window loads at run time.
    for (const char* package : {"libqt6quick6", "libqt6multimedia6", "libsqlite3-0", "libopencc1.1",
                                "fonts-noto-cjk", "qml6-module-qtquick", "libqt6svg6", "qt6-qpa-plugins"})
        EXPECT_TRUE(depends.out.contains(QLatin1String(package))) << package;
}

TEST_F(PackageTest, ItsDesktopEntryPassesDesktopFileValidate) {
    const QString file = Unpacked() + QStringLiteral("/usr/share/applications/jcyl.desktop");
    const Ran validate = Start(QStringLiteral("desktop-file-validate"), {file});
    EXPECT_EQ(validate.exitCode, 0) << validate.out.toStdString() << validate.errors.toStdString();
    EXPECT_TRUE(validate.out.isEmpty()) << validate.out.toStdString();
    QFile entry(file);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    for (const char* line : {"Name=霁川医录", "Exec=jcyl", "Icon=jcyl", "Categories=Game;Simulation;"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

TEST_F(PackageTest, ItsUnpackedJcylCliAnswersStartAndQuit) {
    const QString cli = Unpacked() + QStringLiteral("/usr/bin/jcyl-cli");
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const Ran run =
        Start(cli, {QStringLiteral("--data"), data.path()}, QStringLiteral("start agree\nquit\n"));
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QStringList answers = run.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(answers.size(), 2) << run.out.toStdString();
    for (const QString& answer : answers)
        EXPECT_TRUE(QJsonDocument::fromJson(answer.toUtf8()).object()[QStringLiteral("ok")].toBool())
            << answer.toStdString();
    // Its documents are found where the package puts them.
    EXPECT_TRUE(QFile::exists(
        QFileInfo(cli).dir().filePath(QStringLiteral("../share/jcyl/jcyl-user-agreement.html"))));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
