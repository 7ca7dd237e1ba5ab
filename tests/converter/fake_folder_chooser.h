// FakeFolderChooser: answers the converter's folder choices from a queue and records them.
#pragma once

#include "converter/folder_chooser.h"

#include <QQueue>
#include <QStringList>

namespace zlatkor::test {

class FakeFolderChooser : public FolderChooser {
public:
    QString chooseFolder(QWidget*, const QString& title, const QString& proposed) override {
        titles << title;
        proposals << proposed;
        return answers.isEmpty() ? QString() : answers.dequeue();
    }
    QQueue<QString> answers; // an empty answer is a cancel
    QStringList titles;
    QStringList proposals;
};

} // namespace zlatkor::test
