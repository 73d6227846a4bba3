#pragma once
// The sound service of every screen: the effects channel (button, success, typing) and the music channel
// (the save slot screen's music, the running game's music) over the device's audio.

#include <QObject>
#include <QString>
#include <limits>

namespace jcyl {

namespace platform {
class Audio;
}

class SoundManager : public QObject {
    Q_OBJECT

  public:
    // Clip names of the packaged audio.
    static inline const QString butonAudio = QStringLiteral("audio/button");
    static inline const QString cunDangAudio = QStringLiteral("audio/cundang_music");
    static inline const QString jianPanAudio = QStringLiteral("audio/typing");
    static inline const QString successAudio = QStringLiteral("audio/success");
    static inline const QString gameAudio = QStringLiteral("audio/game_music");
    // A one-shot this close behind the previous one is dropped, so one press is heard once.
    static constexpr float kOneShotInterval = 0.1f;

    explicit SoundManager(platform::Audio& audio, QObject* parent = nullptr);
    ~SoundManager() override;

    Q_INVOKABLE void PlayButtonAudio();
    Q_INVOKABLE void PlaySuccessAudio();
    Q_INVOKABLE void PlayCunDangBackgroundMusic();
    Q_INVOKABLE void PlayGameBackgroundMusic();
    Q_INVOKABLE void PlayJianPanAudio();
    Q_INVOKABLE void StopJianPanAudio();

    void SetSoundVolume(float volume);
    void SetMusicVolume(float volume);

    float lastPlayOneShotTime = std::numeric_limits<float>::lowest();

  private:
    void PlayOneShot(const QString& clip);

    platform::Audio& audio_;
};

}  // namespace jcyl
