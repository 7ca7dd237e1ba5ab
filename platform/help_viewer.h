// HelpViewer: shows the program's help file "Zlatkor.HLP".
#pragma once

#include <QString>

namespace zlatkor {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Opens the help file of the current directory at `topic`, at its contents when empty.
    virtual void showHelp(const QString& topic) = 0;
};

} // namespace zlatkor
