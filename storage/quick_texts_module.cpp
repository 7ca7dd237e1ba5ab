#include "storage/quick_texts_module.h"

#include "storage/data_folders.h"

namespace zlatkor {

TDataModule6::TDataModule6(QObject* parent) : QObject(parent), m_table(this) {
    m_table.open(contactsFolder(), QStringLiteral("TextData.db"));
}

QStringList TDataModule6::texts() const {
    const int textField = m_table.fieldIndex(QStringLiteral("Text"));
    QStringList texts;
    texts.reserve(m_table.storedRowCount());
    for (int row = 0; row < m_table.storedRowCount(); ++row)
        texts << m_table.valueAt(row, textField).toString();
    return texts;
}

} // namespace zlatkor
