// TForm5: the calendar window, a month sheet moved by months and years.
#pragma once

#include "command/window_context.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace zlatkor {

class MonthSheetView;

// Keeps one current date, and every move goes through showDate, so title, sheet and m_date agree.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    explicit TForm5(const WindowContext& context, QWidget* parent = nullptr);

    MonthSheetView* sheet() const { return m_sheet; }
    QLabel* titleLabel() const { return m_title; }
    QPushButton* button(const QString& caption) const; // by its caption
    QDate shownDate() const { return m_date; }

    void showDate(const QDate& date);
    void today(); // "Dnes"

private:
    void buildContents(QWidget* content);
    QPushButton* addButton(QWidget* parent, const QString& caption, const QString& hint,
                           const QKeySequence& key, std::function<void()> action);

    const WindowContext m_context;
    // Set by buildContents and owned through Qt's parent chain, so the class must not delete it.
    MonthSheetView* m_sheet = nullptr;
    QLabel* m_title = nullptr;
    // Null only until the constructor calls today(); the step buttons count from it.
    QDate m_date;
};

} // namespace zlatkor
