#include "tests/support/user_home.h"

#include <QStandardPaths>
#include <QTemporaryDir>

namespace zlatkor::test {

void redirectUserHome(const QTemporaryDir& home) {
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

} // namespace zlatkor::test
