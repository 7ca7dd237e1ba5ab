// PasswordLamp: the lamp beside the password entries — red while a password is active.
#pragma once

#include <QWidget>

namespace zlatkor {

class PasswordLamp : public QWidget {
    Q_OBJECT
public:
    static inline const QString Hint =
        QStringLiteral("Kontrolka. Zelené - Heslo není nastaveno. Červené - Heslo je nastaveno");

    explicit PasswordLamp(QWidget* parent = nullptr);

    bool isOn() const { return m_on; }
    void setOn(bool on); // on: red, off: green
    QColor color() const;

    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_on = false;
};

} // namespace zlatkor
