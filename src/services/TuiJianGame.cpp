/*
 * Shows one randomly picked game from a shared list that is downloaded once and then kept in
 * static state for all elements. The first element to start requests the text, parses it, fetches
 * the icons one at a time and only then publishes the list and shows the started elements.
 * Elements that start later use the published list directly. A press on the game or on its close
 * button sets a shared flag and hides the elements together, and that flag also keeps a load that
 * ends later from showing them again.
 */
#include "services/TuiJianGame.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUrl>

#include "core/GameManager.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace jcyl {

// Has three states: absent means no load has ended yet, present but empty means a load ended
// without a usable game, and filled means there is something to show. Only the absent state makes
// Start ask for the list.
std::optional<std::vector<TuiJianData>> TuiJianGame::tuiJianList;
bool TuiJianGame::isCloseTuiJian = false;
bool TuiJianGame::isLoading_ = false;
// Filled by the constructor and emptied by the destructor. FinishLoad and Close go through it to
// reach the elements, as both are about shared state rather than one element.
QList<QPointer<TuiJianGame>> TuiJianGame::elements_;

namespace {

using Server = platform::Settings::Server;

// Accepts an address only if it parses strictly, names a host and uses http or https. A file
// address, another scheme or plain text without a scheme gives false.
bool IsWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

}  // namespace

TuiJianGame::TuiJianGame(QObject* parent)
    : Element(parent),
      gameIcon(new ui::Image(this)),
      gameName(new ui::Text(this)),
      closeTuiJianButton(new ui::Button(this)) {
    closeTuiJianButton->setLabel(QStringLiteral("关闭"));
    gameName->setFontSize(34);
    gameName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setVisible(false);
    elements_.append(this);
}

TuiJianGame::~TuiJianGame() {
    // The QPointer still matches this here, as it turns null only in QObject's own destructor,
    // which runs later.
    elements_.removeAll(this);
}

// Leaves elements_ alone, so existing elements stay registered. Each one also keeps its started_
// flag and therefore does not ask for the list again by itself.
void TuiJianGame::ResetForRun() {
    tuiJianList.reset();
    isCloseTuiJian = false;
    isLoading_ = false;
}

// The name is appended to a server path, so the first pattern allows no slash and the second
// rejects names made only of dots. "a.png" passes, "x/a.png" fails the first pattern, and ".."
// passes the first but fails the second. An empty name fails because at least one character is
// needed.
bool TuiJianGame::IsSafeIconName(const QString& name) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._-]{1,128}$"));
    static const QRegularExpression dots(QStringLiteral("^\\.+$"));
    return safe.match(name).hasMatch() && !dots.match(name).hasMatch();
}

std::vector<TuiJianData> TuiJianGame::ParseTuiJianList(const QString& text) {
    std::vector<TuiJianData> games;
    for (QString line : text.split(u'\n')) {
        // Lines are split at the line feed alone, so text with either kind of line ending works;
        // the carriage return left over from "\r\n" is cut here.
        if (line.endsWith(u'\r')) line.chop(1);
        const QStringList fields = line.split(splitChar);
        // Fields past the fourth are ignored. "A, a.png, s, d, x" gives name "A", icon "a.png",
        // store "s" and download "d", while "A, a.png, s" is skipped.
        if (fields.size() < 4) continue;
        TuiJianData game{fields[0].trimmed(), fields[1].trimmed(), QImage(), fields[2].trimmed(),
                         fields[3].trimmed()};
        if (game.gameName.isEmpty() || game.downloadUrl.isEmpty()) continue;
        games.push_back(std::move(game));
        // The limit counts accepted games, not lines read, so skipped lines do not use it up.
        if (static_cast<int>(games.size()) == kMaxGames) break;
    }
    return games;
}

void TuiJianGame::Start() {
    if (started_) return;
    started_ = true;
    gameIcon->setVisible(false);
    gameName->setVisible(false);
    if (tuiJianList)
        ShowTuiJian();
    else
        LoadTuiJianList();
}

void TuiJianGame::LoadTuiJianList() {
    // Shared by the elements: a second one starting while the list is on its way sends no request,
    // and FinishLoad shows it along with the first.
    if (isLoading_) return;
    // Set before the request goes out, since FinishLoad clears it at the end of the reply chain.
    isLoading_ = true;
    platform::Platform::http->GetText(
        Server::RecommendedGames, QStringLiteral("TuiJian/jcyl.txt"), [](const platform::Http::Reply& reply) {
            // A failed reply goes the same way with an empty vector, so FinishLoad still runs,
            // clears isLoading_ and publishes an empty list.
            LoadIcon(reply.ok ? ParseTuiJianList(reply.text) : std::vector<TuiJianData>(), 0);
        });
}

// Walks the list by passing it from reply to reply: each call skips to the next name that may be
// asked for, requests that icon and continues at next + 1 in the reply. With names "", "a.png" and
// "b.png" it skips index 0, then requests 1 and 2, and the call with next = 3 finishes the load.
void TuiJianGame::LoadIcon(std::vector<TuiJianData> games, std::size_t next) {
    // Icons come one after another; a game whose icon is unsafe to ask for, or fails, is kept without.
    while (next < games.size() && !IsSafeIconName(games[next].gameIconName))
        ++next;
    if (next >= games.size()) {
        FinishLoad(std::move(games));
        return;
    }
    platform::Platform::http->GetImage(Server::RecommendedGames,
                                       QStringLiteral("TuiJian/") + games[next].gameIconName,
                                       [games, next](const platform::Http::Reply& reply) mutable {
                                           // The lambda is mutable because it fills in its own
                                           // captured copy of the list and then moves that copy on
                                           // to the next step.
                                           if (reply.ok) games[next].gameIcon = reply.image;
                                           LoadIcon(std::move(games), next + 1);
                                       });
}

void TuiJianGame::FinishLoad(std::vector<TuiJianData> games) {
    isLoading_ = false;
    // Stored before the loop, because ShowTuiJian reads the shared list. Elements not yet started
    // are passed over and find the list in their own Start.
    tuiJianList = std::move(games);
    for (const QPointer<TuiJianGame>& element : elements_)
        if (element && element->started_) element->ShowTuiJian();
}

void TuiJianGame::ShowTuiJian() {
    // The empty check also protects the draw below, which needs an upper bound above zero.
    if (isCloseTuiJian || !tuiJianList || tuiJianList->empty()) {
        setVisible(false);
        return;
    }
    // The bound is exclusive, so a list of 3 gives an index of 0, 1 or 2. Each element draws for
    // itself, so two of them may show different games.
    const int pick = QRandomGenerator::global()->bounded(static_cast<int>(tuiJianList->size()));
    // A copy, so the click handler opens the game that was shown whatever happens to the shared
    // list afterwards.
    currentTuiJianData = (*tuiJianList)[pick];
    gameIcon->setPicture(currentTuiJianData->gameIcon);
    gameIcon->setVisible(!currentTuiJianData->gameIcon.isNull());
    gameName->setText(currentTuiJianData->gameName + QStringLiteral("已上线\r\n<点击下载>"));
    gameName->setVisible(true);
    setVisible(true);
}

void TuiJianGame::OnTuiJianClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    // Only a web page is opened; any other address just closes the element.
    if (currentTuiJianData && IsWebAddress(currentTuiJianData->downloadUrl))
        platform::Platform::device->OpenUrl(currentTuiJianData->downloadUrl);
    Close();
}

void TuiJianGame::OnCloseTuiJianClick() {
    GameManager::gameManagerInsta->PlayButtonAudio();
    Close();
}

void TuiJianGame::Close() {
    // The flag outlasts this loop: an element that starts later, or a load that ends later, meets
    // it in ShowTuiJian and stays hidden.
    isCloseTuiJian = true;
    for (const QPointer<TuiJianGame>& element : elements_)
        if (element) element->setVisible(false);
}

}  // namespace jcyl
