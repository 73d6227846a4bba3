#pragma once
// The app store's login service as the game meets it: initialised with the store client id. No store
// exists on these machines, so this layer of our own only remembers what it was given.

#include <QString>

namespace jcyl::platform {

class StoreLogin {
  public:
    void Init(const QString& clientId) {
        clientId_ = clientId;
        initialised_ = true;
    }
    bool IsInitialised() const { return initialised_; }
    const QString& ClientId() const { return clientId_; }

  private:
    QString clientId_;
    bool initialised_ = false;
};

}  // namespace jcyl::platform
