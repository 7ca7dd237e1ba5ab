// FakeProgramStarter: records which outside programs were to be started, starts none.
#pragma once

#include "platform/program_starter.h"

#include <QList>

namespace zlatkor::test {

class FakeProgramStarter : public ProgramStarter {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString currentDirectory;
    };

    StartFailure start(const QString& program, const QStringList& arguments) override;

    // The outcome every start reports from now on.
    void setResult(StartFailure result) { m_result = result; }
    const QList<Start>& starts() const { return m_starts; }

private:
    StartFailure m_result = StartFailure::None;
    QList<Start> m_starts;
};

} // namespace zlatkor::test
