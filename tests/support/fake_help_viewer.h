// FakeHelpViewer: records the help topics that were to be shown.
#pragma once

#include "platform/help_viewer.h"

#include <QStringList>

namespace zlatkor::test {

class FakeHelpViewer : public HelpViewer {
public:
    void showHelp(const QString& topic) override { m_topics.append(topic); }
    const QStringList& topics() const { return m_topics; } // "" is the contents

private:
    QStringList m_topics;
};

} // namespace zlatkor::test
