#include "guard/tips_dialog.h"

#include "platform/error_report.h"
#include "settings/program_settings.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace zlatkor {

namespace {

const QString TipsKey = QStringLiteral("Tipy");

} // namespace

TFrmTipy::TFrmTipy(const ProgramSettings& settings, const QStringList& tips,
                   guard::TipChooser choose, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_tips(tips), m_choose(std::move(choose)) {
    setObjectName(QStringLiteral("FrmTipy"));
    setWindowTitle(QStringLiteral("tipy pro Zlatkor"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 12);
    column->setSpacing(10);

    // The tip on a pale sheet, with a light bulb beside the heading.
    auto* sheet = new QFrame(this);
    sheet->setFrameShape(QFrame::StyledPanel);
    sheet->setFrameShadow(QFrame::Sunken);
    sheet->setAutoFillBackground(true);
    QPalette paper = sheet->palette();
    paper.setColor(QPalette::Window, QColor(255, 253, 231));
    paper.setColor(QPalette::WindowText, Qt::black);
    sheet->setPalette(paper);
    auto* sheetRow = new QHBoxLayout(sheet);
    sheetRow->setContentsMargins(12, 12, 16, 12);
    sheetRow->setSpacing(14);
    auto* bulb = new QLabel(sheet);
    bulb->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(40, 40));
    sheetRow->addWidget(bulb, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    auto* heading = new QLabel(QStringLiteral("Víte že... ?"), sheet);
    QFont big = heading->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    heading->setFont(big);
    texts->addWidget(heading);
    m_tip = new QLabel(sheet);
    m_tip->setWordWrap(true);
    m_tip->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_tip->setMinimumSize(380, 110);
    texts->addWidget(m_tip, 1);
    sheetRow->addLayout(texts, 1);
    column->addWidget(sheet, 1);

    m_showAtStart = new QCheckBox(QStringLiteral("Zobrazovat tipy vždy při spuštění"), this);
    m_showAtStart->setChecked(settings.section().readBool(TipsKey));
    connect(m_showAtStart, &QCheckBox::toggled, this,
            [this](bool on) { reported([&] { m_settings.section().writeBool(TipsKey, on); }); });
    m_next = new QPushButton(QStringLiteral("Další Tip"), this);
    m_next->setToolTip(QStringLiteral("Další tip z databáze tipů"));
    m_next->setAutoDefault(false);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setToolTip(QStringLiteral("Pokračovat"));
    m_ok->setDefault(true);
    auto* row = new QHBoxLayout;
    row->addWidget(m_showAtStart);
    row->addStretch(1);
    row->addWidget(m_next);
    row->addWidget(m_ok);
    column->addLayout(row);
    setTabOrder(m_showAtStart, m_next);
    setTabOrder(m_next, m_ok);

    connect(m_next, &QPushButton::clicked, this, &TFrmTipy::showNextTip);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    showNextTip();
    m_ok->setFocus();
}

void TFrmTipy::showNextTip() {
    m_tip->setText(guard::tipText(m_tips, m_choose));
}

} // namespace zlatkor
