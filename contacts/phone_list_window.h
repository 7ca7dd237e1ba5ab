// TForm15: the phone list, one record at a time, with its search and the dial field.
#pragma once

#include "contacts/record_browser.h"

class QToolButton;

namespace zlatkor {

class Dispatcher;
class TDataModule14;

// Works on the module's table, which the caller opens before; closes it when it goes.
class TForm15 : public RecordBrowser {
    Q_OBJECT
public:
    TForm15(TDataModule14& module, const WindowContext& context, Dispatcher& dispatcher,
            QWidget* parent = nullptr);
    ~TForm15() override;

    QLineEdit* dialField() const { return m_dialField; }
    QToolButton* dialButton() const { return m_dialButton; }

    // Hands the dial field's text, exactly as it stands, to the platform's dialler.
    void dial();

protected:
    void openEditor() override;
    void currentRecordShown() override;

private:
    void buildDialRow();

    TDataModule14& m_module;
    Dispatcher& m_dispatcher;
    QLineEdit* m_dialField = nullptr;
    QToolButton* m_dialButton = nullptr;
};

} // namespace zlatkor
