#include "ledger_window/quick_texts_window.h"

#include "ledger_window/ledger_hints.h"
#include "ledger_window/tool_dialog.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "storage/quick_texts_module.h"
#include "storage/table_model.h"
#include "widgets/cell_editing_view.h"
#include "widgets/heading_label.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zlatkor {

namespace {
const QString TextField = QStringLiteral("Text");
}

TForm8::TForm8(TDataModule6& texts, MessageService& messages, const ProgramSettings* settings,
               QWidget* parent)
    : QDialog(parent), m_texts(texts), m_messages(messages) {
    prepareToolDialog(this, QStringLiteral("Form8"),
                      QStringLiteral("Rychlý výpis informačního textu"), settings);
    m_model = new TableModel(m_texts.table(), {{TextField, QStringLiteral("Text")}}, this);
    m_grid = new CellEditingView(this);
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 8);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    setHint(m_grid, QStringLiteral("Editace textu"));
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    reported([&] { m_model->setCurrentRow(current.row()); });
            });

    auto* insert = new QAction(QStringLiteral("Vložit"), this);
    insert->setShortcut(Qt::Key_Insert);
    auto* remove = new QAction(QStringLiteral("Smazat"), this);
    remove->setShortcut(Qt::Key_Delete);
    for (QAction* action : {insert, remove}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_grid->addAction(action);
        addAction(action);
    }
    connect(insert, &QAction::triggered, this, &TForm8::Pridat);
    connect(remove, &QAction::triggered, this, &TForm8::Smazat);

    auto* add = new QPushButton(QStringLiteral("Přidat"), this);
    setHint(add, QStringLiteral("Přidat záznam"));
    auto* erase = new QPushButton(QStringLiteral("Smazat"), this);
    setHint(erase, QStringLiteral("Smazat záznam"));
    m_save = new QPushButton(QStringLiteral("Uložit a zavřít"), this);
    m_save->setDefault(true);
    setHint(m_save, QStringLiteral("Zapsat změny a zavřít toto okno"));
    connect(add, &QPushButton::clicked, this, &TForm8::Pridat);
    connect(erase, &QPushButton::clicked, this, &TForm8::Smazat);
    connect(m_save, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(erase);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    auto* column = new QVBoxLayout(this);
    column->addWidget(
        headingLabel(QStringLiteral("Nastavení - Informačního text pro rychlý zápis"), this));
    column->addWidget(m_grid, 1);
    column->addLayout(buttons);
    resize(460, 420);
    m_save->setFocus();
}

TForm8::~TForm8() {
    writePending();
}

void TForm8::Pridat() {
    reported([this] {
        writePending();
        m_texts.table().insert();
        const int row = m_texts.table().recNo() - 1;
        const QModelIndex cell = m_model->index(row, 0);
        m_grid->setCurrentIndex(cell);
        m_grid->edit(cell);
    });
}

void TForm8::Smazat() {
    Table& table = m_texts.table();
    if (!table.isOpen() || table.isEmpty())
        return;
    if (!m_messages.PolozDotaz(QStringLiteral("Smazat ?"),
                               QStringLiteral("Chcete smazat tuto položku ?"), 1))
        return;
    reported([&] { table.remove(); });
}

void TForm8::writePending() {
    m_grid->commitPendingEdit();
    reported([this] { m_texts.table().post(); });
}

void TForm8::done(int result) {
    writePending();
    QDialog::done(result);
}

} // namespace zlatkor
