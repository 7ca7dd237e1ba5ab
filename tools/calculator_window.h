// TdlgCalculator: the calculator window, in which the user puts an expression together,
// evaluates it and copies the result to the clipboard.
#pragma once

#include "command/window_context.h"
#include "tools/module/calculator_options.h"

#include <QDialog>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zlatkor {

class TdlgCalculator : public QDialog {
    Q_OBJECT
public:
    explicit TdlgCalculator(const WindowContext& context, QWidget* parent = nullptr);

    QLineEdit* expressionEdit() const { return m_expression; }
    QLabel* resultLabel() const { return m_result; }
    QPushButton* button(const QString& name) const; // by control name: "btn7", "Vlozit" …
    const CalculatorOptions& options() const { return m_options; }

    void addChar(const QString& text);
    void EvaluateExp();
    void VlozitClick();
    void clear();
    void backSpace();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildContents(QWidget* content);
    void buildKeypad(QWidget* content, QGridLayout* grid);
    QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption,
                           const QString& hint);
    void buildMenu();
    void edtExpressionChange();

    const WindowContext m_context;
    CalculatorOptions m_options;
    QLineEdit* m_expression = nullptr;
    QLabel* m_result = nullptr;
};

} // namespace zlatkor
