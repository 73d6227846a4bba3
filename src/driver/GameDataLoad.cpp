#include "driver/GameDataLoad.h"

#include "driver/GameApp.h"

namespace jcyl::driver {

namespace {
GameDataLoad* pending = nullptr;
}

GameDataLoad::GameDataLoad() {
    pending = this;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    thread_ = std::thread([this] { ok_ = GameApp::LoadGameData(&error_); });
#endif
}

GameDataLoad::~GameDataLoad() {
    if (thread_.joinable()) thread_.join();
    if (pending == this) pending = nullptr;
}

GameDataLoad* GameDataLoad::Pending() {
    return pending;
}

bool GameDataLoad::Wait(QString* error) {
    if (pending == this) pending = nullptr;
    if (thread_.joinable())
        thread_.join();
    else if (!loaded_)
        ok_ = GameApp::LoadGameData(&error_);
    loaded_ = true;
    if (!ok_) *error = error_;
    return ok_;
}

}  // namespace jcyl::driver
