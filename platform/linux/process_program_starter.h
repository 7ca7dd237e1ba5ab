// ProcessProgramStarter: starts outside programs as detached processes.
#pragma once

#include "platform/program_starter.h"

namespace zlatkor {

class ProcessProgramStarter : public ProgramStarter {
public:
    StartFailure start(const QString& program, const QStringList& arguments) override;
};

} // namespace zlatkor
