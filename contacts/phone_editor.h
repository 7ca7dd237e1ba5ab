// TForm16: the editor of the phone list's current record.
#pragma once

#include "contacts/record_editor.h"

namespace zlatkor {

class TForm16 : public RecordEditor {
    Q_OBJECT
public:
    TForm16(Table& phones, const WindowContext& context, QWidget* parent = nullptr);
};

} // namespace zlatkor
