// MeterPanel: one consumption table in its window — title, grid, the initial-reading buttons and
// the year total (or the rates button of the night rate).
#pragma once

#include "consumption/module/meter_spec.h"

#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;

namespace zlatkor {
class MessageService;
}

namespace zlatkor::consumption {

class MeterGrid;
class MeterTable;

struct PanelSpec {
    MeterTableSpec table;
    QString title;              // over the grid: "Teplá voda:"
    QString info;               // beside the title, empty for none: "1m3 = 10,5kWh"
    QString gridHint;           // "Evidence Teplé vody"
    QStringList insertCaptions; // one "Vlož počáteční stav" per meter, with its accelerator
    QStringList meterNames;     // beside each insert button when there are two meters
    QString totalCaption;       // "Spočítat celkem" with its accelerator; empty: no total
    QString initialTotal;       // the total label until the first total
    bool unifiesRates = false;  // "Sjednotit sazby"
    int visibleRows = 12;
};

class MeterPanel : public QWidget {
    Q_OBJECT
public:
    static QString totalText(); // "Celkem: " …

    MeterPanel(const PanelSpec& spec, MessageService& messages, QWidget* parent = nullptr);
    ~MeterPanel() override;

    MeterTable& meter() const { return *m_meter; }
    MeterGrid* grid() const { return m_grid; }
    QLabel* titleLabel() const { return m_title; }
    QPushButton* insertButton(int meter) const; // 0-based, null when none
    QPushButton* totalButton() const { return m_totalButton; }
    QLabel* totalLabel() const { return m_totalLabel; }
    QPushButton* unifyButton() const { return m_unifyButton; }

    // Read-only: no typing, no initial readings, no rates; the total sums what is stored.
    void setReadOnly(bool readOnly);

    // The year total (`ReCalc`): "Moment..." while the rows are walked, then "Celkem: " and the
    // total; a row that cannot be computed stops it with its message.
    void ReCalc();
    // "Vlož počáteční stav" of meter `meter`.
    void insertInitialReading(int meter);
    // "Sjednotit sazby", after the question.
    void SjednSazbyClick();
    // Closing: the cell being edited and the row in edit are saved as typed.
    void saveOnClose();

private:
    QLayout* buildTop(const PanelSpec& spec);
    QLayout* buildBottom(const PanelSpec& spec);
    QPushButton* makeButton(const QString& caption, const QString& hint);

    MeterTable* m_meter = nullptr;
    MessageService& m_messages;
    MeterGrid* m_grid = nullptr;
    QLabel* m_title = nullptr;
    QVector<QPushButton*> m_insertButtons;
    QPushButton* m_totalButton = nullptr;
    QLabel* m_totalLabel = nullptr;
    QPushButton* m_unifyButton = nullptr;
    QString m_initialTotal;
};

} // namespace zlatkor::consumption
