#include "platform/qt/QtAudio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QUrl>
#include <QtDebug>

namespace jcyl::platform {

bool QtAudio::HasOutput() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

bool QtAudio::DecodesClips() {
    // Qt 6.4's GStreamer player dereferences the elements it could not make; the formats it offers are
    // those of the plugins it finds, so asking first keeps a missing plugin from crashing the game.
    return QMediaFormat(QMediaFormat::Wave).isSupported(QMediaFormat::Decode);
}

QtAudio::Support QtAudio::Probe() {
    Support support;
    // The other backend's player writes to an output it failed to open.
    support.output = HasOutput();
    if (!support.output) {
        support.silence = QStringLiteral("audio: no sound output; the game plays silently");
        return support;
    }
    support.player = DecodesClips();
    if (!support.player)
        support.silence = QStringLiteral(
            "audio: the media backend cannot decode WAV (are its plugins installed?); "
            "the music is silent");
    return support;
}

QtAudio::QtAudio() : QtAudio(Probe()) {}

QtAudio::QtAudio(const Support& support) : support_(support) {
    if (!support_.silence.isEmpty()) qInfo().noquote() << support_.silence;
    if (!support_.output || !support_.player) return;
    musicOutput_ = std::make_unique<QAudioOutput>();
    music_ = std::make_unique<QMediaPlayer>();
    music_->setAudioOutput(musicOutput_.get());
    music_->setLoops(QMediaPlayer::Infinite);
}

QtAudio::~QtAudio() {
    if (music_) music_->stop();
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
    if (!support_.output) return;
    QSoundEffect& effect = Effect(clip);
    effect.setLoopCount(1);
    // A clip still sounding from the last press starts over rather than being skipped.
    effect.stop();
    effect.play();
}

void QtAudio::SetEffectsClip(const QString& clip) {
    if (clip == effectsClip_) return;
    if (support_.output && !effectsClip_.isEmpty()) Effect(effectsClip_).stop();
    effectsClip_ = clip;
    if (!support_.output || clip.isEmpty()) return;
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
    if (!music_) return;
    if (clip == musicClip_ && music_->playbackState() == QMediaPlayer::PlayingState) return;
    musicClip_ = clip;
    music_->setSource(ClipUrl(clip));
    music_->play();
}

void QtAudio::SetMusicVolume(float volume) {
    if (musicOutput_) musicOutput_->setVolume(volume);
}

}  // namespace jcyl::platform
