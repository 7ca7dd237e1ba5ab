// Fields of the item-name tables and the group an item-name table belongs to.
#pragma once

#include <QString>

namespace zlatkor {

inline constexpr int ItemNameCount = 12;     // databases per group
inline constexpr int GroupNameNumber = 0;    // number of the group name in the propagation
inline constexpr int ButtonNameNumber = 101; // number of the button name in the propagation

inline bool isItemNameGroup(int group) {
    return group == 1 || group == 2;
}
inline bool isDatabaseNumber(int n) {
    return n >= 1 && n <= ItemNameCount;
}

QString groupNameField();         // "St 0"
QString buttonNameField();        // "String 80"
QString databaseNameField(int n); // "String 1" … "String 12"; empty for other numbers

// 1 for exactly "Položky1.db", 2 for exactly "Položky2.db", 0 for any other spelling.
int itemNameGroupOf(const QString& tableName);

} // namespace zlatkor
