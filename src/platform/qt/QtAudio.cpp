#include "platform/qt/QtAudio.h"

#include <QUrl>

namespace jcyl::platform {

QtAudio::QtAudio() {
    music_.setAudioOutput(&musicOutput_);
    music_.setLoops(QMediaPlayer::Infinite);
}

QtAudio::~QtAudio() {
    music_.stop();
}

QUrl QtAudio::ClipUrl(const QString& clip) {
    return QUrl(QStringLiteral("qrc:/") + clip + QStringLiteral(".wav"));
}

QSoundEffect& QtAudio::Effect(const QString& clip) {
    auto it = effects_.find(clip);
    if (it == effects_.end()) {
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(ClipUrl(clip));
        effect->setVolume(effectsVolume_);
        it = effects_.emplace(clip, std::move(effect)).first;
    }
    return *it->second;
}

void QtAudio::PlayOneShot(const QString& clip) {
    QSoundEffect& effect = Effect(clip);
    effect.setLoopCount(1);
    // A clip still sounding from the last press starts over rather than being skipped.
    effect.stop();
    effect.play();
}

void QtAudio::SetEffectsClip(const QString& clip) {
    if (clip == effectsClip_) return;
    if (!effectsClip_.isEmpty()) Effect(effectsClip_).stop();
    effectsClip_ = clip;
    if (clip.isEmpty()) return;
    QSoundEffect& effect = Effect(clip);
    effect.setLoopCount(QSoundEffect::Infinite);
    effect.play();
}

void QtAudio::SetEffectsVolume(float volume) {
    effectsVolume_ = volume;
    for (auto& [name, effect] : effects_)
        effect->setVolume(volume);
}

void QtAudio::PlayMusic(const QString& clip) {
    if (clip == musicClip_ && music_.playbackState() == QMediaPlayer::PlayingState) return;
    musicClip_ = clip;
    music_.setSource(ClipUrl(clip));
    music_.play();
}

void QtAudio::SetMusicVolume(float volume) {
    musicOutput_.setVolume(volume);
}

}  // namespace jcyl::platform
