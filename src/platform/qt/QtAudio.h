#pragma once
// The window's audio channels: QSoundEffect for the effects (one preloaded effect per clip, so one-shots
// start without delay) and QMediaPlayer with QAudioOutput for the looping music. What the device cannot
// play stays silent: without a sound output both channels are, and when the media backend cannot decode
// the clips (its plugins are missing) the music is; constructing a player there would crash the program.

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
    // What the device can play, found once before anything of Qt Multimedia is made.
    struct Support {
        bool output = false;  // a sound output exists: the effects can play
        bool player = false;  // and the media backend decodes the clips: the music can play
        QString silence;      // what stays silent and why, for the log; empty when everything plays
    };
    static Support Probe();
    static bool HasOutput();
    static bool DecodesClips();

    QtAudio();
    explicit QtAudio(const Support& support);
    ~QtAudio() override;

    void PlayOneShot(const QString& clip) override;
    void SetEffectsClip(const QString& clip) override;
    void SetEffectsVolume(float volume) override;
    void PlayMusic(const QString& clip) override;
    void SetMusicVolume(float volume) override;

    bool EffectsAudible() const { return support_.output; }
    bool MusicAudible() const { return music_ != nullptr; }

    // The packaged file of a clip name.
    static QUrl ClipUrl(const QString& clip);

  private:
    QSoundEffect& Effect(const QString& clip);

    Support support_;
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QString effectsClip_;
    float effectsVolume_ = 1;
    // The player goes before its output.
    std::unique_ptr<QAudioOutput> musicOutput_;
    std::unique_ptr<QMediaPlayer> music_;
    QString musicClip_;
};

}  // namespace jcyl::platform
