// TFrmNeniVolno: the question what to do with a backup folder that is not empty.
#pragma once

#include <QDialog>

class QPushButton;

namespace zlatkor {

class ProgramSettings;
class TFrmZaloha;

// Each button hands its choice to the backup window; any other way of closing cancels.
class TFrmNeniVolno : public QDialog {
    Q_OBJECT
public:
    TFrmNeniVolno(TFrmZaloha& backup, const ProgramSettings& settings, const QString& folder,
                  QWidget* parent = nullptr);

    void AHMButton1Click(); // "Pokračovat"
    void AHMButton2Click(); // "Vymazat"
    void AHMButton3Click(); // "Stornovat"

private:
    TFrmZaloha& m_backup;
};

} // namespace zlatkor
