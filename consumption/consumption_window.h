// ConsumptionWindow: a modal window of meter records on one or two consumption tables, the shape
// the water, electricity and gas windows share.
#pragma once

#include "command/window_context.h"
#include "consumption/meter_panel.h"

#include <QDialog>
#include <QVector>

class QPushButton;

namespace zlatkor::consumption {

// Which year a window shows: the current one to edit, or last year's tables read-only.
enum class Year { Current, Previous };

struct WindowSpec {
    QString className; // the window's name, under which its placement is kept
    QString caption;
    QVector<PanelSpec> panels;
    QString separatorHint; // the line between two panels
    QString converter;     // the converter of an old table ("PrVody"); empty: none
};

class ConsumptionWindow : public QDialog {
    Q_OBJECT
public:
    static QString oldFormatMessage(); // "Pravděpodobně starý formát tabulky. …"

    ConsumptionWindow(WindowSpec spec, const WindowContext& context, Year year,
                      QWidget* parent = nullptr);
    ~ConsumptionWindow() override;

    MeterPanel* panel(int index) const; // in the order of the spec, null past the end
    int panelCount() const { return m_panels.size(); }
    QPushButton* okButton() const { return m_ok; }
    bool isReadOnly() const { return m_year == Year::Previous; }

    // Every way of closing saves what was typed (unless a conversion is under way) and
    // remembers the window's place.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildContents();
    void applyCaptionSettings();
    void openTables();
    void startConversion();
    bool conversionUnderWay() const;
    void restorePlacement();

    WindowSpec m_spec;
    WindowContext m_context;
    Year m_year;
    QVector<MeterPanel*> m_panels;
    QPushButton* m_ok = nullptr;
    bool m_shown = false;
};

} // namespace zlatkor::consumption
