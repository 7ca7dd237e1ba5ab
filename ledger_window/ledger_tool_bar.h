// LedgerToolBar: the database window's tool bar, its buttons in groups separated by rules.
#pragma once

#include <QHash>
#include <QWidget>

#include <array>

class QFrame;
class QHBoxLayout;
class QToolButton;

namespace zlatkor {

class Clock;
class ClockLabel;
class HiddenDataLamp;

class LedgerToolBar : public QWidget {
    Q_OBJECT
public:
    // Left to right.
    enum class Group { Search, Arrows, Edit, Settings, Close, Clock, Lamp };
    static constexpr int GroupCount = 7;
    enum class Button {
        Search,
        Filter, // Search
        First,
        Prior,
        Next,
        Last, // Arrows
        Add,
        Delete,
        Write,
        Cancel, // Edit
        Settings,
        Chart,
        RowColour, // Settings
        Close,
        Calculator, // Close
    };
    static constexpr int ButtonCount = 15;

    explicit LedgerToolBar(const Clock* clock, QWidget* parent = nullptr);

    QToolButton* button(Button which) const { return m_buttons[size_t(which)]; }
    ClockLabel* clock() const { return m_clock; }
    HiddenDataLamp* lamp() const { return m_lamp; }

    // A hidden group leaves no gap; a rule stands only between two shown groups.
    void setGroupShown(Group group, bool shown);
    void setButtonShown(Button which, bool shown);
    bool isGroupShown(Group group) const; // shown and holding at least one shown control
    bool isRuleShown(Group group) const;  // the rule on the group's left
    QList<Group> shownGroups() const;

signals:
    void clicked(zlatkor::LedgerToolBar::Button which);

private:
    struct GroupParts {
        QWidget* box = nullptr;
        QFrame* rule = nullptr;
        QHBoxLayout* row = nullptr;
        QList<QWidget*> items;
        bool shown = true;
    };

    void buildGroups();
    QToolButton* addButton(Group group, Button which, const QString& name, const QString& icon,
                           const QString& hint, const QString& text = QString());
    void addItem(Group group, QWidget* item);
    void relayout();
    GroupParts& parts(Group group) { return m_groups[size_t(group)]; }
    const GroupParts& parts(Group group) const { return m_groups[size_t(group)]; }

    std::array<GroupParts, GroupCount> m_groups;
    std::array<QToolButton*, ButtonCount> m_buttons{};
    QHash<QWidget*, bool> m_itemShown;
    ClockLabel* m_clock = nullptr;
    HiddenDataLamp* m_lamp = nullptr;
    const Clock* m_clockSource;
};

} // namespace zlatkor
