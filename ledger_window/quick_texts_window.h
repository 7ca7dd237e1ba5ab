// TForm8: the editor of the quick informative texts ("Rychlý výpis informačního textu").
#pragma once

#include <QDialog>

class QPushButton;

namespace zlatkor {

class CellEditingView;
class MessageService;
class ProgramSettings;
class TDataModule6;
class TableModel;

// Edits "TextData.db" in place: "Přidat" (Insert) adds an empty row above the current one,
// "Smazat" (Delete) asks and deletes it, "Uložit a zavřít" writes a pending edit and closes;
// closing in any other way writes it as well.
class TForm8 : public QDialog {
    Q_OBJECT
public:
    TForm8(TDataModule6& texts, MessageService& messages, const ProgramSettings* settings,
           QWidget* parent = nullptr);
    ~TForm8() override;

    CellEditingView* grid() const { return m_grid; }
    QPushButton* saveButton() const { return m_save; }

    void Pridat();
    void Smazat();
    void done(int result) override;

private:
    void writePending();

    TDataModule6& m_texts;
    MessageService& m_messages;
    TableModel* m_model = nullptr;
    CellEditingView* m_grid = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace zlatkor
