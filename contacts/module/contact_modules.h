// The contacts' data modules: TDataModule14 holds the phone list "TelSez.DB", TDataModule19 the
// area codes "Predvlby.db".
#pragma once

#include "storage/table.h"

#include <QObject>
#include <QString>

namespace zlatkor {

// One table of the contacts folder, opened and closed by the window that shows it.
class ContactModule : public QObject {
    Q_OBJECT
public:
    Table& table() { return m_table; }

    void open(); // when closed, with its filter off; throws StorageError
    void close();

signals:
    void statusText(const QString& text);
    void busyChanged(bool busy);

protected:
    ContactModule(const QString& fileName, QObject* parent);

private:
    QString m_fileName;
    Table m_table;
};

// Created at program start, which opens the table at once; a table that cannot be opened
// leaves the module in place, and the phone list window tries again. The window reopens it
// when it is closed and closes it when the window goes.
class TDataModule14 : public ContactModule {
    Q_OBJECT
public:
    explicit TDataModule14(QObject* parent = nullptr);
};

// Created at program start without opening its table: the area-code window opens it and
// closes it again when it goes.
class TDataModule19 : public ContactModule {
    Q_OBJECT
public:
    explicit TDataModule19(QObject* parent = nullptr);
};

} // namespace zlatkor
