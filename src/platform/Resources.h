#pragma once
// The game's packaged read-only resources, by the game's names ("GameDatas/ZhiYuLv", "YiYuanDengJi/3").
// Text resources are resources/<name>.txt, pictures resources/images/<name>.svg or .png.

#include <QString>
#include <optional>

namespace jcyl::platform {

class Resources {
  public:
    // The whole text of a text resource, or nothing when there is none by that name.
    static std::optional<QString> ReadText(const QString& name);
    // The URL of a picture for the views ("qrc:/images/YiYuanDengJi/3.svg"); empty when there is none.
    static QString ImageUrl(const QString& name);
    // Tests point the text resources at a folder of their own (name.txt under it); empty restores the
    // package.
    static void SetTextOverrideDir(const QString& dir);

  private:
    static QString overrideDir_;
};

}  // namespace jcyl::platform
