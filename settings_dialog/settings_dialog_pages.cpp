// The six pages of TForm11 and their controls.
#include "settings_dialog/settings_dialog.h"

#include "settings_dialog/password_lamp.h"
#include "settings_dialog/settings_target.h"
#include "widgets/background_widget.h"
#include "widgets/gradient_style.h"
#include "widgets/setting_color.h"
#include "widgets/window_background.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

// Made without a parent: setLayout gives the box the layout and its widgets, and the box itself is
// adopted when the page it lands on installs its own layout.
QGroupBox* group(const QString& title, QLayout* layout) {
    auto* box = new QGroupBox(title);
    box->setLayout(layout);
    return box;
}

// Also parentless at first; addTab in buildPages hands the page to the tab widget, which then owns
// everything on it.
QWidget* page(QLayout* layout) {
    auto* w = new QWidget;
    w->setLayout(layout);
    return w;
}

QLabel* heading(const QString& text) {
    auto* label = new QLabel(text);
    // Starts from the label's own font, so the family and size stay and only the weight changes.
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A row "caption  control" of a form.
QHBoxLayout* row(const QString& caption, QWidget* control, int captionWidth = 130) {
    auto* layout = new QHBoxLayout;
    auto* label = new QLabel(caption);
    // A common minimum lines the controls of successive rows up in one column; a caption wider
    // than this pushes its own control to the right.
    label->setMinimumWidth(captionWidth);
    label->setBuddy(control);
    layout->addWidget(label);
    // The stretch of 1 gives the spare width to the control, since the label has none.
    layout->addWidget(control, 1);
    return layout;
}

} // namespace

// The page builders also fill the lookup tables by key, so the accessors and the refilling find
// the controls only after this has run. The order of the calls is the order of the tabs.
void TForm11::buildPages() {
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl1"));
    m_pages->addTab(menuPage(), QStringLiteral("Zobrazení v menu"));
    m_pages->addTab(displayPage(), QStringLiteral("Nastavení zobrazení "));
    m_pages->addTab(windowPage(), QStringLiteral("Grafika okna"));
    m_pages->addTab(buttonsPage(), QStringLiteral("Grafika tlačítek"));
    m_pages->addTab(windowsPage(), QStringLiteral("Grafika oken"));
    m_pages->addTab(morePage(), QStringLiteral("Další funkce"));
}

// The key serves three purposes: the object name, the place in m_checks and the settings entry. It
// has to be unique among the check boxes, because a second insert under the same key would replace
// the first box in the table.
QCheckBox* TForm11::addCheck(const CheckSetting& setting) {
    auto* box = new QCheckBox(setting.caption);
    box->setObjectName(setting.key);
    m_checks.insert(setting.key, box);
    // Connected to clicked, not toggled: setChecked called from code does not emit it, so filling
    // the box from the settings file neither writes the key nor runs the effect. The setting is
    // captured by value because callers pass a temporary.
    connect(box, &QCheckBox::clicked, this,
            [this, setting](bool checked) { checkClicked(setting, checked); });
    return box;
}

// The value goes to the settings file in the integer form made by settingFromColor, while the
// effect gets the QColor itself.
ColorBox* TForm11::addColorBox(const QString& key, std::function<void(const QColor&)> apply) {
    auto* box = new ColorBox(m_choosers.color);
    box->setObjectName(key);
    m_colors.insert(key, box);
    connect(box, &ColorBox::picked, this, [this, key, apply](const QColor& color) {
        // Written first and applied only when that worked, so a failed write leaves the shown
        // colour as it was. Effects that read other keys from the file rely on the same order.
        if (written([&] { m_ini.writeInteger(key, settingFromColor(color)); }))
            apply(color);
    });
    return box;
}

// Changing the number does nothing by itself; the button commits it. Stepping from 2 to 20
// therefore costs one write and one repaint of the effect, not eighteen. The button comes back
// through the out parameter so that the caller can place it beside the spin box.
QSpinBox* TForm11::addCountSpin(const QString& key, const QString& buttonCaption,
                                std::function<void(int)> apply, QPushButton** button) {
    auto* spin = new QSpinBox;
    spin->setObjectName(key);
    // At least one colour is needed, and the spin box clamps whatever it is given: a stored 0
    // would be shown as 1.
    spin->setRange(1, MaxGradientColors);
    m_spins.insert(key, spin);
    *button = new QPushButton(buttonCaption);
    // The connection copies key, spin and apply, since the parameters are gone by the time of the
    // first click.
    connect(*button, &QPushButton::clicked, this, [this, key, spin, apply] {
        const int count = spin->value();
        if (written([&] { m_ini.writeInteger(key, count); }))
            apply(count);
    });
    return spin;
}

// Stores the numeric code of the style, not its name or its position in the list. The effect gets
// the same code, and the pages turn it back into a style with gradientStyleFromCode.
QComboBox* TForm11::addStyleCombo(const QString& key, std::function<void(int)> apply) {
    auto* combo = new QComboBox;
    combo->setObjectName(key);
    combo->addItems(gradientStyleComboNames());
    m_combos.insert(key, combo);
    // The activated signal comes from the user's choice only, so selecting an entry from code, as
    // windowsPage does, writes nothing. The index it carries is ignored, which keeps the order of
    // the names independent of the stored codes.
    connect(combo, &QComboBox::activated, this, [this, key, combo, apply](int) {
        // The text is what counts: only an exact style name is a change.
        GradientStyle style;
        // The style variable has no initial value and may be used only after this call has
        // succeeded.
        if (!gradientStyleFromName(combo->currentText(), &style))
            return;
        const int code = gradientStyleCode(style);
        if (written([&] { m_ini.writeInteger(key, code); }))
            apply(code);
    });
    return combo;
}

QPushButton* TForm11::addButton(const QString& caption, const QString& hint,
                                void (TForm11::*work)()) {
    auto* b = new QPushButton(caption);
    // The trimmed caption becomes the object name, so two buttons made here need different
    // captions to be told apart. The buttons of addCountSpin get no such name.
    b->setObjectName(caption.trimmed());
    if (!hint.isEmpty())
        b->setToolTip(hint);
    connect(b, &QPushButton::clicked, this, work);
    return b;
}

// The effects capture t by reference. It is itself a reference to the target passed to the
// constructor, so the captures stay valid after this method returns, as long as the target lives.
QWidget* TForm11::menuPage() {
    SettingsTarget& t = m_target;
    // Makes the effect for one database group. The group number is copied into the inner lambda
    // because the parameter ends with this call; within it, the name hides the helper group().
    auto afterDatabases = [this, &t](int group) {
        return [this, &t, group](bool shown) {
            // Two steps are needed because setDatabasesShown covers the menus, while the large
            // buttons follow CoRychloTl. Clearing DatabazeUzv calls setDatabasesShown(1, false)
            // and then refreshes the buttons with the stored RychloTl, not with the state of this
            // box.
            t.setDatabasesShown(group, shown);
            t.CoRychloTl(m_ini.readBool(QStringLiteral("RychloTl")));
        };
    };
    auto entry = [&t](SettingsTarget::Entry e) {
        return [&t, e](bool on) { t.setEntryShown(e, on); };
    };

    auto* layout = new QVBoxLayout;
    layout->addWidget(
        addCheck({QStringLiteral("DatabazeMesic"),
                  QStringLiteral("Zobrazovat měsíční databázi v menu"), afterDatabases(0)}));
    layout->addWidget(
        addCheck({QStringLiteral("DatabazeUzv"),
                  QStringLiteral("Zobrazovat skupinu databáze 1 v menu"), afterDatabases(1)}));
    layout->addWidget(
        addCheck({QStringLiteral("DatabazeUzv2"),
                  QStringLiteral("Zobrazovat skupinu databáze 2 v menu"), afterDatabases(2)}));
    // The new state of the box is ignored on purpose: CoRychloTl wants to know whether the large
    // buttons are shown as a whole, which is RychloTl, and takes the rest from the settings file.
    layout->addWidget(addCheck(
        {QStringLiteral("RAdrTel"), QStringLiteral("Zobrazovat ryhlotlačítka Adresy a Tel. Seznam"),
         [this, &t](bool) { t.CoRychloTl(m_ini.readBool(QStringLiteral("RychloTl"))); }}));
    // An empty effect: this key has nothing to change in the main window through the target.
    layout->addWidget(addCheck(
        {QStringLiteral("MenOkn"), QStringLiteral("Zobrazovat menší okno editační databáze"), {}}));

    auto* consumption = new QGridLayout;
    // One row for each kind of consumption. The four boxes carry the same caption, so the label
    // above and the key are what tell them apart.
    const struct {
        const char* key;
        const char* what;
        SettingsTarget::Entry entry;
    } kinds[] = {{"Esp", "spotřeby", SettingsTarget::Entry::Consumption},
                 {"Voda", "spotřeby vody", SettingsTarget::Entry::Water},
                 {"Elekt", "spotřeby elektřiny", SettingsTarget::Entry::Electricity},
                 {"Plyn", "spotřeby plynu", SettingsTarget::Entry::Gas}};
    int i = 0;
    for (const auto& kind : kinds) {
        auto* cell = new QVBoxLayout;
        // These texts hold Czech letters outside Latin-1 and must be decoded as UTF-8; the keys
        // are plain ASCII.
        cell->addWidget(new QLabel(QString::fromUtf8(kind.what)));
        cell->addWidget(addCheck({QString::fromLatin1(kind.key),
                                  QStringLiteral("Zobrazovat evidenci"), entry(kind.entry)}));
        // Two cells to a row: Elekt has i = 2 and lands in row 1, column 0; Plyn has i = 3 and
        // lands in row 1, column 1.
        consumption->addLayout(cell, i / 2, i % 2);
        ++i;
    }
    layout->addWidget(group(QStringLiteral("Zobrazení spotřeby :"), consumption));

    auto* exit = new QVBoxLayout;
    exit->addWidget(addCheck({QStringLiteral("X"), QStringLiteral("Zobr. v menu položku 'X'"),
                              entry(SettingsTarget::Entry::QuickExit)}));
    layout->addWidget(group(QStringLiteral("Rychlé ukončení :"), exit));
    layout->addWidget(addCheck({QStringLiteral("StaraDat01"),
                                QStringLiteral("Zobrazovat loňskou databázi (je-li přítomna)"),
                                [&t](bool on) { t.showPreviousYearMenu(on); }}));
    layout->addStretch();
    return page(layout);
}

QWidget* TForm11::displayPage() {
    SettingsTarget& t = m_target;
    auto* basic = new QVBoxLayout;
    basic->addWidget(
        addCheck({QStringLiteral("StatusBar1"), QStringLiteral("Zobrazovat Stavový řádek"),
                  [&t](bool on) { t.setStatusBarShown(on); }}));
    basic->addWidget(
        addCheck({QStringLiteral("TrayIcon1"), QStringLiteral("Zobrazovat Ikonu v hlavním panelu"),
                  [&t](bool on) { t.setTrayIconShown(on); }}));
    // Here the box is RychloTl itself, so its new state is passed straight on, without the reread
    // that the menu page needs.
    basic->addWidget(addCheck({QStringLiteral("RychloTl"),
                               QStringLiteral("Zobrazovat rychlotlačítka v Hlavním okně"),
                               [&t](bool on) { t.CoRychloTl(on); }}));
    basic->addWidget(
        addCheck({QStringLiteral("Tipy"), QStringLiteral("Zobrazovat tipy při spuštění"), {}}));
    basic->addWidget(addCheck({QStringLiteral("TlPr"),
                               QStringLiteral("Zobrazovat tlačítka spořiče v pruhu okna"),
                               [&t](bool on) { t.setCaptionButtonsShown(on); }}));

    // These buttons have no key of their own. The first two lead to applyTheme, which rewrites the
    // look in the settings and refills this dialog; the third writes the shown look to a theme
    // file.
    auto* themes = new QHBoxLayout;
    themes->addWidget(addButton(QStringLiteral("Otevřít"),
                                QStringLiteral("Otevření uloženého vzhledu"),
                                &TForm11::otevritTema));
    themes->addWidget(addButton(QStringLiteral("Standardní"), QStringLiteral("Standardní vzhled"),
                                &TForm11::standardniTema));
    themes->addWidget(addButton(QStringLiteral("Uložit"),
                                QStringLiteral("Uložení aktuálního vzhledu"),
                                &TForm11::ulozitTema));

    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(QStringLiteral("Zakladní zobrazení :")));
    layout->addLayout(basic);
    layout->addWidget(group(QStringLiteral("Témata vzhledu :"), themes));
    layout->addStretch();
    return page(layout);
}

QWidget* TForm11::windowPage() {
    SettingsTarget& t = m_target;
    auto* caption = new QVBoxLayout;
    caption->addWidget(
        addCheck({QStringLiteral("GradientCaption1"),
                  QStringLiteral("Zobrazovat Stoupání barev v pruhu Okna"), [this, &t](bool on) {
                      // The target takes the switch and the colour together. Each of the two
                      // controls passes its own new value and reads the other one from the
                      // settings file.
                      t.setGradientCaption(
                          on, colorFromSetting(m_ini.readInteger(QStringLiteral("GradientColor"))));
                      applyOwnCaption();
                  }}));
    caption->addLayout(
        row(QStringLiteral("Barva :"),
            addColorBox(QStringLiteral("GradientColor"), [this, &t](const QColor& c) {
                t.setGradientCaption(m_ini.readBool(QStringLiteral("GradientCaption1")), c);
                applyOwnCaption();
            })));

    auto* background = new QVBoxLayout;
    // Built by hand instead of through addCheck, because its click goes to a handler of its own.
    // It therefore has to enter m_checks itself, or checkBox() could not find it by key.
    QCheckBox* gradient =
        new QCheckBox(QStringLiteral("Zobrazovat stoupání barev v hlavním okně místo obrázku"));
    gradient->setObjectName(QStringLiteral("GradientBckg1"));
    m_checks.insert(gradient->objectName(), gradient);
    connect(gradient, &QCheckBox::clicked, this, &TForm11::gradientBackgroundClicked);
    background->addWidget(gradient);
    background->addLayout(row(QStringLiteral("První barva :"),
                              addColorBox(QStringLiteral("BkgStartColor"), [this](const QColor& c) {
                                  // Each of these small functions sets a single field of the
                                  // gradient it is given, so the two colours and the count can be
                                  // changed independently of one another.
                                  changeBackgroundGradient([c](Gradient& g) { g.startColor = c; });
                              })));
    background->addLayout(row(QStringLiteral("Poslední barva :"),
                              addColorBox(QStringLiteral("BkgEndColor"), [this](const QColor& c) {
                                  changeBackgroundGradient([c](Gradient& g) { g.endColor = c; });
                              })));
    QPushButton* set = nullptr;
    QSpinBox* count = addCountSpin(
        QStringLiteral("BckgColors"), QStringLiteral("Nastav barvy"),
        [this](int n) { changeBackgroundGradient([n](Gradient& g) { g.colorCount = n; }); }, &set);
    auto* countRow = row(QStringLiteral("Počet barev :"), count);
    // The pointer is filled by addCountSpin above, so the button can join the row only after that
    // call.
    countRow->addWidget(set);
    background->addLayout(countRow);

    auto* layout = new QVBoxLayout;
    layout->addWidget(group(QStringLiteral("Pruh okna :"), caption));
    layout->addWidget(group(QStringLiteral("Pozadí :"), background));
    layout->addStretch();
    return page(layout);
}

QWidget* TForm11::buttonsPage() {
    auto* form = new QVBoxLayout;
    form->addLayout(row(QStringLiteral("Typ zobrazení :"),
                        addStyleCombo(QStringLiteral("BtnStyl"), [this](int code) {
                            // The code comes from gradientStyleCode in addStyleCombo, so this
                            // turns it back into the style that was chosen.
                            changeButtonGradient(
                                [code](Gradient& g) { gradientStyleFromCode(code, &g.style); });
                        })));
    form->addLayout(row(QStringLiteral("První Barva :"),
                        addColorBox(QStringLiteral("BtnColor1"), [this](const QColor& c) {
                            changeButtonGradient([c](Gradient& g) { g.startColor = c; });
                        })));
    form->addLayout(row(QStringLiteral("Poslední Barva :"),
                        addColorBox(QStringLiteral("BtnColor2"), [this](const QColor& c) {
                            changeButtonGradient([c](Gradient& g) { g.endColor = c; });
                        })));
    QPushButton* set = nullptr;
    // BtnColor without a digit holds the number of colours, while BtnColor1 and BtnColor2 hold the
    // colours themselves. Swapping the keys would store a count as a colour.
    QSpinBox* count = addCountSpin(
        QStringLiteral("BtnColor"), QStringLiteral("Nastavit barvy"),
        [this](int n) { changeButtonGradient([n](Gradient& g) { g.colorCount = n; }); }, &set);
    auto* countRow = row(QStringLiteral("Počet barev:"), count);
    countRow->addWidget(set);
    form->addLayout(countRow);

    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(QStringLiteral("Tlačítka :")));
    layout->addLayout(form);
    layout->addStretch();
    return page(layout);
}

QWidget* TForm11::windowsPage() {
    auto* form = new QVBoxLayout;
    form->addLayout(row(QStringLiteral("První barva:"),
                        addColorBox(QStringLiteral("OknoCl1"), [this](const QColor& c) {
                            changeWindowGradient([c](Gradient& g) { g.startColor = c; });
                        })));
    form->addLayout(row(QStringLiteral("Poslední barva:"),
                        addColorBox(QStringLiteral("OknoCl2"), [this](const QColor& c) {
                            changeWindowGradient([c](Gradient& g) { g.endColor = c; });
                        })));
    QComboBox* style = addStyleCombo(QStringLiteral("OknoStyl"), [this](int code) {
        changeWindowGradient([code](Gradient& g) { gradientStyleFromCode(code, &g.style); });
    });
    // A starting choice until the controls are refilled. It selects the entry with this text and
    // does not emit activated, so the stored style is not touched.
    style->setCurrentText(QStringLiteral("Vertikální"));
    form->addLayout(row(QStringLiteral("Typ Zobrazení :"), style));
    QPushButton* set = nullptr;
    QSpinBox* count = addCountSpin(
        QStringLiteral("OknoClx"), QStringLiteral("Nastavit barvy"),
        [this](int n) { changeWindowGradient([n](Gradient& g) { g.colorCount = n; }); }, &set);
    auto* countRow = row(QStringLiteral("Počet barev :"), count);
    countRow->addWidget(set);
    form->addLayout(countRow);

    auto* formCombo = new QComboBox;
    formCombo->setObjectName(QStringLiteral("FrmZobr"));
    // formChosen receives just the position, 0 for the gradient and 1 for the texture, so the
    // order of these two texts carries meaning.
    formCombo->addItems({QStringLiteral("Stoupání barev"), QStringLiteral("Textura")});
    // Shares the table with the style combos but not their handler: its entries are no gradient
    // styles, and addStyleCombo would ignore them.
    m_combos.insert(formCombo->objectName(), formCombo);
    connect(formCombo, &QComboBox::activated, this, &TForm11::formChosen);
    form->addLayout(row(QStringLiteral("Forma zobrazení :"), formCombo));
    auto* texture = new QHBoxLayout;
    texture->addWidget(addButton(QStringLiteral("Otevřít BMP"), QString(), &TForm11::otevritBmp));
    texture->addWidget(new QLabel(QStringLiteral("Pouze vedle sebe !")));
    texture->addStretch();
    form->addLayout(texture);

    // The preview draws from the shared background object, the same one loadTexture and
    // refillTexture change, so it needs no copy of the settings.
    auto* preview = new BackgroundWidget(m_context.background);
    preview->setObjectName(QStringLiteral("Ukazka"));
    preview->setMinimumSize(200, 90);
    auto* previewLayout = new QVBoxLayout(preview);
    auto* previewLabel = new QLabel(QStringLiteral("Ukázka"));
    previewLabel->setAlignment(Qt::AlignCenter);
    previewLayout->addWidget(previewLabel);
    m_preview = preview;

    auto* layout = new QVBoxLayout;
    layout->addWidget(heading(QStringLiteral("Pozadí oken :")));
    layout->addLayout(form);
    // The preview takes the spare height, which is why this page ends without a stretch.
    layout->addWidget(preview, 1);
    return page(layout);
}

QWidget* TForm11::morePage() {
    auto* charts = new QVBoxLayout;
    charts->addWidget(
        addCheck({QStringLiteral("GrPol"),
                  QStringLiteral("Položkové grafy v křivkovém grafu (požky se nesčítají)"),
                  {}}));

    // The two fields are kept as members for ulozitHeslo and stand in no key table: typing in them
    // writes nothing until a button is pressed.
    m_password = new QLineEdit;
    m_password->setObjectName(QStringLiteral("Heslo1"));
    m_check = new QLineEdit;
    m_check->setObjectName(QStringLiteral("Heslo2"));
    for (QLineEdit* edit : {m_password, m_check}) {
        edit->setEchoMode(QLineEdit::Password);
        edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    }
    m_lamp = new PasswordLamp;
    auto* password = new QGridLayout;
    password->addWidget(new QLabel(QStringLiteral("Vložte heslo:")), 0, 0);
    password->addWidget(m_password, 0, 1);
    password->addWidget(new QLabel(QStringLiteral("Kontrola:")), 1, 0);
    password->addWidget(m_check, 1, 1);
    // The lamp spans rows 0 and 1 in column 2, beside both fields; the buttons below span columns
    // 0 to 2 of row 2.
    password->addWidget(m_lamp, 0, 2, 2, 1, Qt::AlignCenter);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addButton(QStringLiteral("Uložit heslo"),
                                 QStringLiteral("Zapíše nastavené heslo"), &TForm11::ulozitHeslo));
    buttons->addWidget(addButton(QStringLiteral("Zrušit heslo"),
                                 QStringLiteral("Zruší nastavené heslo"), &TForm11::zrusitHeslo));
    password->addLayout(buttons, 2, 0, 1, 3);

    auto* graphics = new QVBoxLayout;
    graphics->addWidget(addCheck(
        {QStringLiteral("Scr"), QStringLiteral("Před otevřením okna zobrazovat grafiku"), {}}));
    auto* electricity = new QVBoxLayout;
    electricity->addWidget(addCheck(
        {QStringLiteral("SNoc"), QStringLiteral("Spotřeba elektřiny s nočním proudem"), {}}));

    auto* layout = new QVBoxLayout;
    layout->addWidget(group(QStringLiteral("Grafy :"), charts));
    layout->addWidget(group(QStringLiteral("Heslo :"), password));
    layout->addWidget(group(QStringLiteral("Grafika :"), graphics));
    layout->addWidget(group(QStringLiteral("Spotřeba elektřiny:"), electricity));
    layout->addStretch();
    return page(layout);
}

} // namespace zlatkor
