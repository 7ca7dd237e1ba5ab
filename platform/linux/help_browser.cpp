#include "platform/linux/help_browser.h"

#include "platform/error.h"
#include "platform/file_lookup.h"

#include <QTextBrowser>
#include <QUrl>

namespace zlatkor {

namespace {
const char* const HelpFile = "Zlatkor.HLP";
}

HelpBrowser::~HelpBrowser() {
    delete m_window;
}

void HelpBrowser::showHelp(const QString& topic) {
    const QFileInfo file = findIgnoringCase(QString::fromLatin1(HelpFile));
    if (!file.isFile())
        throw Error(
            QStringLiteral("Soubor nápovědy %1 nebyl nalezen").arg(QString::fromLatin1(HelpFile)));
    if (!m_window) {
        m_window = new QTextBrowser;
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->setWindowTitle(QStringLiteral("Nápověda Zlatkor"));
        m_window->setOpenExternalLinks(true);
        m_window->resize(640, 560);
    }
    // The extension says nothing about the content, which is HTML.
    m_window->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    if (!topic.isEmpty())
        m_window->scrollToAnchor(topic);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace zlatkor
