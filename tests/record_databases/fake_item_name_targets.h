// FakeItemNameTargets: captions of the main window kept in memory, with every call recorded.
#pragma once

#include "record_databases/module/item_name_targets.h"

#include <QMap>
#include <QStringList>

namespace zlatkor::test {

class FakeItemNameTargets : public ItemNameTargets {
public:
    void setGroupTitle(int group, const QString& text) override {
        title[group] = text;
        calls << QStringLiteral("title %1 %2").arg(group).arg(text);
    }
    void setGroupButtonCaption(int group, const QString& text) override {
        button[group] = text;
        calls << QStringLiteral("button %1 %2").arg(group).arg(text);
    }
    void setDatabaseEntry(int group, int n, const QString& text) override {
        entry[key(group, n)] = text;
        calls << QStringLiteral("entry %1 %2 %3").arg(group).arg(n).arg(text);
    }
    QString databaseEntry(int group, int n) const override { return entry.value(key(group, n)); }
    void setChartAndPrintEntries(int group, int n, const QString& text) override {
        chart[key(group, n)] = text;
        calls << QStringLiteral("chart %1 %2 %3").arg(group).arg(n).arg(text);
    }

    static int key(int group, int n) { return group * 100 + n; }

    QMap<int, QString> title;  // by group
    QMap<int, QString> button; // by group
    QMap<int, QString> entry;  // by key(group, n)
    QMap<int, QString> chart;  // by key(group, n)
    QStringList calls;
};

} // namespace zlatkor::test
