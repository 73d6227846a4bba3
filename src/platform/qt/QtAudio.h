#pragma once
// The window's audio channels: QSoundEffect for the effects (one preloaded effect per clip, so one-shots
// start without delay) and QMediaPlayer with QAudioOutput for the looping music.

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QString>
#include <map>
#include <memory>

#include "platform/Audio.h"

namespace jcyl::platform {

class QtAudio : public Audio {
  public:
    QtAudio();
    ~QtAudio() override;

    void PlayOneShot(const QString& clip) override;
    void SetEffectsClip(const QString& clip) override;
    void SetEffectsVolume(float volume) override;
    void PlayMusic(const QString& clip) override;
    void SetMusicVolume(float volume) override;

    // The packaged file of a clip name.
    static QUrl ClipUrl(const QString& clip);

  private:
    QSoundEffect& Effect(const QString& clip);

    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QString effectsClip_;
    float effectsVolume_ = 1;
    QAudioOutput musicOutput_;
    QMediaPlayer music_;
    QString musicClip_;
};

}  // namespace jcyl::platform
