// ReplaceQuestionBox: the question before a file in Data01 is replaced, with "all" and "none".
#pragma once

#include "converter/module/data_conversion.h"

class QWidget;

namespace zlatkor {

class ReplaceQuestionBox : public ReplaceQuestion {
public:
    explicit ReplaceQuestionBox(QWidget* parent = nullptr) : m_parent(parent) {}
    void setParentWidget(QWidget* parent) { m_parent = parent; }
    ReplaceAnswer askReplace(const QString& fileName, const QString& shownFolder) override;

    static QString title();
    static QString text(const QString& fileName, const QString& shownFolder);

private:
    QWidget* m_parent;
};

} // namespace zlatkor
