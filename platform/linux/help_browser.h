// HelpBrowser: shows the HTML help file in a window of its own.
#pragma once

#include "platform/help_viewer.h"

#include <QPointer>

class QTextBrowser;

namespace zlatkor {

class HelpBrowser : public HelpViewer {
public:
    ~HelpBrowser() override;
    // Throws zlatkor::Error when the help file is missing.
    void showHelp(const QString& topic) override;

private:
    QPointer<QTextBrowser> m_window;
};

} // namespace zlatkor
