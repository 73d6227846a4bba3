#pragma once
// This game's own identifier of the device: 128 random bits made once and kept in the data folder. It is
// what the game hands to servers and hashes for the anti-addiction check, so that no server ever sees the
// machine's own id, which the system treats as confidential.

#include <QString>

namespace jcyl::platform {

class DeviceId {
  public:
    static inline const QString kFileName = QStringLiteral("jcyl-device-id");

    // The identifier kept in dataDir, made (and kept) when there is none or it is not one of ours: 32
    // lowercase hexadecimal digits. When it cannot be kept, this run uses a fresh one and the reason is in
    // *problem.
    static QString LoadOrMake(const QString& dataDir, QString* problem);
    static bool IsValid(const QString& id);
};

}  // namespace jcyl::platform
