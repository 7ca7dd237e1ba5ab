/*
 * Builds the calculator dialog and carries an expression from the keypad or keyboard to a result
 * and on to the clipboard. The expression field holds the input: keypad buttons append to it, and
 * each change passes through edtExpressionChange, which turns commas into points before
 * infix::Evaluate reads the text. EvaluateExp puts the formatted value or the error text into the
 * result label, and VlozitClick takes that label's text, not the number, as its source. The
 * options are read once, in the constructor, so a later change to their file shows only in a new
 * window.
 */
#include "tools/calculator_window.h"

#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "tools/module/infix.h"
#include "tools/tool_window.h"

#include <QAction>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

// The limit comes from the evaluator's own constant, so the message stays right when that constant
// changes.
const QString TooLongMessage =
    QStringLiteral("Výraz je příliš dlouhý, vypočítat lze nejvýše %1 znaků.").arg(infix::MaxLength);

// The cast is valid only for key events, so the caller must check the event type first. Qt reports
// the main key as Key_Return and the keypad one as Key_Enter.
bool isEnterKey(const QEvent* event) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

TdlgCalculator::TdlgCalculator(const WindowContext& context, QWidget* parent)
    : QDialog(parent), m_context(context) {
    setObjectName(QStringLiteral("TdlgCalculator"));
    setWindowTitle(QStringLiteral("Kalkulačka"));
    const ProgramSettings& settings = *context.settings;
    // The order of the folders matters, because the first one holding the file wins: a file in the
    // user's configuration folder hides one in the program folder.
    m_options = readCalculatorOptions(calculatorOptionsFile(
        {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
         settings.programFolder()}));
    buildContents(setUpToolWindow(*this, settings, context.background));
    buildMenu();
    new RememberedPosition(*this, settings, QStringLiteral("TdlgCalculator"));
    // The size is frozen only after the contents exist, since the size hint is computed from them.
    setFixedSize(sizeHint());
    m_expression->setFocus();
}

void TdlgCalculator::buildContents(QWidget* content) {
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);

    m_expression = new QLineEdit(content);
    m_expression->setObjectName(QStringLiteral("edtExpression"));
    m_expression->setToolTip(QStringLiteral("výpočet"));
    // The filter sees Enter before the field does, which keeps the key from also reaching the
    // dialog's default button.
    m_expression->installEventFilter(this);
    connect(m_expression, &QLineEdit::textChanged, this, &TdlgCalculator::edtExpressionChange);
    column->addWidget(m_expression);

    auto* resultRow = new QHBoxLayout;
    auto* equals = new QLabel(QStringLiteral("="), content);
    QFont bold = equals->font();
    bold.setBold(true);
    equals->setFont(bold);
    m_result = new QLabel(content);
    m_result->setObjectName(QStringLiteral("lblResult"));
    m_result->setToolTip(QStringLiteral("výsledek"));
    m_result->setFrameShape(QFrame::Panel);
    m_result->setFrameShadow(QFrame::Sunken);
    m_result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Plain text keeps Qt from reading a result or an error message as rich text.
    m_result->setTextFormat(Qt::PlainText);
    m_result->setWordWrap(true);
    m_result->setFont(bold);
    m_result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Both minimums are measured after the bold font is set, so they fit the text as drawn: two
    // lines high and 44 zeros wide. Together with word wrap this leaves room for a longer error
    // message in a window that cannot be resized.
    m_result->setMinimumHeight(2 * m_result->fontMetrics().lineSpacing() + 8);
    m_result->setMinimumWidth(m_result->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 44);
    resultRow->addWidget(equals);
    resultRow->addWidget(m_result, 1);
    column->addLayout(resultRow);

    auto* keypad = new QGridLayout;
    keypad->setSpacing(6);
    buildKeypad(content, keypad);
    column->addLayout(keypad);
}

void TdlgCalculator::buildKeypad(QWidget* content, QGridLayout* grid) {
    struct Key {
        const char* name;
        const char* caption;
        const char* hint;
        int row;
        int column;
    };
    // Only keys that append their own caption belong in this table; the cells left free at (2,4),
    // (3,2) and (3,4) are filled below by keys with other actions.
    static const Key keys[] = {
        {"btn7", "7", "7", 0, 0},
        {"btn8", "8", "8", 0, 1},
        {"btn9", "9", "9", 0, 2},
        {"btnDivide", "/", "děleno", 0, 3},
        {"btnLeftBracket", "(", "levá závorka", 0, 4},
        {"btn4", "4", "4", 1, 0},
        {"btn5", "5", "5", 1, 1},
        {"btn6", "6", "6", 1, 2},
        {"btnMultiply", "*", "krát", 1, 3},
        {"btnRightBracket", ")", "pravá závorka", 1, 4},
        {"btn1", "1", "1", 2, 0},
        {"btn2", "2", "2", 2, 1},
        {"btn3", "3", "3", 2, 2},
        {"btnMinus", "-", "mínus", 2, 3},
        {"btn0", "0", "0", 3, 0},
        {"btnDecimal", ".", "desetiná čárka", 3, 1},
        {"btnPlus", "+", "plus", 3, 3},
    };
    for (const Key& key : keys) {
        const QString caption = QString::fromUtf8(key.caption);
        QPushButton* b =
            addButton(content, QString::fromUtf8(key.name), caption, QString::fromUtf8(key.hint));
        // The caption is captured by value because the click comes long after this loop's
        // variables are gone.
        connect(b, &QPushButton::clicked, this, [this, caption] { addChar(caption); });
        grid->addWidget(b, key.row, key.column);
    }
    QPushButton* equals = addButton(content, QStringLiteral("btnEquals"), QStringLiteral("="), {});
    connect(equals, &QPushButton::clicked, this, &TdlgCalculator::EvaluateExp);
    grid->addWidget(equals, 3, 2);
    QPushButton* back = addButton(content, QStringLiteral("btnBackSpace"), QStringLiteral("<----"),
                                  QStringLiteral("o číslo zpět"));
    connect(back, &QPushButton::clicked, this, &TdlgCalculator::backSpace);
    grid->addWidget(back, 2, 4);
    QPushButton* clearButton = addButton(content, QStringLiteral("btnClear"), QStringLiteral("&C"),
                                         QStringLiteral("Vymaž obsah"));
    connect(clearButton, &QPushButton::clicked, this, &TdlgCalculator::clear);
    grid->addWidget(clearButton, 3, 4);

    QPushButton* enter = addButton(content, QStringLiteral("btnEnter"), QStringLiteral("Enter"),
                                   QStringLiteral("Vypočítej"));
    // addButton switched autoDefault off for every button, so this one stays the default when the
    // focus moves to another.
    enter->setDefault(true);
    connect(enter, &QPushButton::clicked, this, &TdlgCalculator::EvaluateExp);
    QPushButton* copy = addButton(content, QStringLiteral("Vlozit"), QStringLiteral("Schránka"),
                                  QStringLiteral("Vloží do schránky"));
    connect(copy, &QPushButton::clicked, this, &TdlgCalculator::VlozitClick);
    QPushButton* close = addButton(content, QStringLiteral("btnAbout"), QStringLiteral("Zavřít"),
                                   QStringLiteral("Zavře okno"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Row 4 holds no button; its 6 pixels set the wide bottom row apart from the keypad.
    grid->setRowMinimumHeight(4, 6);
    grid->addWidget(enter, 5, 0, 1, 2);
    grid->addWidget(copy, 5, 2, 1, 2);
    grid->addWidget(close, 5, 4);
}

QPushButton* TdlgCalculator::addButton(QWidget* parent, const QString& name, const QString& caption,
                                       const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false); // Enter always evaluates, whichever button has the focus
    b->setMinimumHeight(30);
    return b;
}

// The window's pop-up menu; Enter is served by the default button and the expression field.
void TdlgCalculator::buildMenu() {
    auto* menu = new QMenu(this);
    // Text after the tab is only displayed in the menu's shortcut column and binds no key. Esc
    // itself is handled by QDialog, which rejects on it.
    QAction* close = menu->addAction(QStringLiteral("Zavřít\tEsc"));
    connect(close, &QAction::triggered, this, &QDialog::reject);
    QAction* result = menu->addAction(QStringLiteral("Výsledek\tEnter"));
    connect(result, &QAction::triggered, this, &TdlgCalculator::EvaluateExp);
    auto* copy = new QAction(QStringLiteral("Schránka"), this);
    copy->setShortcut(Qt::Key_Insert);
    copy->setShortcutContext(Qt::WindowShortcut);
    connect(copy, &QAction::triggered, this, &TdlgCalculator::VlozitClick);
    // A shortcut works only for an action that belongs to a widget, so the dialog gets the action
    // too; this lets Insert copy without the menu having been opened.
    addAction(copy);
    menu->addAction(copy);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the position in the dialog's coordinates, while popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, menu](const QPoint& at) { menu->popup(mapToGlobal(at)); });
}

QPushButton* TdlgCalculator::button(const QString& name) const {
    // Searches by object name, not caption, and gives null for an unknown name. The names set in
    // buildKeypad are therefore part of the interface.
    return findChild<QPushButton*>(name);
}

void TdlgCalculator::addChar(const QString& text) {
    // Appends at the end whatever the caret position. setText emits textChanged, so the new text
    // goes through edtExpressionChange as typed text does.
    m_expression->setText(m_expression->text() + text);
}

void TdlgCalculator::clear() {
    m_expression->clear();
    m_result->clear();
}

void TdlgCalculator::backSpace() {
    // chopped requires a count no larger than the length, so qMin gives 0 for an empty field.
    // Otherwise the last character goes, wherever the caret stands: "12+" becomes "12".
    m_expression->setText(m_expression->text().chopped(qMin(1, m_expression->text().size())));
}

// A typed decimal comma becomes the evaluator's point; the caret goes to the end.
void TdlgCalculator::edtExpressionChange() {
    const QString text = m_expression->text();
    if (text.contains(QLatin1Char(','))) {
        // Without the blocker, setText would emit textChanged and enter this method a second time.
        const QSignalBlocker quiet(m_expression);
        m_expression->setText(QString(text).replace(QLatin1Char(','), QLatin1Char('.')));
    }
    m_expression->setCursorPosition(m_expression->text().size());
}

void TdlgCalculator::EvaluateExp() {
    const QString text = m_expression->text();
    // The view borrows the UTF-16 data of `text` without copying it, so that local string must
    // outlive the call.
    const infix::Result result = infix::Evaluate(std::u16string_view(
        reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())));
    // An expression over the limit is reported in a message and leaves the previous result on
    // display; other errors replace the result below.
    if (result.tooLong) {
        m_context.services.messages->showMessage(TooLongMessage, MessageKind::Warning);
        return;
    }
    m_result->setText(result.error ? QString::fromStdString(result.message)
                                   : formatCalculatorResult(result.value, m_options, QLocale()));
}

void TdlgCalculator::VlozitClick() {
    // The label is rewritten as well, so the window shows exactly what was copied: "3.50" becomes
    // "3,50" in both places. A second click changes nothing, as no points remain.
    const QString text = clipboardText(m_result->text());
    m_result->setText(text);
    QGuiApplication::clipboard()->setText(text);
}

// Enter in the expression field evaluates when the key is released, and only then.
bool TdlgCalculator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_expression &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        // Returning false lets every other key go on to the field for normal editing.
        if (!isEnterKey(event))
            return false;
        // Some platforms send release events while a key is held down; skipping the auto-repeated
        // ones gives one evaluation for each real release.
        if (event->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
            EvaluateExp();
        // Enter is swallowed on press as well as release. If the press got through, the default
        // button would evaluate a first time and the release a second.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zlatkor
