// TFrmImportVypisu: the dialog "Import výpisu z banky" — a statement file read, previewed with a
// tick per row, and the ticked rows written into their months.
#pragma once

#include "bank_import/module/csv_reader.h"
#include "bank_import/module/import_writer.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;

namespace zlatkor {

class MessageService;
class PreviewModel;
class Table;

// Where the rows go: the current year's months, all of them or the open window's one.
struct ImportTarget {
    QString dataFolder;    // "Data"
    int year = 0;          // the current calendar year
    int onlyMonth = 0;     // 1..12 from the database window; 0 from the main menu
    Table* open = nullptr; // the database window's table, written through; may be null
};

// Asks for a file to read; empty when the user gave none.
using StatementChooser = std::function<QString(QWidget* parent)>;
// Asks for the columns of a CSV file, starting from `start`; nothing when cancelled.
using CsvMappingAsker = std::function<std::optional<CsvMapping>(
    const QByteArray& bytes, const CsvMapping& start, QWidget* parent)>;

QString chooseStatementWithDialog(QWidget* parent);
std::optional<CsvMapping> askCsvMappingWithDialog(const QByteArray& bytes, const CsvMapping& start,
                                                  QWidget* parent);

class TFrmImportVypisu : public QDialog {
    Q_OBJECT
public:
    TFrmImportVypisu(const ImportTarget& target, MessageService& messages,
                     StatementChooser choose = chooseStatementWithDialog,
                     CsvMappingAsker askMapping = askCsvMappingWithDialog,
                     QWidget* parent = nullptr);
    ~TFrmImportVypisu() override;

    // Reads the file and shows its rows (what choosing a file does); false when it could not
    // be read (the user was told why and the preview is empty).
    bool load(const QString& path);
    const PreviewModel& preview() const { return *m_model; }
    PreviewModel& preview() { return *m_model; }
    // What "Importovat" wrote; empty before.
    const ImportOutcome& outcome() const { return m_outcome; }

private:
    void build();
    void chooseFile();
    void changeColumns();
    bool readAndPlan(const QByteArray& bytes, const CsvMapping& mapping);
    void showTicked();
    void import();
    void clearPreview();

    ImportTarget m_target;
    MessageService& m_messages;
    StatementChooser m_choose;
    CsvMappingAsker m_askMapping;
    QString m_path;
    QByteArray m_bytes;
    std::optional<CsvMapping> m_mapping;
    ImportOutcome m_outcome;

    PreviewModel* m_model = nullptr;
    QLineEdit* m_file = nullptr;
    QPushButton* m_chooseButton = nullptr;
    QPushButton* m_columnsButton = nullptr;
    QLabel* m_source = nullptr;
    QProgressBar* m_progress = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_sum = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};

} // namespace zlatkor
