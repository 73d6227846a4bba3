#include "platform/web/WebAudio.h"

#include <QFile>

extern "C" {
// jcyl-audio.lib.js
void jcyl_audio_load(const char* clip, const char* data, int length);
void jcyl_audio_one_shot(const char* clip);
void jcyl_audio_effects_clip(const char* clip);
void jcyl_audio_music(const char* clip);
void jcyl_audio_volume(int channel, float volume);
}

namespace jcyl::platform {

namespace {
constexpr int kEffects = 0;
constexpr int kMusic = 1;
}  // namespace

void WebAudio::Load(const QString& clip) {
    if (clip.isEmpty() || loaded_.contains(clip)) return;
    loaded_.insert(clip);
    QFile file(QStringLiteral(":/") + clip + QStringLiteral(".flac"));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    jcyl_audio_load(clip.toUtf8().constData(), bytes.constData(), static_cast<int>(bytes.size()));
}

void WebAudio::PlayOneShot(const QString& clip) {
    Load(clip);
    jcyl_audio_one_shot(clip.toUtf8().constData());
}

void WebAudio::SetEffectsClip(const QString& clip) {
    Load(clip);
    jcyl_audio_effects_clip(clip.toUtf8().constData());
}

void WebAudio::SetEffectsVolume(float volume) {
    jcyl_audio_volume(kEffects, volume);
}

void WebAudio::PlayMusic(const QString& clip) {
    Load(clip);
    jcyl_audio_music(clip.toUtf8().constData());
}

void WebAudio::SetMusicVolume(float volume) {
    jcyl_audio_volume(kMusic, volume);
}

}  // namespace jcyl::platform
