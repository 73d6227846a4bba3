#pragma once
// The device's two audio channels: one for sound effects (one-shots and a replaceable clip) and one for
// looping music, each with its own volume. Clips are named like the packaged files ("audio/button").

#include <QString>

namespace jcyl::platform {

class Audio {
  public:
    virtual ~Audio() = default;

    // Effects channel: a one-shot plays over whatever already sounds on it.
    virtual void PlayOneShot(const QString& clip) = 0;
    // The effects channel's own clip, repeated until it is replaced; an empty name silences it.
    virtual void SetEffectsClip(const QString& clip) = 0;
    virtual void SetEffectsVolume(float volume) = 0;

    // Music channel: the clip loops until another one is set; setting the same clip keeps it playing.
    virtual void PlayMusic(const QString& clip) = 0;
    virtual void SetMusicVolume(float volume) = 0;
};

}  // namespace jcyl::platform
