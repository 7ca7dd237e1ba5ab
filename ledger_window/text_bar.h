// TextBar: the strip above the grid with the current row's supplement and the table's total.
#pragma once

#include <QWidget>

class QLabel;

namespace zlatkor {

// When exactly one label shows it takes the whole bar, when both show each takes half;
// when neither shows the bar hides itself.
class TextBar : public QWidget {
    Q_OBJECT
public:
    static inline const QString TotalHint = QStringLiteral("Celkem|Částka celková");
    static inline const QString SupplementHint =
        QStringLiteral("Změna doplňku (klikněte)|Poznámkový doplněk k položce");

    explicit TextBar(QWidget* parent = nullptr);

    void setShown(bool supplement, bool total);
    void setSupplement(const QString& text);
    void setTotal(const QString& text, const QColor& colour);
    void showCalculating(); // "Moment..." while the total is computed

    QLabel* supplementLabel() const { return m_supplement; }
    QLabel* totalLabel() const { return m_total; }

signals:
    void supplementClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_supplement;
    QLabel* m_total;
};

} // namespace zlatkor
