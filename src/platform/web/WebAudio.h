#pragma once
// The two audio channels in the browser, on the Web Audio API (jcyl-audio.lib.js): the packaged clips (the
// browser build carries them as FLAC) are decoded once, each channel has its own gain. Browsers let a page
// sound only after the player's first tap, so until then nothing plays; the music that was asked for starts
// with that tap.

#include <QSet>
#include <QString>

#include "platform/Audio.h"

namespace jcyl::platform {

class WebAudio : public Audio {
  public:
    void PlayOneShot(const QString& clip) override;
    void SetEffectsClip(const QString& clip) override;
    void SetEffectsVolume(float volume) override;
    void PlayMusic(const QString& clip) override;
    void SetMusicVolume(float volume) override;

  private:
    // Hands the clip's packaged file to the page once, to be decoded there.
    void Load(const QString& clip);

    QSet<QString> loaded_;
};

}  // namespace jcyl::platform
