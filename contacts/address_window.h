// TAdresy: the address book, one record at a time, with its search and its editor.
#pragma once

#include "contacts/record_browser.h"

#include <memory>

namespace zlatkor {

class Dispatcher;

// Holds "Adresy.db" itself: opened as the window is created and whenever it becomes active
// (an open table stays as it is), closed when it goes. A table that cannot be opened throws
// StorageError from the constructor.
class TAdresy : public RecordBrowser {
    Q_OBJECT
public:
    TAdresy(const WindowContext& context, Dispatcher& dispatcher, QWidget* parent = nullptr);
    ~TAdresy() override;

protected:
    void openEditor() override;
    void changeEvent(QEvent* event) override;

private:
    TAdresy(std::unique_ptr<Table> table, const WindowContext& context, Dispatcher& dispatcher,
            QWidget* parent);

    std::unique_ptr<Table> m_addresses;
    Dispatcher& m_dispatcher;
};

} // namespace zlatkor
