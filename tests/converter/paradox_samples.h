// Where the real Paradox sample tables are; tests that need them skip when they are missing.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTest>

namespace zlatkor::test {

inline QString paradoxSample(const QString& name) {
    return QDir(QStringLiteral(ZLATKOR_PARADOX_SAMPLES)).filePath(name);
}

inline bool haveParadoxSamples() {
    return QFileInfo::exists(paradoxSample(QStringLiteral("memo.db")));
}

} // namespace zlatkor::test

#define SKIP_WITHOUT_PARADOX_SAMPLES()                                                             \
    do {                                                                                           \
        if (!zlatkor::test::haveParadoxSamples())                                                  \
            QSKIP("the Paradox sample tables are not there (ZLATKOR_PARADOX_SAMPLES)");            \
    } while (false)
