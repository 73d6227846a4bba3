// The window's audio on a device that cannot play: no GStreamer plugin on the path (this program hides
// them from itself and from the windows it starts) and no sound output. Nothing may crash; what cannot
// play stays silent, said in one line of the log.
#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "platform/qt/QtAudio.h"

namespace jcyl::platform {
namespace {

QStringList captured;

void Capture(QtMsgType, const QMessageLogContext&, const QString& message) {
    captured.append(message);
}

QStringList AudioLines(const QStringList& lines) {
    QStringList audio;
    for (const QString& line : lines)
        if (line.startsWith(QStringLiteral("audio: "))) audio.append(line);
    return audio;
}

TEST(QtAudioTest, WithoutPluginsTheBackendDecodesNoClip) {
    EXPECT_FALSE(QtAudio::DecodesClips());
}

TEST(QtAudioTest, AnOutputWithoutAPlayerPlaysTheEffectsAndKeepsTheMusicSilent) {
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    {
        QtAudio audio(QtAudio::Support{true, false, QStringLiteral("audio: the music is silent")});
        audio.PlayMusic(QStringLiteral("audio/cundang"));
        audio.SetMusicVolume(0.5f);
        audio.PlayOneShot(QStringLiteral("audio/button"));
        audio.SetEffectsClip(QStringLiteral("audio/button"));
        audio.SetEffectsClip(QString());
        EXPECT_TRUE(audio.EffectsAudible());
        EXPECT_FALSE(audio.MusicAudible());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(AudioLines(captured), QStringList{QStringLiteral("audio: the music is silent")});
}

TEST(QtAudioTest, TheDeviceAsItIsFallsBackToSilenceInOneLine) {
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Capture);
    {
        QtAudio audio;
        audio.PlayMusic(QStringLiteral("audio/cundang"));
        audio.PlayOneShot(QStringLiteral("audio/button"));
        EXPECT_FALSE(audio.MusicAudible());
    }
    qInstallMessageHandler(previous);
    EXPECT_EQ(AudioLines(captured).size(), 1) << captured.join(u'\n').toStdString();
}

// The real window, founding a hospital (the slot music, then the game's, and a button sound each tap).
class NoAudioWindowTest : public ::testing::TestWithParam<const char*> {};

TEST_P(NoAudioWindowTest, TheWindowStartsAndPlaysSilently) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_MEDIA_BACKEND"), QString::fromLatin1(GetParam()));
    QProcess window;
    window.setProcessEnvironment(env);
    QFile script(dir.filePath(QStringLiteral("found.script")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(
        "start agree\ncall PreCunDangItem[0].OnCunDangClick\n"
        "set CunDangPanel.yiYuanNameInputField.text 仁和\n"
        "call CunDangPanel.OnQueDingShuRuYiYuanNameClick\nseconds 2\nquit\n");
    script.close();
    // Not --offscreen, which leaves the audio out: the platform is offscreen through the environment.
    window.start(QStringLiteral(JCYL_WINDOW_PATH),
                 {QStringLiteral("--data"), dir.filePath(QStringLiteral("data")), QStringLiteral("--script"),
                  script.fileName()});
    ASSERT_TRUE(window.waitForFinished(60000));
    const QString errors = QString::fromUtf8(window.readAllStandardError());
    ASSERT_EQ(window.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(window.exitCode(), 0) << errors.toStdString();
    const QList<QByteArray> answers = window.readAllStandardOutput().trimmed().split('\n');
    EXPECT_EQ(answers.size(), 6);
    for (const QByteArray& answer : answers)
        EXPECT_TRUE(QJsonDocument::fromJson(answer).object()[QStringLiteral("ok")].toBool()) << answer.data();
    EXPECT_EQ(AudioLines(errors.split(u'\n')).size(), 1) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, NoAudioWindowTest, ::testing::Values("gstreamer", "ffmpeg"),
                         [](const auto& backend) { return std::string(backend.param); });

}  // namespace
}  // namespace jcyl::platform

int main(int argc, char** argv) {
    // No plugins on the path: an empty folder and a registry of our own, so that the cached one of the
    // machine is not read; no sound server to reach.
    QTemporaryDir empty;
    qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", empty.path().toUtf8());
    qputenv("GST_PLUGIN_PATH_1_0", empty.path().toUtf8());
    qputenv("GST_REGISTRY_1_0", (empty.path() + QStringLiteral("/registry.bin")).toUtf8());
    qputenv("PULSE_SERVER", (empty.path() + QStringLiteral("/no-server")).toUtf8());
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
