#include "ledger_window/database_kind.h"

namespace zlatkor {

QString settingsSection(int kind) {
    return kind == DatabaseKind::Month ? QStringLiteral("SetMesice") : QStringLiteral("SetUziv1");
}

bool usesMonthMenu(int kind) {
    return kind == DatabaseKind::Month;
}

bool hasChartMenu(int kind) {
    return kind != DatabaseKind::PreviousYear;
}

bool hasSettingsButton(int kind) {
    return kind != DatabaseKind::PreviousYear;
}

bool insertsRegularPayments(int kind) {
    return kind == DatabaseKind::Month;
}

} // namespace zlatkor
