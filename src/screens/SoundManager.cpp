#include "screens/SoundManager.h"

#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/Scheduler.h"

namespace jcyl {

SoundManager::SoundManager(platform::Audio& audio, QObject* parent) : QObject(parent), audio_(audio) {}

SoundManager::~SoundManager() = default;

void SoundManager::PlayOneShot(const QString& clip) {
    // Virtual time in tests and the driver, frame time in the window: the same rule for both.
    const float now = static_cast<float>(platform::Platform::scheduler->Now());
    if (now - lastPlayOneShotTime <= kOneShotInterval) return;
    lastPlayOneShotTime = now;
    audio_.PlayOneShot(clip);
}

void SoundManager::PlayButtonAudio() {
    PlayOneShot(butonAudio);
}
void SoundManager::PlaySuccessAudio() {
    PlayOneShot(successAudio);
}
void SoundManager::PlayCunDangBackgroundMusic() {
    audio_.PlayMusic(cunDangAudio);
}
void SoundManager::PlayGameBackgroundMusic() {
    audio_.PlayMusic(gameAudio);
}
void SoundManager::PlayJianPanAudio() {
    audio_.SetEffectsClip(jianPanAudio);
}
void SoundManager::StopJianPanAudio() {
    audio_.SetEffectsClip(QString());
}
void SoundManager::SetSoundVolume(float volume) {
    audio_.SetEffectsVolume(volume);
}
void SoundManager::SetMusicVolume(float volume) {
    audio_.SetMusicVolume(volume);
}

}  // namespace jcyl
