#include "converter/replace_question_box.h"

#include <QMessageBox>
#include <QPushButton>

namespace zlatkor {

QString ReplaceQuestionBox::title() {
    return QStringLiteral("Potvrzení nahrazení souboru");
}

QString ReplaceQuestionBox::text(const QString& fileName, const QString& shownFolder) {
    return QStringLiteral("Složka „%1“ již obsahuje soubor „%2“.\n\nChcete jej nahradit?")
        .arg(shownFolder, fileName);
}

ReplaceAnswer ReplaceQuestionBox::askReplace(const QString& fileName, const QString& shownFolder) {
    QMessageBox box(QMessageBox::Question, title(), text(fileName, shownFolder),
                    QMessageBox::NoButton, m_parent);
    QPushButton* yes = box.addButton(QStringLiteral("&Ano"), QMessageBox::YesRole);
    QPushButton* yesToAll = box.addButton(QStringLiteral("Ano &všem"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&Ne"), QMessageBox::NoRole);
    QPushButton* noToAll = box.addButton(QStringLiteral("N&e všem"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    box.exec();
    if (box.clickedButton() == yes)
        return ReplaceAnswer::Yes;
    if (box.clickedButton() == yesToAll)
        return ReplaceAnswer::YesToAll;
    if (box.clickedButton() == noToAll)
        return ReplaceAnswer::NoToAll;
    Q_UNUSED(no);
    return ReplaceAnswer::No;
}

} // namespace zlatkor
