// RecordNavigator: the first, previous, next and last buttons over a table's current record.
#pragma once

#include <QWidget>

class QToolButton;

namespace zlatkor {

class Table;

class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, ButtonCount };

    // With `words` the buttons carry "První" … "Poslední", otherwise arrows with those hints.
    RecordNavigator(Table& table, bool words, QWidget* parent = nullptr);

    QToolButton* button(Button which) const { return m_buttons[which]; }

private:
    void move(Button which);
    void updateButtons();

    Table& m_table;
    QToolButton* m_buttons[ButtonCount] = {};
};

} // namespace zlatkor
