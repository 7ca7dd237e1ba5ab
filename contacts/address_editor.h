// TFrmEditAdres: the editor of the address book's current record.
#pragma once

#include "contacts/record_editor.h"

namespace zlatkor {

class TFrmEditAdres : public RecordEditor {
    Q_OBJECT
public:
    TFrmEditAdres(Table& addresses, const WindowContext& context, QWidget* parent = nullptr);
};

} // namespace zlatkor
