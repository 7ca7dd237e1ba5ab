#include "tests/support/fake_program_starter.h"

#include <QDir>

namespace zlatkor::test {

StartFailure FakeProgramStarter::start(const QString& program, const QStringList& arguments) {
    m_starts.append({program, arguments, QDir::currentPath()});
    return m_result;
}

} // namespace zlatkor::test
