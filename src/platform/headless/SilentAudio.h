#pragma once
// The audio channels of tests and jcyl-cli: nothing is heard, everything asked of them is remembered.

#include <QString>

#include "platform/Audio.h"

namespace jcyl::platform {

class SilentAudio : public Audio {
  public:
    void PlayOneShot(const QString& clip) override;
    void SetEffectsClip(const QString& clip) override { effectsClip_ = clip; }
    void SetEffectsVolume(float volume) override { effectsVolume_ = volume; }
    void PlayMusic(const QString& clip) override { musicClip_ = clip; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }

    // How many one-shots were played, and the last one.
    int OneShotCount() const { return oneShotCount_; }
    const QString& LastOneShot() const { return lastOneShot_; }
    const QString& EffectsClip() const { return effectsClip_; }
    const QString& MusicClip() const { return musicClip_; }
    float EffectsVolume() const { return effectsVolume_; }
    float MusicVolume() const { return musicVolume_; }

  private:
    int oneShotCount_ = 0;
    QString lastOneShot_;
    QString effectsClip_;
    QString musicClip_;
    float effectsVolume_ = 1;
    float musicVolume_ = 1;
};

}  // namespace jcyl::platform
