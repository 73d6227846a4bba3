#pragma once
// The recommended-games element, on the save slot screen and on the main screen: one of the maker's other
// games, drawn from a list fetched once per run ("TuiJian/jcyl.txt" on the recommended-games server, one
// game a line: name, icon file, store address, download address), with its icon ("TuiJian/" + icon file).
// Pressing it opens the game's download page; it and its close button close every such element for the
// rest of the run. Without a list (no server, no answer, no usable line) it stays hidden.

#include <QtQmlIntegration/qqmlintegration.h>
#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>
#include <vector>

#include "services/TuiJianData.h"
#include "ui/Button.h"
#include "ui/Element.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace jcyl {

class TuiJianGame : public jcyl::ui::Element {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(jcyl::ui::Image* gameIcon MEMBER gameIcon CONSTANT)
    Q_PROPERTY(jcyl::ui::Text* gameName MEMBER gameName CONSTANT)
    Q_PROPERTY(jcyl::ui::Button* closeTuiJianButton MEMBER closeTuiJianButton CONSTANT)

  public:
    static inline const QString splitChar = QStringLiteral(",");
    static constexpr int kMaxGames = 20;

    // Loaded games of this run; absent until the first load has ended.
    static std::optional<std::vector<TuiJianData>> tuiJianList;
    // Closed for this run.
    static bool isCloseTuiJian;

    explicit TuiJianGame(QObject* parent = nullptr);
    ~TuiJianGame() override;

    // The element starts once, when the screen that holds it first shows: hidden, then shown from the
    // list, which is loaded first when this run has none yet.
    void Start();
    Q_INVOKABLE void OnTuiJianClick();
    Q_INVOKABLE void OnCloseTuiJianClick();

    // The games of a list file: lines at "\r\n", fields at ","; a line with fewer than four fields, or
    // with an empty name or download address, is skipped; at most kMaxGames.
    static std::vector<TuiJianData> ParseTuiJianList(const QString& text);
    // An icon file name that may be asked for: letters, digits, '.', '_' and '-', not only dots.
    static bool IsSafeIconName(const QString& name);
    // Forgets the run's list and closing (a new run; tests).
    static void ResetForRun();

    // The game shown, when one is.
    std::optional<TuiJianData> currentTuiJianData;
    ui::Image* gameIcon;
    ui::Text* gameName;
    // Drawn as an icon; its label is the icon's accessible name.
    ui::Button* closeTuiJianButton;

  private:
    void ShowTuiJian();
    void Close();
    static void LoadTuiJianList();
    static void LoadIcon(std::vector<TuiJianData> games, std::size_t next);
    static void FinishLoad(std::vector<TuiJianData> games);

    bool started_ = false;
    static bool isLoading_;
    static QList<QPointer<TuiJianGame>> elements_;
};

}  // namespace jcyl
