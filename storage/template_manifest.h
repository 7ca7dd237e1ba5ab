// The installation template's manifest: the list of its files, written last when the template
// is made, so a template whose making or installation broke off is recognised as incomplete.
#pragma once

#include <QString>
#include <QStringList>

namespace zlatkor {

inline const QString TemplateManifestName = QStringLiteral("template-manifest.txt");

// Lists every file below `templateFolder` (paths relative to it, '/' separated, UTF-8, one a
// line) into its manifest. Throws Error when the manifest cannot be written.
void writeTemplateManifest(const QString& templateFolder);

// The files the manifest lists, each checked to exist. Throws Error in Czech naming the
// template, or the missing manifest or file, when the template is incomplete.
QStringList templateFiles(const QString& templateFolder);

} // namespace zlatkor
