// TForm11's file work: the texture picture, the appearance themes and the password.
#include "settings_dialog/settings_dialog.h"

#include "guard/module/password_record.h"
#include "platform/error_report.h"
#include "platform/message_service.h"
#include "settings/program_settings.h"
#include "settings_dialog/module/shown_look.h"
#include "settings_dialog/module/theme_reader.h"
#include "settings_dialog/password_lamp.h"
#include "settings_dialog/settings_target.h"
#include "widgets/window_background.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>

namespace zlatkor {

namespace {

const QString TextureKey = QStringLiteral("Textura");
const QString FallbackTextureName = QStringLiteral("Textura.bmp");
const QString TextureMissing = QStringLiteral("Nedá se otevřít obrázek textury !");

// Qt's own dialog, used when no chooser was handed in. Saving uses AnyFile so that a name that
// does not exist yet can be typed; opening wants an existing file. Cancelling gives an empty text,
// which the callers take as nothing to do.
QString runFileDialog(QWidget* parent, const FileRequest& request, bool save) {
    QFileDialog dialog(parent, request.title);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the settings dialog asks itself
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// A missing or undecodable file gives a null image rather than an exception; loadTexture tests for
// it.
QImage readTexture(const QString& path) {
    QImageReader reader(path);
    return reader.read();
}

} // namespace

FileRequest TForm11::textureRequest() {
    return {QStringLiteral("Otevření bitmapového souboru pro Pozadí oken"),
            QStringLiteral("Bitmapové soubory - (*.bmp)"), QStringLiteral("bmp")};
}

FileRequest TForm11::openThemeRequest() {
    return {QStringLiteral("Otevřít vzhled"),
            QStringLiteral("Témata vzhledu programu (*.vzd);;Všechny soubory (*)"),
            QStringLiteral("vzd")};
}

FileRequest TForm11::saveThemeRequest() {
    FileRequest request = openThemeRequest();
    request.title = QStringLiteral("Uložit vzhled");
    return request;
}

// The working folder is the program folder: every file dialog hands it back as it was.
QString TForm11::chooseFile(bool save, const FileRequest& request) {
    const QString previous = QDir::currentPath();
    m_inOwnDialog = true;
    const auto& chooser = save ? m_choosers.saveFile : m_choosers.openFile;
    const QString file = chooser ? chooser(this, request) : runFileDialog(this, request, save);
    m_inOwnDialog = false;
    QDir::setCurrent(previous);
    return file;
}

// The background and the remembered path change together and only on success, so after a failure
// m_loadedTexture still names the picture last set here.
bool TForm11::loadTexture(const QString& path) {
    const QImage texture = readTexture(path);
    if (texture.isNull())
        return false;
    m_context.background->setTexture(texture);
    m_loadedTexture = path;
    return true;
}

void TForm11::refillTexture() {
    const QString path = m_ini.readString(TextureKey);
    // An unchanged path skips the file altogether. When a new path fails to load, the fallback
    // name replaces it in the key.
    if (path != m_loadedTexture && !loadTexture(path)) {
        if (path != m_lastMissingTexture) {
            m_lastMissingTexture = path;
            m_inOwnDialog = true;
            m_context.services.messages->showMessage(
                TextureMissing + QStringLiteral(" Použit Default: Textura.bmp"));
            m_inOwnDialog = false;
        }
        loadTexture(m_context.settings->filePath(FallbackTextureName));
        // The key gets the bare name, which a later read resolves against the working folder, so
        // chooseFile has to put that folder back.
        reported([this] { m_ini.writeString(TextureKey, FallbackTextureName); });
    }
    // Read on every call, since the form can change while the texture path stays the same.
    m_context.background->setFormCode(m_ini.readInteger(QStringLiteral("FrmZobr")));
}

void TForm11::otevritBmp() {
    const QString file = chooseFile(false, textureRequest());
    if (file.isEmpty())
        return;
    m_context.services.messages->showMessage(QStringLiteral("Soubor se bude otevírat z ") + file);
    // Absolute, so the stored path does not depend on the working folder of a later run.
    QString stored = QFileInfo(file).absoluteFilePath();
    if (!loadTexture(stored)) {
        m_context.services.messages->showMessage(TextureMissing);
        stored = m_context.settings->filePath(FallbackTextureName);
        loadTexture(stored);
    }
    // A successful loadTexture has remembered this same text, so the next refillTexture finds
    // equal paths and does not read the picture again.
    written([&] { m_ini.writeString(TextureKey, stored); });
}

// Themes

void TForm11::applyTheme(const QString& file) {
    // A rejected file returns before anything is changed: the shown look, the settings and
    // m_themeFile stay as they were.
    if (const auto problem = themeFileProblem(file)) {
        m_context.services.messages->showMessage(*problem, MessageKind::Warning);
        return;
    }
    m_themeFile = file;
    // The order matters: the main window takes the theme, its shown look is then copied into the
    // settings file, and FormActivate refills the controls from that file. Refilling earlier would
    // show the old values.
    m_target.NactiVzhled(file);
    const ThemeReader applied(file, m_ini.section(), themeFallbackFiles(*m_context.settings));
    written([&] {
        UlozVzhledDoNastaveni(m_target.shownLook(), m_context.settings->settingsFile(), applied);
    });
    FormActivate();
}

void TForm11::otevritTema() {
    const QString file = chooseFile(false, openThemeRequest());
    if (!file.isEmpty())
        applyTheme(file);
}

void TForm11::standardniTema() {
    if (!m_context.services.messages->PolozDotaz(
            QStringLiteral("Potvrdit"), QStringLiteral("Má se obnovit standartní vzhled ?"), 2))
        return;
    applyTheme(m_context.settings->filePath(StandardThemeFile));
}

void TForm11::ulozitTema() {
    const QString file = chooseFile(true, saveThemeRequest());
    if (file.isEmpty())
        return;
    if (QFileInfo::exists(file) &&
        !m_context.services.messages->PolozDotaz(
            QStringLiteral("Přepsat"),
            QStringLiteral("Přejete si přepsat soubor ") + file + QStringLiteral(" ?"), 1))
        return;
    m_themeFile = file;
    written([&] {
        UlozVzhledDoTematu(m_target.shownLook(), file, m_context.settings->settingsFile());
    });
}

// Password

void TForm11::ulozitHeslo() {
    MessageService& messages = *m_context.services.messages;
    // A mismatch switches HAct off as well, even if it was on before. The hash in Pas stays, and
    // both fields keep their text.
    if (m_password->text() != m_check->text()) {
        m_lamp->setOn(false);
        written([this] { m_ini.writeBool(QStringLiteral("HAct"), false); });
        messages.showMessage(QStringLiteral("KONTROLA: Hesla nejsou stejná !"));
        return;
    }
    // Stored before the user is told, so a failed write never announces a password.
    const bool stored = written([this] {
        // Pas goes first: if that write fails, HAct is not turned on without its hash.
        m_ini.writeString(QStringLiteral("Pas"), guard::hashPassword(m_password->text()));
        m_ini.writeBool(QStringLiteral("HAct"), true);
    });
    if (!stored)
        return;
    // Reached only after a successful write; a failed one leaves both texts in place for another
    // try.
    m_password->clear();
    m_check->clear();
    m_lamp->setOn(true);
    messages.showMessage(
        QStringLiteral("Od této chvíle při každém spuštění Zlatkor bude program žádat heslo !"));
}

// Only the HAct flag is cleared; the stored hash is left in Pas. The lamp goes out only once the
// flag is written.
void TForm11::zrusitHeslo() {
    if (written([this] { m_ini.writeBool(QStringLiteral("HAct"), false); }))
        m_lamp->setOn(false);
}

} // namespace zlatkor
