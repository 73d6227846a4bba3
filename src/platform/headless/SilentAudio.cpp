/*
 * Counts each one-shot, repeats included, and keeps the latest clip.
 */
#include "platform/headless/SilentAudio.h"

namespace jcyl::platform {

void SilentAudio::PlayOneShot(const QString& clip) {
    ++oneShotCount_;
    lastOneShot_ = clip;
}

}  // namespace jcyl::platform
