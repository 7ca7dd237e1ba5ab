// TForm18: the Czech towns with their telephone area codes, read-only, with their own search.
#pragma once

#include "contacts/record_browser.h"

namespace zlatkor {

class TDataModule19;

// Opens the module's table as it is created and closes it when it goes; a table that cannot
// be opened throws StorageError from the constructor.
class TForm18 : public RecordBrowser {
    Q_OBJECT
public:
    TForm18(TDataModule19& module, const WindowContext& context, QWidget* parent = nullptr);
    ~TForm18() override;

private:
    TDataModule19& m_module;
};

} // namespace zlatkor
