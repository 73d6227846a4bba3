// The Debian package as the build makes it (cpack -G DEB, run by the fixture test package.Build): its
// contents, its desktop entry, its dependencies against what the views import, its manual pages against
// the programs' --help, lintian's verdict, and its programs unpacked into a temporary folder answering
// start and quit. Neither root nor the network is needed: the package is only listed and unpacked.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct Ran {
    int exitCode = -1;
    QString out;
    QString errors;
};

Ran Start(const QString& program, const QStringList& args, const QString& input = QString()) {
    QProcess p;
    // lintian and man read UTF-8 as the package writes it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    Ran run;
    if (!p.waitForStarted()) {
        run.errors = program + QStringLiteral(" cannot be started");
        return run;
    }
    p.write(input.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(180000);
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.errors = QString::fromUtf8(p.readAllStandardError());
    return run;
}

QString Field(const QString& deb, const char* name) {
    return Start(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, QString::fromLatin1(name)})
        .out.trimmed();
}

// The packages a field names, without their versions.
QStringList Packages(const QString& field) {
    QStringList names;
    for (const QString& entry : field.split(u',', Qt::SkipEmptyParts))
        names.append(entry.trimmed().section(u' ', 0, 0));
    return names;
}

// Every module the views import, and those the modules' qmldir files import in turn, as the path of the
// module's qmldir; the game's own module (static, inside the programs) is not one.
QSet<QString> ImportedQmldirs() {
    const QString root = QLibraryInfo::path(QLibraryInfo::QmlImportsPath);
    static const QRegularExpression import(QStringLiteral("^\\s*import\\s+([A-Za-z][A-Za-z0-9.]*)"),
                                           QRegularExpression::MultilineOption);
    QStringList pending;
    for (const QFileInfo& view :
         QDir(QStringLiteral(JCYL_QML_DIR)).entryInfoList({QStringLiteral("*.qml")})) {
        QFile file(view.filePath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << view.filePath().toStdString();
        for (auto m = import.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();)
            pending.append(m.next().captured(1));
    }
    QSet<QString> qmldirs;
    while (!pending.isEmpty()) {
        const QString module = pending.takeLast();
        if (module == QLatin1String("Jcyl")) continue;
        const QString qmldir = root + u'/' + QString(module).replace(u'.', u'/') + QStringLiteral("/qmldir");
        if (qmldirs.contains(qmldir)) continue;
        QFile file(qmldir);
        // A module's "auto" import of one that is not installed is optional: the views load without it.
        if (!file.open(QIODevice::ReadOnly)) {
            EXPECT_FALSE(qmldirs.isEmpty())
                << "a view imports " << module.toStdString() << ", which is not installed";
            continue;
        }
        qmldirs.insert(qmldir);
        for (auto m = import.globalMatch(QString::fromUtf8(file.readAll())); m.hasNext();)
            pending.append(m.next().captured(1));
    }
    return qmldirs;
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
         {"./usr/games/jcyl", "./usr/games/jcyl-cli", "./usr/share/applications/jcyl.desktop",
          "./usr/share/icons/hicolor/scalable/apps/jcyl.svg", "./usr/share/icons/hicolor/48x48/apps/jcyl.png",
          "./usr/share/icons/hicolor/256x256/apps/jcyl.png",
          "./usr/share/icons/hicolor/512x512/apps/jcyl.png", "./usr/share/jcyl/jcyl-user-agreement.html",
          "./usr/share/jcyl/jcyl-privacy-policy.html", "./usr/share/man/man6/jcyl.6.gz",
          "./usr/share/man/man6/jcyl-cli.6.gz", "./usr/share/doc/jcyl/copyright",
          "./usr/share/doc/jcyl/changelog.gz"})
        EXPECT_TRUE(contents.out.contains(QLatin1String(path) + u'\n')) << path;
    // The test build's own programs stay out of it.
    EXPECT_FALSE(contents.out.contains(QStringLiteral("jcyl-fixture")));

    const QStringList depends = Packages(Field(deb, "Depends"));
    // What the link names (shlibdeps), and what the window loads at run time: the font, the Qt plugins, the
    // GStreamer plugins that play the clips.
    for (const char* package :
         {"libqt6quick6", "libqt6multimedia6", "libsqlite3-0", "libopencc1.1", "fonts-noto-cjk", "libqt6svg6",
          "qt6-qpa-plugins", "gstreamer1.0-plugins-base", "gstreamer1.0-plugins-good"})
        EXPECT_TRUE(depends.contains(QLatin1String(package))) << package;
    // Named once each; the fallback font only recommended; no QML module that nothing imports.
    EXPECT_EQ(QSet<QString>(depends.begin(), depends.end()).size(), depends.size())
        << depends.join(u',').toStdString();
    EXPECT_FALSE(depends.contains(QStringLiteral("fonts-wqy-microhei")));
    EXPECT_TRUE(Packages(Field(deb, "Recommends")).contains(QStringLiteral("fonts-wqy-microhei")));
    EXPECT_FALSE(depends.contains(QStringLiteral("qml6-module-qtquick-window")));
}

TEST_F(PackageTest, ItDependsOnThePackageOfEveryModuleTheViewsImport) {
    const QStringList depends = Packages(Field(deb, "Depends"));
    const QSet<QString> qmldirs = ImportedQmldirs();
    ASSERT_FALSE(qmldirs.isEmpty());
    for (const QString& qmldir : qmldirs) {
        const Ran owner = Start(QStringLiteral("dpkg"), {QStringLiteral("-S"), qmldir});
        ASSERT_EQ(owner.exitCode, 0) << qmldir.toStdString() << owner.errors.toStdString();
        const QString package = owner.out.section(u':', 0, 0).trimmed();
        EXPECT_TRUE(depends.contains(package))
            << package.toStdString() << " (" << qmldir.toStdString() << ")";
    }
}

TEST_F(PackageTest, LintianFindsNoErrorOrWarningAndNoUnexplainedInformation) {
    QFile architecture(QStringLiteral(JCYL_ARCHITECTURE_MD));
    ASSERT_TRUE(architecture.open(QIODevice::ReadOnly));
    const QString doc = QString::fromUtf8(architecture.readAll());
    // The informational tags docs/ARCHITECTURE.md explains, one a line of its lintian-explained block.
    const QString block =
        doc.section(QStringLiteral("```lintian-explained\n"), 1).section(QStringLiteral("```"), 0, 0);
    QSet<QString> explained;
    for (const QString& line : block.split(u'\n', Qt::SkipEmptyParts))
        explained.insert(line.section(u' ', 0, 0));
    const Ran lintian = Start(QStringLiteral("lintian"), {QStringLiteral("-I"), QStringLiteral("-E"),
                                                          QStringLiteral("--pedantic"), deb});
    ASSERT_NE(lintian.exitCode, -1) << lintian.errors.toStdString();
    for (const QString& line : lintian.out.split(u'\n', Qt::SkipEmptyParts)) {
        // "W: jcyl: tag details"
        const QString kind = line.section(u':', 0, 0);
        const QString tag = line.section(u' ', 2, 2);
        EXPECT_TRUE(
            (kind == QLatin1String("I") || kind == QLatin1String("P") || kind == QLatin1String("X")) &&
            explained.contains(tag))
            << line.toStdString();
    }
}

TEST_F(PackageTest, ItsManualPagesNameEveryOptionOfTheProgramsHelp) {
    const QString unpacked = Unpacked();
    for (const char* program : {"jcyl", "jcyl-cli"}) {
        SCOPED_TRACE(program);
        const Ran help = Start(unpacked + QStringLiteral("/usr/games/") + QString::fromLatin1(program),
                               {QStringLiteral("--help")});
        ASSERT_EQ(help.exitCode, 0) << help.errors.toStdString();
        const Ran page =
            Start(QStringLiteral("gzip"),
                  {QStringLiteral("-dc"), unpacked + QStringLiteral("/usr/share/man/man6/") +
                                              QString::fromLatin1(program) + QStringLiteral(".6.gz")});
        ASSERT_EQ(page.exitCode, 0) << page.errors.toStdString();
        static const QRegularExpression option(QStringLiteral("--([a-z]+)"));
        QStringList options;
        for (auto m = option.globalMatch(help.out); m.hasNext();)
            options.append(m.next().captured(1));
        EXPECT_GE(options.size(), 6);
        for (const QString& name : options)
            EXPECT_TRUE(page.out.contains(QStringLiteral("\\-\\-") + name)) << name.toStdString();
        // man shows it without a complaint.
        const Ran man =
            Start(QStringLiteral("man"), {QStringLiteral("--warnings"), QStringLiteral("-E"),
                                          QStringLiteral("UTF-8"), QStringLiteral("-l"),
                                          unpacked + QStringLiteral("/usr/share/man/man6/") +
                                              QString::fromLatin1(program) + QStringLiteral(".6.gz")});
        EXPECT_EQ(man.exitCode, 0);
        EXPECT_TRUE(man.errors.isEmpty()) << man.errors.toStdString();
    }
}

TEST_F(PackageTest, ItsDesktopEntryPassesDesktopFileValidate) {
    const QString file = Unpacked() + QStringLiteral("/usr/share/applications/jcyl.desktop");
    const Ran validate = Start(QStringLiteral("desktop-file-validate"), {file});
    EXPECT_EQ(validate.exitCode, 0) << validate.out.toStdString() << validate.errors.toStdString();
    EXPECT_TRUE(validate.out.isEmpty()) << validate.out.toStdString();
    QFile entry(file);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(entry.readAll()).split(u'\n');
    // Exec names the program where the package puts it.
    for (const char* line :
         {"Name=霁川医录", "Exec=/usr/games/jcyl", "Icon=jcyl", "Categories=Game;Simulation;"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(QFileInfo(root.path() + QStringLiteral("/usr/games/jcyl")).isExecutable());
}

TEST_F(PackageTest, ItsUnpackedProgramsAnswerStartAndQuit) {
    const QString games = Unpacked() + QStringLiteral("/usr/games/");
    const QString cli = games + QStringLiteral("jcyl-cli");
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QFile script(data.filePath(QStringLiteral("start.script")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("start agree\nquit\n");
    script.close();
    const Ran window =
        Start(games + QStringLiteral("jcyl"),
              {QStringLiteral("--offscreen"), QStringLiteral("--data"),
               data.filePath(QStringLiteral("window")), QStringLiteral("--script"), script.fileName()});
    EXPECT_EQ(window.exitCode, 0) << window.errors.toStdString();
    EXPECT_EQ(window.out.count(QStringLiteral("\"ok\":true")), 2) << window.out.toStdString();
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
