// TInfoBox: the about box with the program's version, name and addresses.
#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QPushButton;

namespace zlatkor {

class AppState;
class CoinAnimation;
class NameAnimation;
class ProgramSettings;

class TInfoBox : public QDialog {
    Q_OBJECT
public:
    // The project's own web page and support mail, chosen when the program is built.
    static QString webAddress();
    static QString supportMail();

    // `openLink` opens a web page or a new mail through the desktop.
    TInfoBox(const AppState& state, const ProgramSettings& settings,
             std::function<void(const QUrl&)> openLink, QWidget* parent = nullptr);

    QLabel* Verze() const { return m_verze; }
    QLabel* WinVer() const { return m_winVer; }
    QLabel* webLabel() const { return m_web; }
    QLabel* mailLabel() const { return m_mail; }
    QPushButton* okButton() const { return m_ok; }
    NameAnimation* nameAnimation() const { return m_name; }
    CoinAnimation* coinAnimation() const { return m_coin; }

private:
    QLabel* addLabel(const QString& text, const QString& hint);
    QLabel* addLink(const QString& text, const QUrl& target, const QString& hint);

    std::function<void(const QUrl&)> m_openLink;
    NameAnimation* m_name = nullptr;
    CoinAnimation* m_coin = nullptr;
    QLabel* m_verze = nullptr;
    QLabel* m_winVer = nullptr;
    QLabel* m_web = nullptr;
    QLabel* m_mail = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace zlatkor
