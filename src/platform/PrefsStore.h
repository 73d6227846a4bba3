#pragma once
// The key-value preferences store in which the game keeps its settings and its four save slots.
// Writes are buffered until Save(), which makes them durable as one atomic step.

#include <QString>

#include "platform/StoreFailure.h"

namespace jcyl::platform {

class PrefsStore {
  public:
    virtual ~PrefsStore() = default;

    virtual bool HasKey(const QString& key) const = 0;
    // The stored text; the empty string when absent.
    virtual QString GetString(const QString& key) const = 0;
    virtual void SetString(const QString& key, const QString& value) = 0;
    // The stored 32-bit integer; 0 when absent or not an integer.
    virtual int GetInt(const QString& key) const = 0;
    virtual void SetInt(const QString& key, int value) = 0;
    virtual void DeleteKey(const QString& key) = 0;
    // Commits every change since the last successful Save as one transaction. On failure the changes stay
    // pending in memory (the game keeps running on them) and the next Save tries again; returns success.
    virtual bool Save() = 0;
    // Why the last Save failed (None after a successful one), so that the player is told what happened.
    virtual StoreFailure LastFailure() const { return StoreFailure::Other; }
    // Drops every change since the last successful Save: memory holds again what the disk holds.
    virtual void Discard() = 0;
    // Makes everything committed so far safe against power loss (checkpoint and sync) and returns when it
    // is done; false when the disk refused. Used at suspend and quit.
    virtual bool FullSync() = 0;
    // The same, done in the background: returns at once and never makes a later Save wait. Used at
    // month start.
    virtual void RequestFullSync() = 0;
};

}  // namespace jcyl::platform
